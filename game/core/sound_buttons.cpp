/*
 * Builds the sound controls as UI nodes once and then copies the sound manager's plain state onto
 * them frame by frame. Start makes the music button and, if asked, the test panel; their listeners
 * only call the manager, which changes its own state. Update carries that state back to the images
 * and texts, so nothing here remembers what is muted or chosen. The widgets are kept as handles,
 * and each is checked before it is written.
 */
#include "game/core/sound_buttons.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/core/sound_manager.h"

namespace game {
namespace {

// A UI node anchored at `anchor` of its parent, `size` canvas units large, its centre at
// `position` from that anchor.
engine::RectTransform* UiNode(engine::World& world, const char* name, engine::Node& parent,
                              glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    // Both anchors are the same point, so the rectangle does not stretch with its parent and
    // SizeDelta is its full size.
    engine::Node* node = world.CreateNode(name, &parent);
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->AnchorMin = rect->AnchorMax = anchor;
    rect->SizeDelta = size;
    rect->SetAnchoredPosition(position);
    return rect;
}

}  // namespace

void SoundButtons::Start() {
    SoundManager* manager = SoundManager::Instance.Get();
    // Without a manager no widget is made, and the empty handles leave Update nothing to write.
    if (!manager) return;
    engine::World& world = GetWorld();
    engine::Node& canvas = GetNode();

    auto* button = UiNode(world, "MusicButton", canvas, {1, 1}, {-90, -90}, {130, 130});
    musicImage_ = button->GetNode().AddComponent<engine::UiImage>();
    // The listener holds a handle instead of the raw pointer, because the button can outlive the
    // manager; a click after that does nothing.
    engine::Handle<SoundManager> owner(manager);
    button->GetNode().AddComponent<engine::UiButton>()->AddClickListener([owner] {
        if (owner) owner->OnClickMusicButton();
    });
    auto* mark = UiNode(world, "Mute", button->GetNode(), {0.5f, 0.5f}, {0, 0}, {130, 130});
    muteMark_ = mark->GetNode().AddComponent<engine::UiImage>();
    // The mark covers the whole button, so it must let taps through to the button underneath.
    muteMark_->RaycastTarget = false;
    if (ShowTestPanel) MakeTestPanel(canvas, *manager);
    // Fills in sprites and visibility at once, so that the new widgets do not wait for the next
    // frame's update.
    Update();
}

engine::Node* SoundButtons::MakeTestPanel(engine::Node& canvas, SoundManager& manager) {
    engine::World& world = GetWorld();
    auto* panel = UiNode(world, "SoundTest", canvas, {0, 0.5f}, {560, 0}, {1040, 900});
    panel->GetNode().AddComponent<engine::UiImage>()->Color = {0.96f, 0.91f, 0.78f, 0.92f};
    engine::Handle<SoundManager> owner(&manager);
    const int columns = 10;
    for (int i = 0; i < int(manager.BTNparent.size()); ++i) {
        // Ten buttons to a row, filled from the top left: button 23 is in column 3 of row 2, at
        // (-150, 170) from the panel's centre.
        const glm::vec2 at{-450.0f + float(i % columns) * 100, 330.0f - float(i / columns) * 80};
        auto* rect = UiNode(world, "Test", panel->GetNode(), {0.5f, 0.5f}, at, {92, 64});
        testImages_.emplace_back(rect->GetNode().AddComponent<engine::UiImage>());
        rect->GetNode().AddComponent<engine::UiButton>()->AddClickListener([owner, i] {
            if (owner) owner->ChangeClip(i);
        });
        auto* label = UiNode(world, "Label", rect->GetNode(), {0.5f, 0.5f}, {0, 0}, {92, 64});
        auto* text = label->GetNode().AddComponent<engine::UiText>();
        text->FontSize = 26;
        text->RaycastTarget = false;
        testLabels_.emplace_back(text);
    }
    auto* sliderRect =
        UiNode(world, "Volume", panel->GetNode(), {0.5f, 0.5f}, {0, -330}, {800, 50});
    sliderRect->GetNode().AddComponent<engine::UiImage>()->Color = {0.43f, 0.29f, 0.23f, 1};
    auto* slider = sliderRect->GetNode().AddComponent<engine::UiSlider>();
    slider->AddValueListener([owner](float value) {
        if (owner) owner->OnVolumeChange(value);
    });
    auto* name = UiNode(world, "Name", panel->GetNode(), {0.5f, 0.5f}, {0, -400}, {900, 60});
    volumeText_ = name->GetNode().AddComponent<engine::UiText>();
    volumeText_->FontSize = 40;
    volumeText_->Color = {0.29f, 0.2f, 0.15f, 1};
    return &panel->GetNode();
}

void SoundButtons::Update() {
    const SoundManager* manager = SoundManager::Instance.Get();
    if (!manager) return;
    if (engine::UiImage* image = musicImage_.Get()) {
        image->Sprite = manager->MusicButton.Image.Sprite;
        image->GetNode().SetActive(manager->MusicButton.Image.Enabled);
    }
    if (engine::UiImage* mark = muteMark_.Get()) {
        mark->Sprite = manager->MusicButton.MuteMark.Sprite;
        mark->GetNode().SetActive(manager->MusicButton.MuteMark.Enabled);
    }
    // Images and labels were added in pairs, so one index serves both. The second bound guards
    // against the manager's list having become shorter than the panel, and without a panel the
    // loop does nothing.
    for (size_t i = 0; i < testImages_.size() && i < manager->BTNparent.size(); ++i) {
        const SoundTestButton& shown = manager->BTNparent[i];
        if (engine::UiImage* image = testImages_[i].Get())
            image->Sprite = shown.Image.Sprite.empty() ? manager->White : shown.Image.Sprite;
        if (engine::UiText* label = testLabels_[i].Get()) {
            // Until a button is chosen its label is its number.
            label->Text = shown.Label.Text.empty() ? std::to_string(i) : shown.Label.Text;
            // White lettering on the chosen button's black face, dark brown on the others.
            label->Color = manager->BTNparent[i].Image.Sprite == manager->Black
                               ? glm::vec4(1)
                               : glm::vec4(0.29f, 0.2f, 0.15f, 1);
        }
    }
    if (engine::UiText* text = volumeText_.Get()) text->Text = manager->VolumeText.Text;
}

}  // namespace game
