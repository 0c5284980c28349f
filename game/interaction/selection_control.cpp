#include "game/interaction/selection_control.h"
#include "engine/content/registry.h"

#include "engine/content/content_library.h"
#include "engine/core/world.h"
#include "game/core/global_parameter_helpers.h"
#include "game/core/mavu_object.h"
#include "game/interaction/find_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/sound_effects.h"
#include "game/props/stateful/stand_control.h"

namespace game {
namespace {

constexpr float MinutesPerDay = 1440;
constexpr float MinutesPerHour = 60;

// Uses the owning object's root node, and falls back to the module's own node when there is no
// object.
glm::vec3 ObjectPosition(const MavuFunction& module) {
    const MavuObject* object = module.MavuObject.Get();
    return (object ? object->GetNode() : module.GetNode()).WorldPosition();
}

}  // namespace

float PlayTime(const engine::LocalTime& now) {
    return float(now.DayOfYear) * MinutesPerDay + float(now.Hour) * MinutesPerHour +
           float(now.Minute);
}

void SelectionControl::Awake() {
    DefaultScale = GetNode().WorldScale();
}

// Without an owning object the three handles stay null, so each user tests its handle first.
void SelectionControl::Start() {
    if (const game::MavuObject* object = MavuObject.Get()) {
        MoveControl = object->GetMavuFunction<game::MoveControl>();
        FindControl = object->GetMavuFunction<game::FindControl>();
        StandControl = object->GetMavuFunction<game::StandControl>();
    }
}

// The node may already have been destroyed elsewhere, in which case only the handle is cleared.
// Clearing it makes a second call harmless.
void SelectionControl::DestroyOwned(engine::Handle<engine::Node>& owned) {
    if (engine::Node* node = owned.Get()) GetWorld().Destroy(node);
    owned.Reset();
}

void SelectionControl::ForceDefaultScale() {
    SetGlobalScale(GetNode(), DefaultScale);
}

void SelectionControl::OnSelect(const glm::vec3& initPos) {
    engine::Node& node = GetNode();
    Selected = true;
    PositionOffset = initPos - node.WorldPosition();
    // An object that had arrived on a base was parented to it.
    node.SetParent(nullptr, true);
    StopAllSequences();
    ForceDefaultScale();
    if (game::MoveControl* mc = MoveControl.Get()) mc->Shaked = false;
    // A tipped-over prop is picked up upright; a standing prop keeps its own pose.
    if (!StandControl) node.SetWorldRotation(glm::quat(1, 0, 0, 0));
    // A second pick-up without a release replaces the effect and the loop, never adds to them.
    DestroyOwned(FXpointer);
    // Most props are authored without a held effect.
    if (engine::Node* fx =
            FXonSelection.Empty()
                ? nullptr
                : engine::Instantiate(GetWorld(), FXonSelection, nullptr, node.WorldPosition())) {
        fx->SetWorldRotation(glm::quat(1, 0, 0, 0));
        fx->SetParent(&node, true);
        FXpointer = fx;
    }
    if (game::MavuObject* object = MavuObject.Get())
        object->MavuSave->LastModifiedTime = PlayTime(GetWorld().Clock().Now());
    PlayEffect(PickUpSound, true, ObjectPosition(*this));
    if (SFXindex != -1) {
        DestroyOwned(SFXobject);
        SFXobject = PlayEffect(SFXindex, false, node.WorldPosition());
    }
}

void SelectionControl::UpdateSelectionPos(const glm::vec3& newPos) {
    game::MoveControl* mc = MoveControl.Get();
    if (!mc || !Selected) return;
    const game::FindControl* find = FindControl.Get();
    if (find && find->IsHuman) {
        // A character keeps the point where the finger took hold under the finger.
        mc->UpdateTargetPosition(newPos - PositionOffset);
        return;
    }
    // A prop is centred on the finger with its foot at the fingertip.
    const game::MavuObject* object = MavuObject.Get();
    const engine::Node& bottom = object ? object->BottomNode() : GetNode();
    // A foot below the origin has a negative depth. With local y -0.5 and scale 2 the depth is -1,
    // so a finger at y 3 puts the target at y 4, one unit higher.
    const float footDepth = bottom.LocalPosition().y * bottom.WorldScale().y;
    mc->UpdateTargetPosition({newPos.x, newPos.y - footDepth, newPos.z});
}

void SelectionControl::OnDeselect() {
    DestroyOwned(FXpointer);
    Selected = false;
    StopAllSequences();
    PlayEffect(PickUpSound, true, ObjectPosition(*this));
    DestroyOwned(SFXobject);
}

// Unlike the held effect, the looping sound is not parented to the node, so its position is copied
// on every update.
void SelectionControl::Update() {
    if (engine::Node* sound = SFXobject.Get()) sound->SetWorldPosition(GetNode().WorldPosition());
}

// Covers an object disabled while still held, when no release has cleared the effect and the loop.
void SelectionControl::OnDisable() {
    SetGlobalScale(GetNode(), DefaultScale);
    DestroyOwned(FXpointer);
    DestroyOwned(SFXobject);
}

namespace {
const bool registered =
    engine::RegisterComponent<SelectionControl>("SelectionControl", [](auto& type) {
        type.Field("FXonSelection", &SelectionControl::FXonSelection)
            .Field("SFXindex", &SelectionControl::SFXindex);
    });
}  // namespace

}  // namespace game
