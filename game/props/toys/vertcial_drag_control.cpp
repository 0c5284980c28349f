/*
 * Turns finger motion or a lever's command into one height, which SetY clamps and applies to the
 * basket and its rope. Touch handlers pass on differences between finger positions, while MoveTo
 * steps towards one end frame by frame. Both share SFXobject, so only one creak is started at a
 * time.
 */
#include "game/props/toys/vertcial_drag_control.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"

namespace game {

void VertcialDragControl::Start() {
    if (TouchControl* touch = GetNode().GetComponent<TouchControl>()) {
        touch->AddTouchV3(*this, [this](const glm::vec3& pos) { OnTouch(pos); });
        touch->AddPositionChange(*this, [this](const glm::vec3& pos) { OnMove(pos); });
        touch->AddDeTouch(*this, [this] { Detouch(); });
    }
    y_Max = GetNode().WorldPosition().y;
    y_Min = y_Max - range;
    if (engine::SpriteRenderer* rope = Line.Get())
        ropeFoot_ = rope->GetNode().LocalPosition().y - rope->Size.y / 2;
    // Comes last because SetY uses both limits and ropeFoot_.
    SetY(y_Max);
}

void VertcialDragControl::OnTouch(const glm::vec3& pos) {
    if (!Active) return;
    PosLastFrame = pos;
    if (!SFXobject) SFXobject = PlayEffect(RopeSound, false, GetNode().WorldPosition());
}

void VertcialDragControl::OnMove(const glm::vec3& pos) {
    if (!Active) return;
    SetY(GetNode().WorldPosition().y + pos.y - PosLastFrame.y);
    // Kept up to date even when the basket is stopped at a limit: if the finger goes 1 unit too
    // far and then 0.2 back, the basket moves those 0.2 at once.
    PosLastFrame = pos;
}

void VertcialDragControl::Detouch() {
    StopSound();
}

void VertcialDragControl::Move(bool up) {
    // The stopped move leaves its sound in SFXobject, and the new move carries on with it.
    StopAllSequences();
    StartSequence(up ? "MoveUp" : "MoveDown", MoveTo(up));
}

void VertcialDragControl::SetY(float y) {
    glm::vec3 at = GetNode().WorldPosition();
    at.y = std::clamp(y, y_Min, y_Max);
    GetNode().SetWorldPosition(at);
    engine::SpriteRenderer* rope = Line.Get();
    if (!rope) return;
    // The rope runs from the rail down to the basket: its foot stays on the basket's handle.
    rope->Size.y = y_Max - at.y + RopeAtTop;
    glm::vec3 ropeAt = rope->GetNode().LocalPosition();
    // The rope grows from its fixed foot: with the top at 5 and the basket at 3 its length is 2.1,
    // so its middle lies 1.05 above the foot.
    ropeAt.y = ropeFoot_ + rope->Size.y / 2;
    rope->GetNode().SetLocalPosition(ropeAt);
}

engine::Sequence VertcialDragControl::MoveTo(bool up) {
    if (!SFXobject) SFXobject = PlayEffect(RopeSound, false, GetNode().WorldPosition());
    const float end = up ? y_Max : y_Min;
    for (float y = GetNode().WorldPosition().y; up ? y < end : y > end;
         y = GetNode().WorldPosition().y) {
        const float step = MoveSpeed * GetWorld().Time().DeltaTime;
        // The last step is cut to end exactly at the limit, whatever the frame time.
        SetY(up ? std::min(y + step, end) : std::max(y - step, end));
        co_await engine::NextFrame();
    }
    SetY(end);
    StopSound();
}

void VertcialDragControl::StopSound() {
    if (engine::Node* sound = SFXobject.Get()) GetWorld().Destroy(sound);
    SFXobject.Reset();
}

namespace {
const bool registered =
    engine::RegisterComponent<VertcialDragControl>("VertcialDragControl", [](auto& type) {
        type.Field("range", &VertcialDragControl::range).Field("Line", &VertcialDragControl::Line);
    });
}  // namespace

}  // namespace game
