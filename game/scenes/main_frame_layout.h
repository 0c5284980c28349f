#pragma once
// Builds the frame around the rooms on the screen: the maker's logo, the title (opening picture,
// start, grown-ups' and reset buttons), the home and photo buttons, the navigation bar, the
// grown-ups' check and corner, the photo's flash, the loading screen and the advert service. The
// title picture and the bar's opening are skeletons (content/title); plain UI shapes back the logo
// and the loading screen.
#include <memory>
#include <string>

namespace engine {
class AdvertService;
class Node;
class World;
}  // namespace engine

namespace game {

struct FrameSettings {
    std::string PrivacyUrl;
    std::string AdUnitId;
    // Pages are logged instead of opened.
    bool Headless = false;
    // The photo button's folder.
    std::string PicturesFolder;
    // A shared screen: the grown-ups' corner offers the way out of the game.
    bool Kiosk = false;
    float MusicVolume = 1.0f;
    float EffectsVolume = 1.0f;
};

// Pictures the frame shows once its art is in.
inline constexpr const char* LoadingPictures[] = {"art/loading/loading_0_parade.svg",
                                                  "art/loading/loading_1_night.svg",
                                                  "art/loading/loading_2_broom.svg"};

// Builds the frame under `canvas` (the UI canvas, kept across scenes) and beside it; the
// services (Main, LoadingCtrl, AdsManager) wake as it is built. `ads` becomes the advert
// platform.
void BuildFrame(engine::World& world, engine::Node& canvas, const FrameSettings& settings,
                std::unique_ptr<engine::AdvertService> ads);

}  // namespace game
