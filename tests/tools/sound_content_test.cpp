// Checks the shipped sounds against what the game relies on: every effect number and music track
// has a readable file named by its number, in the agreed format, at the agreed level, and loops
// join their end to their start without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>
#include "game/core/sound_tables.h"

namespace game {
namespace {

const std::filesystem::path kSounds =
    std::filesystem::path(TALETOWN_SOURCE_DIR) / "content" / "sounds";

struct Wav {
    int Rate = 0;
    std::vector<int16_t> Samples;
};

// A little-endian number of `bytes` bytes at `at`.
uint32_t Le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | uint8_t(b[at + size_t(i)]);
    return v;
}

// Reads a 16-bit mono PCM WAV; on failure says which file and what is wrong with it.
::testing::AssertionResult ReadWav(const std::filesystem::path& path, Wav& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return ::testing::AssertionFailure() << path << ": missing";
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        return ::testing::AssertionFailure() << path << ": not a RIFF WAVE file";
    }
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id = b.substr(at, 4);
        size_t size = Le(b, at + 4, 4);
        if (at + 8 + size > b.size()) return ::testing::AssertionFailure() << path << ": cut short";
        if (id == "fmt ") {
            if (size < 16 || Le(b, at + 8, 2) != 1 || Le(b, at + 10, 2) != 1 ||
                Le(b, at + 22, 2) != 16) {
                return ::testing::AssertionFailure() << path << ": not 16-bit mono PCM";
            }
            out.Rate = int(Le(b, at + 12, 4));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return ::testing::AssertionFailure() << path << ": data before format";
            out.Samples.resize(size / 2);
            for (size_t i = 0; i < out.Samples.size(); ++i) {
                out.Samples[i] = int16_t(Le(b, at + 8 + 2 * i, 2));
            }
            return ::testing::AssertionSuccess();
        }
        at += 8 + size + (size & 1);
    }
    return ::testing::AssertionFailure() << path << ": no data chunk";
}

// The shipped manifest; a discarded value when it is not valid JSON.
nlohmann::json Manifest() {
    std::ifstream in(kSounds / "sounds.json");
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// A 16-bit sample level in dBFS.
double Db(double sample) {
    return 20.0 * std::log10(std::max(sample, 1.0) / 32768.0);
}

// What each list of the manifest must hold.
struct Group {
    const char* Key;
    const char* Folder;
    int Count;
    int Rate;
    double MinSeconds, MaxOneShotSeconds, MaxLoopSeconds;
};
const Group kGroups[] = {
    {"effects", "sfx", game::SoundEffectCount, 44100, 0.05, 1.25, 6.0},
    {"music", "music", 5, 22050, 30.0, 90.0, 90.0},
};

TEST(SoundContent, ManifestNumbersEveryEffectAndTrackAfterItsFile) {
    nlohmann::json manifest = Manifest();
    ASSERT_FALSE(manifest.is_discarded()) << kSounds / "sounds.json"
                                          << ": not valid JSON";
    for (const Group& g : kGroups) {
        const nlohmann::json& list = manifest[g.Key];
        ASSERT_EQ(list.size(), size_t(g.Count)) << g.Key;
        for (int n = 0; n < g.Count; ++n) {
            const nlohmann::json& e = list[size_t(n)];
            EXPECT_EQ(e.value("number", -1), n) << g.Key;
            EXPECT_EQ(e.value("file", ""),
                      std::string(g.Folder) + "/" + std::to_string(n) + ".wav");
            EXPECT_FALSE(e.value("name", "").empty()) << g.Key << " " << n;
        }
    }
}

TEST(SoundContent, EveryFileHasItsFormatLengthAndLevel) {
    nlohmann::json manifest = Manifest();
    ASSERT_FALSE(manifest.is_discarded());
    for (const Group& g : kGroups) {
        for (const nlohmann::json& e : manifest[g.Key]) {
            std::string file = e.value("file", "");
            SCOPED_TRACE(file);
            Wav wav;
            ASSERT_TRUE(ReadWav(kSounds / file, wav));
            EXPECT_EQ(wav.Rate, g.Rate);
            double seconds = double(wav.Samples.size()) / g.Rate;
            EXPECT_NEAR(seconds, e.value("seconds", 0.0), 0.001);
            EXPECT_GE(seconds, g.MinSeconds);
            EXPECT_LE(seconds, e.value("loop", false) ? g.MaxLoopSeconds : g.MaxOneShotSeconds);
            double peak = 0.0, sum = 0.0;
            for (int16_t v : wav.Samples) {
                peak = std::max(peak, std::abs(double(v)));
                sum += double(v) * v;
            }
            // Peaks sit at about -6 dBFS: never above it, and none so quiet it disappears.
            EXPECT_LE(Db(peak), -5.95);
            EXPECT_GE(Db(peak), -14.0);
            EXPECT_GE(Db(std::sqrt(sum / double(wav.Samples.size()))), -32.0);
        }
    }
}

TEST(SoundContent, LoopsJoinWithoutAClickAndOneShotsStartAndEndInSilence) {
    nlohmann::json manifest = Manifest();
    ASSERT_FALSE(manifest.is_discarded());
    for (const Group& g : kGroups) {
        for (const nlohmann::json& e : manifest[g.Key]) {
            std::string file = e.value("file", "");
            SCOPED_TRACE(file);
            Wav wav;
            ASSERT_TRUE(ReadWav(kSounds / file, wav));
            const std::vector<int16_t>& s = wav.Samples;
            ASSERT_GT(s.size(), 2u);
            if (e.value("loop", false)) {
                // The step from the last sample back to the first is no bigger than all but the
                // rarest steps inside the sound: a loop that ends quiet and starts loud, or jumps
                // in offset, fails this.
                std::vector<int> steps;
                for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
                auto rare = steps.begin() + std::ptrdiff_t(steps.size() * 999 / 1000);
                std::nth_element(steps.begin(), rare, steps.end());
                EXPECT_LE(std::abs(s.front() - s.back()), *rare);
            } else {
                EXPECT_LE(std::abs(int(s.front())), 40);
                EXPECT_LE(std::abs(int(s.back())), 40);
            }
        }
    }
}

TEST(SoundContent, AllSoundsFitTheDownloadBudget) {
    uintmax_t total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSounds)) {
        if (entry.is_regular_file()) total += entry.file_size();
    }
    EXPECT_LT(total, uintmax_t(25'000'000));
}

}  // namespace
}  // namespace game
