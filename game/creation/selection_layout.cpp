/*
 * Builds the node tree of the character selection screen in code and wires it to its two
 * controllers. BuildSelectionScreen makes the canvas, the backdrop and the CharacterSelectionCtrl;
 * BuildStrip and BuildEditor then hang their nodes under the same root and store handles to them
 * in the controller and in CharacterCreation. Small helpers make the pictures, buttons, grids,
 * palettes and panels. Clicks find their target when they happen, through a handle, so no button
 * keeps a raw pointer to a controller. Creation order matters, because panels are found by child
 * index and cells and pages by their place in a list.
 */
#include "game/creation/selection_layout.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_skeleton_graphic.h"
#include "game/core/ui_nodes.h"
#include "game/creation/character_creation.h"
#include "game/creation/character_look.h"
#include "game/creation/character_preview.h"
#include "game/creation/character_selection_ctrl.h"
#include "game/creation/creation_art.h"
#include "game/creation/inherit_scroll_rect.h"
#include "game/creation/spine_ui.h"

namespace game {
namespace {

namespace art = creation_art;

// Also the scroll step of one wheel notch. With a view 1920 wide, 1920 / 480 = 4 cells fit across
// the strip.
constexpr float CellWidth = 480;
constexpr float ViewWidth = 1920;
// The editor's panels: drawn at this scale, their open place on the canvas.
constexpr float PanelScale = 0.7f;
constexpr glm::vec2 PanelPlace{330, -30};
// In the editor's own units, before PanelScale: on the canvas a panel takes 1300 * 0.7 = 910 by
// 1380 * 0.7 = 966.
constexpr glm::vec2 PanelSize{1300, 1380};
// A closed panel's tab lies over the right of the open one: the grids and the sub-page tabs
// keep to the left of it.
constexpr glm::vec2 GridPlace{-110, -110};
// Fits the 1260 wide grid window into the panel: it takes 1260 * 0.85 = 1071 units around x =
// -110, from -645.5 to 425.5, just inside the panel's left edge at -650.
constexpr float GridScale = 0.85f;
constexpr float PageTabsX = -110;

// A UI node centred `position` from its parent's `anchor` (its middle unless told).
engine::Node* Ui(engine::Node& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                 glm::vec2 anchor = {0.5f, 0.5f}) {
    return UiNode(parent, name, anchor, position, size);
}

// `presses` decides whether the image catches the pointer. Pictures laid on top of a button pass
// false, or they would take the click meant for the button below.
engine::UiImage* Picture(engine::Node& node, const std::string& sprite, bool presses = true) {
    auto* image = node.AddComponent<engine::UiImage>();
    image->Sprite = sprite;
    image->PreserveAspect = !sprite.empty();
    image->RaycastTarget = presses;
    return image;
}

// The image and the UiButton sit on the same node, so callers can fetch either from the returned
// node, as the palette does to tint its swatches.
engine::Node* Button(engine::Node& parent, const std::string& name, glm::vec2 position,
                     glm::vec2 size, const std::string& sprite, std::function<void()> click,
                     glm::vec2 anchor = {0.5f, 0.5f}) {
    engine::Node* node = Ui(parent, name, position, size, anchor);
    Picture(*node, sprite);
    node->AddComponent<engine::UiButton>()->AddClickListener(std::move(click));
    return node;
}

// An icon drawn on a button, letting presses through to it; hair pictures are drawn white to be
// tinted.
void Icon(engine::Node& button, const std::string& sprite, glm::vec2 size) {
    // The icon is a child of the button, centred on it. A path counts as a hair picture when it
    // contains "/toufa/", so moving those pictures to another folder would leave their icons
    // untinted.
    engine::UiImage* icon = Picture(*Ui(button, "Icon", {0, 0}, size), sprite, false);
    if (sprite.find("/toufa/") != std::string::npos) icon->Color = CharacterCreation::HairColors[4];
}

// Wraps an editor call as a click handler. The editor is looked up at each click and not captured,
// so the handler can be made before the editor exists, and does nothing once it is gone.
std::function<void()> OnEditor(std::function<void(CharacterCreation&)> call) {
    return [call = std::move(call)] {
        if (CharacterCreation* editor = CharacterCreation::Instance.Get()) call(*editor);
    };
}

// A vertical scroll window onto a grid; returns the grid's root.
engine::Node* Grid(engine::Node& page, const std::string& name) {
    // Left of the strip where the closed panels' tabs lie over this one.
    engine::Node* view = Ui(page, name, GridPlace, {1260, 1060});
    view->SetLocalScale(glm::vec3(GridScale, GridScale, 1));
    // Alpha 0 hides this picture, but it still catches the pointer, so a drag that starts in a gap
    // between the items reaches the scroll view.
    Picture(*view, "")->Color = {1, 1, 1, 0};
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->Vertical = true;
    scroll->MovementType = engine::ScrollView::Movement::Clamped;
    // The root hangs from the middle of the window's top edge and is 40 narrower than the window,
    // which leaves 20 free on either side.
    engine::Node* root = Ui(*view, name + "Root", {0, 0}, {1220, 1000}, {0.5f, 1});
    scroll->Content = root->GetComponent<engine::RectTransform>();
    return root;
}

// A palette of round colour buttons, five a row, in button order; child 0 of each is its
// chosen-mark ring.
template <size_t N>
engine::Node* PaletteButtons(engine::Node& page, const char* name, glm::vec2 at,
                             const std::array<glm::vec4, N>& colors,
                             const std::array<int, N>& order, bool skin) {
    engine::Node* root = Ui(page, name, at + glm::vec2(PageTabsX, 0), {1000, 700});
    // `order` gives each colour its place, counted from 1; indexAt turns that round to give the
    // colour at each place. For example, order {3, 1, 2} gives indexAt {1, 2, 0}, so colour 1
    // comes first. `order` must hold every number from 1 to N once: a 0 would index outside the
    // array, and a repeated number would drop a colour.
    std::array<int, N> indexAt{};
    for (size_t c = 0; c < N; ++c) indexAt[size_t(order[c] - 1)] = int(c);
    for (size_t p = 0; p < N; ++p) {
        const int c = indexAt[p];
        // p / 5 is divided as whole numbers before the cast and gives the row. Place 7 is column 2
        // of row 1: x = -380 + 2 * 190 = 0, y = 250 - 170 = 80.
        const glm::vec2 place{-380 + float(p % 5) * 190, 250 - float(p / 5) * 170};
        engine::Node* swatch =
            Button(*root, (skin ? "SkinColor" : "HairColor") + std::to_string(c), place, {150, 150},
                   art::Swatch, OnEditor([c, skin](CharacterCreation& editor) {
                       if (skin)
                           editor.SetSkinColor(c);
                       else
                           editor.SetHairColor(c);
                   }));
        // One swatch picture serves every colour through its tint. Name, tint and click all use
        // the colour's index c, not its place p, so reordering the palette does not change which
        // colour a button applies.
        swatch->GetComponent<engine::UiImage>()->Color = colors[size_t(c)];
        Picture(*Ui(*swatch, "Mark", {0, 0}, {170, 170}), art::SwatchRing, false);
    }
    return root;
}

// A major panel's content (with its sub-page tabs) and its tab, as children of the editor.
struct PanelParts {
    // Content is the parent of the other two: Tabs takes the sub-page buttons and Pages the pages
    // themselves, so both go with the panel when it is hidden.
    engine::Node* Content;
    engine::Node* Tabs;
    engine::Node* Pages;
};

PanelParts MajorPanel(engine::Node& editor, int index, const std::string& tabIcon) {
    // The content is added before its tab, so each call gives the editor a pair of children. With
    // the board as child 0, panel i has its content at 1 + 2i and its tab at 2 + 2i; panel 2 has
    // children 5 and 6. The calls must therefore come in index order, with no other child added
    // between them.
    engine::Node* content =
        Ui(editor, CharacterCreation::PanelNames[size_t(index)], {0, 0}, PanelSize);
    Picture(*content, art::Panel);
    engine::Node* tabs = Ui(*content, "Tabs", {PageTabsX, 560}, {1000, 200});
    engine::Node* pages = Ui(*content, "Pages", {0, 0}, PanelSize);
    // The tab is a child of the editor and not of the content, so hiding the content leaves it to
    // be pressed. It starts left of the panel, at x = -650 - 110 = -760, and each further panel's
    // tab is 300 lower: 520, 220, -80, -380.
    engine::Node* tab =
        Button(editor, std::string("Panel") + CharacterCreation::PanelNames[size_t(index)],
               {-PanelSize.x / 2 - 110, 520 - float(index) * 300}, {200, 280}, art::Tab,
               OnEditor([index](CharacterCreation& e) { e.OpenMajorPanel(index); }));
    Icon(*tab, tabIcon, {160, 160});
    return {content, tabs, pages};
}

// A sub-page: a node whose children show only while it is the chosen page, and its tab.
engine::Node* SubPage(PanelParts& panel, const std::string& key, int index, int count,
                      const std::string& icon, std::function<void(CharacterCreation&, int)> open) {
    engine::Node* page = Ui(*panel.Pages, key, {0, 0}, PanelSize);
    // Centres a row of `count` tabs set 200 apart. Two tabs stand at -100 and 100; five stand at
    // -400, -200, 0, 200 and 400.
    const float x = (float(index) - float(count - 1) / 2) * 200;
    // The tab hands its own index to `open`, so the index must match the page's place among its
    // panel's pages.
    engine::Node* tab = Button(*panel.Tabs, "Page" + key, {x, 0}, {180, 170}, art::PageTab,
                               OnEditor([open, index](CharacterCreation& e) { open(e, index); }));
    Icon(*tab, icon, {140, 140});
    return page;
}

void BuildStrip(engine::Node& screen, CharacterSelectionCtrl& ctrl) {
    engine::Node* strip = Ui(screen, "Strip", {0, -40}, {ViewWidth, 760});
    Picture(*strip, "")->Color = {1, 1, 1, 0};  // drags between the cells land here
    strip->AddComponent<engine::RectMask>();
    auto* scroll = strip->AddComponent<InheritScrollRect>();
    scroll->MovementType = engine::ScrollView::Movement::Clamped;
    scroll->WheelStep = CellWidth;  // a notch turns one cell
    const int count = CharacterSelectionCtrl::MaxCharacters;
    // Room for the first and the last cell to stand in the middle.
    const float margin = (ViewWidth - CellWidth) / 2;
    // With 20 cells the content is 20 * 480 + 2 * 720 = 11040 wide. It is anchored to the strip's
    // left edge, where the scroll starts.
    engine::Node* content =
        Ui(*strip, "Cells", {0, 0}, {float(count) * CellWidth + 2 * margin, 720}, {0, 0.5f});
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    // With the pivot on the left edge, position 0 puts the content's left end on the strip's left
    // end. The position is set after the pivot because it is measured to the pivot.
    contentRect->Pivot = {0, 0.5f};
    contentRect->SetAnchoredPosition({0, 0});
    scroll->Content = contentRect;
    ctrl.m_ScrollRect = scroll;
    // The cells' click handlers copy this handle and test it, so a click after the controller is
    // gone does nothing.
    engine::Handle<CharacterSelectionCtrl> self(&ctrl);
    for (int i = 0; i < count; ++i) {
        // Cell 0 is centred at 720 + 240 = 960, the middle of the 1920 wide view. Cell 19 is
        // centred at 720 + 19.5 * 480 = 10080, which is 960 from the content's right end, so it
        // can reach the middle too.
        engine::Node* cell =
            Ui(*content, "Slot" + std::to_string(i), {margin + (float(i) + 0.5f) * CellWidth, 0},
               {CellWidth - 40, 700}, {0, 0.5f});
        auto open = [self, i] {
            if (self) self->OnNewCharacterCreate(i);
        };
        const std::string name = "Cell" + std::to_string(i);
        // Each slot holds two buttons of the same name, size and place: child 0 is the empty cell
        // and child 1 the filled one. Both open the same slot, so the click does not depend on
        // which of them shows.
        Button(*cell, name, {0, 0}, {CellWidth - 40, 700}, art::NewCell, open);
        engine::Node* filled =
            Button(*cell, name, {0, 0}, {CellWidth - 40, 700}, art::FilledCell, open);
        engine::Node* figure = Ui(*filled, "Character", {0, -300}, {400, 600});
        auto* skeleton = figure->AddComponent<engine::UiSkeletonGraphic>();
        skeleton->SkeletonDataPath = CharacterLook::SkeletonPath;
        skeleton->CanvasUnitsPerUnit = 165;
        // The figure lies over the filled button; were it a pointer target, it would take the
        // presses meant for the cell.
        skeleton->RaycastTarget = false;
        figure->AddComponent<CharacterPreview>();
        // Every slot starts out looking empty.
        filled->SetActive(false);
        // Added in slot order, so Cells[i] is the node of slot i.
        ctrl.Cells.emplace_back(cell);
    }
    // The strip is one element with all the cells inside it, so hiding this node hides the whole
    // selection view.
    ctrl.AllSelectionElements.emplace_back(strip);
}

void BuildEditor(engine::Node& screen, CharacterSelectionCtrl& ctrl) {
    engine::Node* figure = Ui(screen, "SpineUI", {-560, -470}, {600, 900});
    // SpineUI::Start looks for this graphic on its own node, so the two components must stay
    // together.
    auto* skeleton = figure->AddComponent<engine::UiSkeletonGraphic>();
    skeleton->SkeletonDataPath = CharacterLook::SkeletonPath;
    skeleton->CanvasUnitsPerUnit = 270;
    skeleton->RaycastTarget = false;
    figure->AddComponent<SpineUI>();

    // The scale is set on this parent node, so the panels, tabs and grids below it are laid out in
    // unscaled units and shrink together.
    engine::Node* editorNode = Ui(screen, "CharacterCreation", PanelPlace, PanelSize);
    editorNode->SetLocalScale(glm::vec3(PanelScale, PanelScale, 1));
    auto* editor = editorNode->AddComponent<CharacterCreation>();
    Ui(*editorNode, "Board", {0, 0}, {0, 0});  // child 0: the panels' pairs start at child 1
    const CharacterCreation::ButtonTemplate item{{300, 300}, art::Item};
    // The assignments run from right to left and give all four templates the same size and
    // picture. Outfits get their own template below, 100 taller.
    editor->UnitPrefab = editor->lianPrefab = editor->toufaPrefab = editor->ResetPrefab = item;
    editor->fushiPrefab = {{300, 400}, art::Item};
    editor->SelectedSprite = editor->fushiSelectedSprite = editor->lianSelectedSprite =
        editor->toufaSelectedSprite = editor->faceSelectedSprite = art::ItemSelected;
    editor->UnselectedSprite = editor->fushiUnselectedSprite = editor->lianUnselectedSprite =
        editor->toufaUnselectedSprite = editor->faceUnselectedSprite = art::Item;

    // Hair: the styles, and the hair colours.
    PanelParts hair = MajorPanel(*editorNode, 0, CharacterCreation::ItemPicture("toufa", 20));
    // Both hair tabs share this handler and differ only in the index that SubPage passes to it.
    auto orange = [](CharacterCreation& e, int i) { e.SetOrangeSubpage(i); };
    engine::Node* styles =
        SubPage(hair, "toufa", 0, 2, CharacterCreation::ItemPicture("toufa", 20), orange);
    editor->toufaRoot = Grid(*styles, "Hairs");
    engine::Node* colours = SubPage(hair, "hairColor", 1, 2, art::Palette, orange);
    editor->hairColorRoot =
        PaletteButtons(*colours, "HairColors", {0, -80}, CharacterCreation::HairColors,
                       CharacterCreation::HairColorOrder, false);
    // Listed in the order of the indexes 0 and 1 that the two tabs send to SetOrangeSubpage.
    editor->AllOranges = {styles, colours};

    // Face: eyes, nose, mouth, brows, and the skin colours with the head shapes.
    PanelParts face = MajorPanel(*editorNode, 1, CharacterCreation::ItemPicture("yanjing", 1));
    auto yellow = [](CharacterCreation& e, int i) { e.SetYellowSubpage(i); };
    // Pointers to members let one loop fill four different handles of the editor. The key names
    // the page and its grid and also picks the kind of icon picture; `icon` is that picture's
    // number.
    const struct {
        const char* key;
        engine::Handle<engine::Node> CharacterCreation::*root;
        int icon;
    } parts[] = {{"yanjing", &CharacterCreation::yanjingRoot, 1},
                 {"bizi", &CharacterCreation::biziRoot, 3},
                 {"zui", &CharacterCreation::zuiRoot, 1},
                 {"meimao", &CharacterCreation::meimaoRoot, 2}};
    for (int i = 0; i < 4; ++i) {
        // The count is 5 although the loop makes four pages: the skin page added below is the
        // fifth, and the tabs are spaced for all of them.
        engine::Node* page =
            SubPage(face, parts[i].key, i, 5,
                    CharacterCreation::ItemPicture(parts[i].key, parts[i].icon), yellow);
        editor->*(parts[i].root) = Grid(*page, parts[i].key);
        editor->AllYellows.emplace_back(page);
    }
    // Index 4 follows the loop's 0 to 3. The page must also join AllYellows after the others, so
    // that its place there is 4 as well.
    engine::Node* skin = SubPage(face, "skinColor", 4, 5, art::Palette, yellow);
    editor->skinColorRoot =
        PaletteButtons(*skin, "SkinColors", {0, 80}, CharacterCreation::SkinColors,
                       CharacterCreation::SkinColorOrder, true);
    // The head buttons share the skin page, below its palette. Each click passes the name of a
    // head attachment, which must be one the skeleton has.
    engine::Node* heads = Ui(*skin, "Heads", {PageTabsX, -480}, {800, 260});
    editor->fangLian = Button(*heads, "HeadSquare", {-170, 0}, {260, 260}, art::Item,
                              OnEditor([](CharacterCreation& e) { e.SetHead("tou"); }));
    Icon(*editor->fangLian, "characters/human/heads/tou.svg", {200, 200});
    editor->yuanLian = Button(*heads, "HeadRound", {170, 0}, {260, 260}, art::Item,
                              OnEditor([](CharacterCreation& e) { e.SetHead("tou2"); }));
    Icon(*editor->yuanLian, "characters/human/heads/tou2.svg", {200, 200});
    editor->AllYellows.emplace_back(skin);

    // Clothing: the outfits.
    PanelParts clothing = MajorPanel(*editorNode, 2, CharacterCreation::ItemPicture("fushi", 5));
    // Clothing has a single page, so the grid goes straight under Pages and the panel's row of
    // sub-page tabs stays empty.
    editor->fushiRoot = Grid(*clothing.Pages, "Outfits");

    // Gear: glasses, mouth covers, hats and masks.
    PanelParts gear = MajorPanel(*editorNode, 3, CharacterCreation::ItemPicture("glasses", 1));
    auto purple = [](CharacterCreation& e, int i) { e.SetPurpleSubpage(i); };
    // Here the editor keeps each page in a handle of its own, not in a list as for hair and face,
    // so the table names two members per kind: the page and the root of its grid.
    const struct {
        const char* key;
        engine::Handle<engine::Node> CharacterCreation::*page;
        engine::Handle<engine::Node> CharacterCreation::*root;
    } gears[] = {{"glasses", &CharacterCreation::Glasses, &CharacterCreation::glassesRoot},
                 {"kouzhao", &CharacterCreation::Kouzhao, &CharacterCreation::kouzhaoRoot},
                 {"maozi", &CharacterCreation::Maozi, &CharacterCreation::maoziRoot},
                 {"mianju", &CharacterCreation::Mianju, &CharacterCreation::mianjuRoot}};
    for (int i = 0; i < 4; ++i) {
        engine::Node* page = SubPage(gear, gears[i].key, i, 4,
                                     CharacterCreation::ItemPicture(gears[i].key, 1), purple);
        editor->*(gears[i].page) = page;
        editor->*(gears[i].root) = Grid(*page, gears[i].key);
    }
    // A child of the screen and not of the editor: it keeps its full size, and does not upset the
    // child order of the panel pairs.
    engine::Node* dice = Button(screen, "RandomButton", {-840, -440}, {170, 170}, art::Dice,
                                OnEditor([](CharacterCreation& e) { e.RandomButtonCallback(); }));
    // The editor view is made of three separate children of the screen, so all three must be
    // listed here to be shown and hidden together.
    ctrl.AllCreationElements = {figure, editorNode, dice};
}

}  // namespace

engine::Node* BuildSelectionScreen(engine::World& world) {
    engine::Node* root = world.CreateNode("CharacterSelection");
    // Lives until the function returns, so everything below, including the final hiding of the
    // strip, happens inside it.
    engine::World::BuildScope scope(world, root);
    // Under the frame's canvas: the title, shown over scene 4, covers it.
    root->AddComponent<engine::Canvas>()->SortOrder = -1;
    // Picture turns PreserveAspect on for a sprite. It is turned off again here so that the
    // backdrop fills the whole stretched node, whatever the shape of the view.
    Picture(*StretchedUiNode(*root, "Backdrop"), art::Backdrop)->PreserveAspect = false;

    engine::Node* ctrlNode = world.CreateNode("CharacterSelectionCtrl", root);
    auto* ctrl = ctrlNode->AddComponent<CharacterSelectionCtrl>();
    BuildStrip(*root, *ctrl);
    BuildEditor(*root, *ctrl);
    // Anchored to the top left corner: centred 100 in and 100 down, the 150 wide button keeps 25
    // clear of both edges. It belongs to neither list of elements, so switching views by those
    // lists leaves it alone.
    engine::Node* back =
        Button(*root, "ReturnButton", {100, -100}, {150, 150}, art::Back, nullptr, {0, 1});
    ctrl->ReturnButton = back->GetComponent<engine::UiButton>();
    // The editor wakes first, so that it and its character build themselves; Init shows the
    // strip 0.5 s later.
    for (const auto& node : ctrl->AllSelectionElements) node->SetActive(false);
    return root;
}

}  // namespace game
