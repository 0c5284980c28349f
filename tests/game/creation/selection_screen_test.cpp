// The selection screen and its editor built as the game builds them, driven frame by frame:
// the editor's record in and out, its panels, grids, hair buttons and palettes, the cells'
// characters and the strip's snapping.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/sprite_library.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_skeleton_graphic.h"
#include "game/creation/character_creation.h"
#include "game/creation/character_preview.h"
#include "game/creation/character_selection_ctrl.h"
#include "game/creation/inherit_scroll_rect.h"
#include "game/creation/selection_layout.h"
#include "game/creation/spine_ui.h"
#include "game/scenes/save_test_support.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60;

class SelectionScreen : public ::testing::Test {
protected:
    void SetUp() override {
        world.Service<engine::SpriteLibrary>().SetLoader([this](const std::string&) {
            auto asset = std::make_unique<engine::SpriteAsset>();
            asset->Texture = nextTexture++;
            asset->PixelSize = {100, 100};
            return asset;
        });
        world.Service<engine::Input>().SetScreenSize({1920, 1080});
        BuildSelectionScreen(world);
        world.Step(kFrame);
        editor = CharacterCreation::Instance.Get();
        spine = SpineUI::Instance.Get();
        selection = CharacterSelectionCtrl::Instance.Get();
        ASSERT_TRUE(editor && spine && selection && spine->Look());
        // The strip shows 0.5 s after start; then the editor opens, as on a cell's press.
        Run(0.6f);
        EXPECT_FALSE(selection->InEditor());
        selection->SetCreationMode(true);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
    }

    // The attachment slot `slot` of the large character shows, or "".
    std::string Shows(const std::string& slot) const {
        const engine::Slot* s = spine->Look()->Skeleton().FindSlot(slot);
        return s && s->Attachment ? s->Attachment->Name : "";
    }

    testing::SaveFolders folders;
    engine::World world;
    engine::TextureId nextTexture = 1;
    CharacterCreation* editor = nullptr;
    SpineUI* spine = nullptr;
    CharacterSelectionCtrl* selection = nullptr;
};

TEST_F(SelectionScreen, TheLargeCharacterStartsWithTheFirstFaceAndNoEyebrows) {
    EXPECT_EQ(Shows("yanjing"), "yanjing1");
    EXPECT_EQ(Shows("bizi"), "bizi1");
    EXPECT_EQ(Shows("zui2"), "zui1");
    EXPECT_EQ(Shows("toufa1"), "toufa1");
    EXPECT_EQ(Shows("tou"), "tou");
    EXPECT_EQ(Shows("meimao"), "");
    EXPECT_EQ(spine->Pairs.size(), 9u);
    EXPECT_FALSE(spine->Pairs.contains("tou"));
}

// A record goes in and comes out again as it was, but for the back hair, which follows the
// hair; the hair's extras show with hairs 40 and 24 only.
TEST_F(SelectionScreen, ARecordLoadedAndReadBackKeepsItsLookAndGetsItsBackHair) {
    struct Case {
        int Hair;
        int BackHair;
        bool Hat40, Bow;
    };
    for (const Case& c : {Case{19, 19, false, false}, Case{40, 40, true, false},
                          Case{24, -1, false, true}, Case{3, -1, false, false}}) {
        SCOPED_TRACE(c.Hair);
        engine::Random random(uint64_t(c.Hair));
        CharacterData data;
        data.RandomizeData(random);
        data.ID_toufa = c.Hair;
        data.ID_glasses = 2;
        data.ID_skin = 12;
        data.UNIQUE_ID = 31;
        data.ClothIndex = 5;
        data.OverrideColor = true;
        editor->SetPanelData(data);
        EXPECT_EQ(Shows("toufa1"), "toufa" + std::to_string(c.Hair));
        EXPECT_EQ(Shows("maozi40"), c.Hat40 ? "maozi40" : "");
        EXPECT_EQ(Shows("hudeijie"), c.Bow ? "hudeijie" : "");
        EXPECT_EQ(Shows("glasses1"), "glasses2");
        EXPECT_EQ(spine->Look()->Skeleton().FindSlot("shenti")->Color,
                  CharacterCreation::SkinColors[size_t(data.ID_skinColor)]);
        CharacterData out = data;
        out.ID_toufahoumian = 0;
        editor->GetPanelData(out);
        CharacterData expected = data;
        expected.ID_toufahoumian = c.BackHair;
        EXPECT_EQ(out, expected);
    }
    // The none button of a gear grid: the slot empties and no item of the grid is marked.
    editor->ButtonCallback("glasses", -1);
    EXPECT_EQ(Shows("glasses1"), "");
    for (size_t j = 1; j < editor->glassesRoot->ChildCount(); ++j)
        EXPECT_EQ(editor->glassesRoot->Child(j)->GetComponent<engine::UiImage>()->Sprite,
                  editor->UnselectedSprite);
}

// A record whose numbers the palettes and the skeleton lack (a damaged file): the first colours
// show, the slot keeps what it showed, and the numbers are kept.
TEST_F(SelectionScreen, NumbersOutOfRangeShowTheFirstColoursAndKeepTheSlot) {
    CharacterData data;
    data.InitData();
    data.ID_skinColor = 99;
    data.ID_hairColor = -4;
    data.ID_yanjing = 500;
    editor->SetPanelData(data);
    EXPECT_EQ(spine->Look()->Skeleton().FindSlot("tou")->Color, CharacterCreation::SkinColors[0]);
    EXPECT_EQ(spine->GetHairColor(), CharacterCreation::HairColors[0]);
    EXPECT_EQ(Shows("yanjing"), "yanjing1");
    EXPECT_EQ(spine->Look()->yanjing.ID, 500);
}

struct GridCase {
    const char* Prefix;
    int Cells;
    float Height;
    int FirstItem;
};

TEST_F(SelectionScreen, GridsHoldEveryItemInThreeColumnsOfAtLeastThreeRows) {
    const std::pair<GridCase, engine::Node*> grids[] = {
        {{"glasses", 8, 2 * 323 + 300 + 100, -1}, editor->glassesRoot.Get()},
        {{"kouzhao", 5, 2 * 323 + 300 + 100, -1}, editor->kouzhaoRoot.Get()},
        {{"maozi", 17, 5 * 323 + 300 + 100, -1}, editor->maoziRoot.Get()},
        {{"fushi", 41, 13 * 436 + 300 + 100, 1}, editor->fushiRoot.Get()},
        {{"meimao", 24, 7 * 323 + 300 + 100, 1}, editor->meimaoRoot.Get()},
        {{"toufa", 41, 13 * 323 + 300 + 100, 1}, editor->toufaRoot.Get()},
    };
    for (const auto& [c, root] : grids) {
        SCOPED_TRACE(c.Prefix);
        ASSERT_TRUE(root);
        ASSERT_EQ(root->ChildCount(), size_t(c.Cells));
        EXPECT_FLOAT_EQ(root->GetComponent<engine::RectTransform>()->SizeDelta.y, c.Height);
        EXPECT_EQ(root->Child(0)->Name, CharacterCreation::ItemButtonName(c.Prefix, c.FirstItem));
        EXPECT_EQ(root->Child(size_t(c.Cells - 1))->Name,
                  CharacterCreation::ItemButtonName(c.Prefix, c.Cells - (c.FirstItem == -1)));
        // Three columns: the fourth cell starts the second row.
        const glm::vec2 first =
            root->Child(0)->GetComponent<engine::RectTransform>()->AnchoredPosition();
        const glm::vec2 fourth =
            root->Child(3)->GetComponent<engine::RectTransform>()->AnchoredPosition();
        EXPECT_FLOAT_EQ(first.x, fourth.x);
        EXPECT_LT(fourth.y, first.y);
    }
}

TEST_F(SelectionScreen, HairButtonsShowTheHeadTheHairColourAndTheirParts) {
    editor->SetHead("tou2");
    editor->SetHairColor(18);
    engine::Node* root = editor->toufaRoot.Get();
    for (size_t j = 0; j < root->ChildCount(); ++j) {
        const int n = int(j) + 1;
        SCOPED_TRACE(n);
        engine::Node* button = root->Child(j);
        auto image = [&](size_t child) {
            return button->Child(child)->GetComponent<engine::UiImage>();
        };
        EXPECT_EQ(image(1)->Sprite, "characters/human/heads/tou2.svg");
        EXPECT_EQ(image(2)->Sprite, CharacterCreation::ItemPicture("toufa", n));
        EXPECT_EQ(image(0)->Color, CharacterCreation::HairColors[18]);
        EXPECT_EQ(image(2)->Color, CharacterCreation::HairColors[18]);
        const bool back = std::ranges::find(CharacterCreation::houmianHairs, n) !=
                          CharacterCreation::houmianHairs.end();
        EXPECT_EQ(image(0)->Enabled(), back);
        EXPECT_EQ(image(3)->Enabled(), n == 24);
    }
    EXPECT_EQ(editor->yuanLian->GetComponent<engine::UiImage>()->Sprite,
              editor->faceSelectedSprite);
    EXPECT_EQ(editor->fangLian->GetComponent<engine::UiImage>()->Sprite,
              editor->faceUnselectedSprite);
}

// Skin colours 0 and 15 are one colour on two buttons: each marks its own.
TEST_F(SelectionScreen, APaletteMarksTheButtonOfTheChosenColour) {
    struct Case {
        int Color;
        size_t Marked;  // child of the palette
    };
    for (const Case& c : {Case{0, 1}, Case{15, 4}, Case{14, 21}}) {
        editor->SetSkinColor(c.Color);
        engine::Node* root = editor->skinColorRoot.Get();
        for (size_t p = 0; p < root->ChildCount(); ++p) {
            const glm::vec4 mark = root->Child(p)->Child(0)->GetComponent<engine::UiImage>()->Color;
            EXPECT_EQ(mark, p == c.Marked ? CharacterCreation::SkinMark : glm::vec4(1))
                << c.Color << " " << p;
        }
    }
}

// Opening the last panel from the first slides in the three above it one after the other;
// going back to the second slides out the two above it, highest first. Tabs pressed while a
// panel slides, or the open panel's own tab, do nothing.
TEST_F(SelectionScreen, PanelsSlideInAndOutOneAfterTheOther) {
    editor->ForcePanel();
    auto moving = [&] {
        std::string out;
        for (const auto& panel : editor->AllPanels) out += panel.Moving ? 'M' : '.';
        return out;
    };
    editor->OpenMajorPanel(0);
    EXPECT_FALSE(editor->IsSequenceRunning("Shift"));
    editor->OpenMajorPanel(3);
    world.Step(kFrame);
    EXPECT_EQ(moving(), ".M..");
    Run(0.2f);
    EXPECT_EQ(moving(), ".MM.");
    editor->OpenMajorPanel(1);  // ignored: a panel slides
    EXPECT_EQ(editor->ActiveIndex, 3);
    Run(1.5f);
    EXPECT_EQ(moving(), "....");
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(editor->AllPanels[i].Open) << i;
    EXPECT_EQ(editor->AllPanels[3].TargetAlpha, 1);
    EXPECT_EQ(editor->AllPanels[0].TargetAlpha, 0);

    editor->OpenMajorPanel(1);
    world.Step(kFrame);
    EXPECT_EQ(moving(), "...M");
    Run(0.2f);
    EXPECT_EQ(moving(), "..MM");
    Run(1.5f);
    EXPECT_FALSE(editor->AllPanels[3].Open);
    EXPECT_FALSE(editor->AllPanels[2].Open);
    EXPECT_TRUE(editor->AllPanels[1].Open);
    const glm::vec2 closed = editor->AllPanels[3]
                                 .ContentPanel->GetComponent<engine::RectTransform>()
                                 ->AnchoredPosition();
    EXPECT_FLOAT_EQ(closed.x, editor->AllPanels[3].ClosePos.x);
    EXPECT_FLOAT_EQ(editor->AllPanels[3].ClosePos.x - editor->AllPanels[3].OpenPos.x, 1300);
}

// The editor opened again while panels slide shows the hair panel alone, at once, and nothing
// slides afterwards: the slide sequence is stopped and no panel is left moving.
TEST_F(SelectionScreen, ForcePanelStopsASlideHalfWay) {
    editor->ForcePanel();
    editor->OpenMajorPanel(3);
    Run(0.25f);  // two panels slide, the third waits its turn
    editor->ForcePanel();
    EXPECT_FALSE(editor->IsSequenceRunning("Shift"));
    Run(1.5f);
    for (size_t i = 0; i < editor->AllPanels.size(); ++i) {
        const auto& panel = editor->AllPanels[i];
        EXPECT_FALSE(panel.Moving) << i;
        EXPECT_EQ(panel.Open, i == 0) << i;
        const glm::vec2 at =
            panel.ContentPanel->GetComponent<engine::RectTransform>()->AnchoredPosition();
        EXPECT_FLOAT_EQ(at.x, i == 0 ? panel.OpenPos.x : panel.ClosePos.x) << i;
    }
    EXPECT_EQ(editor->ActiveIndex, 0);
}

// A cell's character is drawn although its look came while the cell was hidden.
TEST_F(SelectionScreen, ACellShownLaterDrawsItsCharacter) {
    CharacterData data;
    data.InitData();
    data.ID_yanjing = 7;
    data.ID_skin = 3;
    selection->Datas.assign(20, nullptr);
    selection->Datas[2] = std::make_shared<CharacterData>(data);
    selection->SetCreationMode(true);  // the strip hidden: the cells get their looks hidden
    std::vector<CharacterPreview*> previews;
    selection->Cells[2]->GetComponentsInChildren(previews);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_FALSE(previews[0]->Look());
    selection->SetCreationMode(false);
    ASSERT_TRUE(previews[0]->Look());
    const engine::Slot* eyes = previews[0]->Look()->Skeleton().FindSlot("yanjing");
    ASSERT_TRUE(eyes && eyes->Attachment);
    EXPECT_EQ(eyes->Attachment->Name, "yanjing7");
    EXPECT_EQ(previews[0]->Look()->Skeleton().GetSkin()->Name(), "fushi3");
}

// Once a drag ends the strip comes to rest on one cell, towards where it was moving, within 2 s;
// only that cell can be pressed then.
TEST_F(SelectionScreen, TheStripSnapsToTheCellItMovesTowards) {
    selection->Init();
    InheritScrollRect* strip = selection->m_ScrollRect.Get();
    struct Case {
        float Position, Velocity;
        int Cell;
    };
    for (const Case& c : {Case{3.5f / 19, 800, 3}, Case{3.5f / 19, -800, 4},
                          Case{0.999f, -20000, 19}, Case{0.3f, 0, 6}}) {
        SCOPED_TRACE(c.Cell);
        strip->_isScrolling = true;
        world.Step(kFrame);
        EXPECT_TRUE(selection->SpeedLimitReached);
        strip->_isScrolling = false;
        strip->SetHorizontalNormalizedPosition(c.Position);
        strip->SetVelocity(c.Velocity);
        world.Step(kFrame);
        EXPECT_TRUE(selection->Lock);
        float waited = 0;
        while (selection->Lock && waited < 3) {
            world.Step(kFrame);
            waited += kFrame;
        }
        EXPECT_LE(waited, 2.0f + 2 * kFrame);
        EXPECT_NEAR(strip->HorizontalNormalizedPosition(), float(c.Cell) / 19, 1e-3f);
        for (int i = 0; i < 20; ++i) {
            for (const auto& child : selection->Cells[size_t(i)]->Children())
                EXPECT_EQ(child->GetComponent<engine::UiButton>()->Interactable, i == c.Cell) << i;
        }
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The dice gives a new random face that the editor offers; the outfit and the gear stay.
TEST_F(SelectionScreen, TheDiceGivesANewFaceAndKeepsTheOutfitAndGear) {
    CharacterData worn;
    worn.InitData();
    worn.ID_skin = 9;
    worn.ID_maozi = 4;
    editor->SetPanelData(worn);
    bool changed = false;
    for (int i = 0; i < 20; ++i) {
        editor->RandomButtonCallback();
        CharacterData look;
        editor->GetPanelData(look);
        EXPECT_EQ(look.ID_skin, 9);
        EXPECT_EQ(look.ID_maozi, 4);
        EXPECT_EQ(look.ID_glasses, -1);
        EXPECT_GE(look.ID_toufa, 1);
        EXPECT_LE(look.ID_toufa, 40);
        EXPECT_GE(look.ID_hairColor, 0);
        EXPECT_LE(look.ID_hairColor, 24);
        changed |= look.ID_yanjing != 1 || look.ID_toufa != 1;
    }
    EXPECT_TRUE(changed);
    EXPECT_EQ(Shows("maozi1"), "maozi4");
}

}  // namespace
}  // namespace game
