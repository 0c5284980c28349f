/*
 * Builds and runs the grown-ups' panel of volumes and actions. The nodes are made on the first
 * Open; later opens only activate them again and let Refresh bring labels and buttons up to date.
 * The volume buttons lead to ChangeVolume, which sets the value, applies it to the audio channels,
 * saves it and refreshes the labels. Saving, undoing a reset and quitting are hooks filled in from
 * outside, and an empty hook is tested for and skipped.
 */
#include "game/scenes/grown_ups_corner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/platform/web_page.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/scenes/main_frame.h"
#include "game/scenes/panel_pieces.h"
#include "game/scenes/parental_gate.h"

namespace game {

namespace {

// A wide button with its words on it.
engine::Node* WordButton(engine::Node& parent, const std::string& name, glm::vec2 at,
                         const std::string& words, std::function<void()> click) {
    engine::Node& node =
        PanelButton(parent, name, at, {520, 100}, "art/ui/corner_button.svg", std::move(click))
            ->GetNode();
    // The words get 480 of the button's 520 units, which leaves a margin of 20 on either side.
    PanelText(node, {0, 4}, {480, 90}, 38)->Text = words;
    return &node;
}

std::string Percent(float volume) {
    // Rounds to the nearest whole percent: 0.256 reads as 26%, where a plain cast would cut it to
    // 25%.
    return fmt::format("{}%", int(std::lround(volume * 100)));
}

}  // namespace

void GrownUpsCorner::Build() {
    built_ = true;
    engine::Handle<GrownUpsCorner> self(this);
    // Wraps an action on the corner as a click handler that does nothing once the corner is gone.
    auto call = [self](auto what) {
        return [self, what] {
            if (self) what(*self.Get());
        };
    };
    engine::Node& root = GetNode();
    // The corner covers the screen: nothing behind it takes a press while it is open.
    PanelCover(root, "CornerCover");

    engine::Node* panel = PanelPiece(root, "CornerPanel", {0, 0}, {1300, 800});
    panel->AddComponent<engine::UiImage>()->Sprite = "art/ui/corner_panel.svg";
    PanelText(*panel, {0, 318}, {900, 80}, 54)->Text = "For grown-ups";
    PanelButton(*panel, "CornerClose", {572, 322}, {100, 100}, "art/ui/close.svg",
                call([](GrownUpsCorner& c) { c.Close(); }));

    // Makes one volume row for either channel: the member function passed in is called with -1 by
    // the left button and 1 by the right one. The returned text is still empty; Refresh writes the
    // percentage.
    auto volumeRow = [&](const char* what, float y, const char* quieter, const char* louder,
                         void (GrownUpsCorner::*change)(int)) {
        PanelText(*panel, {-260, y}, {420, 90}, 44)->Text = what;
        PanelButton(*panel, quieter, {90, y}, {100, 100}, "art/ui/volume_down.svg",
                    call([change](GrownUpsCorner& c) { (c.*change)(-1); }));
        PanelButton(*panel, louder, {390, y}, {100, 100}, "art/ui/volume_up.svg",
                    call([change](GrownUpsCorner& c) { (c.*change)(1); }));
        return PanelText(*panel, {240, y}, {180, 90}, 44);
    };
    musicText_ =
        volumeRow("Music", 190, "MusicQuieter", "MusicLouder", &GrownUpsCorner::ChangeMusic);
    effectsText_ =
        volumeRow("Sounds", 60, "EffectsQuieter", "EffectsLouder", &GrownUpsCorner::ChangeEffects);

    WordButton(*panel, "CornerPrivacy", {-290, -90}, "Privacy policy", call([](GrownUpsCorner&) {
        if (Main* main = Main::Instance.Get()) main->OpenPrivacy();
    }));
    WordButton(*panel, "CornerPictures", {290, -90}, "The children's photos",
               call([](GrownUpsCorner& c) { c.OpenPictures(); }));
    // This node and the quit button are kept in handles because Refresh shows or hides them.
    undoButton_ = WordButton(*panel, "CornerUndoReset", {-290, -230}, "Bring back the rooms",
                             call([](GrownUpsCorner& c) { c.BringBackRooms(); }));
    quitButton_ =
        WordButton(*panel, "CornerQuit", {290, -230}, "Close the game", call([](GrownUpsCorner& c) {
            if (c.Quit) c.Quit();
        }));
    undoText_ = PanelText(*panel, {0, -330}, {1100, 60}, 32);
}

void GrownUpsCorner::Open() {
    if (!built_) Build();
    GetNode().SetActive(true);
    // The result of an earlier undo must not greet the next visit.
    if (undoText_) undoText_->Text.clear();
    Refresh();
    engine::Log::Info("grown-ups' corner opened");
}

void GrownUpsCorner::Close() {
    GetNode().SetActive(false);
    if (ParentalGate* gate = Gate.Get()) gate->Forget();
}

bool GrownUpsCorner::Showing() const {
    // Asks the whole chain of parents, so a corner under a hidden node does not count as showing.
    return GetNode().ActiveInHierarchy();
}

void GrownUpsCorner::ChangeMusic(int steps) {
    ChangeVolume(MusicVolume, steps);
}

void GrownUpsCorner::ChangeEffects(int steps) {
    ChangeVolume(EffectsVolume, steps);
}

// The sum is rounded to a tenth and then held to the range. From a hand-set 0.72 one step up gives
// 0.82, which rounds to 0.8; from 1.0 it gives 1.1, which is held at 1. The gains are set before
// saving, so the change is heard whatever becomes of the file.
void GrownUpsCorner::ChangeVolume(float& volume, int steps) {
    // Whole tenths, so that repeated steps land on 0 and 1 exactly.
    volume = std::clamp(std::round((volume + VolumeStep * float(steps)) * 10) / 10, 0.0f, 1.0f);
    ApplyVolumes();
    if (SaveSettings) SaveSettings();
    Refresh();
}

void GrownUpsCorner::ApplyVolumes() {
    engine::Audio& audio = GetWorld().Service<engine::Audio>();
    audio.SetChannelGain(engine::AudioChannel::Music, MusicVolume);
    audio.SetChannelGain(engine::AudioChannel::Effects, EffectsVolume);
}

void GrownUpsCorner::BringBackRooms() {
    // Without the hook this counts as nothing to undo, and the message says so.
    const bool done = UndoReset && UndoReset();
    if (undoText_)
        undoText_->Text =
            done ? "The rooms are back as they were before the reset" : "There is no reset to undo";
    // Asks CanUndoReset again, so the button goes away once no reset is left to undo.
    Refresh();
}

void GrownUpsCorner::OpenPictures() {
    // With an error code the call does not throw when the folder cannot be made, and a folder that
    // already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(PicturesFolder, ec);
    engine::OpenWebPage("file://" + PicturesFolder, Headless);
}

// The handles are empty until Build has run, so a volume may be changed before the corner was
// first opened.
void GrownUpsCorner::Refresh() {
    if (musicText_) musicText_->Text = Percent(MusicVolume);
    if (effectsText_) effectsText_->Text = Percent(EffectsVolume);
    if (undoButton_) undoButton_->SetActive(CanUndoReset && CanUndoReset());
    if (quitButton_) quitButton_->SetActive(Kiosk);
}

namespace {
const bool registered = engine::RegisterComponent<GrownUpsCorner>("GrownUpsCorner");
}  // namespace

}  // namespace game
