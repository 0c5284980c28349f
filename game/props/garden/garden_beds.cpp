/*
 * Keeps a map from object id to GrowthState in a JSON file in the user's folder. Write and Read
 * convert between map and text without touching the disk; Load and Store wrap them with the file
 * handling. Store loads the whole map, changes one entry and writes everything back, so nothing is
 * cached between calls.
 */
#include "game/props/garden/garden_beds.h"

#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/scenes/save_file_io.h"
#include "game/scenes/save_manager.h"

namespace game {
namespace {

std::string UserPath() {
    return SaveManager::UserFile(GardenBeds::FileName);
}

}  // namespace

std::string GardenBeds::Write(const std::map<int32_t, GrowthState>& spots) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [spot, state] : spots) {
        // JSON object keys are strings, so spot 12 is stored under "12"; Read turns the key back
        // into a number.
        out[std::to_string(spot)] = {{"Covered", state.Covered},
                                     {"Stage", state.Stage},
                                     {"PlantObjectID", state.PlantObjectID}};
    }
    return nlohmann::json{{"spots", out}}.dump(1) + "\n";
}

bool GardenBeds::Read(std::string_view text, std::map<int32_t, GrowthState>& spots) {
    // With exceptions turned off, unparsable text gives a discarded value, which fails the
    // is_object test below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("spots") || !doc["spots"].is_object()) return false;
    // Filled separately and moved out at the end, so a file that fails halfway leaves the caller's
    // map untouched.
    std::map<int32_t, GrowthState> read;
    for (const auto& [key, value] : doc["spots"].items()) {
        char* end = nullptr;
        const long spot = std::strtol(key.c_str(), &end, 10);
        // For "12a" strtol stops at the "a", and the key is refused. An empty key would pass the
        // end test as 0, so it is checked on its own.
        if (key.empty() || *end != '\0' || !value.is_object()) return false;
        const auto covered = value.find("Covered");
        const auto stage = value.find("Stage");
        const auto plant = value.find("PlantObjectID");
        if (covered == value.end() || !covered->is_boolean() || stage == value.end() ||
            !stage->is_number_integer() || plant == value.end() || !plant->is_number_integer())
            return false;
        read[int32_t(spot)] = {covered->get<bool>(), stage->get<int>(), plant->get<int32_t>()};
    }
    spots = std::move(read);
    return true;
}

std::map<int32_t, GrowthState> GardenBeds::Load() {
    std::map<int32_t, GrowthState> spots;
    if (SaveManager::UserDir().empty()) return spots;
    const std::string path = UserPath();
    if (!IsRegularFile(path)) return spots;
    auto bytes = ReadFileBytes(path);
    if (bytes &&
        Read(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), spots))
        return spots;
    // Moving the file aside matters because the next Store writes to the same path. The error_code
    // overload reports a failed rename instead of throwing, and the warning then leaves out the
    // kept copy.
    std::error_code error;
    std::filesystem::rename(path, path + ".damaged", error);
    engine::Log::Warning("{}: not a garden beds file; {}the seed spots start empty", path,
                         error ? "" : "kept it as " + path + ".damaged, ");
    return {};
}

bool GardenBeds::Store(int32_t object, const GrowthState& state) {
    if (SaveManager::UserDir().empty()) return false;  // no data folder: nothing is kept
    std::map<int32_t, GrowthState> spots = Load();
    if (state == GrowthState{})
        spots.erase(object);
    else
        spots[object] = state;
    const std::string text = Write(spots);
    const SaveStatus written = WriteFileAtomically(
        UserPath(), std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    if (!written) engine::Log::Error("{}", written.Err().Message);
    return bool(written);
}

void GardenBeds::Forget() {
    if (SaveManager::UserDir().empty()) return;
    std::error_code error;
    // A missing file is not an error here, and other failures are ignored.
    std::filesystem::remove(UserPath(), error);
}

}  // namespace game
