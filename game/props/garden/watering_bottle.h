#pragma once
// Marks the room's watering can, so that the garden's seed spots can find it. It does nothing of
// its own; its pouring look comes from the can's SpreadControl.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class WateringBottle : public engine::Component {
public:
    // The can of the room shown; null when the room has none or it is gone.
    static engine::Handle<WateringBottle> Instance;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
