#pragma once
// The frame around the rooms in a bare world: a camera with its controller, the UI canvas and
// everything BuildFrame makes, stepped at 1/60 s. Scenes are not built from content: a scene
// load is recorded and takes `LoadFrames` frames; room saves are recorded.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/advert_service.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/ui/canvas.h"
#include "game/interaction/camera_controller.h"
#include "game/scenes/ads_manager.h"
#include "game/scenes/loading_ctrl.h"
#include "game/scenes/main_frame.h"
#include "game/scenes/main_frame_layout.h"

namespace game::testing {

struct FrameWorld {
    static constexpr float Dt = 1.0f / 60;

    engine::World world;
    engine::Input& input = world.Service<engine::Input>();
    CameraController* camera = nullptr;
    LoadingCtrl* loading = nullptr;
    Main* main = nullptr;
    AdsManager* ads = nullptr;
    std::vector<int> built;  // scenes loaded, in order
    std::vector<int> saved;  // rooms saved, in order
    int LoadFrames = 0;

    explicit FrameWorld(std::unique_ptr<engine::AdvertService> service = nullptr) {
        world.Service<engine::RenderWorld>().SetViewportSize({1920, 1080});
        input.SetScreenSize({1920, 1080});
        input.SetTouchSupported(true);
        engine::Node* cam = world.CreateNode("camera");
        cam->SetKeepAcrossScenes(true);
        cam->AddComponent<engine::Camera>();
        camera = cam->AddComponent<CameraController>();
        Frame();
        engine::Node* canvas = world.CreateNode("Canvas");
        canvas->SetKeepAcrossScenes(true);
        canvas->AddComponent<engine::Canvas>();
        FrameSettings settings{.PrivacyUrl = "https://example.org/privacy", .Headless = true};
        BuildFrame(world, *canvas, settings,
                   service ? std::move(service) : std::make_unique<engine::OfflineAdvertService>());
        loading = LoadingCtrl::Instance.Get();
        main = Main::Instance.Get();
        ads = AdsManager::Instance.Get();
        loading->BeginSceneLoad = [this](engine::World& w, int index) -> std::function<bool()> {
            built.push_back(index);
            w.DestroySceneNodes();
            auto left = std::make_shared<int>(LoadFrames);
            return [left] { return (*left)-- <= 0; };
        };
        loading->SaveRoom = [this](int scene) { saved.push_back(scene); };
    }

    double Now() const { return world.Time().Now; }
    void Frame() {
        input.BeginFrame();
        world.Step(Dt);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(float s) { Frames(int(std::lround(s / Dt))); }
    // Steps until `done` holds (at most `limit` seconds) and returns the time it took.
    template <class F>
    double Until(F done, float limit = 20) {
        const double start = Now();
        while (!done() && Now() - start < limit) Frame();
        return Now() - start;
    }
    // Past the logo and into the long scene through the start button's call.
    void EnterLongScene() {
        Seconds(Main::LogoTime + 0.1f);
        loading->LoadScene(LoadingCtrl::LongScene);
        Until([&] {
            return !loading->Loading && !loading->LoadingScreenShowing() && !main->NaviLock;
        });
    }
};

}  // namespace game::testing
