/*
 * Checks settings that start from built-in defaults, take values from JSON files loaded in turn,
 * and are saved back by key. The tests go through real files in the temporary folder and search
 * the log for the reason a file was refused.
 */
#include "engine/platform/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string WriteFile(const std::string& name, const std::string& text) {
    // The same name gives the same path, and opening the stream truncates it, so a later case
    // replaces the text of the one before.
    const auto path = std::filesystem::temp_directory_path() / ("taletown-settings-" + name);
    std::ofstream(path) << text;
    return path.string();
}

TEST(Settings, SafeDefaultsThenShippedThenPlayerFiles) {
    Settings settings;
    EXPECT_EQ(settings.Get("ads_provider"), "none");
    EXPECT_EQ(settings.Get("privacy_url"), "");
    EXPECT_TRUE(settings.LoadFile(WriteFile(
        "shipped.json", R"({"privacy_url": "https://example.org/p", "ad_unit_id": "u1"})")));
    // This file names only ad_unit_id, so u1 becomes u2 while privacy_url keeps the value loaded
    // before.
    EXPECT_TRUE(settings.LoadFile(WriteFile("user.json", R"({"ad_unit_id": "u2"})")));
    EXPECT_EQ(settings.Get("privacy_url"), "https://example.org/p");
    EXPECT_EQ(settings.Get("ad_unit_id"), "u2");
    EXPECT_TRUE(settings.LoadFile("/nonexistent/settings.json"));  // a missing file is fine
}

TEST(Settings, BrokenFilesAndValuesAreReportedAndSkipped) {
    const std::pair<const char*, const char*> cases[] = {
        {"{not json", "not a JSON object of settings"},
        {"[1, 2]", "not a JSON object of settings"},
        {R"({"volume": "11"})", "unknown setting 'volume'"},
        {R"({"ads_provider": 3})", "setting 'ads_provider' must be a string"},
    };
    for (auto [text, message] : cases) {
        Settings settings;
        // Opened per case, so messages about an earlier file cannot match.
        LogCapture log;
        const std::string path = WriteFile("broken.json", text);
        EXPECT_FALSE(settings.LoadFile(path));
        EXPECT_TRUE(log.Contains(path)) << text;
        EXPECT_TRUE(log.Contains(message)) << text;
        EXPECT_EQ(settings.Get("ads_provider"), "none");
    }
}

TEST(Settings, SavedKeysJoinWhatThePlayersFileHoldsAndADamagedFileIsKeptAside) {
    Settings settings;
    settings.Set("music_volume", "0.3");
    settings.Set("effects_volume", "0.7");
    const std::pair<const char*, bool> cases[] = {
        {R"({"ad_unit_id": "mine"})", false}, {"{broken", true}, {nullptr, false}};
    for (const auto& [before, damaged] : cases) {
        const std::string path = WriteFile("saved.json", before ? before : "");
        // A copy left by an earlier case or run would upset the last check.
        std::filesystem::remove(path + ".damaged");
        // WriteFile has just created the file, so the null case deletes it to test a missing one.
        if (!before) std::filesystem::remove(path);
        ASSERT_TRUE(settings.SaveKeys(path, {"music_volume", "effects_volume"}));
        // A second object shows what reached the disk, since settings already holds both volumes
        // in memory.
        Settings read;
        EXPECT_TRUE(read.LoadFile(path)) << before;
        EXPECT_EQ(read.Get("music_volume"), "0.3");
        EXPECT_EQ(read.Get("effects_volume"), "0.7");
        EXPECT_EQ(read.Get("ad_unit_id"), before && !damaged ? "mine" : "");
        EXPECT_EQ(std::filesystem::exists(path + ".damaged"), damaged) << before;
    }
}

}  // namespace
}  // namespace engine
