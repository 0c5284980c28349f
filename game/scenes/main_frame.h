#pragma once
// The game's frame around the rooms. At launch: the maker's logo for 3 s, then the title with its
// opening picture, the start button, the privacy button and the hold-to-reset button, all fitted
// to the screen width. In the long scene: the navigation bar, six buttons that jump the camera
// along the street, with the button for the place in view highlighted and bounced. Everywhere
// but the title: the home button. And whether the camera may be dragged now.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace engine {
class Node;
class RectTransform;
class UiSkeletonGraphic;
}  // namespace engine

namespace game {

class ParentalGate;

class Main : public engine::Component {
public:
    static engine::Handle<Main> Instance;

    static constexpr int NaviCount = 6;
    static constexpr float LogoTime = 3.0f;
    static constexpr float NaviAnimationTime = 0.667f;
    // The title's opening plays this long before its idle loops take over.
    static constexpr float OpeningTime = 1.667f;
    // The opening picture's idle loop on its first track.
    static constexpr const char* TitleLoopAnimation = "111";
    static constexpr float BouncePhase = 0.25f;
    static constexpr float ResetHoldTime = 3.0f;
    // The title is laid out for a view this many world units wide, scaled by 0.703125.
    static constexpr float DesignWidth = 30.0f;
    static constexpr float MinFitScale = 0.703125f;
    // Camera x of each navigation target.
    static constexpr std::array<float, NaviCount> TargetXs{-193.9f, -170.5155f, -58.5f,
                                                           23.8f,   90.1f,      163.2f};
    // Camera-x ranges, bounds included, that highlight buttons 0 to 4; elsewhere button 5.
    static constexpr std::array<std::pair<float, float>, 5> Ranges{{{-200.0f, -183.91f},
                                                                    {-183.91f, -101.39f},
                                                                    {-101.39f, 4.41f},
                                                                    {4.41f, 77.02f},
                                                                    {77.02f, 102.64f}}};

    // The navigation button highlighted for camera x `x`: the first range holding it, else 5.
    static int HighlightedButton(float x);

    // --- authored ----------------------------------------------------------------------------
    engine::Handle<engine::Node> Canvas;
    // The title's opening picture: a skeleton on the canvas (UiSkeletonGraphic).
    engine::Handle<engine::Node> OpeningAnimation;
    // The maker's logo shown at launch.
    engine::Handle<engine::Node> FeskLogo;
    engine::Handle<engine::Node> HomeButton;
    engine::Handle<engine::Node> PrivacyButton;
    // A UI button with a MyButton; its second child's UI image fills with the hold.
    engine::Handle<engine::Node> ResetButton;
    // Scaled to the screen width at start: at least 0.703125, or exactly the width.
    std::vector<engine::Handle<engine::Node>> FitScale;
    std::vector<engine::Handle<engine::Node>> ConstantScale;
    // Title pieces lifted on narrow screens.
    engine::Handle<engine::Node> PaiZi;
    engine::Handle<engine::Node> AnJian;
    // The navigation bar: 6 child buttons, each a UI image with one child.
    engine::Handle<engine::Node> NaviParent;
    std::string SelectedSprite;
    std::string UnselectSprite;
    // A skeleton on the canvas shown while the bar opens or closes, playing NaviOpen forwards
    // to open it and backwards to close it.
    engine::Handle<engine::Node> NaviAnimation;
    std::string NaviOpen = "NaviOpen";
    // The opening picture's second looping layer, on its second track.
    std::string A222 = "A222";
    // The privacy-policy page (the setting "privacy_url"); headless runs log it instead.
    std::string PrivacyUrl;
    bool Headless = false;
    // Asks a grown-up before the page opens.
    engine::Handle<ParentalGate> Gate;

    // --- seams filled by the game's setup -----------------------------------------------------
    // The save service's progress reset, then the character track's; each skipped while empty.
    std::function<void()> ResetSave;
    std::function<void()> ResetTrackData;
    // The track control's or the character track's lock is set.
    std::function<bool()> TrackLocked;

    // --- run time ----------------------------------------------------------------------------
    std::array<bool, NaviCount> ButtonEffecting{};
    bool NaviLock = false;
    int oldTarget = -1;
    bool reseting = false;

    void Awake() override;
    // Start-up: what survives scene changes, screen-width scaling, the logo's timer.
    void Start() override;
    // The highlight, the P key (with --debug-keys) and the end of a reset hold whose button went
    // away.
    void Update() override;
    void OnDestroy() override;

    // Whether the camera may be dragged now (not while the logo, title or a cover is up).
    bool CanCameraMove() const;
    // The home button: back to the title from the long scene, else to the long scene.
    void MainMenuButton();
    // Jumps the camera to navigation target `jumpTarget` (0 to 5), when the camera may move.
    void NaviJump(int jumpTarget) { NaviJump(jumpTarget, false); }
    // The same; with `IgnoreCondition` even while the camera may not move.
    void NaviJump(int jumpTarget, bool IgnoreCondition);
    // Opens or closes the navigation bar; ignored while it opens or closes.
    void SetNavi(bool active);
    // Bounces navigation button `index` unless it bounces already or the bar is busy or closed.
    void ButtonPop(int index);
    // Starts the reset hold unless one runs.
    void ResetButtonClick();
    // The privacy button: the parental gate, then the page.
    void OpenPrivacy();
    // Shows or hides the sound manager's music button (hidden while the logo shows).
    void ShowMusicButton(bool shown);
    // The logo gives way to the title.
    void Swap();
    // Leaves out the logo and the title (the game started straight in a room).
    void SkipTitle();
    // The bar is open and shown.
    bool NaviOpenNow() const;

    // The title's animation set-up: after the opening, the idle loop and the second layer.
    engine::Sequence OpenScene();
    engine::Sequence ButtonEffect(int index);
    engine::Sequence ButtonEffect2();
    engine::Sequence OpenNavi();
    engine::Sequence CloseNavi();
    engine::Sequence ResetProgress();

private:
    bool titleSkipped_ = false;
    bool ResetHeld() const;
    void Highlight();
    // The skeleton drawn on `node`, or null.
    static engine::UiSkeletonGraphic* SkeletonOf(const engine::Handle<engine::Node>& node);
    engine::Node* NaviButton(int index) const;
    // NaviAnimation shown over the hidden bar, playing NaviOpen once (backwards to close).
    engine::Sequence PlayNavi(bool backwards);
    // Three 0.25 s phases: rest → first shape → second shape → rest.
    engine::Sequence Bounce(std::vector<engine::Handle<engine::RectTransform>> rects, float factor);
};

// Shown and active in the tree.
bool IsShown(const engine::Handle<engine::Node>& node);
// Shows or hides `node` when it is there.
void SetShown(const engine::Handle<engine::Node>& node, bool shown);

}  // namespace game
