/*
 * Runs the character editor: it fills grids of item buttons, slides and fades the major panels,
 * and passes each choice on to the SpineUI character. InitAllPanels must run first, as Update does
 * nothing until it has finished. A press goes through a callback that changes the character and
 * then re-marks the grid, and SetPanelData uses the same callbacks to load a whole look, so
 * buttons and character stay in step. GetPanelData reads the look back from the character, not
 * from the buttons. Panel movement is shared: the Shift sequence sets flags and target alphas, and
 * Slide and Fade act on them each frame.
 */
#include "game/creation/character_creation.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/core/sound_manager.h"
#include "game/creation/character_data.h"
#include "game/creation/creation_art.h"
#include "game/creation/spine_ui.h"

namespace game {

engine::Handle<CharacterCreation> CharacterCreation::Instance;

namespace {

// 0xRRGGBB as a colour of whole 255ths, alpha 1.
constexpr glm::vec4 Rgb(unsigned rgb) {
    // Each channel is one byte: 0xEBD0BF gives 235, 208 and 191, each divided by 255.
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
            float(rgb & 0xFF) / 255.0f, 1.0f};
}

// Canvas units per skeleton unit of the pictures stacked on a hair button.
constexpr float HairButtonScale = 150;

template <size_t N>
bool Holds(const std::array<int, N>& list, int n) {
    return std::ranges::find(list, n) != list.end();
}

engine::UiImage* ImageOf(engine::Node* node) {
    return node ? node->GetComponent<engine::UiImage>() : nullptr;
}

void SetBackdrop(engine::Node* button, const std::string& sprite) {
    if (engine::UiImage* image = ImageOf(button)) image->Sprite = sprite;
}

// The first child of the palette's button at 1-based `position` takes `mark`, the others white.
void MarkPalette(engine::Node* root, int position, glm::vec4 mark) {
    // A null root ends the loop at once, and a button with no child or no image on it is skipped.
    // Position 2 marks child 1.
    for (size_t p = 0; root && p < root->ChildCount(); ++p) {
        engine::Node* button = root->Child(p);
        if (engine::UiImage* ring = ImageOf(button->ChildCount() ? button->Child(0) : nullptr))
            ring->Color = position == int(p) + 1 ? mark : glm::vec4(1);
    }
}

engine::RectTransform* RectOf(const engine::Handle<engine::Node>& node) {
    return node ? node->GetComponent<engine::RectTransform>() : nullptr;
}

// A missing node or rect reads as zero, and PlaceAt ignores one, so callers need no checks of
// their own.
glm::vec3 PositionOf(const engine::Handle<engine::Node>& node) {
    const engine::RectTransform* rect = RectOf(node);
    return rect ? glm::vec3(rect->AnchoredPosition(), 0) : glm::vec3(0);
}

void PlaceAt(const engine::Handle<engine::Node>& node, glm::vec3 position) {
    if (engine::RectTransform* rect = RectOf(node)) rect->SetAnchoredPosition(position);
}

// A picture child of an item button, filling `size` and letting presses through to it.
engine::UiImage* Picture(engine::Node& button, const char* name, glm::vec2 size, glm::vec2 at) {
    engine::Node* node = button.GetWorld().CreateNode(name, &button);
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->SizeDelta = size;
    rect->SetAnchoredPosition(at);
    auto* image = node->AddComponent<engine::UiImage>();
    image->PreserveAspect = true;
    image->RaycastTarget = false;
    return image;
}

}  // namespace

// The index into this list is what a character stores. Entries 0 and 15 are the same colour, so a
// choice must be kept as its index, not looked up again from the colour.
const std::array<glm::vec4, 22> CharacterCreation::SkinColors = {
    Rgb(0xEBD0BF), Rgb(0xFFD6BA), Rgb(0xE4B6A0), Rgb(0xF8C26D), Rgb(0xC57830), Rgb(0xDA904A),
    Rgb(0xFFB682), Rgb(0xFFA463), Rgb(0xFFBB63), Rgb(0xC38760), Rgb(0xB15F39), Rgb(0x964B28),
    Rgb(0x774128), Rgb(0xAD6A57), Rgb(0x633818), Rgb(0xEBD0BF), Rgb(0xD29370), Rgb(0xCDA489),
    Rgb(0xF4AF7E), Rgb(0xDA9555), Rgb(0xD7BFB0), Rgb(0x8E4B25)};
// Maps a colour index to the 1-based place of its button in the palette: colour 0 is on button 2,
// colour 3 on button 6. It holds each of 1 to 22 once, and must stay as long as SkinColors because
// the same index reads both.
const std::array<int, 22> CharacterCreation::SkinColorOrder = {
    2, 1, 3, 6, 17, 16, 8, 9, 7, 14, 18, 20, 21, 15, 22, 5, 13, 12, 11, 10, 4, 19};
const std::array<glm::vec4, 25> CharacterCreation::HairColors = {
    Rgb(0xF19149), Rgb(0x483A39), Rgb(0xE6CEC4), Rgb(0xE9C0AD), Rgb(0x4A271F),
    Rgb(0x7D6965), Rgb(0x242424), Rgb(0xD9D9D9), Rgb(0x29110F), Rgb(0x1F253F),
    Rgb(0xF0B978), Rgb(0xD2C2B5), Rgb(0x774A3F), Rgb(0x333F43), Rgb(0x33363F),
    Rgb(0x3A2828), Rgb(0xE2BE98), Rgb(0xE7C460), Rgb(0x0086AB), Rgb(0xCFB7DB),
    Rgb(0x963652), Rgb(0xFFBFCF), Rgb(0x2B5058), Rgb(0x58325B), Rgb(0xDE9958)};
// The same mapping for hair: colour 0 is on button 9, colour 1 on button 22.
const std::array<int, 25> CharacterCreation::HairColorOrder = {
    9, 22, 1, 2, 5, 4, 25, 11, 20, 19, 16, 7, 3, 10, 23, 24, 15, 6, 8, 21, 17, 13, 14, 12, 18};

// An index out of range falls back to colour 0, so stored data can't read past the list.
glm::vec4 CharacterCreation::SkinColor(int index) {
    return index >= 0 && index < int(SkinColors.size()) ? SkinColors[size_t(index)] : SkinColors[0];
}

glm::vec4 CharacterCreation::HairColor(int index) {
    return index >= 0 && index < int(HairColors.size()) ? HairColors[size_t(index)] : HairColors[0];
}

// Most prefixes name both folder and file, so "bizi" with 3 gives bizi/bizi3.svg under the editor
// folder. The two exceptions are outfits, whose files are called yifu, and back hair, which shares
// the toufa folder.
std::string CharacterCreation::ItemPicture(const std::string& prefix, int n) {
    const std::string number = std::to_string(n);
    if (prefix == "fushi") return "characters/human/outfits/yifu" + number + ".svg";
    if (prefix == "toufahoumian")
        return "characters/human/editor/toufa/toufahoumian" + number + ".svg";
    return "characters/human/editor/" + prefix + "/" + prefix + number + ".svg";
}

std::string CharacterCreation::ItemButtonName(const std::string& prefix, int n) {
    return "Item" + prefix + "_" + std::to_string(n);
}

void CharacterCreation::Awake() {
    Instance = this;
}

void CharacterCreation::OnDestroy() {
    // If another editor has since taken over Instance, destroying this one must not clear it.
    if (Instance.Get() == this) Instance.Reset();
}

void CharacterCreation::Update() {
    if (!built_) return;
    const float dt = GetWorld().Time().DeltaTime;
    for (MajorPanel& panel : AllPanels) {
        // Slide may end a panel's move in this frame, while Fade runs for every panel, moving or
        // not, since alpha and presses change at rest too.
        if (panel.Moving) Slide(panel, dt);
        Fade(panel, dt);
    }
}

// --- building ---------------------------------------------------------------------------------

void CharacterCreation::InitAllPanels() {
    // A second call would add every button again, so it returns early.
    if (built_) return;
    // This order defines the index SetPurpleSubpage takes: 0 is Glasses, 3 is Mianju.
    AllPurples = {Glasses, Kouzhao, Maozi, Mianju};
    // The last argument adds a leading none button, so 7 glasses make 8 cells. The grids below
    // that pass false always have one item chosen by number, starting at 1.
    InitalizeContent(7, "glasses", glassesRoot.Get(), UnitPrefab, 395, 323, true);
    InitalizeContent(4, "kouzhao", kouzhaoRoot.Get(), UnitPrefab, 395, 323, true);
    InitalizeContent(16, "maozi", maoziRoot.Get(), UnitPrefab, 395, 323, true);
    InitalizeContent(9, "mianju", mianjuRoot.Get(), UnitPrefab, 395, 323, true);
    SetPurpleSubpage(0);
    PurpleDict = {{"glasses", glassesRoot},
                  {"kouzhao", kouzhaoRoot},
                  {"maozi", maoziRoot},
                  {"mianju", mianjuRoot}};
    // Button listeners look a prefix up here when pressed to tell face parts from accessories, so
    // a new face part needs an entry as well as a grid.
    YellowDict = {
        {"yanjing", yanjingRoot}, {"bizi", biziRoot}, {"zui", zuiRoot}, {"meimao", meimaoRoot}};
    InitalizeContent(41, "fushi", fushiRoot.Get(), fushiPrefab, 395, 436, false);
    InitalizeContent(33, "yanjing", yanjingRoot.Get(), lianPrefab, 395, 323, false);
    InitalizeContent(32, "bizi", biziRoot.Get(), lianPrefab, 395, 323, false);
    InitalizeContent(29, "zui", zuiRoot.Get(), lianPrefab, 395, 323, false);
    InitalizeContent(24, "meimao", meimaoRoot.Get(), lianPrefab, 395, 323, false);
    SetYellowSubpage(0);
    InitalizeContent(41, "toufa", toufaRoot.Get(), toufaPrefab, 395, 323, false);
    SetOrangeSubpage(0);
    for (int i = 0; i < int(AllPanels.size()); ++i) BuildPanel(i);
    built_ = true;
}

void CharacterCreation::InitalizeContent(int count, const std::string& itemPrefix,
                                         engine::Node* root, const ButtonTemplate& button,
                                         float horizontalGap, float verticalGap, bool resetButton) {
    auto* rootRect = root ? root->GetComponent<engine::RectTransform>() : nullptr;
    if (!rootRect) {
        engine::Log::Error("the editor has no grid for its {} items", itemPrefix);
        return;
    }
    // Rows of three, rounded up: 16 maozi and the none button are 17 cells, and (17 + 2) / 3 gives
    // 6 rows. The height then spans 5 gaps, one button and a margin of 50 at top and bottom. Short
    // grids still get the height of three rows. The button's width stands in for its height too.
    const int cells = count + (resetButton ? 1 : 0);
    const float half = button.Size.x / 2;
    const int rows = (cells + 2) / 3;
    const float height = float(std::max(rows, 3) - 1) * verticalGap + 2 * half + 100;
    rootRect->SizeDelta = {GridWidth, height};
    // Moving the centre down by half the height keeps the grid's top edge in place however many
    // rows it has.
    rootRect->SetAnchoredPosition({rootRect->AnchoredPosition().x, -height / 2});
    engine::World& world = GetWorld();
    // Listeners hold a handle instead of `this`, so a press after the editor is gone does nothing.
    engine::Handle<CharacterCreation> self(this);
    for (int i = 0; i < cells; ++i) {
        const bool none = resetButton && i == 0;
        // The none button passes -1. With it, cell 3 is item 3; without it, cell 3 is item 4.
        // MarkGrid's callers undo this shift, so the two must change together.
        const int n = resetButton ? (i == 0 ? -1 : i) : i + 1;
        const ButtonTemplate& look = none ? ResetPrefab : button;
        engine::Node* node = world.CreateNode(ItemButtonName(itemPrefix, n), root);
        auto* rect = node->AddComponent<engine::RectTransform>();
        rect->SizeDelta = look.Size;
        // Offsets run from the grid's centre: cell 4 is in column 1 of row 1, one gap right of and
        // one gap below the first.
        rect->SetAnchoredPosition({half - GridWidth / 2 + 50 + float(i % 3) * horizontalGap,
                                   height / 2 - half - 50 - float(i / 3) * verticalGap});
        node->AddComponent<engine::UiImage>()->Sprite = look.Backdrop;
        auto* press = node->AddComponent<engine::UiButton>();
        // The prefix and number are captured by copy because they are gone by the time of a press.
        press->AddClickListener([self, itemPrefix, n] {
            CharacterCreation* editor = self.Get();
            if (!editor) return;
            if (itemPrefix == "fushi")
                editor->fushiButtonCallback(n);
            else if (itemPrefix == "toufa")
                editor->toufaButtonCallback(itemPrefix, n);
            else if (editor->YellowDict.contains(itemPrefix))
                editor->lianButtonCallback(itemPrefix, n);
            else
                editor->ButtonCallback(itemPrefix, n);
        });
        if (none) {
            Picture(*node, "Picture", look.Size * 0.7f, {0, 0})->Sprite = creation_art::None;
        } else if (itemPrefix == "toufa") {
            // Hair buttons are stacked from several pictures, so they are drawn to match the
            // character's current head and colours.
            SetHairUIunit(*node, n);
        } else {
            Picture(*node, "Picture", look.Size * 0.8f, {0, 0})->Sprite =
                ItemPicture(itemPrefix, n);
        }
    }
}

void CharacterCreation::SetHairUIunit(engine::Node& button, int n) {
    // The four pictures are made on the first call and reused on later ones, so this also serves
    // to refresh a button. Their order fixes the child numbers 0 to 3 used with `place` below.
    if (button.ChildCount() < 4) {
        const glm::vec2 size = toufaPrefab.Size;
        for (const char* name : {"Back", "Head", "Hair", "Accessory"})
            Picture(button, name, size * 0.8f, {0, 0});
    }
    // Without a character the buttons still get the default head and hair colour, but no skeleton
    // to size their pictures by.
    SpineUI* spine = SpineUI::Instance.Get();
    const std::string head = spine ? spine->GetHead() : "tou";
    const glm::vec4 hairColor = spine ? spine->GetHairColor() : HairColors[0];
    const engine::Skeleton* skeleton =
        spine && spine->Look() ? &spine->Look()->Skeleton() : nullptr;
    const engine::RegionAttachment* headPart =
        skeleton ? skeleton->GetAttachment("tou", head.empty() ? "tou" : head) : nullptr;
    // Each picture at its size and place on the skeleton's head, the head centred.
    auto place = [&](size_t child, const char* slot, const std::string& name,
                     const std::string& picture, bool shown, bool tinted) {
        engine::Node* node = button.Child(child);
        auto* image = node->GetComponent<engine::UiImage>();
        image->Sprite = picture;
        image->SetEnabled(shown);
        image->Color = tinted ? hairColor : glm::vec4(1);
        const engine::RegionAttachment* part =
            skeleton ? skeleton->GetAttachment(slot, name) : nullptr;
        // With no such part, or no head to measure from, the picture keeps the size and place it
        // already has.
        if (!part || !headPart) return;
        auto* rect = node->GetComponent<engine::RectTransform>();
        // Skeleton units become canvas units here. A part 0.2 further along X than the head lands
        // at 0.2 * 150 - 20, which is 10 above the button's centre; the head itself lies 20 below
        // it.
        rect->SizeDelta = glm::vec2(part->Width, part->Height) * HairButtonScale;
        // The head bone points up, so a picture's X along it is up on the button.
        rect->SetAnchoredPosition(
            {-part->Y * HairButtonScale, (part->X - headPart->X) * HairButtonScale - 20});
    };
    const std::string number = std::to_string(n);
    // Back hair exists for the numbers in houmianHairs; for others the picture is hidden, not
    // removed, so the child numbers hold.
    place(0, "toufahoumian", "toufahoumian" + number, ItemPicture("toufahoumian", n),
          Holds(houmianHairs, n), true);
    place(1, "tou", head.empty() ? "tou" : head,
          "characters/human/heads/" + (head.empty() ? std::string("tou") : head) + ".svg", true,
          false);
    // The head in the skin colour chosen, as on the large character.
    if (auto* face = button.Child(1)->GetComponent<engine::UiImage>(); face && spine)
        face->Color = SkinColor(spine->SkinColorIndex);
    place(2, "toufa1", "toufa" + number, ItemPicture("toufa", n), true, true);
    // The bow is the one accessory drawn apart from its hair.
    const bool bow = Holds(peishiHairs, n) && n == 24;
    place(3, "hudeijie", "hudeijie", "characters/human/editor/toufa/hudeijie.svg", bow, false);
}

void CharacterCreation::ResetHairElements() {
    engine::Node* root = toufaRoot.Get();
    if (!root) return;
    // Relies on child j being hair j + 1, as InitalizeContent creates them with no none button; an
    // extra child in this grid would shift every picture.
    for (size_t j = 0; j < root->ChildCount(); ++j) SetHairUIunit(*root->Child(j), int(j) + 1);
}

void CharacterCreation::BuildPanel(int index) {
    MajorPanel& panel = AllPanels[size_t(index)];
    panel = MajorPanel();
    engine::Node& own = GetNode();
    // The editor's children are one leading node, then a content and label pair per panel: panel 0
    // uses children 1 and 2, panel 1 uses 3 and 4. Reordering them in the scene breaks this.
    panel.ContentPanel = own.Child(size_t(1 + 2 * index));
    panel.Label = own.Child(size_t(2 + 2 * index));
    if (!panel.ContentPanel || !panel.Label) {
        engine::Log::Error("the editor's {} panel is missing", PanelNames[size_t(index)]);
        return;
    }
    // The place the panel has now is taken as its open one, so this must run before anything
    // slides it. The closed place is PanelShift along X, for content and label alike.
    panel.OpenPos = PositionOf(panel.ContentPanel);
    panel.ClosePos = panel.OpenPos + glm::vec3(PanelShift, 0, 0);
    panel.l_OpenPos = PositionOf(panel.Label);
    panel.l_ClosePos = panel.l_OpenPos + glm::vec3(PanelShift, 0, 0);
    for (const auto& child : panel.ContentPanel->Children()) {
        // Alpha is set on each child's group, so an existing group is reused and a missing one
        // added.
        auto* group = child->GetComponent<engine::CanvasGroup>();
        if (!group) group = child->AddComponent<engine::CanvasGroup>();
        panel.canvasGroups.emplace_back(group);
    }
}

// --- panels -----------------------------------------------------------------------------------

void CharacterCreation::ShowPanelAt(MajorPanel& panel, bool open) {
    panel.Open = open;
    panel.Moving = false;
    // Making both alphas equal leaves Fade nothing to animate, so the panel is in its final state
    // at once.
    panel.TargetAlpha = panel.CurrentAlpha = open ? 1.0f : 0.0f;
    PlaceAt(panel.ContentPanel, open ? panel.OpenPos : panel.ClosePos);
    PlaceAt(panel.Label, open ? panel.l_OpenPos : panel.l_ClosePos);
    for (const auto& group : panel.canvasGroups) {
        if (!group) continue;
        group->Alpha = panel.CurrentAlpha;
        group->Interactable = group->BlocksRaycasts = open;
    }
}

void CharacterCreation::ForcePanel() {
    // A Shift still running would go on setting panels moving after they are placed, so it is
    // stopped first.
    StopSequence("Shift");
    ActiveIndex = 0;
    for (size_t i = 0; i < AllPanels.size(); ++i) ShowPanelAt(AllPanels[i], i == 0);
}

void CharacterCreation::OpenMajorPanel(int index) {
    // A bad index or the panel already active is ignored, with no sound.
    if (index < 0 || index >= int(AllPanels.size()) || index == ActiveIndex) return;
    // A request during a slide is dropped, not queued, because Shift decides what to move from
    // Open flags that change only on arrival.
    for (const MajorPanel& panel : AllPanels)
        if (panel.Moving) return;
    ActiveIndex = index;
    StartSequence("Shift", Shift(index));
    UIsfx(17);
}

engine::Sequence CharacterCreation::Shift(int index) {
    // Everything is made visible for the slide; the panels not chosen fade out only once all have
    // stopped.
    for (MajorPanel& panel : AllPanels) panel.TargetAlpha = 1;
    // The end state is panels 0 to index open and all later ones closed. With index 1, panels 0
    // and 1 end open. Opening goes upwards and closing goes downwards, with PanelStagger between
    // starts, and a panel already in its right state costs no wait.
    for (int i = 0; i <= index; ++i) {
        if (!AllPanels[size_t(i)].Open) {
            AllPanels[size_t(i)].Moving = true;
            co_await engine::Wait(PanelStagger);
        }
    }
    for (int i = int(AllPanels.size()) - 1; i > index; --i) {
        if (AllPanels[size_t(i)].Open) {
            AllPanels[size_t(i)].Moving = true;
            co_await engine::Wait(PanelStagger);
        }
    }
    // Slide clears Moving from Update, so this wait depends on Update running.
    co_await engine::Until([this] {
        return std::ranges::none_of(AllPanels, [](const MajorPanel& p) { return p.Moving; });
    });
    // Lower panels stay in their open place but fade out and stop taking presses, leaving the
    // chosen one.
    for (size_t i = 0; i < AllPanels.size(); ++i)
        AllPanels[i].TargetAlpha = int(i) == index ? 1.0f : 0.0f;
}

void CharacterCreation::Slide(MajorPanel& panel, float dt) {
    // Open still holds the state being left: an open panel moves towards larger X to close. This
    // and the arrival test need PanelShift to be positive.
    const float direction = panel.Open ? 1.0f : -1.0f;
    const glm::vec3 step(direction * MajorSpeed * dt, 0, 0);
    PlaceAt(panel.ContentPanel, PositionOf(panel.ContentPanel) + step);
    PlaceAt(panel.Label, PositionOf(panel.Label) + step);
    // The content panel alone decides arrival; the label covers the same distance at the same
    // speed.
    const float x = PositionOf(panel.ContentPanel).x;
    const bool arrived = panel.Open ? x > panel.ClosePos.x : x < panel.OpenPos.x;
    if (!arrived) return;
    panel.Moving = false;
    // The flag flips before placing, so the panel snaps to its new state's exact position and
    // overshoot from a long frame never adds up.
    panel.Open = !panel.Open;
    PlaceAt(panel.ContentPanel, panel.Open ? panel.OpenPos : panel.ClosePos);
    PlaceAt(panel.Label, panel.Open ? panel.l_OpenPos : panel.l_ClosePos);
}

void CharacterCreation::Fade(MajorPanel& panel, float dt) {
    // A panel fading out takes no presses; one fading in takes them at once.
    const bool pressable = panel.TargetAlpha > 0;
    for (const auto& group : panel.canvasGroups) {
        if (group) group->Interactable = group->BlocksRaycasts = pressable;
    }
    // The exact comparison works because min and max below end on the target value itself.
    if (panel.CurrentAlpha == panel.TargetAlpha) return;
    const float step = FadeSpeed * dt;
    panel.CurrentAlpha = panel.CurrentAlpha < panel.TargetAlpha
                             ? std::min(panel.TargetAlpha, panel.CurrentAlpha + step)
                             : std::max(panel.TargetAlpha, panel.CurrentAlpha - step);
    for (const auto& group : panel.canvasGroups) {
        if (group) group->Alpha = panel.CurrentAlpha;
    }
}

void CharacterCreation::SetSubpage(const std::vector<engine::Handle<engine::Node>>& pages,
                                   int index) {
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i]) continue;
        // The children are switched, not the page node itself. An index that matches no page hides
        // them all.
        for (const auto& child : pages[i]->Children()) child->SetActive(int(i) == index);
    }
}

void CharacterCreation::SetPurpleSubpage(int index) {
    SetSubpage(AllPurples, index);
}

void CharacterCreation::SetYellowSubpage(int index) {
    SetSubpage(AllYellows, index);
}

void CharacterCreation::SetOrangeSubpage(int index) {
    SetSubpage(AllOranges, index);
}

// --- choices ----------------------------------------------------------------------------------

void CharacterCreation::MarkGrid(engine::Node* root, int first, int chosen,
                                 const std::string& selected, const std::string& unselected) {
    if (!root) return;
    // `chosen` is a child number, not an item number. A value below `first`, such as -1 for none,
    // leaves every button unselected.
    for (size_t j = size_t(first); j < root->ChildCount(); ++j)
        SetBackdrop(root->Child(j), int(j) == chosen ? selected : unselected);
}

void CharacterCreation::ButtonCallback(const std::string& key, int index) {
    SpineUI* spine = SpineUI::Instance.Get();
    // A key the character has no part for changes nothing on it, yet the grid below is still
    // marked.
    if (spine && spine->Pairs.contains(key)) spine->Pairs[key]->SetAttachment(index);
    // Child 0 is the none button, never marked.
    auto root = PurpleDict.find(key);
    if (root != PurpleDict.end())
        MarkGrid(root->second.Get(), 1, index, SelectedSprite, UnselectedSprite);
}

void CharacterCreation::lianButtonCallback(const std::string& key, int index) {
    SpineUI* spine = SpineUI::Instance.Get();
    if (spine && spine->Pairs.contains(key)) spine->Pairs[key]->SetAttachment(index);
    auto root = YellowDict.find(key);
    // These grids have no none button, so item 5 is child 4, hence index - 1.
    if (root != YellowDict.end())
        MarkGrid(root->second.Get(), 0, index - 1, lianSelectedSprite, lianUnselectedSprite);
}

void CharacterCreation::toufaButtonCallback(const std::string& key, int index) {
    SpineUI* spine = SpineUI::Instance.Get();
    if (spine && spine->Look()) {
        if (spine->Pairs.contains(key)) spine->Pairs[key]->SetAttachment(index);
        // Back hair follows the front: a hair in houmianHairs brings the back of the same number,
        // and any other passes -1 so the last one's back doesn't remain.
        spine->Look()->toufahoumian.SetAttachment(Holds(houmianHairs, index) ? index : -1);
        spine->Look()->ShowHairExtras(index);
    }
    MarkGrid(toufaRoot.Get(), 0, index - 1, toufaSelectedSprite, toufaUnselectedSprite);
}

void CharacterCreation::fushiButtonCallback(int index) {
    if (SpineUI* spine = SpineUI::Instance.Get()) {
        // Kept on the character so that GetPanelData can read the outfit back.
        spine->SkinIndex = index;
        spine->ChangeSkin(index);
    }
    MarkGrid(fushiRoot.Get(), 0, index - 1, fushiSelectedSprite, fushiUnselectedSprite);
}

void CharacterCreation::SetSkinColor(int colorIndex) {
    if (colorIndex < 0 || colorIndex >= int(SkinColors.size())) colorIndex = 0;
    if (SpineUI* spine = SpineUI::Instance.Get()) {
        spine->SkinColorIndex = colorIndex;
        spine->SetSkinColor(SkinColors[size_t(colorIndex)]);
    }
    // Must follow the change above, as the hair buttons read the skin colour index from the
    // character.
    ResetHairElements();
    MarkPalette(skinColorRoot.Get(), SkinColorOrder[size_t(colorIndex)], SkinMark);
}

void CharacterCreation::SetHairColor(int colorIndex) {
    if (colorIndex < 0 || colorIndex >= int(HairColors.size())) colorIndex = 0;
    if (SpineUI* spine = SpineUI::Instance.Get()) {
        spine->HairColorIndex = colorIndex;
        spine->SetHairColor(HairColors[size_t(colorIndex)]);
    }
    // The hair buttons take their tint from the character, so they are redrawn after it has the
    // new colour.
    ResetHairElements();
    MarkPalette(hairColorRoot.Get(), HairColorOrder[size_t(colorIndex)], HairMark);
}

void CharacterCreation::SetHead(const std::string& head) {
    if (SpineUI* spine = SpineUI::Instance.Get()) spine->SetHead(head);
    // Any head other than "tou" marks the yuanLian button.
    const bool square = head == "tou";
    if (engine::UiImage* image = ImageOf(fangLian.Get()))
        image->Sprite = square ? faceSelectedSprite : faceUnselectedSprite;
    if (engine::UiImage* image = ImageOf(yuanLian.Get()))
        image->Sprite = square ? faceUnselectedSprite : faceSelectedSprite;
}

void CharacterCreation::SetPanelData(const CharacterData& data) {
    // Each part goes through the callback a press would use. ID_toufahoumian is not read here,
    // because toufaButtonCallback works out the back hair from ID_toufa.
    ButtonCallback("mianju", data.ID_mianju);
    ButtonCallback("maozi", data.ID_maozi);
    ButtonCallback("glasses", data.ID_glasses);
    ButtonCallback("kouzhao", data.ID_kouzhao);
    lianButtonCallback("yanjing", data.ID_yanjing);
    lianButtonCallback("bizi", data.ID_bizi);
    lianButtonCallback("zui", data.ID_zui);
    lianButtonCallback("meimao", data.ID_meimao);
    SetSkinColor(data.ID_skinColor);
    SetHairColor(data.ID_hairColor);
    fushiButtonCallback(data.ID_skin);
    // Data without a head gets "tou".
    SetHead(data.ID_tou.value_or("tou"));
    toufaButtonCallback("toufa", data.ID_toufa);
}

void CharacterCreation::GetPanelData(CharacterData& data) const {
    const SpineUI* spine = SpineUI::Instance.Get();
    // With no character, `data` keeps whatever the caller had in it.
    if (!spine || !spine->Look()) return;
    const CharacterLook& look = *spine->Look();
    data.ID_mianju = look.mianju.ID;
    data.ID_maozi = look.maozi.ID;
    data.ID_glasses = look.glasses.ID;
    data.ID_kouzhao = look.kouzhao.ID;
    data.ID_yanjing = look.yanjing.ID;
    data.ID_bizi = look.bizi.ID;
    data.ID_zui = look.zui.ID;
    data.ID_meimao = look.meimao.ID;
    data.ID_toufa = look.toufa.ID;
    data.ID_toufahoumian = look.toufahoumian.ID;
    data.ID_tou = spine->GetHead();
    data.ID_skin = spine->SkinIndex;
    data.ID_hairColor = spine->HairColorIndex;
    data.ID_skinColor = spine->SkinColorIndex;
}

void CharacterCreation::RandomButtonCallback() {
    CharacterData look;
    // Starts from the look being worn, so the outfit and the four accessories can be put back
    // after the draw.
    GetPanelData(look);
    const CharacterData worn = look;
    look.RandomizeData(GetWorld().Random());
    look.ID_skin = worn.ID_skin;
    look.ID_glasses = worn.ID_glasses;
    look.ID_kouzhao = worn.ID_kouzhao;
    look.ID_maozi = worn.ID_maozi;
    look.ID_mianju = worn.ID_mianju;
    // Applying the result as a whole also refreshes every grid and palette mark.
    SetPanelData(look);
}

// --- effects ----------------------------------------------------------------------------------

void CharacterCreation::ShakeCircle(engine::Node* button) {
    if (button) StartSequence("Shake", Shake(engine::Handle<engine::Node>(button)));
}

// Grows the button by one scale unit per second for 0.1 s, then shrinks it likewise. With frames
// of 0.04 s that is three steps up to 1.12 and three back. It takes a handle because the button
// may be destroyed between frames.
engine::Sequence CharacterCreation::Shake(engine::Handle<engine::Node> button) {
    for (float direction : {1.0f, -1.0f}) {
        float counter = 0.1f;
        while (counter > 0) {
            const float dt = GetWorld().Time().DeltaTime;
            if (engine::Node* node = button.Get())
                node->SetLocalScale(node->LocalScale() + glm::vec3(direction * dt));
            counter -= dt;
            co_await engine::NextFrame();
        }
    }
    // Uneven frame times leave the two halves unequal, so the scale is set back to exactly 1. A
    // button must therefore rest at scale 1.
    if (engine::Node* node = button.Get()) node->SetLocalScale(glm::vec3(1));
}

void CharacterCreation::UIsfx(int index) {
    // Without a sound manager the editor works silently.
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->UISfx(index);
}

namespace {
// Runs during static initialisation, so the component is registered under its name before the game
// starts using it.
const bool registered = engine::RegisterComponent<CharacterCreation>("CharacterCreation");
}  // namespace

}  // namespace game
