#include "game/characters/spine_control.h"

#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/selection_control.h"
#include "game/interaction/sound_effects.h"

namespace game {

namespace {

// Keys of the completion handlers in the animation state's notification list.
enum HandlerId {
    LeftRaiseHandler,
    RightRaiseHandler,
    LeftDropHandler,
    RightDropHandler,
    LegHandler,
    EatHandler
};

}  // namespace

std::unique_ptr<LimbControl> SpineControl::InitLimbControl(const std::string& slotName,
                                                           const std::string& controlName, float hu,
                                                           float hl, float vu, float vl,
                                                           engine::Bone*& bone, bool isArm) {
    engine::Slot* slot = MySkeleton->FindSlot(slotName);
    if (!slot) return nullptr;
    bone = &slot->GetBone();
    SetControlValue(controlName, 0);
    MoveControl* move = GetNode().GetComponent<MoveControl>();
    if (isArm) return std::make_unique<ArmControl>(move, hu, hl, vu, vl, bone);
    return std::make_unique<LimbControl>(move, hu, hl, vu, vl, bone);
}

void SpineControl::Start() {
    AllControls = {leftHandControl, rightHandControl, leftLegControl, rightLegControl};
    SkeletonAnimation = GetNode().GetComponent<engine::SkeletonRenderer>();
    engine::SkeletonRenderer* renderer = SkeletonAnimation.Get();
    if (renderer && !renderer->Ready()) renderer->Load();
    MySkeleton = renderer ? renderer->GetSkeleton() : nullptr;
    if (!MySkeleton) {
        engine::Log::Error("{}: the character has no skeleton; it plays no poses", GetNode().Name);
        return;
    }
    defaultOrder_ = renderer->OrderInLayer;

    auto arm = [](std::unique_ptr<LimbControl> c) {
        return std::unique_ptr<ArmControl>(static_cast<ArmControl*>(c.release()));
    };
    LeftArmControl =
        arm(InitLimbControl(leftHand, leftHandControl, -30, 10, 10, -30, LeftArm, true));
    RightArmControl =
        arm(InitLimbControl(rightHand, rightHandControl, -10, 30, -10, 30, RightArm, true));
    LeftLegControl = InitLimbControl(leftLeg, leftLegControl, -20, 10, 10, -20, LeftLeg, false);
    RightLegControl = InitLimbControl(rightLeg, rightLegControl, -10, 20, -10, 20, RightLeg, false);
    LeftHand = MySkeleton->FindBone("bone8");
    RightHand = MySkeleton->FindBone("bone12");
    const engine::Bone* hip = MySkeleton->FindBone("bone");
    B6 = MySkeleton->FindBone("bone6");
    B7 = MySkeleton->FindBone("bone7");
    B8 = LeftHand;
    B10 = MySkeleton->FindBone("bone10");
    B11 = MySkeleton->FindBone("bone11");
    B12 = RightHand;
    if (!LeftArmControl || !RightArmControl || !LeftLegControl || !RightLegControl || !hip || !B6 ||
        !B7 || !B8 || !B10 || !B11 || !B12) {
        engine::Log::Error(
            "{}: skeleton \"{}\" lacks a limb slot (zuoshou, youshou, zuotui, youtui) or a bone "
            "(bone, bone6..8, bone10..12); the character plays no poses",
            GetNode().Name, renderer->SkeletonDataPath);
        return;
    }
    if (BaseControl* left = LeftHandBase ? LeftHandBase->GetComponent<BaseControl>() : nullptr)
        LeftArmControl->HandBase = left;
    if (BaseControl* right = RightHandBase ? RightHandBase->GetComponent<BaseControl>() : nullptr)
        RightArmControl->HandBase = right;
    AllLimbControls = {LeftArmControl.get(), RightArmControl.get(), LeftLegControl.get(),
                       RightLegControl.get()};
    rigged_ = true;

    PlayAnimation(Animations::Idle);

    // The hip over the foot, measured at a world scale of 1; HipOffset scales it to the
    // character's present size.
    renderer->UpdateWorldTransform();
    const float hipY = renderer->BoneWorldPosition(*hip).y;
    const engine::Node& foot = MavuObject ? MavuObject->BottomNode() : GetNode();
    const float scaleY = std::abs(GetNode().WorldScale().y);
    hipPerScale_ = scaleY > 0 ? (hipY - foot.WorldPosition().y) / scaleY : 0;

    CreateSlotControls();

    R6 = B6->Rotation;
    R7 = B7->Rotation;
    R8 = B8->Rotation;
    R10 = B10->Rotation;
    R11 = B11->Rotation;
    R12 = B12->Rotation;

    ApplyLook();
}

void SpineControl::Update() {
    if (!rigged_) return;
    if (GetWorld().Service<engine::Input>().KeyDown("L")) PlayAnimation(Animations::LeftHandDrop);
    const float dt = GetWorld().Time().DeltaTime;
    for (LimbControl* limb : AllLimbControls) limb->UpdateLimbRotation(dt);
    // The hand bases follow the hands as they are shown this frame.
    SkeletonAnimation->UpdateWorldTransform();
    FollowHand(LeftHandBase, LeftHand);
    FollowHand(RightHandBase, RightHand);
    KeepDrawOrder();
    // Only the guards wear shoulder pieces.
    const int skin = SkinIndex();
    if (skin < 16 || skin > 19) EmptySlot("jian1");
}

void SpineControl::OnDestroy() {
    if (engine::SkeletonRenderer* renderer = SkeletonAnimation.Get()) {
        if (engine::AnimationState* state = renderer->GetAnimationState()) {
            for (int id = LeftRaiseHandler; id <= EatHandler; ++id) {
                while (state->Complete.Remove({this, id})) {
                }
            }
        }
    }
}

void SpineControl::FollowHand(engine::Handle<engine::Node>& baseNode, const engine::Bone* hand) {
    engine::Node* node = baseNode.Get();
    if (!node || !hand) return;
    node->SetWorldPosition(SkeletonAnimation->BoneWorldPosition(*hand));
}

void SpineControl::KeepDrawOrder() {
    // The skeleton is drawn in its object's place in the draw order, as its sprites are.
    const LayerControl* layer = GetNode().GetComponent<LayerControl>();
    engine::SkeletonRenderer* renderer = SkeletonAnimation.Get();
    if (!layer || !renderer || layer->DONTINIT) return;
    renderer->SortingLayer = layer->CurrentObjectLayer;
    renderer->OrderInLayer = layer->OrderValue + defaultOrder_;
}

void SpineControl::SetControlValue(const std::string& controlName, float value) {
    if (!MySkeleton) return;
    if (engine::IkConstraint* ik = MySkeleton->FindIkConstraint(controlName)) ik->Mix = value;
}

bool SpineControl::PlayOn(int track, const std::string& name, float timeScale) {
    engine::TrackEntry* entry =
        SkeletonAnimation->GetAnimationState()->SetAnimation(track, name, false);
    if (entry) entry->TimeScale = timeScale;
    return entry != nullptr;
}

void SpineControl::Register(int id) {
    engine::TrackListeners& complete = SkeletonAnimation->GetAnimationState()->Complete;
    auto handler = [this, id](engine::TrackEntry& entry) {
        switch (id) {
            case LeftRaiseHandler:
                HandleLeftHandRaise(entry);
                break;
            case RightRaiseHandler:
                HandleRightHandRaise(entry);
                break;
            case LeftDropHandler:
                HandleLeftHand(entry);
                break;
            case RightDropHandler:
                HandleRightHand(entry);
                break;
            case LegHandler:
                HandleLeg(entry);
                break;
            case EatHandler:
                HandleEat(entry);
                break;
        }
    };
    complete.Add({this, id}, handler);
}

void SpineControl::Unregister(int id) {
    SkeletonAnimation->GetAnimationState()->Complete.Remove({this, id});
}

void SpineControl::PlayAnimation(Animations animation) {
    if (!rigged_) return;
    switch (animation) {
        case Animations::LeftHandRaise:
            PlayOn(LeftHandIndex, LeftHandRaise, 2);
            SetControlValue(leftHandControl, 1);
            LeftArmControl->SetActive(false);
            Unregister(LeftDropHandler);
            Register(LeftRaiseHandler);
            break;
        case Animations::LeftHandDrop:
            Unregister(LeftRaiseHandler);
            PlayOn(LeftHandIndex, LeftHandDrop, 2);
            SetControlValue(leftHandControl, 1);
            LeftArmControl->SetActive(false);
            Register(LeftDropHandler);
            break;
        case Animations::RightHandRaise:
            PlayOn(RightHandIndex, RightHandRaise, 2);
            SetControlValue(rightHandControl, 1);
            RightArmControl->SetActive(false);
            Unregister(RightDropHandler);
            Register(RightRaiseHandler);
            break;
        case Animations::RightHandDrop:
            Unregister(RightRaiseHandler);
            PlayOn(RightHandIndex, RightHandDrop, 2);
            SetControlValue(rightHandControl, 1);
            RightArmControl->SetActive(false);
            Register(RightDropHandler);
            break;
        case Animations::Sit:
            PlayOn(LegIndex, Sit, 2);
            SetControlValue(leftLegControl, 1);
            SetControlValue(rightLegControl, 1);
            LeftLegControl->SetActive(false);
            RightLegControl->SetActive(false);
            Unregister(LegHandler);
            break;
        case Animations::Stand:
            PlayOn(LegIndex, Stand, 2);
            SetControlValue(leftLegControl, 1);
            SetControlValue(rightLegControl, 1);
            LeftLegControl->SetActive(false);
            RightLegControl->SetActive(false);
            Register(LegHandler);
            break;
        case Animations::Idle:
            SkeletonAnimation->GetAnimationState()->ClearTrack(0);
            for (const std::string& control : AllControls) SetControlValue(control, 0);
            for (LimbControl* limb : AllLimbControls) limb->SetActive(true);
            break;
        case Animations::Eat:
            if (Eating) return;
            PlayEffect(EatSound, true, GetNode().WorldPosition());
            Eating = true;
            SetOpenMouse();
            Register(EatHandler);
            PlayOn(FaceIndex, Eat, 1);
            break;
    }
}

void SpineControl::FreezeArm(engine::Bone* a, engine::Bone* b, engine::Bone* c, const char* control,
                             LimbControl& arm) {
    const float ra = a->AppliedRotation(), rb = b->AppliedRotation(), rc = c->AppliedRotation();
    SetControlValue(control, 0);
    arm.SetActive(true);
    a->Rotation = ra;
    b->Rotation = rb;
    c->Rotation = rc;
}

void SpineControl::HandleLeftHandRaise(engine::TrackEntry& entry) {
    if (entry.TrackIndex() != LeftHandIndex) return;
    FreezeArm(B6, B7, B8, leftHandControl, *LeftArmControl);
}

void SpineControl::HandleRightHandRaise(engine::TrackEntry& entry) {
    if (entry.TrackIndex() != RightHandIndex) return;
    FreezeArm(B10, B11, B12, rightHandControl, *RightArmControl);
}

void SpineControl::HandleLeftHand(engine::TrackEntry& entry) {
    if (entry.TrackIndex() != LeftHandIndex) return;
    B6->Rotation = R6;
    B7->Rotation = R7;
    B8->Rotation = R8;
    SetControlValue(leftHandControl, 0);
    LeftArmControl->SetActive(true);
}

void SpineControl::HandleRightHand(engine::TrackEntry& entry) {
    if (entry.TrackIndex() != RightHandIndex) return;
    B10->Rotation = R10;
    B11->Rotation = R11;
    B12->Rotation = R12;
    SetControlValue(rightHandControl, 0);
    RightArmControl->SetActive(true);
}

void SpineControl::HandleLeg(engine::TrackEntry& entry) {
    if (entry.TrackIndex() != LegIndex || entry.GetAnimation().Name != Stand) return;
    LeftLegControl->SetActive(true);
    RightLegControl->SetActive(true);
    SetControlValue(leftLegControl, 0);
    SetControlValue(rightLegControl, 0);
}

void SpineControl::HandleEat(engine::TrackEntry& entry) {
    if (entry.TrackIndex() != FaceIndex) return;
    Eating = false;
    SetDefaultMouse();
    // An expression shown meanwhile keeps its own eyes.
    if (!EmoteShowing) SetDefaultYanJing();
    Unregister(EatHandler);
}

float SpineControl::HipOffset() const {
    const SelectionControl* selection = GetNode().GetComponent<SelectionControl>();
    const float scaleY = selection ? selection->DefaultScale.y : GetNode().WorldScale().y;
    return hipPerScale_ * std::abs(scaleY);
}

void SpineControl::AssignAttach(bool leftArm, FindControl& find) {
    ArmControl* arm = leftArm ? LeftArmControl.get() : RightArmControl.get();
    if (arm) arm->PendingAttach = &find;
}

bool SpineControl::ChangeSize() const {
    const game::MavuObject* object = MavuObject.Get();
    return object && object->MavuSave && object->MavuSave->My_CharacterData &&
           object->MavuSave->My_CharacterData->ChangeSize;
}

namespace {
const bool registered = engine::RegisterComponent<SpineControl>("SpineControl", [](auto& type) {
    type.Field("BodyBase", &SpineControl::BodyBase)
        .Field("LeftHandRaise", &SpineControl::LeftHandRaise)
        .Field("LeftHandDrop", &SpineControl::LeftHandDrop)
        .Field("RightHandRaise", &SpineControl::RightHandRaise)
        .Field("RightHandDrop", &SpineControl::RightHandDrop)
        .Field("Sit", &SpineControl::Sit)
        .Field("Stand", &SpineControl::Stand)
        .Field("Idle", &SpineControl::Idle)
        .Field("Eat", &SpineControl::Eat)
        .Field("LeftHandBase", &SpineControl::LeftHandBase)
        .Field("RightHandBase", &SpineControl::RightHandBase);
});
}  // namespace

}  // namespace game
