/*
 * Builds the frame's node trees in code and hands the nodes that must be found again to Main's
 * handles. BuildFrame runs the other builders: first the overlays with canvases of their own
 * (loading screen, grown-ups' check and corner, photo flash), because Main and the photo button
 * need what they return, then Main, the title, the bar, the other buttons and the logo. Title, bar
 * and photo button are built hidden. Most presses look up Main or LoadingCtrl when they happen, so
 * the buttons keep no pointer to either.
 */
#include "game/scenes/main_frame_layout.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/platform/advert_service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_skeleton_graphic.h"
#include "game/core/ui_nodes.h"
#include "game/creation/creation_art.h"
#include "game/props/decor/ambient_motion.h"
#include "game/scenes/ads_manager.h"
#include "game/scenes/grown_ups_corner.h"
#include "game/scenes/loading_ctrl.h"
#include "game/scenes/main_frame.h"
#include "game/scenes/my_button.h"
#include "game/scenes/open_scene.h"
#include "game/scenes/open_scene_start_game.h"
#include "game/scenes/parental_gate.h"
#include "game/scenes/photo_camera.h"

namespace game {
namespace {

engine::UiImage* Shape(engine::Node& node, glm::vec4 color) {
    auto* image = node.AddComponent<engine::UiImage>();
    image->Color = color;
    return image;
}

// Runs `call` on the frame's Main while there is one.
std::function<void()> OnMain(void (Main::*call)()) {
    // Main is looked up at each press, not when the button is built, so a press without a Main
    // does nothing.
    return [call] {
        if (Main* main = Main::Instance.Get()) (main->*call)();
    };
}

// The way into the character selection, from the title and from every room.
void EnterSelection() {
    // A press while a scene is already loading is dropped, so a second tap cannot start another
    // change on top of the first.
    if (LoadingCtrl* loading = LoadingCtrl::Instance.Get(); loading && !loading->Loading)
        loading->LoadSceneFromScene(LoadingCtrl::SelectionScene);
}

// A canvas of its own over the main one.
engine::Node* Overlay(engine::World& world, const char* name, int sortOrder) {
    // The sort orders in use are 45 for the photo flash, 50 for the grown-ups and 100 for the
    // loading screen; a new overlay has to find its place among them.
    engine::Node* root = world.CreateNode(name);
    root->SetKeepAcrossScenes(true);
    root->AddComponent<engine::Canvas>()->SortOrder = sortOrder;
    return root;
}

// The title word with its twinkles, and the aeroplane: the layer of the title picture that its
// idle play (OpenScene) poses, drawn over the rest of the picture.
const std::vector<std::string> TitleWordSlots = {
    "plane_banner", "plane",   "plane_propeller", "letter0", "letter1",  "letter2",  "letter3",
    "letter4",      "letter5", "letter6",         "letter7", "sparkle0", "sparkle1", "sparkle2"};
constexpr const char* TitleSkeleton = "title/title.json";
constexpr const char* TitleOpening = "Open";

// Both layers come from the same skeleton and start the same opening, played once, so the word
// moves in step with the picture. Loading is left to the caller, which first chooses the slots.
engine::UiSkeletonGraphic* TitleLayer(engine::Node& node) {
    auto* layer = node.AddComponent<engine::UiSkeletonGraphic>();
    layer->SkeletonDataPath = TitleSkeleton;
    layer->StartingAnimation = TitleOpening;
    layer->StartingLoop = false;
    return layer;
}

void BuildTitle(engine::Node& canvas, Main& main) {
    // The picture covers the screen and keeps presses off the room.
    engine::Node* title = StretchedUiNode(canvas, "OpeningAnimation");
    engine::UiSkeletonGraphic* picture = TitleLayer(*title);
    // The slots hidden here are exactly those the word's layer draws below. Both use the one list,
    // so a slot added to it moves from the picture to the word and is never drawn twice.
    picture->HiddenSlots = TitleWordSlots;
    picture->Load();
    // The word and the start button sit in holders that narrow screens lift and wide ones grow;
    // at 16:9 (scale 0.703125) the word lines up with the picture.
    engine::Node* signHolder = UiNode(*title, "PaiZi", {0.5f, 0.5f}, {0, 0}, {0, 0});
    engine::UiSkeletonGraphic* word = TitleLayer(*signHolder);
    word->DrawnSlots = TitleWordSlots;
    // Dividing by the fit scale cancels the holder's own scaling at 16:9. With 100 reference
    // pixels a unit this gives 142.2, and 142.2 × 0.703125 is 100 again, the size of the picture
    // behind.
    word->CanvasUnitsPerUnit = engine::ReferencePixelsPerUnit / Main::MinFitScale;
    // The word lies over the picture and must not catch presses meant for what is around it.
    word->RaycastTarget = false;
    word->Load();
    // OpenScene plays on the skeleton of its own node, so it belongs on the holder that carries
    // the word's layer, not on the title.
    signHolder->AddComponent<OpenScene>();
    // The holder has no size, so its buttons are placed from its centre and their offsets scale
    // with it: at 0.703125 the start button's -200 becomes about -141 and its width of 300 about
    // 211.
    engine::Node* startHolder = UiNode(*title, "AnJian", {0.5f, 0.5f}, {0, 0}, {0, 0});
    engine::Node* start = PictureButton(*startHolder, "Start", {0.5f, 0.5f}, {0, -200}, {300, 300},
                                        "art/ui/start.svg", nullptr);
    start->AddComponent<OpenSceneStartGame>();
    PictureButton(*startHolder, "CreationButton", {0.5f, 0.5f}, {330, -220}, {190, 190},
                  creation_art::Enter, EnterSelection);
    main.OpeningAnimation = title;
    main.PaiZi = signHolder;
    main.AnJian = startHolder;
    // The same two holders are also PaiZi and AnJian, so fitting to the width and lifting on
    // narrow screens act on the same nodes. The picture itself is stretched over the canvas and is
    // left out.
    main.FitScale = {engine::Handle<engine::Node>(signHolder),
                     engine::Handle<engine::Node>(startHolder)};
    title->SetActive(false);

    engine::Node* grownUps = PictureButton(canvas, "GrownUpsButton", {0, 0}, {90, 90}, {110, 110},
                                           "art/ui/grown_ups.svg", OnMain(&Main::OpenGrownUps));
    main.PrivacyButton = grownUps;
    // This button and the reset button are children of the canvas, not of the title, so hiding the
    // title does not hide them; each has a state of its own.
    grownUps->SetActive(false);

    // Child 0 the label, child 1 the fill that empties while it is held.
    engine::Node* reset = PictureButton(canvas, "ResetButton", {1, 0}, {-100, 100}, {130, 130},
                                        "art/ui/reset.svg", nullptr);
    // The press is a hold, not a click, so no click call is passed above; MyButton tracks pointer
    // down and up instead.
    reset->AddComponent<MyButton>();
    // An empty node that keeps the first place. Main takes the fill from the button's second
    // child, so removing this node or adding another before the fill would break the hold's
    // display.
    UiNode(*reset, "Icon", {0.5f, 0.5f}, {0, 0}, {0, 0});
    engine::Node* fillNode = UiNode(*reset, "Fill", {0.5f, 0.5f}, {0, 0}, {130, 130});
    auto* fill = fillNode->AddComponent<engine::UiImage>();
    fill->Sprite = "art/ui/reset_ring.svg";
    fill->Type = engine::UiImage::ImageType::Filled;
    fill->FillMethod = engine::FillMethod::Radial360;
    // The ring is as large as the button and lies over it, so it must let presses through to
    // MyButton.
    fill->RaycastTarget = false;
    main.ResetButton = reset;
    reset->SetActive(false);
}

void BuildNavigation(engine::Node& canvas, Main& main) {
    // Six buttons 140 apart span 5 × 140 + 132 = 832 units, which leaves 134 free at each end of
    // the bar.
    constexpr float step = 140, width = 1100;
    engine::Node* bar = UiNode(canvas, "NaviParent", {0.5f, 1}, {0, -90}, {width, 140});
    bar->AddComponent<engine::UiImage>()->Sprite = "art/navigation/navi_bar.svg";
    // The order is that of Main::TargetXs: the icon at index i stands on the button that jumps to
    // target i.
    static constexpr const char* icons[Main::NaviCount] = {
        "art/navigation/navi_icon_0_witch_house.svg",
        "art/navigation/navi_icon_1_garden.svg",
        "art/navigation/navi_icon_2_pond.svg",
        "art/navigation/navi_icon_3_market_square.svg",
        "art/navigation/navi_icon_4_dwarf_house.svg",
        "art/navigation/navi_icon_5_playground.svg"};
    for (int i = 0; i < Main::NaviCount; ++i) {
        // Centres the row on the bar: button 0 sits at 140 × -2.5 = -350 and button 5 at 350.
        const float x = step * (float(i) - 2.5f);
        engine::Node* button = UiNode(*bar, "Navi", {0.5f, 0.5f}, {x, 0}, {132, 132});
        button->AddComponent<engine::UiImage>()->Sprite = main.UnselectSprite;
        // The index is captured by value, since the loop variable is gone by the time of a click.
        button->AddComponent<engine::UiButton>()->AddClickListener([i] {
            if (Main* m = Main::Instance.Get()) m->NaviJump(i);
        });
        // The icon is the one child Main expects on each button. The button's own image is the
        // plate that shows whether it is selected.
        engine::Node* icon = UiNode(*button, "Icon", {0.5f, 0.5f}, {0, 0}, {96, 96});
        auto* image = icon->AddComponent<engine::UiImage>();
        image->Sprite = icons[i];
        image->RaycastTarget = false;
    }
    main.NaviParent = bar;
    bar->SetActive(false);
    // The bar's opening skeleton, laid out like the bar itself (100 canvas units a unit).
    engine::Node* opening = UiNode(canvas, "NaviAnimation", {0.5f, 1}, {0, -90}, {width, 140});
    auto* unrolling = opening->AddComponent<engine::UiSkeletonGraphic>();
    unrolling->SkeletonDataPath = "title/navi.json";
    // No starting animation is set: Main plays NaviOpen on it, forwards or backwards, when the bar
    // opens or closes.
    unrolling->Load();
    main.NaviAnimation = opening;
    opening->SetActive(false);
}

// Plain pointers used only to carry the two components to BuildFrame, which puts them into Main's
// handles at once.
struct GrownUps {
    ParentalGate* Gate;
    GrownUpsCorner* Corner;
};

// The grown-ups' check and, behind it, the corner: over everything but the loading screen.
GrownUps BuildGrownUps(engine::World& world, const FrameSettings& settings) {
    engine::Node* root = Overlay(world, "GrownUps", 50);
    engine::World::BuildScope scope(world, root);
    engine::Node* cornerNode = StretchedUiNode(*root, "Corner");
    auto* corner = cornerNode->AddComponent<GrownUpsCorner>();
    corner->MusicVolume = settings.MusicVolume;
    corner->EffectsVolume = settings.EffectsVolume;
    corner->Kiosk = settings.Kiosk;
    corner->PicturesFolder = settings.PicturesFolder;
    corner->Headless = settings.Headless;
    cornerNode->SetActive(false);
    // The check draws over the corner it opens.
    engine::Node* gateNode = StretchedUiNode(*root, "Gate");
    auto* gate = gateNode->AddComponent<ParentalGate>();
    gateNode->SetActive(false);
    // Set last because the gate is built after the corner, so that it can be drawn over it.
    corner->Gate = gate;
    return {gate, corner};
}

// The photo's camera and its flash over the whole screen.
PhotoCamera* BuildPhotoCamera(engine::World& world, const FrameSettings& settings) {
    engine::Node* root = Overlay(world, "PhotoFlash", 45);
    engine::World::BuildScope scope(world, root);
    engine::Node* flash = StretchedUiNode(*root, "Flash");
    engine::UiImage* white = Shape(*flash, {1, 1, 1, 0});
    // The flash covers the whole screen, so it must not swallow presses while it shows.
    white->RaycastTarget = false;
    flash->SetActive(false);
    // The camera sits on the root, not on the flash node, which is inactive between photos.
    auto* camera = root->AddComponent<PhotoCamera>();
    camera->Folder = settings.PicturesFolder;
    camera->Flash = white;
    return camera;
}

void BuildLoadingScreen(engine::World& world) {
    engine::Node* root = Overlay(world, "LoadingScreen", 100);
    engine::World::BuildScope scope(world, root);
    root->AddComponent<engine::CanvasGroup>();
    // The backdrop stretches with the screen while the picture keeps its proportions in a 1920 by
    // 1080 frame, so the backdrop fills whatever the picture leaves free.
    Shape(*StretchedUiNode(*root, "Backdrop"), {0.96f, 0.91f, 0.78f, 1});
    engine::Node* fill = UiNode(*root, "LoadingFill", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    auto* picture = fill->AddComponent<engine::UiImage>();
    picture->PreserveAspect = true;
    picture->RaycastTarget = false;
    auto* loading = root->AddComponent<LoadingCtrl>();
    loading->RandomImages.assign(std::begin(LoadingPictures), std::end(LoadingPictures));
    loading->LoadingFill = picture;
    // Gives the screen a picture from the start, before another is chosen. front() needs at least
    // one entry in LoadingPictures.
    picture->Sprite = loading->RandomImages.front();
}

}  // namespace

void BuildFrame(engine::World& world, engine::Node& canvas, const FrameSettings& settings,
                std::unique_ptr<engine::AdvertService> ads) {
    BuildLoadingScreen(world);
    const GrownUps grownUps = BuildGrownUps(world, settings);
    // A handle, because the photo button's call keeps a copy for as long as the button lives and
    // tests it before each photo.
    engine::Handle<PhotoCamera> camera(BuildPhotoCamera(world, settings));

    engine::World::BuildScope scope(world, &canvas);
    engine::Node* frame = world.CreateNode("Main", &canvas);
    auto* main = frame->AddComponent<Main>();
    main->Canvas = &canvas;
    main->PrivacyUrl = settings.PrivacyUrl;
    main->Headless = settings.Headless;
    // Both sprite names must be set before BuildNavigation, which reads UnselectSprite for every
    // button it makes.
    main->SelectedSprite = "art/navigation/navi_selected.svg";
    main->UnselectSprite = "art/navigation/navi_unselected.svg";
    main->Gate = grownUps.Gate;
    main->Corner = grownUps.Corner;
    BuildTitle(canvas, *main);
    BuildNavigation(canvas, *main);
    engine::Node* home = PictureButton(canvas, "HomeButton", {0, 1}, {90, -90}, {120, 120},
                                       "art/ui/home.svg", OnMain(&Main::MainMenuButton));
    main->HomeButton = home;
    engine::Node* photo = PictureButton(canvas, "PhotoButton", {1, 1}, {-240, -90}, {120, 120},
                                        "art/ui/photo.svg", [camera] {
                                            if (camera) camera->TakePhoto();
                                        });
    main->PhotoButton = photo;
    photo->SetActive(false);
    // Beside the home button, shown with it in every room.
    PictureButton(*home, "CreationButton", {0.5f, 0.5f}, {150, 0}, {120, 120}, creation_art::Enter,
                  EnterSelection);

    // Scaled to the view at start (about 0.64 by 0.7): large enough to cover any screen then.
    engine::Node* logo = UiNode(canvas, "FeskLogo", {0.5f, 0.5f}, {0, 0}, {4800, 2000});
    // At the scale named above the sheet still measures about 3072 by 1400 units.
    Shape(*logo, {0.99f, 0.96f, 0.88f, 1});
    engine::Node* mark = UiNode(*logo, "Mark", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    auto* markImage = mark->AddComponent<engine::UiImage>();
    markImage->Sprite = "art/title/maker_logo.svg";
    markImage->RaycastTarget = false;
    // It greets the child with a slow, friendly swell.
    auto* swell = mark->AddComponent<AmbientMotion>();
    swell->Motion = AmbientMotion::MotionType::Breathe;
    swell->Amplitude = 0.04f;
    swell->Period = 1.6f;
    main->FeskLogo = logo;

    engine::Node* adverts = world.CreateNode("AdsManager", &canvas);
    auto* manager = adverts->AddComponent<AdsManager>();
    manager->_adUnitId = settings.AdUnitId;
    // Ownership of the advert platform passes to the manager; `ads` is empty from here on.
    manager->Service = std::move(ads);
}

}  // namespace game
