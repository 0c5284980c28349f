#pragma once
// The rig of a human character: the shared poses and swing (CharacterRigModule) with the human
// skeleton's bones, 24 skins with their faces and expression variants, outfits and skin tints.
// A character made in the editor wears its editor look instead of a stock skin.
#include <memory>
#include <string>

#include "game/characters/character_rig_module.h"

namespace game {

class CharacterLook;

class SpineControl : public CharacterRigModule {
public:
    // --- authored --------------------------------------------------------------------------
    // A tap on the character opens or closes the expression panel over it.
    bool ClickOpensPanel = false;
    // Names of the expression animations of the hunter's skin (6) and the guard's skin (16).
    std::string BieZuiLieRen = "BieZuiLieRen";
    std::string XuanYunLieRen = "XuanYunLieRen";
    std::string ShangXinLieRen = "ShangXinLieRen";
    std::string PaoPaoLieRen = "PaoPaoLieRen";
    std::string HongYaoWanLieRen = "HongYaoWanLieRen";
    std::string HongYaoWan2LieRen = "HongYaoWan2LieRen";
    std::string BieZuiShiWei = "BieZuiShiWei";
    std::string XuanYunShiWei = "XuanYunShiWei";
    std::string ShangXinShiWei = "ShangXinShiWei";
    std::string HongYaoWanShiWei = "HongYaoWanShiWei";
    std::string HongYaoWan2ShiWei = "HongYaoWan2ShiWei";

    static constexpr const char* leftLeg = "zuotui";
    static constexpr const char* rightLeg = "youtui";

    SpineControl();
    ~SpineControl() override;

    // A human is full size until a potion shrinks it.
    bool IsFullSize() const override { return !ChangeSize(); }

    // --- face ------------------------------------------------------------------------------
    // Shows the named expression (jinbi, shangxin, daizhi, hongyaowan1, hongyaowan2, biezui,
    // xuanyun, paopao) in the skin's variant; timed ones end after 3 s.
    void SetBiaoqing(const std::string& biaoqing) override;
    // Ends the expression and restores the eyes and eyelashes.
    void CancelBiaoqing() override;
    void SetParticleNull() override;
    void SetOpenMouse() override;
    void SetDefaultMouse() override;
    void SetDefaultYanJing() override;
    // Closes the eyes.
    void BiYan();
    // Ends any expression first, then sleeps with closed eyes.
    void Sleep(const glm::vec3& fxPos, bool fx) override;
    // Opens or closes the expression panel over this character.
    void OnClick();

    // --- look ------------------------------------------------------------------------------
    // Puts on the skin of that index in the skin table (an index outside it is reported).
    void SetSkin(int index) override;
    // Puts on the named skin.
    void SetSkin(const std::string& name);
    // Dresses outfit `index` and returns the outfit worn before (0: none that is a cloth prop).
    // A character made in the editor wears its editor outfit as outfit 0, and the cloth prop
    // of that same outfit puts it back on; taken off, it comes off as that prop.
    int ChangeCloth(int index);
    // Tints the skin and keeps the tint in the character's record.
    void SetSkinColor(const glm::vec4& color) override;
    // Tints the skin with its own colour (a made character's: the editor's) and drops the kept
    // tint.
    void RestoreSkinColor() override;

    // --- a character made in the editor ------------------------------------------------------
    // Its editor look on this skeleton; null for a stock character (or before start).
    const CharacterLook* CreatedLook() const { return createdLook_.get(); }
    // The hat its editor look wears, shown while no hat prop is worn; "" for none.
    std::string OwnHat() const;

protected:
    const RigBones& Bones() const override;
    const std::string* ExpressionAnimation(std::string_view asset) const override;
    // The slot controls of the face and the clothes, then the look of the record.
    void StartLook() override;
    // The L key (with --debug-keys) lowers the left hand; only the guards wear shoulder pieces.
    void UpdateLook() override;

private:
    void CreateSlotControls();
    void ApplyLook();
    // The face row of the current skin, or null.
    const FaceRow* CurrentFace() const;
    // Binds the editor's feature controls to the skeleton and shows the record's editor look:
    // outfit skin, face, hair, gear and colours.
    void ShowCreatedLook();
    // A made character's own eyes, open ("yanjing") or closed ("biyan"), or none (""); its own
    // mouth, or none while an expression or eating replaces it. Stock characters: nothing.
    void ShowCreatedEyes(const std::string& look);
    void ShowCreatedMouth(bool shown);
    // The pieces of a made character's editor outfit in the outfit slots.
    void DressCreatedOutfit();

    std::unique_ptr<CharacterLook> createdLook_;
};

}  // namespace game
