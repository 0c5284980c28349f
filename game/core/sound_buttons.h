#pragma once
// The sound manager on screen: the music button in the top-right corner (tap: mute, or in the
// long street the second tune) and, with --sound-test, the sound test panel: a button per
// effect or tune, a volume slider and the name of what plays.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Node;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class SoundManager;

class SoundButtons : public engine::Component {
public:
    // Show the sound test panel.
    bool ShowTestPanel = false;

    void Start() override;
    void Update() override;

private:
    engine::Node* MakeTestPanel(engine::Node& canvas, SoundManager& manager);

    engine::Handle<engine::UiImage> musicImage_;
    engine::Handle<engine::UiImage> muteMark_;
    std::vector<engine::Handle<engine::UiImage>> testImages_;
    std::vector<engine::Handle<engine::UiText>> testLabels_;
    engine::Handle<engine::UiText> volumeText_;
};

}  // namespace game
