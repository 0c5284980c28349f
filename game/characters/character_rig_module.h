#pragma once
// What the human and the dwarf rig share: the character's skeleton, the poses placement asks for
// (sit, stand, raise or lower a hand, eat) on their own tracks, the limb swing while carried,
// the hand bases that ride on the hand bones, sleep, and the
// slot controls of the face and the clothes. Each rig adds its own face and look.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/characters/attachment_control.h"
#include "game/characters/face_tables.h"
#include "game/characters/limb_control.h"
#include "game/core/mavu_function.h"
#include "game/creation/character_data.h"
#include "game/interaction/find_control.h"
#include "game/interaction/placement_companions.h"

namespace game {

class BaseControl;
class MoveControl;
class SelectionControl;

// The bones and slots a rig's skeleton poses by.
struct RigBones {
    const char* LeftLegSlot;
    const char* RightLegSlot;
    const char* LeftHandBone;
    const char* RightHandBone;
    std::array<const char*, 3> LeftArmChain;  // shoulder to hand
    std::array<const char*, 3> RightArmChain;
};

class CharacterRigModule : public MavuFunction, public CharacterRig {
public:
    // --- authored --------------------------------------------------------------------------
    // The base on the body that takes clothes.
    engine::Handle<BaseControl> BodyBase;
    // Names of the pose animations in the skeleton asset.
    std::string LeftHandRaise = "LeftHandRaise";
    std::string LeftHandDrop = "LeftHandDrop";
    std::string RightHandRaise = "RightHandRaise";
    std::string RightHandDrop = "RightHandDrop";
    std::string Sit = "Sit";
    std::string Stand = "Stand";
    std::string Idle = "Idle";  // breathing, blinking and looking around, looped on the base track
    std::string Eat = "Eat";
    // Names of the expression animations every skin shows (the default variant).
    std::string JinBi = "JinBi";
    std::string ShangXin = "ShangXin";
    std::string DaiZhi = "DaiZhi";
    std::string HongYaoWan1 = "HongYaoWan1";
    std::string HongYaoWan2 = "HongYaoWan2";
    std::string BieZui = "BieZui";
    std::string XuanYun = "XuanYun";
    std::string Paopao = "Paopao";
    // Child nodes carrying the hand bases (IsLeftHand, IsRightHand).
    engine::Handle<engine::Node> LeftHandBase;
    engine::Handle<engine::Node> RightHandBase;

    // --- names the rig looks up --------------------------------------------------------------
    static constexpr const char* leftHand = "zuoshou";
    static constexpr const char* leftHandControl = "zuoshoukongzhi";
    static constexpr const char* rightHand = "youshou";
    static constexpr const char* rightHandControl = "youshoukongzhi";
    static constexpr const char* leftLegControl = "zuotuikongzhi";
    static constexpr const char* rightLegControl = "youtuikongzhi";
    static constexpr int LeftHandIndex = 1;
    static constexpr int RightHandIndex = 2;
    static constexpr int LegIndex = 3;
    static constexpr int FaceIndex = 4;
    static constexpr int ExpressionIndex = 10;
    // Seconds over which the characters' idle loops start, one after another.
    static constexpr float IdleStagger = 4.0f;
    static constexpr int EatSound = 3;
    static constexpr int SleepSound = 0;

    // --- run time --------------------------------------------------------------------------
    engine::Handle<engine::SkeletonRenderer> SkeletonAnimation;
    engine::Skeleton* MySkeleton = nullptr;
    engine::Bone* LeftArm = nullptr;
    engine::Bone* RightArm = nullptr;
    engine::Bone* LeftLeg = nullptr;
    engine::Bone* RightLeg = nullptr;
    engine::Bone* LeftHand = nullptr;
    engine::Bone* RightHand = nullptr;
    std::unique_ptr<ArmControl> LeftArmControl, RightArmControl;
    std::unique_ptr<LimbControl> LeftLegControl, RightLegControl;
    std::array<std::string, 4> AllControls;
    std::array<LimbControl*, 4> AllLimbControls{};
    // The arm chains, shoulder to hand, and their local rotations at start.
    std::array<engine::Bone*, 3> LeftArmChain{}, RightArmChain{};
    std::array<float, 3> LeftArmRest{}, RightArmRest{};
    // From the start of the eating animation until it completes.
    bool Eating = false;
    // Asleep in bed: the eyes stay closed and expressions are refused.
    bool Sleeping = false;
    // An expression is shown: eating leaves the mouth alone.
    bool EmoteShowing = false;
    // The sleep marks and the looping sleep sound while asleep.
    engine::Handle<engine::Node> sleepFX, sleepSFX;

    // Sets the rig up; a character whose skeleton lacks a limb, hand or hip is reported and
    // left unrigged (it is still drawn and placed, but plays no poses).
    void Start() override;
    // The limb swing and the hand bases, then the rig's own per-frame rules.
    void Update() override;
    void OnDestroy() override;

    // --- CharacterRig --------------------------------------------------------------------
    void PlayAnimation(Animations animation) override;
    // The hip's height above the foot at the character's present size.
    float HipOffset() const override;
    void AssignAttach(bool leftArm, FindControl& find) override;
    bool ChangeSize() const override;

    // --- face and look, each rig its own -------------------------------------------------
    // Shows the named expression; refused while eating or asleep; a name that is not an
    // expression changes nothing.
    virtual void SetBiaoqing(const std::string& biaoqing) = 0;
    // Ends the expression and restores the face.
    virtual void CancelBiaoqing() = 0;
    // Empties every expression slot.
    virtual void SetParticleNull() = 0;
    // Opens the mouth for eating (not while an expression shows).
    virtual void SetOpenMouse() = 0;
    // Gives the character its own mouth back (not while eating or an expression shows).
    virtual void SetDefaultMouse() = 0;
    // Gives the character its own eyes back (closed while asleep).
    virtual void SetDefaultYanJing() = 0;
    // Laid in a bed: closes the eyes; with `fx`, the sleep sound and marks at `fxPos`.
    virtual void Sleep(const glm::vec3& fxPos, bool fx) = 0;
    // Puts on the rig's skin of that index.
    virtual void SetSkin(int index) = 0;
    // Tints the skin.
    virtual void SetSkinColor(const glm::vec4& color) = 0;
    // Tints the skin with its own colour.
    virtual void RestoreSkinColor() = 0;

    // Out of bed: eyes open, hands back, the sleep effect gone.
    void WakeUp();
    // The body base takes clothes again.
    void EnableBodyBase();
    // 0xRRGGBB as a colour with alpha 1.
    static glm::vec4 HexToColor(int hex);
    // Shows `attachment` in `slot`; empty empties it.
    void SetSlotAttachment(const std::string& slot, const std::string& attachment);
    // Sets the mix of the named IK constraint (unknown names change nothing).
    void SetControlValue(const std::string& controlName, float value);
    // The character's look record (made in its save record when missing).
    CharacterData& Look() const;
    // The stock skin the character wears: the look's skin index, or -1 for a character made in
    // the editor, who wears its editor look instead.
    int SkinIndex() const {
        const CharacterData& look = Look();
        return look.HasCreatedLook() ? -1 : look.SkinIndex;
    }
    // The slot control made at start for that slot (the latest one), or null.
    AttachmentControl* SlotControl(std::string_view slot);
    // True once Start found everything the rig needs.
    bool Rigged() const { return rigged_; }

protected:
    // The rig's bone and slot names.
    virtual const RigBones& Bones() const = 0;
    // Start steps after the pose set-up: slot controls and the look of the record.
    virtual void StartLook() = 0;
    // The rig's own per-frame rules, after the common ones.
    virtual void UpdateLook() {}
    // Empties the slot (unknown slots are skipped).
    void EmptySlot(const std::string& slot);
    // A slot control for `slot` (prefix for numbered attachments); the slot starts empty.
    AttachmentControl& MakeSlotControl(std::string_view slot, std::string_view prefix = "");
    // The authored expression animation field that the face tables call `asset` ("JinBi",
    // "ShangXinShiWei", ...), or null when the rig has no such field.
    virtual const std::string* ExpressionAnimation(std::string_view asset) const;
    // Shows the pieces, loops the animation that the field `asset` names (or, with no such
    // field, the animation called `asset`) on the expression track and schedules the end of a
    // timed expression.
    void ShowExpression(const std::vector<FacePiece>& pieces, std::string_view asset, bool timed);
    // Starts the sleep sound (with `fx`), and later the marks at `fxPos` (SpawnSleepMarks).
    void StartSleepSound(bool fx);
    void SpawnSleepMarks(const glm::vec3& fxPos);
    // Tints the named slots.
    void TintSlots(const glm::vec4& color, const std::vector<std::string_view>& slots);
    // Moves a node onto a hand bone.
    void FollowHand(engine::Handle<engine::Node>& baseNode, const engine::Bone* hand);
    // Keeps the body base refusing clothes for a second after an outfit change.
    void HoldBodyBase();
    // The character's pick-up module (found at start), whose authored scale a potion's size
    // change rewrites; null when it has none.
    SelectionControl* Selection() const;

private:
    std::unique_ptr<LimbControl> InitLimbControl(const std::string& slotName,
                                                 const std::string& controlName, float hu, float hl,
                                                 float vu, float vl, engine::Bone*& bone,
                                                 bool isArm);
    bool PlayOn(int track, const std::string& name, float timeScale);
    // Loops Idle on the base track, unless it already plays, from a moment of its own.
    void PlayIdleLoop();
    void Register(int id);
    void Unregister(int id);
    void HandleLeftHandRaise(engine::TrackEntry& entry);
    void HandleRightHandRaise(engine::TrackEntry& entry);
    void HandleLeftHand(engine::TrackEntry& entry);
    void HandleRightHand(engine::TrackEntry& entry);
    void HandleLeg(engine::TrackEntry& entry);
    void HandleEat(engine::TrackEntry& entry);
    // Keeps the raised arm where it is shown once its IK lets go.
    void FreezeArm(const std::array<engine::Bone*, 3>& chain, const char* control,
                   LimbControl& arm);
    void RestoreArm(const std::array<engine::Bone*, 3>& chain, const std::array<float, 3>& rest,
                    const char* control, LimbControl& arm);

    std::vector<std::unique_ptr<AttachmentControl>> slotControls_;
    mutable std::shared_ptr<CharacterData> fallbackLook_;
    engine::Handle<SelectionControl> selection_;
    engine::Handle<MoveControl> move_;
    bool rigged_ = false;
    float hipPerScale_ = 0;  // hip height over the foot at a world scale of 1
};

// The string field of `rig` that `fields` lists under `name`, or null.
template <class Rig, size_t N>
const std::string* NamedField(const Rig& rig,
                              const std::pair<std::string_view, std::string Rig::*> (&fields)[N],
                              std::string_view name) {
    for (const auto& [fieldName, field] : fields) {
        if (fieldName == name) return &(rig.*field);
    }
    return nullptr;
}

// The authored fields both rigs share, for their registrations.
template <class Builder>
void DescribeRigFields(Builder& type) {
    type.Field("BodyBase", &CharacterRigModule::BodyBase)
        .Field("LeftHandRaise", &CharacterRigModule::LeftHandRaise)
        .Field("LeftHandDrop", &CharacterRigModule::LeftHandDrop)
        .Field("RightHandRaise", &CharacterRigModule::RightHandRaise)
        .Field("RightHandDrop", &CharacterRigModule::RightHandDrop)
        .Field("Sit", &CharacterRigModule::Sit)
        .Field("Stand", &CharacterRigModule::Stand)
        .Field("Idle", &CharacterRigModule::Idle)
        .Field("Eat", &CharacterRigModule::Eat)
        .Field("JinBi", &CharacterRigModule::JinBi)
        .Field("ShangXin", &CharacterRigModule::ShangXin)
        .Field("DaiZhi", &CharacterRigModule::DaiZhi)
        .Field("HongYaoWan1", &CharacterRigModule::HongYaoWan1)
        .Field("HongYaoWan2", &CharacterRigModule::HongYaoWan2)
        .Field("BieZui", &CharacterRigModule::BieZui)
        .Field("XuanYun", &CharacterRigModule::XuanYun)
        .Field("Paopao", &CharacterRigModule::Paopao)
        .Field("LeftHandBase", &CharacterRigModule::LeftHandBase)
        .Field("RightHandBase", &CharacterRigModule::RightHandBase);
}

}  // namespace game
