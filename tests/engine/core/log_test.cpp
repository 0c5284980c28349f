/*
 * Checks that an inner capture misses lines logged before it began, that the outer one also
 * records lines logged during the inner, and that Contains can filter by level.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Log, CapturesSeeEveryLevelAndNest) {
    LogCapture outer;
    Log::Debug("quiet {}", 1);
    {
        LogCapture inner;
        Log::Error("broken {}", "file.json");
        EXPECT_TRUE(inner.Contains("broken file.json", LogLevel::Error));
        EXPECT_FALSE(inner.Contains("quiet"));
    }
    EXPECT_TRUE(outer.Contains("quiet 1"));
    EXPECT_FALSE(outer.Contains("quiet 1", LogLevel::Info));
    EXPECT_EQ(outer.Entries().size(), 2u);
}

}  // namespace engine
