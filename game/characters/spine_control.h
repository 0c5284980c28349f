#pragma once
// The rig of a human character: owns the character's skeleton, plays the poses that placement
// asks for (sit, stand, raise or lower a hand, eat) on their own tracks, lets the limbs swing
// while the character is carried, keeps the two hand bases on the hand bones and draws the
// character in its object's place in the room's draw order.
#include <array>
#include <memory>
#include <string>
#include <string_view>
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
class FindControl;

class SpineControl : public MavuFunction, public CharacterRig {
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
    std::string Idle = "Idle";  // authored for completeness; the Idle pose does not play it
    std::string Eat = "Eat";
    // Child nodes carrying the hand bases (IsLeftHand, IsRightHand).
    engine::Handle<engine::Node> LeftHandBase;
    engine::Handle<engine::Node> RightHandBase;

    // --- names the rig looks up --------------------------------------------------------------
    static constexpr const char* leftHand = "zuoshou";
    static constexpr const char* leftHandControl = "zuoshoukongzhi";
    static constexpr const char* rightHand = "youshou";
    static constexpr const char* rightHandControl = "youshoukongzhi";
    static constexpr const char* leftLeg = "zuotui";
    static constexpr const char* leftLegControl = "zuotuikongzhi";
    static constexpr const char* rightLeg = "youtui";
    static constexpr const char* rightLegControl = "youtuikongzhi";
    static constexpr int LeftHandIndex = 1;
    static constexpr int RightHandIndex = 2;
    static constexpr int LegIndex = 3;
    static constexpr int FaceIndex = 4;
    // Sound of a bite.
    static constexpr int EatSound = 3;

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
    engine::Bone *B6 = nullptr, *B7 = nullptr, *B8 = nullptr;
    engine::Bone *B10 = nullptr, *B11 = nullptr, *B12 = nullptr;
    float R6 = 0, R7 = 0, R8 = 0, R10 = 0, R11 = 0, R12 = 0;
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
    // The L key, the limb swing, the hand bases and the draw order.
    void Update() override;
    void OnDestroy() override;

    // --- CharacterRig --------------------------------------------------------------------
    void PlayAnimation(Animations animation) override;
    // The hip's height above the foot at the character's present size.
    float HipOffset() const override;
    void AssignAttach(bool leftArm, FindControl& find) override;
    bool ChangeSize() const override;

    // --- face ------------------------------------------------------------------------------
    // Shows the named expression (jinbi, shangxin, daizhi, hongyaowan1, hongyaowan2, biezui,
    // xuanyun, paopao); timed ones end after 3 s. Refused while eating or asleep; a name that is
    // not an expression changes nothing.
    void SetBiaoqing(const std::string& biaoqing);
    // Ends the expression and restores the eyes and eyelashes.
    void CancelBiaoqing();
    // Empties every expression slot.
    void SetParticleNull();
    // Opens the mouth for eating (not while an expression shows).
    void SetOpenMouse();
    // Gives the skin its own mouth back (not while eating or while an expression shows).
    void SetDefaultMouse();
    // Gives the skin its own eyes back (closed while asleep).
    void SetDefaultYanJing();
    // Closes the eyes.
    void BiYan();
    // Laid in a bed: closes the eyes; with `fx`, the sleep sound and marks at `fxPos`.
    void Sleep(const glm::vec3& fxPos, bool fx);
    // Out of bed: eyes open, hands back, the sleep effect gone.
    void WakeUp();
    // Opens or closes the expression panel over this character.
    void OnClick();

    // --- look ------------------------------------------------------------------------------
    // Puts on the skin of that index in the skin table (an index outside it is reported).
    void SetSkin(int index);
    // Puts on the named skin.
    void SetSkin(const std::string& name);
    // Dresses outfit `index` and returns the outfit worn before.
    int ChangeCloth(int index);
    // The body base takes clothes again.
    void EnableBodyBase();
    // Tints the skin and keeps the tint in the character's record.
    void SetSkinColor(const glm::vec4& color);
    // Tints the skin with its own colour and drops the kept tint.
    void RestoreSkinColor();
    // 0xRRGGBB as a colour with alpha 1.
    static glm::vec4 HexToColor(int hex);
    // Shows `attachment` in `slot`; empty empties it.
    void SetSlotAttachment(const std::string& slot, const std::string& attachment);
    // The character's look record (a default one when the object has none).
    CharacterData& Look() const;
    // The look's skin index.
    int SkinIndex() const { return Look().SkinIndex; }
    // The slot control made at start for that slot, or null.
    AttachmentControl* SlotControl(std::string_view slot);

    // Sets the mix of the named IK constraint (unknown names change nothing).
    void SetControlValue(const std::string& controlName, float value);
    // True once Start found everything the rig needs.
    bool Rigged() const { return rigged_; }

private:
    // A controller for the bone of slot `slotName`, with the IK constraint's mix set to 0.
    std::unique_ptr<LimbControl> InitLimbControl(const std::string& slotName,
                                                 const std::string& controlName, float hu, float hl,
                                                 float vu, float vl, engine::Bone*& bone,
                                                 bool isArm);
    // Plays `name` once on `track` at `timeScale`; false when the asset lacks it.
    bool PlayOn(int track, const std::string& name, float timeScale);
    void Register(int id);
    void Unregister(int id);
    void HandleLeftHandRaise(engine::TrackEntry& entry);
    void HandleRightHandRaise(engine::TrackEntry& entry);
    void HandleLeftHand(engine::TrackEntry& entry);
    void HandleRightHand(engine::TrackEntry& entry);
    void HandleLeg(engine::TrackEntry& entry);
    void HandleEat(engine::TrackEntry& entry);
    // Keeps the raised arm where it is shown once its IK lets go.
    void FreezeArm(engine::Bone* a, engine::Bone* b, engine::Bone* c, const char* control,
                   LimbControl& arm);
    // The slot controls of the face and the clothes (start step 6).
    void CreateSlotControls();
    // The look of the character's record (start step 8).
    void ApplyLook();
    // The skin named like the current one, or null.
    const FaceRow* CurrentFace() const;
    void TintSkin(const glm::vec4& color);
    void EmptySlot(const std::string& slot);
    void FollowHand(engine::Handle<engine::Node>& baseNode, const engine::Bone* hand);
    void KeepDrawOrder();

    std::vector<std::unique_ptr<AttachmentControl>> slotControls_;
    mutable std::shared_ptr<CharacterData> fallbackLook_;
    bool rigged_ = false;
    float hipPerScale_ = 0;  // hip height over the foot at a world scale of 1
    int defaultOrder_ = 0;   // the skeleton renderer's authored order in layer
};

}  // namespace game
