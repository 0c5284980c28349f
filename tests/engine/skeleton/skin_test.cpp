/*
 * Dresses one skeleton in different skins and checks which picture each slot ends up showing. Two
 * mechanisms matter here. SetSkin touches the slots that are filled from the old skin, or from the
 * setup when no skin was set, while looking up an attachment by name tries the current skin and
 * then the default one. Returning the slots to the setup pose uses that lookup, so it can fill a
 * slot that a change of skin has left empty.
 */
#include "engine/skeleton/skin.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/skeleton/skeleton.h"
#include "tests/engine/skeleton/skeleton_test_assets.h"

namespace engine {
namespace {

// A body and a hat from the default skin, a red outfit (body and hat), a cap skin (hat only),
// and eyes that no setup shows.
std::shared_ptr<const SkeletonData> Dressable() {
    // The eyes attachments give no picture, so their own names serve as picture names, and the
    // tests compare against "eyesOpen". The eyes colour has no alpha digits, which means fully
    // opaque.
    return test::ReadTestSkeleton(R"({
      "bones": [{"name": "root"}],
      "slots": [
        {"name": "body", "bone": "root", "attachment": "body"},
        {"name": "hat", "bone": "root", "attachment": "hat"},
        {"name": "eyes", "bone": "root", "color": "#ff8000"}
      ],
      "skins": {
        "default": {
          "body": {"body": {"picture": "plain-body", "width": 1, "height": 2}},
          "hat": {"hat": {"picture": "plain-hat", "width": 1, "height": 1}},
          "eyes": {"eyesOpen": {"width": 1, "height": 1}, "eyesShut": {"width": 1, "height": 1}}
        },
        "red": {
          "body": {"body": {"picture": "red-body", "width": 1, "height": 2}},
          "hat": {"hat": {"picture": "red-hat", "width": 1, "height": 1}}
        },
        "cap": {
          "hat": {"hat": {"picture": "cap", "width": 1, "height": 1},
                  "bigCap": {"picture": "big-cap", "width": 2, "height": 1}}
        }
      }
    })");
}

std::string Showing(Skeleton& skeleton, std::string_view slot) {
    // The slot has to exist, because the result of FindSlot is used without a check. A slot
    // without an attachment gives an empty string.
    const RegionAttachment* attachment = skeleton.FindSlot(slot)->Attachment;
    return attachment ? attachment->Picture : "";
}

TEST(Skin, SetupAttachmentsComeFromTheDefaultSkin) {
    Skeleton skeleton(Dressable());
    EXPECT_EQ(skeleton.GetSkin(), nullptr);
    EXPECT_EQ(Showing(skeleton, "body"), "plain-body");
    EXPECT_EQ(Showing(skeleton, "hat"), "plain-hat");
    EXPECT_EQ(Showing(skeleton, "eyes"), "");
}

TEST(Skin, SettingASkinSwapsItsAttachmentsIntoTheSetupSlots) {
    Skeleton skeleton(Dressable());
    ASSERT_TRUE(skeleton.SetAttachment("eyes", "eyesOpen"));

    ASSERT_TRUE(skeleton.SetSkin("red"));
    EXPECT_EQ(skeleton.GetSkin()->Name(), "red");
    EXPECT_EQ(Showing(skeleton, "body"), "red-body");
    EXPECT_EQ(Showing(skeleton, "hat"), "red-hat");
    EXPECT_EQ(Showing(skeleton, "eyes"), "eyesOpen") << "attachments of other skins stay";

    // Leaving "red" empties the slots it filled; "cap" fills only the hat.
    ASSERT_TRUE(skeleton.SetSkin("cap"));
    // The body was showing red's attachment and cap has none of that name, so the slot becomes
    // empty. The default skin is not asked here.
    EXPECT_EQ(Showing(skeleton, "body"), "");
    EXPECT_EQ(Showing(skeleton, "hat"), "cap");

    // The typed empty pointer selects the overload that takes a skin rather than the one that
    // takes a name. With no skin to replace cap, the hat is emptied and does not go back to
    // plain-hat.
    skeleton.SetSkin(std::shared_ptr<const Skin>());
    EXPECT_EQ(Showing(skeleton, "hat"), "");
    EXPECT_EQ(Showing(skeleton, "eyes"), "eyesOpen");
}

TEST(Skin, LookupsSearchTheCurrentSkinThenTheDefaultSkin) {
    Skeleton skeleton(Dressable());
    skeleton.SetSkin("cap");
    EXPECT_EQ(skeleton.GetAttachment("hat", "hat")->Picture, "cap");
    // Cap has nothing for the body, so the search goes on to the default skin.
    EXPECT_EQ(skeleton.GetAttachment("body", "body")->Picture, "plain-body");
    EXPECT_EQ(skeleton.GetAttachment("hat", "bigCap")->Picture, "big-cap");
    EXPECT_EQ(skeleton.GetAttachment("hat", "eyesOpen"), nullptr) << "wrong slot";
    EXPECT_EQ(skeleton.GetAttachment("nose", "hat"), nullptr);

    // Each slot's setup name is looked up again: the hat is found in cap, and the body falls
    // through to the default skin.
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(Showing(skeleton, "body"), "plain-body");
    EXPECT_EQ(Showing(skeleton, "hat"), "cap");
}

TEST(Skin, CombinedSkinsPreferTheSkinAddedLast) {
    const auto data = Dressable();
    auto outfit = std::make_shared<Skin>("outfit");
    outfit->AddSkin(*data->FindSkin("red"));
    outfit->AddSkin(*data->FindSkin("cap"));
    // Red brings a body and a hat. Cap's hat has the same slot and name and replaces red's, while
    // bigCap is a new name, which makes three entries and not four.
    EXPECT_EQ(outfit->Size(), 3u);

    Skeleton skeleton(data);
    // A combined skin is passed as a pointer, since the skeleton data knows nothing of it and
    // could not find it by name.
    skeleton.SetSkin(outfit);
    EXPECT_EQ(Showing(skeleton, "body"), "red-body");
    EXPECT_EQ(Showing(skeleton, "hat"), "cap") << "the cap skin was added after red";
    EXPECT_TRUE(outfit->Holds(data->FindSlot("hat"), skeleton.FindSlot("hat")->Attachment));

    auto reversed = std::make_shared<Skin>("reversed");
    reversed->AddSkin(*data->FindSkin("cap"));
    reversed->AddSkin(*data->FindSkin("red"));
    skeleton.SetSkin(reversed);
    // The hat came from the skin being left, so it is exchanged for the new skin's entry of that
    // name, which is red's because red was added last.
    EXPECT_EQ(Showing(skeleton, "hat"), "red-hat");
}

TEST(Skin, BadNamesAreLoggedAndChangeNothing) {
    Skeleton skeleton(Dressable());
    skeleton.SetSkin("red");
    LogCapture log;

    EXPECT_FALSE(skeleton.SetSkin("purple"));
    EXPECT_TRUE(log.Contains("test.json: no skin \"purple\"", LogLevel::Error));
    // A failed call returns false and leaves the old skin in place, so a caller may ignore the
    // result and still have a complete outfit.
    EXPECT_EQ(skeleton.GetSkin()->Name(), "red");

    EXPECT_FALSE(skeleton.SetAttachment("hat", "crown"));
    EXPECT_TRUE(log.Contains("no attachment \"crown\" for slot \"hat\"", LogLevel::Error));
    EXPECT_EQ(Showing(skeleton, "hat"), "red-hat");

    EXPECT_FALSE(skeleton.SetAttachment("tail", "hat"));
    EXPECT_TRUE(log.Contains("no slot \"tail\"", LogLevel::Error));

    EXPECT_TRUE(skeleton.SetAttachment("hat", ""));
    EXPECT_EQ(Showing(skeleton, "hat"), "");
}

TEST(Skin, SlotSetupRestoresColoursAndDrawOrder) {
    Skeleton skeleton(Dressable());
    // The reference stays usable across the reset below, which writes the setup values into the
    // existing slot.
    Slot& eyes = *skeleton.FindSlot("eyes");
    EXPECT_FLOAT_EQ(eyes.Color.y, 128 / 255.0f);
    eyes.Color = glm::vec4(0.1f);
    // This brings the eyes to the front of the list. The reset has to restore the order as well as
    // the colours, which puts the body first again.
    std::swap(skeleton.DrawOrder().front(), skeleton.DrawOrder().back());
    skeleton.SetToSetupPose();
    EXPECT_FLOAT_EQ(eyes.Color.x, 1);
    EXPECT_FLOAT_EQ(eyes.Color.w, 1);
    EXPECT_EQ(skeleton.DrawOrder().front()->Data().Name, "body");
}

}  // namespace
}  // namespace engine
