/*
 * Takes a picture of the room and plays its effects. TakePhoto finds a free file name, hands the
 * path to AppRequests, plays the sound and starts FlashOut, a coroutine that fades the flash image
 * over the following frames.
 */
#include "game/scenes/photo_camera.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/platform/app_requests.h"
#include "engine/ui/ui_image.h"
#include "game/core/sound_manager.h"

namespace game {

std::string NextPhotoPath(const std::string& folder, const engine::LocalTime& time) {
    const std::string stem =
        fmt::format("{}/taletown {:04}-{:02}-{:02} {:02}.{:02}.{:02}", folder, time.Year,
                    time.Month, time.Day, time.Hour, time.Minute, time.Second);
    std::error_code ec;
    std::string path = stem + ".png";
    // Counts up from 2 until a name is free. With an error code passed, a failing exists gives
    // false and ends the loop instead of throwing.
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = fmt::format("{} {}.png", stem, n);
    return path;
}

void PhotoCamera::TakePhoto() {
    engine::World& world = GetWorld();
    world.Service<engine::AppRequests>().RequestRoomPicture(
        NextPhotoPath(Folder, world.Clock().Now()));
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->UISfx(ShutterSound);
    StartSequence("FlashOut", FlashOut());
}

engine::Sequence PhotoCamera::FlashOut() {
    engine::Handle<engine::UiImage> flash = Flash;
    if (!flash) co_return;
    flash->GetNode().SetActive(true);
    // The handle is tested again after each wait, as the image may go away during the fade. With
    // 0.1 s left of 0.4 the opacity is 0.9 * 0.1 / 0.4 = 0.225.
    for (float left = FlashTime; left > 0 && flash; left -= GetWorld().Time().DeltaTime) {
        flash->Color.w = 0.9f * left / FlashTime;
        co_await engine::NextFrame();
    }
    if (flash) flash->GetNode().SetActive(false);
}

namespace {
const bool registered = engine::RegisterComponent<PhotoCamera>("PhotoCamera");
}  // namespace

}  // namespace game
