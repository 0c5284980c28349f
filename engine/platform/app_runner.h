#pragma once
// Runs the game: a window (or nothing, headless), the frame loop, input from SDL or a script,
// drawing, screenshots, and a clean end on close, SIGTERM or SIGINT.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/app_options.h"
#include "engine/platform/data_paths.h"
#include "engine/render/draw_list.h"

namespace engine {

class RenderBackend;

// What the game plugs into the runner.
struct AppGame {
    // Builds the game into the world before the first frame; false stops the run.
    std::function<bool(World&, const AppOptions&, const DataPaths&)> Setup;
    // Writes the JSON snapshot of the game to a file.
    std::function<void(World&, const std::string& path)> WriteState;
    // The run is ending (window closed, signal, last frame): save what must be saved.
    std::function<void(World&)> Quit;
    // Builds what is drawn on top of the room (the UI) into `list`, in window pixels; texts may
    // make their textures through the backend.
    std::function<void(World&, RenderBackend&, DrawList& list)> BuildOverlay;
};

// The fixed frame time of headless runs.
inline constexpr float HeadlessFrameTime = 1.0f / 60.0f;
// A window's frames are paced to this many a second at most, whether or not the display's
// vsync holds the loop back.
inline constexpr double MaxFrameRate = 120.0;
// While only small things move on their own (flames, smoke, a breathing villager: a frame drawn
// again in small parts, with no finger down), frames come at this pace; input still wakes the
// loop at once.
inline constexpr double AmbientFrameRate = 30.0;
// While nothing on screen changes, a window's loop sleeps until input arrives or the next timed
// wait is due, and steps the world at least this often (below the longest frame time it takes),
// so what is checked every frame still sees the time go by.
inline constexpr double RestStepTime = 1.0 / 12.0;

// Runs until the window closes, a signal arrives, --frames are done or (headless) the script
// ends. Returns the process exit status.
int RunApp(const AppOptions& options, const AppGame& game);

// Writes RGBA8 pixels (rows top to bottom) as a PNG; false with a logged reason on failure.
bool SavePng(const std::string& path, const std::vector<uint8_t>& rgba, glm::ivec2 size);

}  // namespace engine
