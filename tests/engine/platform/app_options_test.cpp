/*
 * Checks command-line parsing through ParseAppOptions. A good list comes back as options read
 * through the result; a bad one gives an empty result and leaves its reason in the error string.
 */
#include "engine/platform/app_options.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AppOptions, ParsesEveryFlag) {
    std::string error;
    auto o =
        ParseAppOptions({"--headless", "--frames", "120", "--seed", "7", "--data-dir", "/tmp/d",
                         "--scene", "2", "--script", "s.txt", "--screenshot", "a.png", "--state",
                         "s.json", "--size", "640x360", "--debug-keys", "--no-streaming"},
                        error);
    // Stops the test on failure, because the lines below dereference the result.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->Headless);
    EXPECT_EQ(o->Frames, 120);
    EXPECT_EQ(o->Seed, 7u);
    EXPECT_EQ(o->DataDir, "/tmp/d");
    EXPECT_EQ(o->Scene, 2);
    EXPECT_EQ(o->Script, "s.txt");
    EXPECT_EQ(o->Screenshot, "a.png");
    EXPECT_EQ(o->State, "s.json");
    EXPECT_EQ(o->Width, 640);
    EXPECT_EQ(o->Height, 360);
    EXPECT_TRUE(o->DebugKeys);
    EXPECT_FALSE(ParseAppOptions({}, error)->DebugKeys) << "off unless asked for";
    EXPECT_FALSE(o->PictureStreaming);
    EXPECT_TRUE(ParseAppOptions({}, error)->PictureStreaming) << "pictures stream by default";
}

TEST(AppOptions, BadFlagsGiveOneLineReasons) {
    // A lone --frames has nothing after it to take as its value. 10x10 has the right form but lies
    // below the minimum of 64, so it gets the same message as big.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fly"}, "unknown option '--fly' (see --help)"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames takes a whole number of frames, not 'ten'"},
        {{"--scene", "9"}, "--scene takes a scene index from 0 to 4, not '9'"},
        {{"--size", "big"}, "--size takes WIDTHxHEIGHT in pixels (64 to 16384), not 'big'"},
        {{"--size", "10x10"}, "--size takes WIDTHxHEIGHT in pixels (64 to 16384), not '10x10'"},
    };
    for (const auto& [args, message] : cases) {
        // Fresh for each case, so an earlier message cannot satisfy the comparison.
        std::string error;
        EXPECT_FALSE(ParseAppOptions(args, error));
        EXPECT_EQ(error, message);
    }
}

}  // namespace
}  // namespace engine
