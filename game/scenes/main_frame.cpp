/*
 * Drives the fixed screen furniture around the scenes: the logo and title at start, the home
 * button, the long scene's navigation bar, the held reset and the privacy page. Start fits the
 * pictures to the camera's width and schedules Swap, which replaces the logo with the title. From
 * then on Update matches the navigation buttons to the camera's position every frame, while
 * NaviJump goes the other way and moves the camera to a button's place. Timed effects run as
 * sequences, and flags set before one starts (NaviLock, ButtonEffecting, reseting) turn away
 * requests that arrive while it runs. Scene changes themselves are handed to LoadingCtrl.
 */
#include "game/scenes/main_frame.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/web_page.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_skeleton_graphic.h"
#include "game/core/sound_manager.h"
#include "game/interaction/camera_controller.h"
#include "game/scenes/loading_ctrl.h"
#include "game/scenes/my_button.h"
#include "game/scenes/parental_gate.h"

namespace game {

engine::Handle<Main> Main::Instance;

// An empty handle, a node under an inactive parent and a node being destroyed all count as not
// shown.
bool IsShown(const engine::Handle<engine::Node>& node) {
    return node && node->ActiveInHierarchy() && !node->IsDestroying();
}

void SetShown(const engine::Handle<engine::Node>& node, bool shown) {
    if (engine::Node* n = node.Get()) n->SetActive(shown);
}

// Both ends of a range count, so an x on the border of two ranges goes to the earlier one. An x in
// no range falls to the last button.
int Main::HighlightedButton(float x) {
    for (size_t i = 0; i < Ranges.size(); ++i) {
        if (x >= Ranges[i].first && x <= Ranges[i].second) return int(i);
    }
    return NaviCount - 1;
}

void Main::Awake() {
    Instance = this;
}

void Main::OnDestroy() {
    // Instance is cleared only while it still points here, so a frame that has since taken over
    // keeps its place.
    if (Instance.Get() == this) Instance.Reset();
}

void Main::Start() {
    // The frame lives for the whole game.
    for (const engine::Handle<engine::Node>* kept : {&Canvas, &OpeningAnimation}) {
        if (engine::Node* node = kept->Get()) node->Root()->SetKeepAcrossScenes(true);
    }
    GetNode().Root()->SetKeepAcrossScenes(true);

    const CameraController* camera = CameraController::Instance.Get();
    // The ratio of the camera's full visible width to the design width; with no camera it is
    // MinFitScale, which makes the lift below zero.
    const float w = camera ? 2 * camera->Width_Half / DesignWidth : MinFitScale;
    for (const auto& node : FitScale) {
        // These nodes grow with a wide view but stop shrinking at MinFitScale, while the
        // ConstantScale nodes below follow the width all the way.
        const float s = std::max(w, MinFitScale);
        if (node) node->SetLocalScale({s, s, 1});
    }
    for (const auto& node : ConstantScale) {
        if (node) node->SetLocalScale({w, w, 1});
    }
    // On a view narrower than the minimum, both nodes move up in proportion to the shortfall: 0.1
    // below MinFitScale gives a lift of 1.5.
    if (MinFitScale - w > 0) {
        const glm::vec3 lift{0, 15 * (MinFitScale - w), 0};
        if (PaiZi) PaiZi->SetLocalPosition(lift);
        if (AnJian) AnJian->SetLocalPosition(lift);
    }
    if (FeskLogo) FeskLogo->SetLocalScale({w, MinFitScale, 1});

    ButtonEffecting.fill(false);
    // SkipTitle may run before Start, when there is no Swap to cancel yet; the flag then keeps it
    // from being scheduled.
    if (titleSkipped_) return;
    // The logo has the screen to itself.
    ShowMusicButton(false);
    Invoke("Swap", LogoTime, [this] { Swap(); });
    SetShown(HomeButton, false);
}

void Main::ShowMusicButton(bool shown) {
    if (SoundManager* sound = SoundManager::Instance.Get())
        sound->MusicButton.Image.Enabled = shown;
}

void Main::Swap() {
    SetShown(FeskLogo, false);
    ShowMusicButton(true);
    SetShown(OpeningAnimation, true);
    SetShown(ResetButton, true);
    SetShown(PrivacyButton, true);
    StartSequence("OpenScene", OpenScene());
    engine::Log::Info("title shown");
}

engine::UiSkeletonGraphic* Main::SkeletonOf(const engine::Handle<engine::Node>& node) {
    return node ? node->GetComponent<engine::UiSkeletonGraphic>() : nullptr;
}

engine::Sequence Main::OpenScene() {
    co_await engine::Wait(OpeningTime);
    // The picture is looked up after the wait, since it can go away in the meantime. The two
    // animations loop together on separate tracks.
    if (engine::UiSkeletonGraphic* picture = SkeletonOf(OpeningAnimation);
        picture && picture->Ready()) {
        picture->GetAnimationState()->SetAnimation(0, TitleLoopAnimation, true);
        picture->GetAnimationState()->SetAnimation(1, A222, true);
    }
}

// Works on either side of Start: the flag stops a Swap not yet scheduled, and CancelInvoke one
// that is waiting.
void Main::SkipTitle() {
    titleSkipped_ = true;
    CancelInvoke("Swap");
    SetShown(FeskLogo, false);
    SetShown(OpeningAnimation, false);
    SetShown(ResetButton, false);
    SetShown(PrivacyButton, false);
}

bool Main::CanCameraMove() const {
    if (const LoadingCtrl* loading = LoadingCtrl::Instance.Get()) {
        if (loading->LoadingScreenShowing()) return false;
        if (IsShown(loading->CurrentShowingObject)) return false;
    }
    if (TrackLocked && TrackLocked()) return false;
    return !IsShown(OpeningAnimation) && !IsShown(FeskLogo);
}

void Main::MainMenuButton() {
    SetShown(PrivacyButton, false);
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->UISfx(80);
    if (LoadingCtrl* loading = LoadingCtrl::Instance.Get(); loading && !loading->Loading) {
        // Home is two steps: another scene leads to the long scene, and the long scene leads to
        // the title. During a loading the press still sounds and bounces but changes no scene.
        if (loading->CurrentScene == LoadingCtrl::LongScene)
            loading->LoadUIElement();
        else
            loading->LoadSceneFromScene(LoadingCtrl::LongScene);
    }
    // A bounce already running is left to finish rather than started over.
    if (!IsSequenceRunning("ButtonEffect2")) StartSequence("ButtonEffect2", ButtonEffect2());
}

// Squashes and stretches the rects in three equal phases: rest to wide, wide to tall, tall to
// rest. With factor 1.3 a 100 by 100 rect goes to 130 by 77, then 77 by 130, then back. The sizes
// found at the start are taken as rest, so a second bounce on the same rect must not start before
// this one ends, or it would keep a distorted size.
engine::Sequence Main::Bounce(std::vector<engine::Handle<engine::RectTransform>> rects,
                              float factor) {
    std::vector<glm::vec2> rest;
    // A missing rect still gets an entry, so that rest and rects share their indices.
    for (const auto& rect : rects) rest.push_back(rect ? rect->SizeDelta : glm::vec2(0));
    auto shape = [&](int phase, size_t i) {
        const glm::vec2 r = rest[i];
        switch (phase) {
            case 1:
                return glm::vec2(factor * r.x, r.y / factor);
            case 2:
                return glm::vec2(r.x / factor, factor * r.y);
            default:
                return r;
        }
    };
    for (int phase = 0; phase < 3; ++phase) {
        float counter = BouncePhase;
        while (counter > 0) {
            counter -= GetWorld().Time().DeltaTime;
            // The clamp makes a phase end exactly on its shape even when a long frame takes
            // counter below zero.
            const float t = std::clamp((BouncePhase - counter) / BouncePhase, 0.0f, 1.0f);
            for (size_t i = 0; i < rects.size(); ++i) {
                // Handles are resolved anew each frame because a node may be destroyed during the
                // bounce.
                if (engine::RectTransform* rect = rects[i].Get())
                    rect->SizeDelta = glm::mix(shape(phase, i), shape((phase + 1) % 3, i), t);
            }
            co_await engine::NextFrame();
        }
    }
    for (size_t i = 0; i < rects.size(); ++i) {
        if (engine::RectTransform* rect = rects[i].Get()) rect->SizeDelta = rest[i];
    }
}

engine::Sequence Main::ButtonEffect2() {
    std::vector<engine::Handle<engine::RectTransform>> rects;
    if (HomeButton) rects.emplace_back(HomeButton->GetComponent<engine::RectTransform>());
    co_await Bounce(std::move(rects), 1.3f);
}

engine::Sequence Main::ButtonEffect(int index) {
    std::vector<engine::Handle<engine::RectTransform>> rects;
    if (engine::Node* button = NaviButton(index)) {
        rects.emplace_back(button->GetComponent<engine::RectTransform>());
        // The first child is the label, which has its own size and so must be bounced along with
        // the button.
        if (engine::Node* label = button->Child(0))
            rects.emplace_back(label->GetComponent<engine::RectTransform>());
    }
    co_await Bounce(std::move(rects), 1.15f);
    ButtonEffecting[size_t(index)] = false;
}

engine::Node* Main::NaviButton(int index) const {
    return NaviParent && index >= 0 ? NaviParent->Child(size_t(index)) : nullptr;
}

void Main::ButtonPop(int index) {
    // NaviLock is tested because the bar is hidden while its opening or closing animation plays.
    if (index < 0 || index >= NaviCount || ButtonEffecting[size_t(index)] || NaviLock) return;
    const engine::RectTransform* bar =
        NaviParent ? NaviParent->GetComponent<engine::RectTransform>() : nullptr;
    if (!bar || bar->SizeDelta.x <= 0) return;
    ButtonEffecting[size_t(index)] = true;
    StartSequence("ButtonEffect", ButtonEffect(index));
}

// IgnoreCondition waives only the camera checks; the target's range, a finished loading and the
// long scene are still required. With it set and no camera, the button just bounces.
void Main::NaviJump(int jumpTarget, bool IgnoreCondition) {
    if (jumpTarget < 0 || jumpTarget >= NaviCount) return;
    const LoadingCtrl* loading = LoadingCtrl::Instance.Get();
    if (!loading || loading->Loading || loading->CurrentScene != LoadingCtrl::LongScene) return;
    CameraController* camera = CameraController::Instance.Get();
    if (!IgnoreCondition && (!camera || !CanCameraMove())) return;
    if (camera) {
        glm::vec3 p = camera->GetNode().LocalPosition();
        p.x = TargetXs[size_t(jumpTarget)];
        camera->GetNode().SetLocalPosition(p);
        // The scroll target is kept in pixels, so it is converted from the same world x to agree
        // with the new position.
        camera->Target_X_Pixel = TargetXs[size_t(jumpTarget)] * camera->POSTOPIXEL;
    }
    ButtonPop(jumpTarget);
}

void Main::Highlight() {
    const LoadingCtrl* loading = LoadingCtrl::Instance.Get();
    const CameraController* camera = CameraController::Instance.Get();
    if (!loading || loading->Loading || loading->CurrentScene != LoadingCtrl::LongScene || !camera)
        return;
    const int highlighted = HighlightedButton(camera->GetNode().WorldPosition().x);
    for (int i = 0; i < NaviCount; ++i) {
        if (engine::Node* button = NaviButton(i)) {
            if (auto* image = button->GetComponent<engine::UiImage>())
                image->Sprite = i == highlighted ? SelectedSprite : UnselectSprite;
        }
    }
    // Bounces only on a change of button. After NaviJump the target is already bouncing, so
    // ButtonPop drops this second request. oldTarget is updated even then, so a dropped bounce is
    // not tried again.
    if (highlighted != oldTarget) ButtonPop(highlighted);
    oldTarget = highlighted;
}

void Main::Update() {
    Highlight();
    if (GetWorld().Service<engine::Input>().DebugKeyDown("P")) SetNavi(true);
}

// A request made while the bar is moving is dropped, not queued. The lock is taken here and
// released at the end of OpenNavi or CloseNavi.
void Main::SetNavi(bool active) {
    if (NaviLock) return;
    NaviLock = true;
    if (active)
        StartSequence("Navi", OpenNavi());
    else
        StartSequence("Navi", CloseNavi());
}

engine::Sequence Main::OpenNavi() {
    co_await PlayNavi(false);
    SetShown(NaviParent, true);
    NaviLock = false;
    engine::Log::Info("navigation bar opened");
}

// The bar stays hidden afterwards because PlayNavi hides it first and only OpenNavi shows it
// again.
engine::Sequence Main::CloseNavi() {
    co_await PlayNavi(true);
    NaviLock = false;
}

engine::Sequence Main::PlayNavi(bool backwards) {
    SetShown(NaviAnimation, true);
    SetShown(NaviParent, false);
    if (engine::UiSkeletonGraphic* opening = SkeletonOf(NaviAnimation);
        opening && opening->Ready()) {
        if (engine::TrackEntry* entry =
                opening->GetAnimationState()->SetAnimation(0, NaviOpen, false))
            entry->Reverse = backwards;
        // Posed at once, after Reverse is set, so that the picture starts from the correct end of
        // the animation.
        opening->Pose();
    }
    // The wait has a fixed length and does not depend on the skeleton, so the bar still opens or
    // closes when there is no picture to play.
    co_await engine::Wait(NaviAnimationTime);
    if (engine::UiSkeletonGraphic* opening = SkeletonOf(NaviAnimation); opening && opening->Ready())
        opening->GetAnimationState()->ClearTrack(0);
    SetShown(NaviAnimation, false);
}

bool Main::NaviOpenNow() const {
    return IsShown(NaviParent) && !NaviLock;
}

bool Main::ResetHeld() const {
    if (!IsShown(ResetButton)) return false;
    const MyButton* button = ResetButton->GetComponent<MyButton>();
    return button && button->buttonPressed;
}

void Main::ResetButtonClick() {
    if (reseting) return;
    reseting = true;
    StartSequence("ResetProgress", ResetProgress());
}

engine::Sequence Main::ResetProgress() {
    engine::UiImage* fill = nullptr;
    if (ResetButton) {
        if (engine::Node* child = ResetButton->Child(1))
            fill = child->GetComponent<engine::UiImage>();
    }
    engine::Handle<engine::UiImage> fillHandle(fill);
    float counter = 0;
    // The hold ends when the button is let go, hidden, or its pointer is cancelled.
    while (counter < ResetHoldTime && ResetHeld()) {
        counter += GetWorld().Time().DeltaTime;
        if (fillHandle) fillHandle->FillAmount = (ResetHoldTime - counter) / ResetHoldTime;
        co_await engine::NextFrame();
    }
    // The time held decides, not the button, so letting go just after the full time still resets.
    if (counter >= ResetHoldTime) {
        engine::Log::Info("progress reset");
        if (ResetSave) ResetSave();
        if (ResetTrackData) ResetTrackData();
    }
    if (fillHandle) fillHandle->FillAmount = 1;
    reseting = false;
}

void Main::OpenPrivacy() {
    // The callback holds a handle instead of this, so an answer that comes after the frame is
    // destroyed opens nothing.
    engine::Handle<Main> self(this);
    auto open = [self] {
        if (self) engine::OpenWebPage(self->PrivacyUrl, self->Headless);
    };
    if (ParentalGate* gate = Gate.Get())
        gate->Ask(open);
    else
        open();
}

namespace {
// Registers the component during static initialisation under the name "Main", with the fields that
// can be set by name. PrivacyUrl and the reset hooks are not listed, so their values have to come
// from code.
const bool registered = engine::RegisterComponent<Main>("Main", [](auto& type) {
    type.Field("Canvas", &Main::Canvas)
        .Field("OpeningAnimation", &Main::OpeningAnimation)
        .Field("FeskLogo", &Main::FeskLogo)
        .Field("HomeButton", &Main::HomeButton)
        .Field("PrivacyButton", &Main::PrivacyButton)
        .Field("ResetButton", &Main::ResetButton)
        .Field("FitScale", &Main::FitScale)
        .Field("ConstantScale", &Main::ConstantScale)
        .Field("PaiZi", &Main::PaiZi)
        .Field("AnJian", &Main::AnJian)
        .Field("NaviParent", &Main::NaviParent)
        .Field("SelectedSprite", &Main::SelectedSprite)
        .Field("UnselectSprite", &Main::UnselectSprite)
        .Field("NaviAnimation", &Main::NaviAnimation)
        .Field("NaviOpen", &Main::NaviOpen)
        .Field("A222", &Main::A222)
        .Field("Gate", &Main::Gate);
});
}  // namespace

}  // namespace game
