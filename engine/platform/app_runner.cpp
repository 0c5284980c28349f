#include "engine/platform/app_runner.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/platform/app_requests.h"
#include "engine/platform/window_points.h"
#include "engine/render/camera.h"
#include "engine/render/frame_composer.h"
#include "engine/render/frame_stats.h"
#include "engine/render/picture.h"
#include "engine/render/picture_sprites.h"
#include "engine/render/render_world.h"
#include "engine/render/sdl_render_backend.h"

namespace engine {
namespace {

// Set by the signal handler and read once per pass of the loop, so an interrupt ends the run the
// normal way, with the screenshot and state still written.
std::atomic<bool> stopRequested{false};

void OnSignal(int) {
    stopRequested = true;
}

class Runner {
public:
    Runner(const AppOptions& options, const AppGame& game) : options_(options), game_(game) {}
    ~Runner() {
        // The backend draws into the window, so it has to go first; left to the member
        // destructors, it would outlive the window.
        backend_.reset();
        if (window_) SDL_DestroyWindow(window_);
    }

    int Run();

private:
    bool OpenWindow();
    void PumpEvents();
    // Draws small changes straight into the window while it keeps its pixels between frames,
    // into a kept copy of the frame while it does not (or is not known to), and never where the
    // clip is not exact.
    void FollowFrameKeeping();
    // Sleeps until the next frame is due: at most MaxFrameRate a second, and at rest until input
    // arrives or the world has something timed to do.
    void WaitForNextFrame();
    // Builds the frame the world shows now; true when it differs from the one on screen. With
    // `followView`, the pictures near the view are got ready first, as for a frame to be drawn;
    // headless runs count their frames without it and draw only the frames they keep.
    bool BuildFrame(RenderBackend& backend, bool followView);
    void Screenshot(const std::string& path);
    // The room as it shows now, without the UI over it, as a PNG at `path`.
    void RoomPicture(const std::string& path);
    void WriteState(const std::string& path);

    const AppOptions& options_;
    const AppGame& game_;
    World world_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderBackend> backend_;  // the window's, or an off-screen one
    std::unique_ptr<ScriptPlayer> script_;
    DrawList room_, overlay_;
    FrameComposer composer_;
    bool quit_ = false;
    // The window must be drawn again even if the frame did not change (uncovered, resized).
    bool redraw_ = true;
    // The last frame showed what was already on screen and no finger or button was down.
    bool atRest_ = false;
    // The last frame drawn only small parts again, with no finger down: the next one may wait.
    bool ambient_ = false;
    uint64_t frameStart_ = 0;  // performance counter at the start of the last frame
};

bool Runner::OpenWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(
            "cannot open a window ({}); is there a display? Run with --headless to play without "
            "one",
            SDL_GetError());
        return false;
    }
    // SDL falls back to drivers that show nothing (offscreen, dummy) when there is no display.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        Log::Error(
            "there is no display to open a window on (video driver '{}'); run with --headless to "
            "play without one",
            driver);
        return false;
    }
    Log::Info("video driver '{}'", driver);
    const bool fullscreen = options_.Fullscreen || options_.Kiosk;
    // A fullscreen window is made at the screen's size from the start: without a window manager
    // a window grown later keeps taking pointer events only where it first was.
    glm::ivec2 size(options_.Width, options_.Height);
    if (SDL_DisplayMode desktop; fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        size = {desktop.w, desktop.h};
    window_ =
        SDL_CreateWindow("taletown", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                             (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window_) {
        Log::Error("cannot open a window ({}); run with --headless to play without one",
                   SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 480, 270);
    // On a shared screen the game keeps the keyboard, so a child's key presses reach no other
    // program and close nothing.
    if (options_.Kiosk) SDL_SetWindowKeyboardGrab(window_, SDL_TRUE);
    backend_ = SdlRenderBackend::ForWindow(window_);
    if (!backend_) return false;
    backend_->KeepFrames(!options_.Screenshot.empty() || !options_.Script.empty());
    Log::Info("drawing with SDL's '{}' renderer", backend_->RendererName());
    FollowFrameKeeping();
    const bool touch = SDL_GetNumTouchDevices() > 0;
    world_.Service<Input>().SetTouchSupported(touch);
    Log::Info("playing with {}", touch ? "a touch screen and the mouse" : "the mouse");
    return true;
}

void Runner::PumpEvents() {
    Input& input = world_.Service<Input>();
    const glm::ivec2 size = world_.Service<RenderWorld>().ViewportSize();
    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    auto mouseAt = [&](int x, int y) { return WindowPointToScreen({x, y}, points, size); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // On a shared screen only the grown-ups' corner (or a signal) ends the game.
                if (options_.Kiosk)
                    Log::Info("the window is kept open: the grown-ups' corner closes the game");
                else
                    quit_ = true;
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const glm::vec2 p = WindowPointToScreen({e.tfinger.x, e.tfinger.y}, {1, 1}, size);
                const int id = int(e.tfinger.fingerId & 0x7fffffff);
                if (e.type == SDL_FINGERDOWN)
                    input.FingerDown(id, p);
                else if (e.type == SDL_FINGERMOTION)
                    input.FingerMove(id, p);
                else
                    input.FingerUp(id);
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.MouseMove(mouseAt(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    input.MouseMove(mouseAt(e.button.x, e.button.y));
                    input.MouseButton(e.type == SDL_MOUSEBUTTONDOWN);
                }
                break;
            case SDL_MOUSEWHEEL:
                // As the system reports it: a player's "natural" scrolling stays natural.
                if (e.wheel.which != SDL_TOUCH_MOUSEID)
                    input.MouseWheel({e.wheel.preciseX, e.wheel.preciseY});
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat) input.KeyPressed(SDL_GetKeyName(e.key.keysym.sym));
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.CancelFingers();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) redraw_ = true;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    backend_->CheckFrameKeepingAgain();
                    composer_.Invalidate();
                    redraw_ = true;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                backend_->CheckFrameKeepingAgain();
                composer_.Invalidate();
                redraw_ = true;
                break;
        }
    }
}

void Runner::FollowFrameKeeping() {
    PartialRedraw how = PartialRedraw::Off;
    if (backend_->ClipsExactly())
        how = backend_->KeepsFinishedFrame() ? PartialRedraw::IntoWindow
                                             : PartialRedraw::IntoKeptFrame;
    if (how == composer_.Partial()) return;
    Log::Info("small changes are drawn {}",
              how == PartialRedraw::IntoWindow      ? "straight into the window"
              : how == PartialRedraw::IntoKeptFrame ? "into a kept copy of the frame"
                                                    : "with the whole frame");
    composer_.SetPartialRedraw(how);
    // The window may no longer show the frame drawn last.
    composer_.Invalidate();
}

void Runner::WaitForNextFrame() {
    const double frequency = double(SDL_GetPerformanceFrequency());
    const double sinceStart = double(SDL_GetPerformanceCounter() - frameStart_) / frequency;
    double wait = 1.0 / MaxFrameRate - sinceStart;
    if (atRest_ && !redraw_) {
        const double untilTimed = world_.Sequences().NextTimedWake() - world_.Time().Now;
        const double rest = std::min(RestStepTime, untilTimed) - sinceStart;
        // Input ends the sleep at once: it is handled in the frame that follows.
        if (rest > 0.001) SDL_WaitEventTimeout(nullptr, int(rest * 1000.0));
        return;
    }
    if (ambient_) {
        const double calm = 1.0 / AmbientFrameRate - sinceStart;
        if (calm > 0.001) SDL_WaitEventTimeout(nullptr, int(calm * 1000.0));
        return;
    }
    if (wait > 0.001) SDL_Delay(Uint32(wait * 1000.0));
}

bool Runner::BuildFrame(RenderBackend& backend, bool followView) {
    RenderWorld& render = world_.Service<RenderWorld>();
    render.SetViewportSize(backend.OutputSize());
    Camera* camera = render.MainCamera();
    room_.Clear();
    overlay_.Clear();
    if (camera) {
        // What the view shows is in memory before it is drawn; what is far away is let go.
        if (followView) world_.Service<PictureSprites>().FollowView(*camera, render.ViewportSize());
        render.BuildFrame(*camera, room_);
    }
    if (game_.BuildOverlay) game_.BuildOverlay(world_, backend, overlay_);
    return composer_.Take(camera ? camera->BackgroundColor : glm::vec4(0, 0, 0, 1), room_,
                          overlay_);
}

void Runner::Screenshot(const std::string& path) {
    if (!backend_) return;
    // Headless runs draw only the frames they keep.
    if (!window_) {
        BuildFrame(*backend_, true);
        composer_.Draw(*backend_);
        backend_->EndFrame();
    }
    std::vector<uint8_t> pixels;
    glm::ivec2 size;
    if (!backend_->ReadPixels(pixels, size)) {
        Log::Error("{}: no frame has been drawn to take a screenshot of", path);
        return;
    }
    SavePng(path, pixels, size);
}

void Runner::RoomPicture(const std::string& path) {
    BuildFrame(*backend_, true);
    Camera* camera = world_.Service<RenderWorld>().MainCamera();
    // A window keeps no frames unless asked: this one is kept to be read.
    const bool kept = backend_->KeepsFrames();
    backend_->KeepFrames(true);
    backend_->BeginFrame(camera ? camera->BackgroundColor : glm::vec4(0, 0, 0, 1));
    backend_->Submit(room_);
    backend_->EndFrame();
    backend_->KeepFrames(kept);
    composer_.Invalidate();
    std::vector<uint8_t> pixels;
    glm::ivec2 size;
    if (backend_->ReadPixels(pixels, size) && SavePng(path, pixels, size))
        Log::Info("picture of the room saved: {}", path);
    else
        Log::Error("{}: the picture of the room was not saved", path);
    // The window shows the frame with its UI again at once.
    redraw_ = true;
}

void Runner::WriteState(const std::string& path) {
    if (game_.WriteState) game_.WriteState(world_, path);
}

int Runner::Run() {
    world_.Random().Seed(options_.Seed);
    const glm::ivec2 size(options_.Width, options_.Height);
    world_.Service<RenderWorld>().SetViewportSize(size);
    world_.Service<Input>().SetScreenSize(size);
    world_.Service<Input>().SetDebugKeys(options_.DebugKeys);

    if (!options_.Script.empty()) {
        std::string error;
        auto script = InputScript::Load(options_.Script, error);
        if (!script) {
            Log::Error("{}", error);
            return 2;
        }
        ScriptPlayer::Hooks hooks;
        hooks.WorldToScreen = [this](glm::vec2 p) {
            Camera* camera = world_.Service<RenderWorld>().MainCamera();
            return camera ? glm::vec2(camera->WorldToScreenPoint({p, 0})) : p;
        };
        hooks.Screenshot = [this](const std::string& path) { Screenshot(path); };
        hooks.State = [this](const std::string& path) { WriteState(path); };
        // Headless, the script decides: fingers mean a touch screen, the mouse a desktop.
        if (options_.Headless) world_.Service<Input>().SetTouchSupported(script->UsesFingers());
        script_ = std::make_unique<ScriptPlayer>(std::move(*script), hooks);
    }

    if (options_.Headless) {
        backend_ = SdlRenderBackend::Offscreen(size);
        if (!backend_) return 1;
    } else if (!OpenWindow()) {
        return 1;
    }
    const DataPaths paths = ResolveDataPaths(options_.DataDir);
    world_.Service<PictureSprites>().Install(
        *backend_, paths.ContentDir, paths.UserFile("cache/pictures"),
        PixelsPerUnitForHeight(backend_->OutputSize().y), options_.PictureStreaming);
    if (!game_.Setup(world_, options_, paths)) return 1;
    world_.Service<PictureSprites>().Preload(world_.Service<PictureSprites>().SpritePathsInUse());
    // The window shows once the first room is ready to draw, not as an empty frame.
    if (window_) SDL_ShowWindow(window_);

    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    Input& input = world_.Service<Input>();
    uint64_t last = SDL_GetPerformanceCounter();
    // Headless without a script or a frame count: one frame, enough for a screenshot.
    const long long frames = options_.Frames.value_or(options_.Headless && !script_ ? 1 : -1);
    FrameStats& stats = world_.Service<FrameStats>();
    frameStart_ = SDL_GetPerformanceCounter();
    AppRequests& requests = world_.Service<AppRequests>();
    for (long long frame = 0;
         !quit_ && !stopRequested && !requests.QuitRequested() && frame != frames; ++frame) {
        if (window_) {
            WaitForNextFrame();
            frameStart_ = SDL_GetPerformanceCounter();
            PumpEvents();
        }
        if (script_ && !script_->PrepareFrame(input)) {
            script_.reset();
            if (options_.Headless && !options_.Frames) break;
        }
        if (window_) {
            int w, h;
            SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &w, &h);
            world_.Service<RenderWorld>().SetViewportSize({w, h});
            input.SetScreenSize({w, h});
        }
        input.BeginFrame();
        float dt = HeadlessFrameTime;
        if (window_) {
            const uint64_t now = SDL_GetPerformanceCounter();
            dt = std::clamp(float(double(now - last) / double(SDL_GetPerformanceFrequency())),
                            0.001f, 0.1f);
            last = now;
        }
        world_.Step(dt);
        // A finger or button down keeps every frame drawn, so a drag never waits on the check.
        const bool pressed =
            !input.Touches().empty() || input.MouseButtonHeld() || input.MouseButtonUp();
        const bool changed = BuildFrame(*backend_, window_ != nullptr) || pressed;
        ambient_ = false;
        if (window_ && (changed || redraw_)) {
            composer_.Draw(*backend_);
            backend_->EndFrame();
            FollowFrameKeeping();
            redraw_ = false;
            const glm::ivec2 size = backend_->OutputSize();
            ambient_ = !pressed && composer_.RedrawnPixels() * 2 < (long long)size.x * size.y;
        }
        ++(changed ? stats.Drawn : stats.Skipped);
        if (std::optional<std::string> picture = requests.TakeRoomPicture()) RoomPicture(*picture);
        atRest_ = !changed;
    }

    if (!options_.Screenshot.empty()) Screenshot(options_.Screenshot);
    if (!options_.State.empty()) WriteState(options_.State);
    if (game_.Quit) game_.Quit(world_);
    return 0;
}

}  // namespace

bool SavePng(const std::string& path, const std::vector<uint8_t>& rgba, glm::ivec2 size) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // The surface borrows the pixels without copying them, so rgba must hold size.x * size.y * 4
    // bytes and stay alive until the surface is freed. A row of 1280 pixels takes 5120 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rgba.data()), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("{}: cannot write the screenshot: {}", path, SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

int RunApp(const AppOptions& options, const AppGame& game) {
    // Starts no subsystem yet; OpenWindow adds video and events when a window is wanted.
    if (SDL_Init(0) != 0) {
        Log::Error("cannot start SDL: {}", SDL_GetError());
        return 1;
    }
    int status;
    {
        // The inner scope destroys the runner, and with it the backend and window, before
        // SDL_Quit.
        Runner runner(options, game);
        status = runner.Run();
    }
    SDL_Quit();
    return status;
}

}  // namespace engine
