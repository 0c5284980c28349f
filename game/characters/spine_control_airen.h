#pragma once
// The rig of a dwarf: the shared poses and swing (CharacterRigModule) with the dwarf skeleton's
// bones, seven dwarves with faces built from numbered parts, outfits that are whole skins, one
// set of expressions for all, and gloves.
#include <array>
#include <string>

#include "game/characters/character_rig_module.h"

namespace game {

class SpineControlAiRen : public CharacterRigModule {
public:
    static constexpr const char* leftLeg = "zuotui1";
    static constexpr const char* rightLeg = "youtui1";

    // A dwarf is small until a potion enlarges it.
    bool IsFullSize() const override { return ChangeSize(); }

    // --- authored --------------------------------------------------------------------------
    // The glove bases, one per hand; they ride on the hands like the hand bases.
    engine::Handle<engine::Node> LeftGloveBase;
    engine::Handle<engine::Node> RightGloveBase;

    // --- run time --------------------------------------------------------------------------
    int AiRenIndex = 0;  // which of the seven dwarves (the record's SkinIndex)
    int ZuiIndex = 11, YanjingIndex = 1, BiaoqingIndex = 10, ToufaIndex = 10, ErduoIndex = 10;
    // Face part numbers by dwarf: eyes, expression lines, mouth, ears, hair (-1 none), and a
    // sixth column nobody reads.
    static constexpr std::array<std::array<int, 6>, 7> AirenZuhe = {{
        {10, 10, -1, 10, 10, 10},
        {11, 11, 11, 11, 11, 11},
        {12, 12, 12, 12, 12, 12},
        {13, 13, 13, -1, 13, 13},
        {14, 14, -1, 14, 14, 14},
        {15, 15, 15, 15, 15, 15},
        {16, 16, 16, 16, 16, 16},
    }};
    // Own skin colour of each dwarf, 0xRRGGBB.
    static constexpr std::array<int, 7> SkinColors = {0xFFCEB3, 0xFFCEAF, 0xFFDACD, 0xFFD8C0,
                                                      0xFBB7A5, 0xFFCBA9, 0xFFDCC7};

    // --- face ------------------------------------------------------------------------------
    void SetBiaoqing(const std::string& biaoqing) override;
    void CancelBiaoqing() override;
    void SetParticleNull() override;
    void SetOpenMouse() override;
    void SetDefaultMouse() override;
    void SetDefaultYanJing() override;
    // Sleeps with closed eyes; an expression already showing runs its course.
    void Sleep(const glm::vec3& fxPos, bool fx) override;

    // --- look ------------------------------------------------------------------------------
    // Puts on the skin named by the number ("0", "1", …).
    void SetSkin(int index) override;
    // Dresses outfit `newIndex` (a whole skin) and returns the outfit worn before.
    int SwapSkin(int newIndex);
    // Tints the six skin slots (nothing is kept in the record).
    void SetSkinColor(const glm::vec4& color) override;
    // The dwarf's own colour.
    void RestoreSkinColor() override;
    // Glove `index` on both hands; GloveOff takes them off.
    void WearGlove(int index);
    void GloveOff();

protected:
    const RigBones& Bones() const override;
    void StartLook() override;
    // The glove bases follow the hands.
    void UpdateLook() override;

private:
    // Sets a face part control to a number; -1 leaves it empty.
    void SetPart(const char* slot, int number);
};

}  // namespace game
