/*
 * Turns world coordinates and finger gestures into script text, and reads back the JSON snapshots
 * and PNG screenshots of a run. Each gesture builder lifts the finger it put down and ends its
 * last line, so callers can join the pieces in order. Failures recorded here do not end the test:
 * the caller goes on with an empty, NaN or -1 result.
 */
#include "script_steps.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "game/scenes/save_manager.h"

namespace e2e {

// The stream keeps six significant digits, so 167.595 comes out whole and anything finer is
// rounded.
std::string W(double world) {
    std::ostringstream out;
    out << "w:" << world;
    return out.str();
}

std::string ScrollTo(double fromX, double cameraX) {
    std::string script;
    // Positive when the camera must go left, since the room follows the finger: from 0 to -58.5 is
    // 3900 pixels, dragged as 1100, 1100, 1100 and 600.
    double pixels = (fromX - cameraX) * kPixelsPerUnit;
    while (std::abs(pixels) > 0.5) {
        const double step = std::clamp(pixels, -1100.0, 1100.0);
        // Centring each drag on x 640 keeps the longest, 90 to 1190, on the screen.
        script += "down 0 " + std::to_string(640 - step / 2) + " 560\nmove 0 " +
                  std::to_string(640 + step / 2) + " 560 20\nframes 5\nup 0\nframes 2\n";
        pixels -= step;
    }
    return script;
}

std::string TapAt(double x, double y) {
    return "down 0 " + W(x) + " " + W(y) + "\nframes 2\nup 0\nframes 3\n";
}

std::string DragTo(int finger, double fromX, double fromY, double toX, double toY) {
    const std::string f = std::to_string(finger);
    return "down " + f + " " + W(fromX) + " " + W(fromY) + "\nframes 12\nmove " + f + " " + W(toX) +
           " " + W(toY) + " 20\nframes 10\nup " + f + "\nframes 60\n";
}

int TimesPlayed(const nlohmann::json& state, const std::string& effect) {
    return int(std::count(state["sounds"].begin(), state["sounds"].end(), effect));
}

bool Heard(const nlohmann::json& state, const std::string& clip) {
    const auto& sounds = state["sounds"];
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
}

// The pointer reaches into `state`, so it must not outlive it. A discarded value from ReadJson is
// no object and gives null.
const nlohmann::json* FindObject(const nlohmann::json& state, int objectId) {
    if (!state.is_object() || !state.contains("objects")) return nullptr;
    for (const auto& object : state["objects"]) {
        if (object["ObjectID"] == objectId) return &object;
    }
    return nullptr;
}

nlohmann::json ObjectIn(const nlohmann::json& state, int objectId) {
    if (const nlohmann::json* object = FindObject(state, objectId)) return *object;
    ADD_FAILURE() << "no object " << objectId << " in scene "
                  << (state.is_object() ? state.value("scene", nlohmann::json()) : nullptr);
    // NaN makes any EXPECT_NEAR on the position fail too.
    return nlohmann::json::object({{"x", NAN}, {"y", NAN}});
}

int TrackRecordsOf(const std::string& dataDir, int32_t id) {
    game::SaveManager::SetFolders(dataDir, "");
    auto pages = game::SaveManager::LoadTrackData();
    // The folders are static state, so they are reset before any return.
    game::SaveManager::SetFolders("", "");
    if (!pages || !*pages) return -1;
    int found = 0;
    for (const auto& page : **pages)
        for (const auto& record : page)
            found += record->My_CharacterData && record->My_CharacterData->UNIQUE_ID == id;
    return found;
}

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    // With exceptions off, bad or empty input gives a discarded value instead of throwing.
    return nlohmann::json::parse(in, nullptr, false);
}

Shot::Shot(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) {
        ADD_FAILURE() << png << ": " << IMG_GetError();
        return;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    W = rgba->w, H = rgba->h;
    Rgba.resize(size_t(W) * H * 4);
    for (int y = 0; y < H; ++y) {
        // Rows are copied singly because a surface's pitch may exceed W * 4 bytes.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        std::copy(row, row + W * 4, Rgba.begin() + long(y) * W * 4);
    }
    SDL_FreeSurface(rgba);
}

SDL_Color ColourAt(const std::string& png, double cameraX, double x, double y) {
    // Screen x 640 is the camera's x, and y counts down from world 10.8: with the camera at 24,
    // (21.62, 1.75) is pixel (481, 603).
    return ColourAtPixel(png, int((x - cameraX) * kPixelsPerUnit + 640),
                         int((10.8 - y) * kPixelsPerUnit));
}

SDL_Color ColourAtPixel(const std::string& png, int px, int py) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) {
        ADD_FAILURE() << png << ": " << IMG_GetError();
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int sum[3] = {0, 0, 0}, n = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const int cx = px + dx, cy = py + dy;
            // Pixels off the picture are left out of the mean; at corner (0, 0) nine remain.
            if (cx < 0 || cy < 0 || cx >= rgba->w || cy >= rgba->h) continue;
            const auto* p = static_cast<const Uint8*>(rgba->pixels) + cy * rgba->pitch + cx * 4;
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
            ++n;
        }
    }
    SDL_FreeSurface(rgba);
    if (n == 0) return {};
    return {Uint8(sum[0] / n), Uint8(sum[1] / n), Uint8(sum[2] / n), 255};
}

long ChangedPixels(const std::string& pngA, const std::string& pngB) {
    const Shot a(pngA), b(pngB);
    // Shot has already recorded the failure.
    if (a.Rgba.empty() || b.Rgba.empty()) return -1;
    if (a.W != b.W || a.H != b.H) {
        ADD_FAILURE() << pngA << " and " << pngB << " differ in size";
        return -1;
    }
    long changed = 0;
    // A pixel counts once, however many of its four bytes differ, alpha included.
    for (size_t i = 0; i < a.Rgba.size(); i += 4)
        changed += !std::equal(&a.Rgba[i], &a.Rgba[i] + 4, &b.Rgba[i]);
    return changed;
}

}  // namespace e2e
