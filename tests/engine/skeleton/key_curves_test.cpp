/*
 * Checks how progress between two keys is eased and how the key for a given time is found. Curves
 * are added in key order, so the first one added belongs to key 0, and Ease takes that index with
 * a progress from 0 to 1.
 */
#include "engine/skeleton/key_curves.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(KeyCurves, EaseFollowsEachKeysCurve) {
    KeyCurves curves;
    curves.AddLinear();
    curves.AddStepped();
    curves.AddBezier(0.25f, 0, 0.75f, 1);  // symmetric ease in and out
    curves.AddBezier(0.5f, 0, 1, 1);       // ease in: slow start
    struct Case {
        size_t Key;
        float T, Ease;
    };
    // The stepped key gives 0 even at progress 1: its value holds until the next key takes over.
    for (Case c : {Case{0, 0.3f, 0.3f}, Case{1, 0.99f, 0}, Case{1, 1, 0}, Case{2, 0, 0},
                   Case{2, 0.5f, 0.5f}, Case{2, 1, 1}, Case{3, 0, 0}, Case{3, 1, 1}}) {
        EXPECT_NEAR(curves.Ease(c.Key, c.T), c.Ease, 1e-4f) << "key " << c.Key << " at " << c.T;
    }
    EXPECT_LT(curves.Ease(2, 0.2f), 0.2f);
    EXPECT_GT(curves.Ease(2, 0.8f), 0.8f);
    EXPECT_LT(curves.Ease(3, 0.5f), 0.3f);
    float previous = 0;
    for (int i = 1; i <= 100; ++i) {
        const float ease = curves.Ease(3, i / 100.0f);
        EXPECT_GE(ease, previous) << "a bezier with forward x never goes back";
        previous = ease;
    }
}

TEST(KeyCurves, FindKeyGivesTheLastKeyAtOrBefore) {
    const std::vector<float> times = {0.5f, 1, 1, 2};
    // Before the first key there is no key to hold, which -1 reports.
    EXPECT_EQ(FindKey(times, 0.25f), -1);
    EXPECT_EQ(FindKey(times, 0.5f), 0);
    EXPECT_EQ(FindKey(times, 1), 2) << "of two keys at one time, the later";
    EXPECT_EQ(FindKey(times, 5), 3);
}

}  // namespace
}  // namespace engine
