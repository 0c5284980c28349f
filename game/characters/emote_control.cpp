/*
 * Opens and closes a ring of expression buttons that follows one character. SetActive records the
 * character and the wanted state, then SetActiveHelper switches the buttons one at a time while
 * Showing blocks further changes. SetEmote and EmoteCheck close the panel through the same call.
 */
#include "game/characters/emote_control.h"

#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/characters/spine_control.h"
#include "game/core/screen_position.h"

namespace game {

namespace {
engine::Handle<EmoteControl> instance;
const char* const HelperSequence = "SetActiveHelper";
}  // namespace

EmoteControl* EmoteControl::Instance() {
    return instance.Get();
}

void EmoteControl::Awake() {
    instance = this;
}

void EmoteControl::OnDestroy() {
    // Cleared only by its owner, so a panel that has since taken over the slot stays registered.
    if (instance.Get() == this) instance.Reset();
}

void EmoteControl::Update() {
    const SpineControl* rig = CurrentSpine.Get();
    if (!Active || !rig) return;
    const glm::vec3 above = rig->GetNode().WorldPosition() + glm::vec3(0, 3, 0);
    GetNode().SetWorldPosition(GamePosToScreenPos(GetWorld(), above));
}

void EmoteControl::SetActive(bool active, const glm::vec3& headPos, SpineControl* rig) {
    if (active == Active || Showing) return;
    CurrentSpine = rig;
    if (active) GetNode().SetWorldPosition(headPos);
    Active = active;
    Showing = true;
    StartSequence(HelperSequence, SetActiveHelper());
}

engine::Sequence EmoteControl::SetActiveHelper() {
    for (size_t i = 0; i < GetNode().ChildCount(); ++i) {
        // Active is read afresh for each button, but Showing keeps SetActive from changing it
        // midway; seven buttons take about 0.7 seconds.
        if (engine::Node* button = GetNode().Child(i)) button->SetActive(Active);
        co_await engine::Wait(ButtonStep);
    }
    Showing = false;
}

void EmoteControl::SetEmote(int index) {
    SpineControl* rig = CurrentSpine.Get();
    if (!Active || !rig || index < 0 || index >= int(ButtonExpressions.size())) return;
    rig->SetBiaoqing(std::string(ButtonExpressions[size_t(index)]));
    // The face is chosen: the ring gets out of the way so the child sees it.
    SetActive(false, GetNode().WorldPosition(), nullptr);
}

void EmoteControl::EmoteCheck(const glm::vec3& inputPos) {
    const glm::vec3 panel = GetNode().WorldPosition();
    // A box test rather than a distance: a touch 400 off in both x and y leaves the panel open
    // though it is about 566 away.
    if (std::abs(inputPos.x - panel.x) > CloseDistance ||
        std::abs(inputPos.y - panel.y) > CloseDistance)
        SetActive(false, panel, nullptr);
}

namespace {
const bool registered = engine::RegisterComponent<EmoteControl>("EmoteControl", [](auto&) {});
}  // namespace

}  // namespace game
