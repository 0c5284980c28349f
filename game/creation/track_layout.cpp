/*
 * Builds the tray as a world node with a base under it, then its buttons on the canvas, and stores
 * both in the CharacterTrack, which must exist already. Everything starts in the closed state:
 * colliders and the shelf picture are disabled and both button groups are hidden, so it is for the
 * track to turn them on. The buttons hold no pointer to the track; each press looks it up again
 * through OnTrack.
 */
#include "game/creation/track_layout.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "game/core/global_parameter_helpers.h"
#include "game/core/mavu_object.h"
#include "game/core/ui_nodes.h"
#include "game/creation/character_track.h"
#include "game/creation/track_control.h"
#include "game/interaction/base_control.h"
#include "game/interaction/touch_control.h"
#include "game/scenes/loading_ctrl.h"

namespace game {
namespace {

constexpr const char* ShelfPicture = "art/track/tray.svg";
constexpr const char* OpenPicture = "art/track/track_open.svg";
constexpr const char* ClosePicture = "art/track/track_close.svg";
constexpr const char* PrevPicture = "art/track/track_page_prev.svg";
constexpr const char* NextPicture = "art/track/track_page_next.svg";
constexpr const char* ChosenPicture = "art/track/track_sort_chosen.svg";
constexpr const char* CloudTemplate = "Effects/TrackCloud";
constexpr const char* SortPictures[TrackSortCount] = {
    "art/track/track_sort_0.svg", "art/track/track_sort_1.svg", "art/track/track_sort_2.svg",
    "art/track/track_sort_3.svg"};
constexpr const char* SortNames[TrackSortCount] = {"TrackSort0", "TrackSort1", "TrackSort2",
                                                   "TrackSort3"};
// The shelf fills the band the lowered view makes room for; characters stand on its felt top.
constexpr float ShelfY = -CharacterTrack::ViewDrop / 2;
// Measured from the tray node, which starts at ShelfY, so the two add up to -0.2: the felt starts
// just below world y 0 whatever ViewDrop is.
constexpr float FeltTop = CharacterTrack::ViewDrop / 2 - 0.2f;
constexpr float BaseWidth = 26;
constexpr float BaseDepth = 1.6f;
// Seven slots 3.5 apart put the outer characters 21 units from each other, which leaves 2.5 units
// of BaseWidth beyond each of them.
constexpr int MostOnTray = 7;
// Behind everything standing in the room.
constexpr int ShelfOrder = -30000;

// Runs `call` on the track while there is one and no scene change runs.
std::function<void()> OnTrack(std::function<void(CharacterTrack&)> call) {
    // Both instances are read when the button is pressed, not when it is built, so a press after
    // the track has gone does nothing. Without a loading controller no scene change is assumed.
    return [call = std::move(call)] {
        const LoadingCtrl* loading = LoadingCtrl::Instance.Get();
        if (loading && loading->Loading) return;
        if (CharacterTrack* track = CharacterTrack::Instance.Get()) call(*track);
    };
}

// A canvas group that starts hidden: the track shows the one that fits.
engine::Node* ButtonHolder(engine::Node& canvas, const char* name) {
    // Alpha only hides the buttons; the other two flags also keep them from taking touches while
    // they are out of sight.
    engine::Node* holder = StretchedUiNode(canvas, name);
    auto* group = holder->AddComponent<engine::CanvasGroup>();
    group->Alpha = 0;
    group->Interactable = group->BlocksRaycasts = false;
    return holder;
}

}  // namespace

void BuildTray(engine::World& world, engine::Node& canvas, const TrayLayout& layout) {
    // The track is needed throughout: its renderer and button lists are filled below, and
    // CurrentSort picks the ring to show. Without one nothing is built.
    CharacterTrack* track = CharacterTrack::Instance.Get();
    if (!track) return;
    engine::Node* tray = world.CreateNode("Track");
    tray->SetKeepAcrossScenes(true);
    tray->SetWorldPosition({0, ShelfY, float(GameTunables::Depth)});
    {
        engine::World::BuildScope scope(world, tray);
        auto* object = tray->AddComponent<MavuObject>();
        object->MavuSave->ObjectID = layout.TrayObjectID;
        tray->AddComponent<TrackControl>();
        // The shelf is swiped between pages.
        tray->SetLayer(world.Service<engine::Physics2D>().Layers.NameToLayer("Selection"));
        tray->AddComponent<TouchControl>()->CallbackOnly = true;
        auto* band = tray->AddComponent<engine::BoxCollider2D>();
        band->Size = {BaseWidth, CharacterTrack::ViewDrop};
        band->SetEnabled(false);
        auto* shelf = tray->AddComponent<engine::SpriteRenderer>();
        shelf->Sprite = ShelfPicture;
        shelf->OrderInLayer = ShelfOrder;
        shelf->SetEnabled(false);
        track->TrackRenderers.emplace_back(shelf);

        engine::Node* baseNode = world.CreateNode("Base", tray);
        baseNode->SetLocalPosition({0, FeltTop, 0});
        baseNode->SetLayer(world.Service<engine::Physics2D>().Layers.NameToLayer("Base"));
        auto* base = baseNode->AddComponent<BaseControl>();
        base->SnapWithHuman = true;
        base->SnapLimit = MostOnTray;
        base->BaseID = 1;
        auto* collider = baseNode->AddComponent<engine::BoxCollider2D>();
        // Deep enough to reach below the room's own floor, which takes what overlaps both.
        collider->Size = {BaseWidth, BaseDepth};
        // Shifted down by half its depth, the collider has its top edge at the node, level with
        // the felt, and reaches 1.6 units below it.
        collider->Offset = {0, -BaseDepth / 2};
        // The tray starts closed, below the view: opening it lets things onto it.
        collider->SetEnabled(false);
    }
    track->Track = tray;
    track->CloudEffect = engine::TemplateRef(CloudTemplate);

    engine::Node* closed = ButtonHolder(canvas, "OpenTrack");
    PictureButton(*closed, "TrackOpen", {0.5f, 0}, {0, 64}, {110, 110}, OpenPicture,
                  OnTrack([](CharacterTrack& t) { t.SetTrack(true); }));
    engine::Node* open = ButtonHolder(canvas, "MenuTrack");
    PictureButton(*open, "TrackClose", {0, 0}, {70, 250}, {110, 110}, ClosePicture,
                  OnTrack([](CharacterTrack& t) { t.SetTrack(false); }));
    // On the open shelf's ends, the page arrows; up the right edge, the orders.
    PictureButton(*open, "TrackPagePrev", {0, 0}, {70, 70}, {100, 100}, PrevPicture,
                  OnTrack([](CharacterTrack& t) { t.SwapPage(true); }));
    PictureButton(*open, "TrackPageNext", {1, 0}, {-70, 70}, {100, 100}, NextPicture,
                  OnTrack([](CharacterTrack& t) { t.SwapPage(false); }));
    // The index is also the TrackSort value passed to SortCharacters, so SortPictures and
    // SortNames must keep the enum's order. The buttons stand at heights 250, 370, 490 and 610;
    // being 100 tall, they leave gaps of 20, and the 110 wide rings still fit between them.
    for (int i = 0; i < TrackSortCount; ++i) {
        engine::Node* sort = PictureButton(
            *open, SortNames[i], {1, 0}, {-70, 250 + 120 * float(i)}, {100, 100}, SortPictures[i],
            OnTrack([i](CharacterTrack& t) { t.SortCharacters(i); }));
        engine::Node* chosen = UiNode(*sort, "Chosen", {0.5f, 0.5f}, {0, 0}, {110, 110});
        auto* ring = chosen->AddComponent<engine::UiImage>();
        ring->Sprite = ChosenPicture;
        // The ring lies over its button as a child, so it must let touches through.
        ring->RaycastTarget = false;
        // Just the ring of the current order is active at first. SortButtons receives the rings,
        // not the buttons, in TrackSort order.
        chosen->SetActive(i == int(track->CurrentSort));
        track->SortButtons.emplace_back(chosen);
    }
    track->OpenTrack = closed;
    track->MenuTrack = open;
    // Comes last because the track must already hold both button groups and the shelf's renderer
    // when it sets them for the closed tray.
    track->SetTrackElement(false);
}

}  // namespace game
