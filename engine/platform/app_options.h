#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    bool Headless = false;
    std::optional<long long> Frames;  // stop after this many frames
    uint64_t Seed = 0x5EED;
    std::string DataDir;       // empty: the per-user data directory
    std::optional<int> Scene;  // enter this room at once
    std::string Script;        // input script file
    std::string Screenshot;    // PNG written after the last frame
    std::string State;         // state snapshot written when the run ends
    int Width = 1280;
    int Height = 720;
    bool Help = false;
    bool PictureStreaming = true;  // only pictures near the view in memory
    bool SoundTest = false;        // show the sound test panel
    bool TestTransition = false;   // the bare long-scene starter instead of the title
    bool DebugKeys = false;        // the developers' keys work (L, P)
};

// The usage text of `program`.
std::string AppUsage(const std::string& program);

// Parses argv; on a bad flag returns nothing and sets `error` to a one-line reason.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace engine
