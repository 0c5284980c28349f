#pragma once
// A bottle rack: a bottle put on it lies at the rack's angle; taken off, it lies as it did before.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class BaseControl;
class FindControl;

class ChuJus : public engine::Component {
public:
    // --- authored --------------------------------------------------------------------------
    // The lying angle of the bottles on the rack.
    float TargetAngle = 180;

    // --- run time --------------------------------------------------------------------------
    engine::Handle<BaseControl> m_Base;
    // The bottles laid on the rack, each with its own lying angle from before.
    struct Laid {
        engine::Handle<FindControl> Find;
        float OwnAngle = 90;
    };
    std::vector<Laid> finds;

    // Finds the rack's base beneath it.
    void Start() override;
    // Lays new bottles down at the rack's angle and gives those taken off their own back.
    void Update() override;
};

}  // namespace game
