// The human rig's face: expressions, eyes, the eating mouth and sleep.
#include "engine/content/content_library.h"
#include "engine/core/world.h"
#include "game/characters/emote_control.h"
#include "game/characters/spine_control.h"
#include "game/core/global_parameter.h"
#include "game/core/mavu_object.h"
#include "game/core/screen_position.h"
#include "game/interaction/placement_companions.h"
#include "game/interaction/sound_effects.h"

namespace game {

namespace {

constexpr int ExpressionTrack = 10;
constexpr int SleepSound = 0;
constexpr int HunterSkin = 6;    // shows the open mouth in its own mouth slot
constexpr int WangHouSkin = 21;  // wears eyelashes
constexpr int NoOwnMouthRow = 9;
const char* const CancelCall = "CancelBiaoqing";

std::string Numbered(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

}  // namespace

const FaceRow* SpineControl::CurrentFace() const {
    const auto& skin = MySkeleton ? MySkeleton->GetSkin() : nullptr;
    if (!skin) return nullptr;
    for (const FaceRow& row : FaceTable) {
        if (row.SkinName == skin->Name()) return &row;
    }
    return nullptr;
}

void SpineControl::EmptySlot(const std::string& slot) {
    if (MySkeleton && MySkeleton->FindSlot(slot)) MySkeleton->SetAttachment(slot, "");
}

void SpineControl::SetSlotAttachment(const std::string& slot, const std::string& attachment) {
    if (!MySkeleton) return;
    if (attachment.empty()) {
        EmptySlot(slot);
    } else {
        MySkeleton->SetAttachment(slot, attachment);
    }
}

void SpineControl::SetBiaoqing(const std::string& biaoqing) {
    if (!rigged_ || Eating || Sleeping) return;
    const Expression* expression = FindExpression(biaoqing);
    // A name that is not an expression leaves the face as it is.
    if (!expression) return;
    engine::AnimationState& state = *SkeletonAnimation->GetAnimationState();
    state.ClearTrack(ExpressionTrack);
    SetParticleNull();
    EmptySlot("yanjiemao19");
    EmptySlot("yanjiemao23");
    const bool keepsEyes = biaoqing == "paopao";
    if (keepsEyes) {
        SetDefaultYanJing();
    } else {
        for (const FaceRow& row : FaceTable) EmptySlot(Numbered("yanjing", row.Eye));
    }
    for (const FaceRow& row : FaceTable) {
        if (row.Mouth != -1) EmptySlot(Numbered("zui", row.Mouth));
    }
    if (keepsEyes) {
        SetDefaultYanJing();
    } else {
        for (const FaceRow& row : FaceTable) EmptySlot(Numbered("yanqiu", row.Eye));
    }
    const ExpressionVariant& variant = VariantFor(*expression, SkinIndex());
    for (const FacePiece& piece : variant.Pieces) SetSlotAttachment(piece.Slot, piece.Attachment);
    for (const FacePiece& piece : expression->AllSkins)
        SetSlotAttachment(piece.Slot, piece.Attachment);
    state.SetAnimation(ExpressionTrack, variant.Animation, true);
    CancelInvoke(CancelCall);
    if (expression->Timed) Invoke(CancelCall, ExpressionSeconds, [this] { CancelBiaoqing(); });
    EmoteShowing = true;
}

void SpineControl::CancelBiaoqing() {
    if (!rigged_) return;
    SkeletonAnimation->GetAnimationState()->ClearTrack(ExpressionTrack);
    SetParticleNull();
    SetDefaultYanJing();
    SetDefaultMouse();
    for (const char* lashes : {"yanjiemao19", "yanjiemao23"}) {
        if (MySkeleton->GetAttachment(lashes, lashes)) MySkeleton->SetAttachment(lashes, lashes);
    }
    EmoteShowing = false;
}

void SpineControl::SetParticleNull() {
    for (const std::string& slot : ExpressionSlots()) {
        if (slot == "yanqiu1" || slot == "biaoqing1" || slot == "zui1" || slot == "chidongxi")
            continue;
        EmptySlot(slot);
    }
    for (const std::string& slot : VariantSlots()) EmptySlot(slot);
}

void SpineControl::SetDefaultYanJing() {
    if (!MySkeleton) return;
    if (SkinIndex() == WangHouSkin) SetSlotAttachment("yanjiemao19", "yanjiemao19");
    if (Sleeping) {
        BiYan();
        return;
    }
    if (const FaceRow* face = CurrentFace()) {
        SetSlotAttachment(Numbered("yanqiu", face->Eye), Numbered("yanqiu", face->Eye));
        SetSlotAttachment(Numbered("yanjing", face->Eye), Numbered("yanjing", face->Eye));
    }
}

void SpineControl::BiYan() {
    if (!MySkeleton) return;
    for (const FaceRow& row : FaceTable) EmptySlot(Numbered("yanqiu", row.Eye));
    if (const FaceRow* face = CurrentFace())
        SetSlotAttachment(Numbered("yanjing", face->Eye), Numbered("biyan", face->Eye));
}

void SpineControl::SetOpenMouse() {
    if (!MySkeleton || EmoteShowing) return;
    for (const FaceRow& row : FaceTable) {
        if (row.Mouth != -1) EmptySlot(Numbered("zui", row.Mouth));
    }
    if (SkinIndex() == HunterSkin) {
        SetSlotAttachment("zui21", "chidongxi");
    } else {
        SetSlotAttachment("chidongxi", "chidongxi");
    }
}

void SpineControl::SetDefaultMouse() {
    if (!rigged_ || Eating || EmoteShowing) return;
    SkeletonAnimation->GetAnimationState()->ClearTrack(FaceIndex);
    if (const FaceRow* face = CurrentFace()) {
        if (face != &FaceTable[NoOwnMouthRow] && face->Mouth != -1)
            SetSlotAttachment(Numbered("zui", face->Mouth), Numbered("zui", face->Mouth));
    }
    EmptySlot("chidongxi");
}

void SpineControl::Sleep(const glm::vec3& fxPos, bool fx) {
    if (fx) {
        if (engine::Node* sound = PlayEffect(SleepSound, false, GetNode().WorldPosition()))
            sleepSFX = sound;
    }
    CancelBiaoqing();
    Sleeping = true;
    BiYan();
    if (!fx) return;
    const GlobalParameter* global = GlobalParameter::Instance.Get();
    if (global && size_t(GlobalParameter::SleepEffect) < global->RunTimeEffects.size()) {
        if (engine::Node* marks = engine::Instantiate(
                GetWorld(), global->RunTimeEffects[GlobalParameter::SleepEffect], nullptr, fxPos))
            sleepFX = marks;
    }
}

void SpineControl::WakeUp() {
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

void SpineControl::OnClick() {
    EmoteControl* panel = EmoteControl::Instance();
    if (!panel) return;
    const game::MavuObject* object = MavuObject.Get();
    if (!panel->Active && object && IsTrackSlot(*object)) return;
    panel->SetActive(!panel->Active, GamePosToScreenPos(GetWorld(), GetNode().WorldPosition()),
                     this);
}

}  // namespace game
