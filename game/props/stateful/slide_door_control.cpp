/*
 * Slides one door between its closed place and its partner's, and decides which shelves are shown.
 * Start records both places and finds the partner; a tap reaches OnSlideTouch, which starts Slide,
 * a sequence that moves the door frame by frame. The status changes as a slide begins, not when it
 * ends, and Sliding turns away taps on this door in between. Slide also shows and hides the
 * partner's shelves.
 */
#include "game/props/stateful/slide_door_control.h"

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"

namespace game {
namespace {

// The LayerControl of the object that owns `node`, or null.
LayerControl* ObjectLayer(const engine::Node& node) {
    const MavuObject* object = node.GetComponentInParent<MavuObject>();
    return object ? object->GetNode().GetComponent<LayerControl>() : nullptr;
}

}  // namespace

void SlideDoorControl::Start() {
    Sliding = false;
    if (engine::Node* door = SlideDoor.Get()) {
        // Read once, so the door has to stand closed when Start runs; a later move of the whole
        // prop isn't followed.
        ClosePos = door->WorldPosition();
        if (auto* touch = door->GetComponent<TouchControl>())
            touch->AddClick(*this, [this] { OnSlideTouch(); });
    }
    if (engine::Node* target = OpenTarget.Get()) {
        OpenPos = target->WorldPosition();
        OtherDoor = target->GetComponentInParent<SlideDoorControl>();
    }
    m_SlideStatus = SlideStatus::Close;
    SetBases(false);
}

bool SlideDoorControl::CanOpen() const {
    const SlideDoorControl* other = OtherDoor.Get();
    // A missing partner counts as closed.
    return IsOpen() && !(other && other->IsOpen());
}

void SlideDoorControl::SetBases(bool value) {
    for (const auto& base : ExposedBases) {
        if (BaseControl* b = base.Get()) b->GetNode().SetActive(value);
    }
    // Hiding leaves the draw order alone; only a door about to show its shelves is raised.
    if (!value) return;
    engine::Node* door = SlideDoor.Get();
    engine::Node* target = OpenTarget.Get();
    if (!door || !target) return;
    auto* doorSprite = door->GetComponent<engine::SpriteRenderer>();
    auto* targetSprite = target->GetComponent<engine::SpriteRenderer>();
    // With the partner's sprite at 5, this door goes to 6.
    if (doorSprite && targetSprite) doorSprite->OrderInLayer = targetSprite->OrderInLayer + 1;
    LayerControl* doorLayer = ObjectLayer(*door);
    LayerControl* targetLayer = ObjectLayer(*target);
    // If both doors shared one LayerControl, this would add 1 to its own value on every call,
    // hence the check that they differ.
    if (doorLayer && targetLayer && doorLayer != targetLayer)
        doorLayer->OrderValue = targetLayer->OrderValue + 1;
}

void SlideDoorControl::OnSlideTouch() {
    if (Sliding) return;
    if (engine::Node* door = SlideDoor.Get()) {
        const game::MavuObject* object = door->GetComponentInParent<game::MavuObject>();
        PlayEffect(SlideSound, true, (object ? object->GetNode() : *door).WorldPosition());
    }
    Sliding = true;
    StartSequence("Slide", Slide(IsOpen() ? SlideStatus::Close : SlideStatus::Open));
}

engine::Sequence SlideDoorControl::Slide(SlideStatus target) {
    // Set before the checks below, because a partner that points back at this door reads this
    // status in CanOpen.
    m_SlideStatus = target;
    SlideDoorControl* other = OtherDoor.Get();
    const bool otherOpen = other && other->IsOpen();
    // Shown before the door moves, so the shelves are already there as it uncovers them.
    if (target == SlideStatus::Open && !otherOpen) SetBases(true);
    // The partner stays uncovered when it is open and this door is now closed.
    const bool partnerShown = other && other->CanOpen();
    if (partnerShown) other->SetBases(true);
    const glm::vec3 destination = target == SlideStatus::Open ? OpenPos : ClosePos;
    engine::Node* door = SlideDoor.Get();
    if (door) {
        float d = glm::distance(door->WorldPosition(), destination);
        while (d > 0.1f) {
            const float step = Speed * GetWorld().Time().DeltaTime;
            const glm::vec3 moved =
                door->WorldPosition() + glm::normalize(destination - door->WorldPosition()) * step;
            const float nearer = glm::distance(moved, destination);
            // A step that brings the door no nearer would overshoot: with 0.15 left, a step of 0.5
            // lands 0.35 beyond. The loop ends and the door is put exactly on its destination.
            if (nearer >= d) break;
            door->SetWorldPosition(moved);
            d = nearer;
            co_await engine::NextFrame();
            // The door may be gone after a frame's wait, so the handle is asked before the raw
            // pointer is used again.
            if (!SlideDoor) co_return;
        }
        door->SetWorldPosition(destination);
    }
    // Hidden only now that the door is back in front of them.
    if (target == SlideStatus::Close) SetBases(false);
    // When this door opens, the partner's shelves go once the slide has covered them.
    if (!partnerShown && other) other->SetBases(false);
    Sliding = false;
}

namespace {
const bool registered =
    engine::RegisterComponent<SlideDoorControl>("SlideDoorControl", [](auto& type) {
        type.Field("SlideDoor", &SlideDoorControl::SlideDoor)
            .Field("OpenTarget", &SlideDoorControl::OpenTarget)
            .Field("Speed", &SlideDoorControl::Speed)
            .Field("ExposedBases", &SlideDoorControl::ExposedBases);
    });
}  // namespace

}  // namespace game
