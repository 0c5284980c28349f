/*
 * Poses a character's skeleton by playing short clips on separate tracks and passing each limb
 * between two drivers: an IK constraint while a pose needs it, and a LimbControl that swings it
 * otherwise. Start looks up the parts and sets rigged_, without which PlayAnimation and Update do
 * nothing. PlayAnimation starts a clip and, where something must follow it, registers a handler on
 * the animation state; on completion that handler releases the limb or restores the face. Eating,
 * sleep and expressions share three flags that settle which of them may change the face.
 */
#include "game/characters/character_rig_module.h"

#include <cmath>

#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/content_names.h"
#include "game/core/global_parameter.h"
#include "game/core/mavu_object.h"
#include "game/core/room_motion.h"
#include "game/interaction/base_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/selection_control.h"
#include "game/interaction/sound_effects.h"

namespace game {

namespace {

// Keys of the completion handlers in the animation state's notification list.
enum HandlerId {
    // OnDestroy walks from the first id to the last, so a new one belongs between them.
    LeftRaiseHandler,
    RightRaiseHandler,
    LeftDropHandler,
    RightDropHandler,
    LegHandler,
    EatHandler
};

const char* const CancelCall = "CancelBiaoqing";
const char* const EnableBodyBaseCall = "EnableBodyBase";

}  // namespace

// Returns null and leaves `bone` untouched when the skeleton lacks the slot. The IK mix goes to 0
// so that the limb swing, not the constraint, moves the limb from the start. An arm comes back as
// its base type, and Start casts it.
std::unique_ptr<LimbControl> CharacterRigModule::InitLimbControl(const std::string& slotName,
                                                                 const std::string& controlName,
                                                                 float hu, float hl, float vu,
                                                                 float vl, engine::Bone*& bone,
                                                                 bool isArm) {
    engine::Slot* slot = MySkeleton->FindSlot(slotName);
    if (!slot) return nullptr;
    bone = &slot->GetBone();
    SetControlValue(controlName, 0);
    MoveControl* move = move_.Get();
    if (isArm) return std::make_unique<ArmControl>(move, hu, hl, vu, vl, bone);
    return std::make_unique<LimbControl>(move, hu, hl, vu, vl, bone);
}

void CharacterRigModule::Start() {
    const RigBones& names = Bones();
    AllControls = {leftHandControl, rightHandControl, leftLegControl, rightLegControl};
    if (const game::MavuObject* object = MavuObject.Get()) {
        selection_ = object->GetMavuFunction<SelectionControl>();
        move_ = object->GetMavuFunction<MoveControl>();
    }
    SkeletonAnimation = GetNode().GetComponent<engine::SkeletonRenderer>();
    engine::SkeletonRenderer* renderer = SkeletonAnimation.Get();
    if (renderer && !renderer->Ready()) renderer->Load();
    MySkeleton = renderer ? renderer->GetSkeleton() : nullptr;
    if (!MySkeleton) {
        engine::Log::Error("{}: the character has no skeleton; it plays no poses", GetNode().Name);
        return;
    }

    // Takes the control over as an ArmControl. The cast is valid only because the calls below pass
    // isArm as true; a null result stays null.
    auto arm = [](std::unique_ptr<LimbControl> c) {
        return std::unique_ptr<ArmControl>(static_cast<ArmControl*>(c.release()));
    };
    // The right limbs get the left limbs' numbers mirrored: the pair -30, 10 becomes -10, 30
    // (negated and swapped), and 10, -30 becomes -10, 30 (negated). A change to one side needs the
    // same change on the other to keep them symmetric.
    LeftArmControl =
        arm(InitLimbControl(leftHand, leftHandControl, -30, 10, 10, -30, LeftArm, true));
    RightArmControl =
        arm(InitLimbControl(rightHand, rightHandControl, -10, 30, -10, 30, RightArm, true));
    LeftLegControl =
        InitLimbControl(names.LeftLegSlot, leftLegControl, -20, 10, 10, -20, LeftLeg, false);
    RightLegControl =
        InitLimbControl(names.RightLegSlot, rightLegControl, -10, 20, -10, 20, RightLeg, false);
    LeftHand = MySkeleton->FindBone(names.LeftHandBone);
    RightHand = MySkeleton->FindBone(names.RightHandBone);
    const engine::Bone* hip = MySkeleton->FindBone(content_names::HipBone);
    bool chains = true;
    for (int i = 0; i < 3; ++i) {
        LeftArmChain[i] = MySkeleton->FindBone(names.LeftArmChain[i]);
        RightArmChain[i] = MySkeleton->FindBone(names.RightArmChain[i]);
        chains = chains && LeftArmChain[i] && RightArmChain[i];
    }
    // All or nothing: past this point the limbs and bones are used without null checks. The early
    // return leaves rigged_ false and skips StartLook too.
    if (!LeftArmControl || !RightArmControl || !LeftLegControl || !RightLegControl || !hip ||
        !LeftHand || !RightHand || !chains) {
        engine::Log::Error(
            "{}: skeleton \"{}\" lacks an arm or leg slot or a hip, hand or arm bone; the "
            "character plays no poses",
            GetNode().Name, renderer->SkeletonDataPath);
        return;
    }
    if (BaseControl* left = LeftHandBase ? LeftHandBase->GetComponent<BaseControl>() : nullptr)
        LeftArmControl->HandBase = left;
    if (BaseControl* right = RightHandBase ? RightHandBase->GetComponent<BaseControl>() : nullptr)
        RightArmControl->HandBase = right;
    AllLimbControls = {LeftArmControl.get(), RightArmControl.get(), LeftLegControl.get(),
                       RightLegControl.get()};
    // Set before the idle pose, because PlayAnimation returns at once while it is false.
    // AllLimbControls must be filled by then as well, since Idle switches each limb on.
    rigged_ = true;

    PlayAnimation(Animations::Idle);

    // The hip over the foot, measured at a world scale of 1; HipOffset scales it to the
    // character's present size.
    renderer->UpdateWorldTransform();
    // With the hip at 1.7, the foot at 0.2 and a y scale of 0.5, this gives 1.5 / 0.5 = 3 per unit
    // of scale. A mirrored character's negative scale counts as positive, and a scale of 0 gives 0
    // instead of a division by zero.
    const float hipY = renderer->BoneWorldPosition(*hip).y;
    const engine::Node& foot = MavuObject ? MavuObject->BottomNode() : GetNode();
    const float scaleY = std::abs(GetNode().WorldScale().y);
    hipPerScale_ = scaleY > 0 ? (hipY - foot.WorldPosition().y) / scaleY : 0;

    // RestoreArm puts these angles back after a hand is lowered. They must be read before the
    // first raise, since FreezeArm overwrites the same Rotation fields.
    for (int i = 0; i < 3; ++i) {
        LeftArmRest[i] = LeftArmChain[i]->Rotation;
        RightArmRest[i] = RightArmChain[i]->Rotation;
    }
    StartLook();
}

void CharacterRigModule::Update() {
    if (!rigged_) return;
    const float dt = GetWorld().Time().DeltaTime;
    for (LimbControl* limb : AllLimbControls) limb->UpdateLimbRotation(dt);
    // The hand bases follow the hands as they are shown this frame.
    SkeletonAnimation->UpdateWorldTransform();
    FollowHand(LeftHandBase, LeftHand);
    FollowHand(RightHandBase, RightHand);
    UpdateLook();
}

// The handlers capture this rig, so one left in the list could be called on a destroyed object.
// Remove is repeated until it reports nothing more, because one key can be registered more than
// once, as two raises in a row do.
void CharacterRigModule::OnDestroy() {
    if (engine::SkeletonRenderer* renderer = SkeletonAnimation.Get()) {
        if (engine::AnimationState* state = renderer->GetAnimationState()) {
            for (int id = LeftRaiseHandler; id <= EatHandler; ++id) {
                while (state->Complete.Remove({this, id})) {
                }
            }
        }
    }
}

void CharacterRigModule::FollowHand(engine::Handle<engine::Node>& baseNode,
                                    const engine::Bone* hand) {
    engine::Node* node = baseNode.Get();
    if (!node || !hand) return;
    node->SetWorldPosition(SkeletonAnimation->BoneWorldPosition(*hand));
}

void CharacterRigModule::SetControlValue(const std::string& controlName, float value) {
    if (!MySkeleton) return;
    if (engine::IkConstraint* ik = MySkeleton->FindIkConstraint(controlName)) ik->Mix = value;
}

void CharacterRigModule::PlayIdleLoop() {
    engine::AnimationState* state = SkeletonAnimation->GetAnimationState();
    if (!RoomMotionOn()) {
        state->ClearTrack(0);  // standing still
        return;
    }
    const engine::TrackEntry* base = state->GetCurrent(0);
    if (base && base->GetAnimation().Name == Idle) return;
    // Characters side by side do not breathe and blink in step.
    if (engine::TrackEntry* entry = state->SetAnimation(0, Idle, true))
        entry->Delay = GetWorld().Random().Range(0.0f, IdleStagger);
}

bool CharacterRigModule::PlayOn(int track, const std::string& name, float timeScale) {
    engine::TrackEntry* entry =
        SkeletonAnimation->GetAnimationState()->SetAnimation(track, name, false);
    if (entry) entry->TimeScale = timeScale;
    return entry != nullptr;
}

// The state announces completions from all its tracks, each round of the looping Idle included, so
// every handler first checks the entry's track. The pair of rig and id is the key by which the
// handler is removed later, as lambdas can't be compared.
void CharacterRigModule::Register(int id) {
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
    SkeletonAnimation->GetAnimationState()->Complete.Add({this, id}, handler);
}

void CharacterRigModule::Unregister(int id) {
    SkeletonAnimation->GetAnimationState()->Complete.Remove({this, id});
}

void CharacterRigModule::PlayAnimation(Animations animation) {
    if (!rigged_) return;
    switch (animation) {
        case Animations::LeftHandRaise:
            PlayOn(LeftHandIndex, LeftHandRaise, 2);
            SetControlValue(leftHandControl, 1);
            LeftArmControl->SetActive(false);
            // A lowering cut short must not finish by restoring the arm during this raise. The
            // drop case removes the raise handler for the same reason.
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
            // Sitting has no completion step: the IK holds the legs and their swing stays off
            // until Stand completes or Idle is asked for. A Stand still under way must not release
            // them, hence the removal.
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
            PlayIdleLoop();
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

// Copies the angles the arm is shown at, IK included, into the bones' own rotations. If a bone's
// own angle is 20 and the constraint bends it to 75, setting the mix to 0 alone would make the arm
// jump back to 20; writing 75 keeps it raised. The shown angles are read first, before anything
// here changes the arm.
void CharacterRigModule::FreezeArm(const std::array<engine::Bone*, 3>& chain, const char* control,
                                   LimbControl& arm) {
    std::array<float, 3> shown;
    for (int i = 0; i < 3; ++i) shown[i] = chain[i]->AppliedRotation();
    SetControlValue(control, 0);
    arm.SetActive(true);
    for (int i = 0; i < 3; ++i) chain[i]->Rotation = shown[i];
}

void CharacterRigModule::RestoreArm(const std::array<engine::Bone*, 3>& chain,
                                    const std::array<float, 3>& rest, const char* control,
                                    LimbControl& arm) {
    for (int i = 0; i < 3; ++i) chain[i]->Rotation = rest[i];
    SetControlValue(control, 0);
    arm.SetActive(true);
}

void CharacterRigModule::HandleLeftHandRaise(engine::TrackEntry& entry) {
    if (entry.TrackIndex() == LeftHandIndex)
        FreezeArm(LeftArmChain, leftHandControl, *LeftArmControl);
}

void CharacterRigModule::HandleRightHandRaise(engine::TrackEntry& entry) {
    if (entry.TrackIndex() == RightHandIndex)
        FreezeArm(RightArmChain, rightHandControl, *RightArmControl);
}

void CharacterRigModule::HandleLeftHand(engine::TrackEntry& entry) {
    if (entry.TrackIndex() == LeftHandIndex)
        RestoreArm(LeftArmChain, LeftArmRest, leftHandControl, *LeftArmControl);
}

void CharacterRigModule::HandleRightHand(engine::TrackEntry& entry) {
    if (entry.TrackIndex() == RightHandIndex)
        RestoreArm(RightArmChain, RightArmRest, rightHandControl, *RightArmControl);
}

void CharacterRigModule::HandleLeg(engine::TrackEntry& entry) {
    // Sit shares this track, so the name is checked too: only the end of Stand frees the legs. No
    // rest angles are put back, as the legs are never frozen.
    if (entry.TrackIndex() != LegIndex || entry.GetAnimation().Name != Stand) return;
    LeftLegControl->SetActive(true);
    RightLegControl->SetActive(true);
    SetControlValue(leftLegControl, 0);
    SetControlValue(rightLegControl, 0);
}

void CharacterRigModule::HandleEat(engine::TrackEntry& entry) {
    if (entry.TrackIndex() != FaceIndex) return;
    // Cleared before SetDefaultMouse, which gives no mouth back while Eating is set.
    Eating = false;
    SetDefaultMouse();
    // An expression shown meanwhile keeps its own eyes.
    if (!EmoteShowing) SetDefaultYanJing();
    // Comes last, because it removes the very handler that is running; nothing after it may rely
    // on that handler's captures.
    Unregister(EatHandler);
}

SelectionControl* CharacterRigModule::Selection() const {
    return selection_.Get();
}

// Prefers DefaultScale to the node's own scale, so a passing change of the node's scale doesn't
// move the hip. With a hipPerScale_ of 3 and a scale of 0.8 the result is 2.4; an unrigged
// character gets 0.
float CharacterRigModule::HipOffset() const {
    const SelectionControl* selection = selection_.Get();
    const float scaleY = selection ? selection->DefaultScale.y : GetNode().WorldScale().y;
    return hipPerScale_ * std::abs(scaleY);
}

void CharacterRigModule::AssignAttach(bool leftArm, FindControl& find) {
    ArmControl* arm = leftArm ? LeftArmControl.get() : RightArmControl.get();
    if (arm) arm->PendingAttach = &find;
}

bool CharacterRigModule::ChangeSize() const {
    const game::MavuObject* object = MavuObject.Get();
    return object && object->MavuSave && object->MavuSave->My_CharacterData &&
           object->MavuSave->My_CharacterData->ChangeSize;
}

// Creates the record on first use although it is const, so a mere read can add one to the save.
// Without an object or a save, changes go to a look held by this rig, which isn't copied over if a
// save appears later.
CharacterData& CharacterRigModule::Look() const {
    if (const game::MavuObject* object = MavuObject.Get(); object && object->MavuSave) {
        auto& record = object->MavuSave->My_CharacterData;
        if (!record) record = std::make_shared<CharacterData>();
        return *record;
    }
    if (!fallbackLook_) fallbackLook_ = std::make_shared<CharacterData>();
    return *fallbackLook_;
}

AttachmentControl* CharacterRigModule::SlotControl(std::string_view slot) {
    for (auto it = slotControls_.rbegin(); it != slotControls_.rend(); ++it) {
        if ((*it)->SlotName() == slot) return it->get();
    }
    return nullptr;
}

// Needs MySkeleton, so call it only once Start has found the skeleton. The unique_ptr keeps the
// returned reference valid while the vector grows. A second control for a slot doesn't remove the
// first, but SlotControl searches from the back and finds the newer one.
AttachmentControl& CharacterRigModule::MakeSlotControl(std::string_view slot,
                                                       std::string_view prefix) {
    slotControls_.push_back(
        std::make_unique<AttachmentControl>(std::string(slot), MySkeleton, std::string(prefix)));
    return *slotControls_.back();
}

void CharacterRigModule::EmptySlot(const std::string& slot) {
    if (MySkeleton && MySkeleton->FindSlot(slot)) MySkeleton->SetAttachment(slot, "");
}

void CharacterRigModule::SetSlotAttachment(const std::string& slot, const std::string& attachment) {
    if (!MySkeleton) return;
    if (attachment.empty()) {
        EmptySlot(slot);
    } else {
        MySkeleton->SetAttachment(slot, attachment);
    }
}

// The table pairs a fixed name with a field, not with its value: if the field JinBi is authored as
// "Clip2", asking for "JinBi" gives "Clip2". The pointer leads into this rig and lives no longer
// than it.
const std::string* CharacterRigModule::ExpressionAnimation(std::string_view asset) const {
    using Field = std::string CharacterRigModule::*;
    static constexpr std::pair<std::string_view, Field> fields[] = {
        {"JinBi", &CharacterRigModule::JinBi},
        {"ShangXin", &CharacterRigModule::ShangXin},
        {"DaiZhi", &CharacterRigModule::DaiZhi},
        {"HongYaoWan1", &CharacterRigModule::HongYaoWan1},
        {"HongYaoWan2", &CharacterRigModule::HongYaoWan2},
        {"BieZui", &CharacterRigModule::BieZui},
        {"XuanYun", &CharacterRigModule::XuanYun},
        {"Paopao", &CharacterRigModule::Paopao},
    };
    return NamedField(*this, fields, asset);
}

void CharacterRigModule::ShowExpression(const std::vector<FacePiece>& pieces,
                                        std::string_view asset, bool timed) {
    for (const FacePiece& piece : pieces) SetSlotAttachment(piece.Slot, piece.Attachment);
    // The panel's own faces name their animations directly; no field stands for them.
    const std::string* field = ExpressionAnimation(asset);
    SkeletonAnimation->GetAnimationState()->SetAnimation(
        ExpressionIndex, field ? std::string_view(*field) : asset, true);
    // The pending end of an earlier timed expression must go first: with 1 second left on it, it
    // would cut this one off after 1 second. An untimed expression has no end scheduled at all.
    CancelInvoke(CancelCall);
    if (timed) Invoke(CancelCall, ExpressionSeconds, [this] { CancelBiaoqing(); });
}

void CharacterRigModule::StartSleepSound(bool fx) {
    if (!fx) return;
    if (engine::Node* sound = PlayEffect(SleepSound, false, GetNode().WorldPosition()))
        sleepSFX = sound;
}

void CharacterRigModule::SpawnSleepMarks(const glm::vec3& fxPos) {
    const GlobalParameter* global = GlobalParameter::Instance.Get();
    if (!global || size_t(GlobalParameter::SleepEffect) >= global->RunTimeEffects.size()) return;
    if (engine::Node* marks = engine::Instantiate(
            GetWorld(), global->RunTimeEffects[GlobalParameter::SleepEffect], nullptr, fxPos))
        sleepFX = marks;
}

// Also works for a character that never fell asleep, as when BedControl finds it gone before
// Rotate reached Sleep: empty handles are skipped. Sleeping is cleared before SetDefaultYanJing,
// which would otherwise keep the eyes closed.
void CharacterRigModule::WakeUp() {
    if (engine::Node* sound = sleepSFX.Get()) GetWorld().Destroy(sound);
    sleepSFX.Reset();
    if (engine::Node* left = LeftHandBase.Get()) left->SetActive(true);
    if (engine::Node* right = RightHandBase.Get()) right->SetActive(true);
    Sleeping = false;
    // An expression shown meanwhile keeps its own eyes.
    if (!EmoteShowing) SetDefaultYanJing();
    if (engine::Node* marks = sleepFX.Get()) GetWorld().Destroy(marks);
    sleepFX.Reset();
}

void CharacterRigModule::TintSlots(const glm::vec4& color,
                                   const std::vector<std::string_view>& slots) {
    if (!MySkeleton) return;
    for (std::string_view name : slots) {
        if (engine::Slot* slot = MySkeleton->FindSlot(name)) slot->Color = color;
    }
}

// IgnoreLimit is false for one second, then EnableBodyBase sets it again. That call looks BodyBase
// up afresh, since the base may be gone by then.
void CharacterRigModule::HoldBodyBase() {
    if (BaseControl* body = BodyBase.Get()) {
        body->IgnoreLimit = false;
        Invoke(EnableBodyBaseCall, 1.0f, [this] { EnableBodyBase(); });
    }
}

void CharacterRigModule::EnableBodyBase() {
    if (BaseControl* body = BodyBase.Get()) body->IgnoreLimit = true;
}

// 0xFF8000 splits into 255, 128 and 0, which gives (1, 0.502, 0, 1). Red is not masked, so a value
// above 0xFFFFFF would push it past 1.
glm::vec4 CharacterRigModule::HexToColor(int hex) {
    return {float(hex >> 16) / 255.0f, float((hex >> 8) & 255) / 255.0f, float(hex & 255) / 255.0f,
            1.0f};
}

}  // namespace game
