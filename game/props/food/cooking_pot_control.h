#pragma once
// A cooking pot: whatever cookable food lies in it is cooked 2 seconds after the pot first held
// it, even if it was taken out meanwhile. With an ActiveCondition, the time runs only while that
// object is shown (the fire under the pot burns).
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "game/core/mavu_function.h"

namespace game {

class BaseControl;
class CoockableControl;
class FindControl;

class CookingPotControl : public MavuFunction {
public:
    static constexpr float CookSeconds = 2.0f;

    struct CookStruct {
        float Counter = CookSeconds;  // seconds left
        engine::Handle<FindControl> Fc;
        engine::Handle<CoockableControl> Cook;
    };

    // --- authored --------------------------------------------------------------------------
    engine::Handle<engine::Node> ActiveCondition;

    // --- run time --------------------------------------------------------------------------
    engine::Handle<BaseControl> m_BaseControl;
    std::vector<CookStruct> Css;  // in the order the foods were first seen

    // Finds the pot's base.
    void Start() override;
    // Notes new food in the pot and cooks what has had its time.
    void Update() override;

    bool InCss(const FindControl& fc) const;
};

}  // namespace game
