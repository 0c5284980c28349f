#pragma once
// The photo button's camera: a picture of the room as it is, without the buttons, the tray or
// the bar over it, saved as a PNG named by the date and time (never over an earlier one), with
// a shutter sound and a white flash over the screen.
#include <string>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace engine {
class UiImage;
}

namespace game {

class PhotoCamera : public engine::Component {
public:
    static constexpr int ShutterSound = 87;
    static constexpr float FlashTime = 0.4f;

    // Where the pictures go.
    std::string Folder;
    // The flash: a white picture over the whole screen, shown while it fades.
    engine::Handle<engine::UiImage> Flash;

    // Asks for the picture after this frame, plays the shutter and the flash.
    void TakePhoto();

    engine::Sequence FlashOut();
};

// The path of the next picture in `folder` for `time`: "taletown 2027-01-02 14.05.09.png", or
// with " 2", " 3", ... before ".png" when pictures of that second are there already.
std::string NextPhotoPath(const std::string& folder, const engine::LocalTime& time);

}  // namespace game
