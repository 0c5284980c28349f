#pragma once
// How far the garden's growing things have got, kept in the "GardenBeds" file beside the room
// files: per seed spot or potted plant (by its ObjectID) whether it is covered, the growth
// stage it shows and the grown plant standing in it. The seeds and plants themselves are saved
// with the room; this file tells them where they were when the game was closed.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace game {

struct GrowthState {
    bool Covered = false;
    int Stage = -1;             // the growth picture shown; -1 none
    int32_t PlantObjectID = 0;  // the grown plant standing in the spot; 0 none

    bool operator==(const GrowthState&) const = default;
};

class GardenBeds {
public:
    static constexpr std::string_view FileName = "/GardenBeds";

    // Every state in the user's file; empty when there is none. A damaged file is kept aside as
    // "<file>.damaged" with a warning, and everything starts from nothing grown.
    static std::map<int32_t, GrowthState> Load();
    // One object's state; one back to empty and uncovered is dropped from the file. False, with
    // an error logged, when the file cannot be written; false too without a data folder.
    static bool Store(int32_t object, const GrowthState& state);
    // Forgets everything (the rooms are reset).
    static void Forget();

    // The file's text for these states, and the states read from a text (false when damaged).
    static std::string Write(const std::map<int32_t, GrowthState>& spots);
    static bool Read(std::string_view text, std::map<int32_t, GrowthState>& spots);
};

}  // namespace game
