#pragma once
// Building blocks of the end-to-end scripts and of what they check: world coordinates in a
// script, scrolling a room, finding an object in a state snapshot, reading a screenshot's colour.
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <nlohmann/json.hpp>

namespace e2e {

// Pixels per world unit on the 1280x720 screen the scripts play on (half height 5.4).
inline constexpr double kPixelsPerUnit = 720 / 10.8;

// The character tray's buttons on the 1280x720 screen, tapped: open at the bottom centre, close
// above the open shelf's left end; and the 1.75 s its characters take to walk in or out.
inline const std::string kTapTrayOpen = "down 0 640 43\nframes 2\nup 0\n";
inline const std::string kTapTrayClose = "down 0 47 167\nframes 2\nup 0\n";
inline const std::string kTrayWalk = "frames 130\n";

// A world coordinate as a script writes it: "w:<value>".
std::string W(double world);
// Script steps that drag the room (at screen height 560) until the camera, now at `fromX`, is at
// `cameraX`, in drags of at most 1100 pixels.
std::string ScrollTo(double fromX, double cameraX);

// A short tap of finger 0 at a world point.
std::string TapAt(double x, double y);
// Finger `finger` picks up what is at (fromX, fromY), carries it to (toX, toY) and lets go; the
// room then settles for a second.
std::string DragTo(int finger, double fromX, double fromY, double toX, double toY);
// How many times the snapshot's sounds list effect `effect`.
int TimesPlayed(const nlohmann::json& state, const std::string& effect);

// The snapshot's object of that ObjectID, or null.
const nlohmann::json* FindObject(const nlohmann::json& state, int objectId);
// The snapshot's object of that ObjectID; a test failure, and x and y NaN, when there is none.
nlohmann::json ObjectIn(const nlohmann::json& state, int objectId);
// How many records of character `id` the character track in the data folder `dataDir` holds; -1
// when the track cannot be read.
int TrackRecordsOf(const std::string& dataDir, int32_t id);
// Whether effect `clip` was played up to the snapshot `state`.
bool Heard(const nlohmann::json& state, const std::string& clip);
// A JSON file's contents, or a discarded value when it is missing or damaged.
nlohmann::json ReadJson(const std::string& path);

// A screenshot as RGBA rows, top to bottom; empty (and a test failure) when it cannot be read.
struct Shot {
    int W = 0, H = 0;
    std::vector<Uint8> Rgba;

    explicit Shot(const std::string& png);
    const Uint8* At(int x, int y) const { return &Rgba[(size_t(y) * W + x) * 4]; }
};

// The mean colour of the 5x5 pixels of screenshot `png` around world point (x, y), the camera
// being at `cameraX`; a test failure when the picture cannot be read.
SDL_Color ColourAt(const std::string& png, double cameraX, double x, double y);
// The same around pixel (px, py) of the picture, counted from its top-left.
SDL_Color ColourAtPixel(const std::string& png, int px, int py);

// How many pixels differ between two screenshots of one size; a test failure, and -1, when
// either cannot be read or their sizes differ.
long ChangedPixels(const std::string& pngA, const std::string& pngB);

}  // namespace e2e
