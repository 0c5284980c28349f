/*
 * Checks the table that ties layer names to indices 0 to 31 and to bits in a 32-bit mask. A
 * layer's index comes from its place in the constructor's list or from Define, and its mask is 1
 * shifted left by that index. Looking up an unknown name logs a warning and finds nothing, which
 * is -1 for an index and no bits for a mask. The tests with bad input create a LogCapture before
 * the calls, so that the messages can be looked up afterwards.
 */
#include "engine/physics/physics_layers.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(PhysicsLayers, NamesMapToIndicesAndMasks) {
    PhysicsLayers layers{"Default", "Selection", "Base", "OnlyOne"};
    struct Case {
        const char* Name;
        int Index;
    } cases[] = {{"Default", 0}, {"Selection", 1}, {"Base", 2}, {"OnlyOne", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(layers.NameToLayer(c.Name), c.Index);
        EXPECT_EQ(layers.LayerToName(c.Index), c.Name);
        EXPECT_EQ(layers.GetMask({c.Name}), 1u << c.Index);
    }
    // Layers 1 and 2 give bits 1 and 2: 2 | 4 = 6.
    EXPECT_EQ(layers.GetMask({"Selection", "Base"}), 0b110u);
    EXPECT_EQ(layers.GetMask({}), 0u);
    // Index 31 is valid but has no name here, while 32 is out of range. Both give an empty name.
    EXPECT_EQ(layers.LayerToName(31), "");
    EXPECT_EQ(layers.LayerToName(32), "");
    // A table built without names still has "Default" as layer 0.
    EXPECT_EQ(PhysicsLayers().NameToLayer("Default"), 0);
}

TEST(PhysicsLayers, UnknownNamesAreLoggedAndFindNothing) {
    PhysicsLayers layers{"Default", "Base"};
    LogCapture log;
    EXPECT_EQ(layers.NameToLayer("Selecton"), -1);
    EXPECT_TRUE(log.Contains("physics layer \"Selecton\" is not defined", LogLevel::Warning));
    EXPECT_EQ(layers.GetMask({"Selecton"}), 0u);
    // An unknown name adds no bit and does not spoil the others: Base is layer 1, so the mask is
    // 2.
    EXPECT_EQ(layers.GetMask({"Base", "Nowhere"}), 0b10u);
    EXPECT_TRUE(log.Contains("\"Nowhere\""));
    EXPECT_EQ(layers.NameToLayer(""), -1);
    // Indices outside 0 to 31 give an empty mask; shifting a 32-bit value by them would be
    // undefined. Index 31 is the top bit.
    EXPECT_EQ(PhysicsLayers::MaskOf(-1), 0u);
    EXPECT_EQ(PhysicsLayers::MaskOf(32), 0u);
    EXPECT_EQ(PhysicsLayers::MaskOf(31), 0x80000000u);
}

TEST(PhysicsLayers, DefiningRefusesBadIndicesEmptyAndRepeatedNames) {
    PhysicsLayers layers;
    LogCapture log;
    EXPECT_TRUE(layers.Define(9, "Water"));
    EXPECT_EQ(layers.NameToLayer("Water"), 9);
    EXPECT_TRUE(layers.Define(9, "Pond")) << "a layer can be renamed";
    EXPECT_EQ(layers.LayerToName(9), "Pond");
    EXPECT_FALSE(layers.Define(32, "Sky"));
    EXPECT_FALSE(layers.Define(-1, "Sky"));
    EXPECT_TRUE(log.Contains("index 32 is outside 0..31"));
    EXPECT_FALSE(layers.Define(4, ""));
    // The name belongs to layer 9, so it cannot also name layer 4, which stays unnamed as checked
    // below.
    EXPECT_FALSE(layers.Define(4, "Pond"));
    EXPECT_TRUE(log.Contains("\"Pond\" is already layer 9"));
    EXPECT_EQ(layers.LayerToName(4), "");

    // A repeated name in the list is left out and the names after it close up.
    PhysicsLayers listed{"Default", "Base", "Base", "OnlyOne"};
    // The second "Base" takes no index: Default is 0, Base 1 and OnlyOne 2 instead of 3.
    EXPECT_EQ(listed.NameToLayer("OnlyOne"), 2);
}

}  // namespace
}  // namespace engine
