#pragma once
// A candy that dissolves: let go in water (a collider on the layer "WaterDrop"), it is gone.
#include "engine/core/component.h"

namespace game {

class WaterCandyControl : public engine::Component {
public:
    static constexpr float WaterReach = 0.1f;

    // Listens to the candy being let go.
    void Start() override;
    // Let go: dissolves when water is within reach.
    void OnDeselect();
};

}  // namespace game
