#pragma once
// The barrel's tap: a tankard held under it fills. One per room, reachable as Instance.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class BeerTank : public engine::Component {
public:
    static engine::Handle<BeerTank> Instance;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
