/*
 * Keeps a countdown for each cookable food seen on the pot's base. Update first notes new food,
 * then, if the condition allows, runs the countdowns and cooks what is due. Entries do not depend
 * on the food staying, so taking it out neither stops nor restarts its time.
 */
#include "game/props/food/cooking_pot_control.h"

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/props/food/coockable_control.h"

namespace game {

void CookingPotControl::Start() {
    std::vector<BaseControl*> bases;
    GetNode().GetComponentsInChildren(bases);
    // The first base found is the one watched.
    if (!bases.empty()) m_BaseControl = bases.front();
    Css.clear();
}

bool CookingPotControl::InCss(const FindControl& fc) const {
    for (const CookStruct& entry : Css) {
        if (entry.Fc.Get() == &fc) return true;
    }
    return false;
}

void CookingPotControl::Update() {
    if (const BaseControl* base = m_BaseControl.Get()) {
        for (const auto& [handle, record] : base->Attachments) {
            FindControl* food = handle.Get();
            const game::MavuObject* object = food ? food->MavuObject.Get() : nullptr;
            CoockableControl* cookable =
                object ? object->GetMavuFunction<CoockableControl>() : nullptr;
            // Without InCss, a food lying in the pot would get a new entry every frame.
            if (!cookable || cookable->Cooked || InCss(*food)) continue;
            Css.push_back({CookSeconds, food, cookable});
        }
    }
    // Holds back only the countdown: food noted while the condition is hidden keeps its full time.
    // With no condition, time always runs.
    if (const engine::Node* condition = ActiveCondition.Get();
        condition && !condition->ActiveInHierarchy())
        return;
    const float dt = GetWorld().Time().DeltaTime;
    for (size_t i = Css.size(); i-- > 0;) {
        // At 0.5 s a frame the counter goes 1.5, 1.0, 0.5, 0, and the food is cooked on the fourth
        // Update.
        Css[i].Counter -= dt;
        if (Css[i].Counter > 0) continue;
        // A food shown cooked meanwhile (as the room was left) is not cooked again.
        if (CoockableControl* cookable = Css[i].Cook.Get(); cookable && !cookable->Cooked)
            cookable->Cook();
        Css.erase(Css.begin() + std::ptrdiff_t(i));
    }
}

namespace {
const bool registered = engine::RegisterComponent<CookingPotControl>(
    "CookingPotControl",
    [](auto& type) { type.Field("ActiveCondition", &CookingPotControl::ActiveCondition); });
}  // namespace

}  // namespace game
