#pragma once
// The character editor: four major panels (hair, face, clothing, gear) that slide in and out
// like a stack of cards, sub-pages inside them, grids of item buttons it builds once when the
// scene starts, the skin and hair palettes and the two head shapes. Every button changes the
// large character (SpineUI) at once; the selection screen hands a record in (SetPanelData) and
// takes the result out (GetPanelData).
//
// Its node's children 1 to 8 are the panels' contents and tabs, in pairs: hair, face, clothing,
// gear. Also here: the palettes that give a character's colour indexes their meaning.
#include <array>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace engine {
class CanvasGroup;
class Node;
}  // namespace engine

namespace game {

struct CharacterData;

class CharacterCreation : public engine::Component {
public:
    static engine::Handle<CharacterCreation> Instance;

    // Colour index → colour; each channel a whole number of 255ths, alpha 1. Skin colours 0 and
    // 15 are the same colour on two buttons.
    static const std::array<glm::vec4, 22> SkinColors;
    static const std::array<glm::vec4, 25> HairColors;
    // Colour index → 1-based position of its button among the palette's buttons.
    static const std::array<int, 22> SkinColorOrder;
    static const std::array<int, 25> HairColorOrder;
    // Hair styles with a back part ("toufahoumian" + style).
    static constexpr std::array<int, 7> houmianHairs = {19, 20, 21, 27, 35, 36, 40};
    // Hair styles whose button shows an accessory picture.
    static constexpr std::array<int, 3> peishiHairs = {8, 9, 24};
    // The colour of an index, the first colour for an index out of range (a damaged record).
    static glm::vec4 SkinColor(int index);
    static glm::vec4 HairColor(int index);
    // Marks of the chosen palette button (bytes 247, 198, 33 and 255, 162, 128).
    static constexpr glm::vec4 SkinMark{247 / 255.0f, 198 / 255.0f, 33 / 255.0f, 1};
    static constexpr glm::vec4 HairMark{1, 162 / 255.0f, 128 / 255.0f, 1};

    static constexpr float MajorSpeed = 2000;  // canvas units a second of a panel's slide
    static constexpr float PanelShift = 1300;  // a closed panel lies this far to the right
    static constexpr float PanelStagger = 0.2f;
    static constexpr float FadeSpeed = 2;  // alpha a second
    static constexpr float GridWidth = 1220;
    // Names of the major panels, in order; their tabs are the buttons "Panel" + name.
    static constexpr std::array<const char*, 4> PanelNames = {"Hair", "Face", "Clothing", "Gear"};

    // An item button: its size and the backdrop it shows when not chosen.
    struct ButtonTemplate {
        glm::vec2 Size{300, 300};
        std::string Backdrop;
    };

    struct MajorPanel {
        engine::Handle<engine::Node> ContentPanel;
        engine::Handle<engine::Node> Label;
        glm::vec3 OpenPos{0}, ClosePos{0}, l_OpenPos{0}, l_ClosePos{0};
        bool Open = true;
        bool Moving = false;
        float TargetAlpha = 1;
        float CurrentAlpha = 1;
        std::vector<engine::Handle<engine::CanvasGroup>> canvasGroups;
    };

    // --- authored ----------------------------------------------------------------------------
    ButtonTemplate UnitPrefab, fushiPrefab, lianPrefab, toufaPrefab, ResetPrefab;
    engine::Handle<engine::Node> glassesRoot, kouzhaoRoot, maoziRoot, mianjuRoot, yanjingRoot,
        biziRoot, zuiRoot, meimaoRoot, toufaRoot, fushiRoot;
    engine::Handle<engine::Node> skinColorRoot, hairColorRoot;
    engine::Handle<engine::Node> Glasses, Kouzhao, Maozi, Mianju;
    std::vector<engine::Handle<engine::Node>> AllYellows, AllOranges;
    engine::Handle<engine::Node> fangLian, yuanLian;
    std::string SelectedSprite, UnselectedSprite, fushiSelectedSprite, fushiUnselectedSprite,
        lianSelectedSprite, lianUnselectedSprite, toufaSelectedSprite, toufaUnselectedSprite,
        faceSelectedSprite, faceUnselectedSprite;

    // --- built by InitAllPanels --------------------------------------------------------------
    std::vector<engine::Handle<engine::Node>> AllPurples;
    std::map<std::string, engine::Handle<engine::Node>> PurpleDict, YellowDict;
    std::array<MajorPanel, 4> AllPanels;
    int ActiveIndex = -1;

    void Awake() override;
    // Slides and fades the panels.
    void Update() override;
    void OnDestroy() override;

    // Builds the item grids and the panels; SpineUI calls it once when it starts.
    void InitAllPanels();
    // The hair panel open and shown at once, every other closed and hidden.
    void ForcePanel();
    // Loads `data` into the editor (and so onto SpineUI).
    void SetPanelData(const CharacterData& data);
    // Writes the editor's state into the editor fields of `data`; nothing else changes.
    void GetPanelData(CharacterData& data) const;
    // Redraws every hair button with SpineUI's head and hair colour.
    void ResetHairElements();

    // The tabs: opens major panel `index` (0 to 3); ignored while a panel slides or when it is
    // open already.
    void OpenMajorPanel(int index);
    void SetPurpleSubpage(int index);
    void SetYellowSubpage(int index);
    void SetOrangeSubpage(int index);
    void SetSkinColor(int colorIndex);
    void SetHairColor(int colorIndex);
    void SetHead(const std::string& head);
    // The dice: a new random face, hair and colours on the large character; the outfit and
    // the gear stay.
    void RandomButtonCallback();
    // A short grow-and-shrink of a pressed round button.
    void ShakeCircle(engine::Node* button);
    void UIsfx(int index);

    // The item buttons' handlers.
    void ButtonCallback(const std::string& key, int index);
    void lianButtonCallback(const std::string& key, int index);
    void toufaButtonCallback(const std::string& key, int index);
    void fushiButtonCallback(int index);

    engine::Sequence Shift(int index);
    engine::Sequence Shake(engine::Handle<engine::Node> button);

    // The picture of item `n` of the grid `prefix`.
    static std::string ItemPicture(const std::string& prefix, int n);
    // The button of item `n` of grid `prefix`'s root: "Item" + prefix + "_" + n.
    static std::string ItemButtonName(const std::string& prefix, int n);

private:
    void InitalizeContent(int count, const std::string& itemPrefix, engine::Node* root,
                          const ButtonTemplate& button, float horizontalGap, float verticalGap,
                          bool resetButton);
    void SetHairUIunit(engine::Node& button, int n);
    void BuildPanel(int index);
    void Slide(MajorPanel& panel, float dt);
    void Fade(MajorPanel& panel, float dt);
    void ShowPanelAt(MajorPanel& panel, bool open);
    static void SetSubpage(const std::vector<engine::Handle<engine::Node>>& pages, int index);
    static void MarkGrid(engine::Node* root, int first, int chosen, const std::string& selected,
                         const std::string& unselected);
    bool built_ = false;
};

}  // namespace game
