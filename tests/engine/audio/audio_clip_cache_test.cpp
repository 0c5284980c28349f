// Clips by path: lengths read from the file, each file read once, bad files reported once and
// played as silence.
#include "engine/audio/audio_clip_cache.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/null_audio_backend.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using testing_audio::TempFolder;

// Runs a table of good and bad files through an AudioClipCache on the null backend. Each row
// writes its file, or leaves it out, in a temporary folder; the one parameterised test then loads
// that file twice and compares the clip and the captured log with the row.
struct ClipCase {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Make;  // writes the file (or not)
    bool Playable;
    float Length;
    const char* Warning;  // what the one warning says, or null for none
};

class ClipLoading : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipLoading, ReadsEachFileOnceAndReportsBadOnesOnce) {
    const ClipCase& c = GetParam();
    TempFolder folder("taletown-clips");
    const auto path = folder.Path() / "sfx" / "16.wav";
    c.Make(path);
    NullAudioBackend backend;
    AudioClipCache cache(backend);
    LogCapture log;

    AudioClipRef first = cache.Load(path);
    // The extra "." spells the same file another way, so matching on the path text alone would
    // make a second clip. For a bad file, this load must also add no second warning.
    AudioClipRef second = cache.Load(folder.Path() / "sfx" / "." / "16.wav");

    // A missing or broken file still gives a clip, named after the file, with Playable false and
    // Length 0.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second) << "the same file is one clip";
    EXPECT_EQ(first->Name, "16");
    EXPECT_EQ(first->Playable, c.Playable);
    EXPECT_NEAR(first->Length, c.Length, 1e-4f);
    if (c.Warning) {
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].Level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains(path.string())) << log.Entries()[0].Text;
        EXPECT_TRUE(log.Contains(c.Warning)) << log.Entries()[0].Text;
    } else {
        EXPECT_TRUE(log.Entries().empty());
    }
}

// CutShort gives its length, 16, because the text holds zero bytes: without it the string would
// end after five characters. The file stops right after the "fmt " tag, with no format or samples
// behind it.
INSTANTIATE_TEST_SUITE_P(
    Files, ClipLoading,
    testing::Values(
        ClipCase{"OneAndAHalfSeconds", [](auto& p) { testing_audio::WriteWav(p, 1.5f, 8000); },
                 true, 1.5f, nullptr},
        ClipCase{"QuarterSecondAt22k", [](auto& p) { testing_audio::WriteWav(p, 0.25f, 22050); },
                 true, 0.25f, nullptr},
        ClipCase{"Missing", [](auto&) {}, false, 0.0f, "is missing"},
        ClipCase{"NotASound", [](auto& p) { testing_audio::WriteText(p, "not a sound"); }, false,
                 0.0f, "cannot be played"},
        ClipCase{
            "CutShort",
            [](auto& p) { testing_audio::WriteText(p, std::string("RIFF\x24\0\0\0WAVEfmt ", 16)); },
            false, 0.0f, "cannot be played"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace engine
