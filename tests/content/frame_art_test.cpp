// Checks the frame's skeletons as shipped: the title picture and the navigation bar's opening
// load, carry the animations the frame plays by name, and hang pictures that exist at the size of
// their rectangles (so nothing is drawn stretched).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_json.h"

namespace engine {
namespace {

const std::filesystem::path kContent = std::filesystem::path(TALETOWN_SOURCE_DIR) / "content";

struct ExpectedAnimation {
    const char* Name;
    float Duration;  // seconds; 0 when any length will do
};

struct SkeletonCase {
    const char* File;
    std::vector<ExpectedAnimation> Animations;
};

// The title plays its opening until the idle loops take over at 1.667 s; the bar opens (and,
// played backwards, closes) in 0.667 s.
const std::vector<SkeletonCase> kCases = {
    {"title/title.json", {{"Open", 1.667f}, {"111", 0}, {"Loop", 0}, {"A222", 0}, {"Feiji1", 0}}},
    {"title/navi.json", {{"NaviOpen", 0.667f}}},
};

class FrameSkeletonTest : public ::testing::TestWithParam<SkeletonCase> {};

TEST_P(FrameSkeletonTest, LoadsWithTheAnimationsTheFramePlays) {
    const SkeletonCase& c = GetParam();
    const SkeletonLoadResult loaded = LoadSkeletonFile(kContent / c.File);
    ASSERT_NE(loaded.Data, nullptr) << loaded.Error;
    for (const ExpectedAnimation& expected : c.Animations) {
        const Animation* animation = loaded.Data->FindAnimation(expected.Name);
        ASSERT_NE(animation, nullptr) << c.File << " has no animation \"" << expected.Name << "\"";
        if (expected.Duration > 0) {
            EXPECT_NEAR(animation->Duration, expected.Duration, 1e-3f) << expected.Name;
        } else {
            EXPECT_GT(animation->Duration, 0.0f) << expected.Name;
        }
    }
}

// The width and height (px) on an SVG's root element, or false when the file has none.
bool SvgSize(const std::filesystem::path& file, float& width, float& height) {
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const std::regex root(R"re(<svg[^>]*\swidth="([0-9.]+)"\s+height="([0-9.]+)")re");
    std::smatch match;
    if (!std::regex_search(text, match, root)) return false;
    width = std::stof(match[1].str());
    height = std::stof(match[2].str());
    return true;
}

TEST_P(FrameSkeletonTest, PicturesExistAtTheSizeOfTheirRectangles) {
    const SkeletonCase& c = GetParam();
    const SkeletonLoadResult loaded = LoadSkeletonFile(kContent / c.File);
    ASSERT_NE(loaded.Data, nullptr) << loaded.Error;
    ASSERT_FALSE(loaded.Data->Attachments.empty());
    constexpr float kPixelsPerUnit = 100;
    for (const auto& region : loaded.Data->Attachments) {
        const std::filesystem::path picture = kContent / region->Picture;
        float width = 0, height = 0;
        ASSERT_TRUE(SvgSize(picture, width, height)) << picture << " is missing or has no size";
        EXPECT_NEAR(width / kPixelsPerUnit, region->Width, 0.02f) << picture;
        EXPECT_NEAR(height / kPixelsPerUnit, region->Height, 0.02f) << picture;
    }
}

INSTANTIATE_TEST_SUITE_P(Frame, FrameSkeletonTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SkeletonCase>& info) {
                             return std::filesystem::path(info.param.File).stem().string();
                         });

}  // namespace
}  // namespace engine
