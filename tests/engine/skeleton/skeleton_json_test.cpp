/*
 * Reads skeletons from a fixture file and from inline text and checks both outcomes of a load. A
 * good document gives data whose names have been resolved to indices and whose left-out fields
 * have been filled in. A bad one gives no data but an error that starts with the file name, goes
 * on with the path to the faulty value where the JSON could be parsed, and is also logged. The
 * error table pins the exact wording, so a changed message in the reader has to be changed here as
 * well.
 */
#include "engine/skeleton/skeleton_json.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// The slash at the end lets a test append a bare file name.
const std::string Fixtures = std::string(TALETOWN_SOURCE_DIR) + "/tests/engine/skeleton/fixtures/";

TEST(SkeletonJson, ReadsEverySection) {
    const SkeletonLoadResult result = LoadSkeletonFile(Fixtures + "waving_arm.json");
    // A failed load leaves Data null, so the test has to stop here before the pointer is
    // dereferenced. The reader's own error is printed to show why.
    ASSERT_NE(result.Data, nullptr) << result.Error;
    const SkeletonData& data = *result.Data;
    EXPECT_EQ(data.Name, Fixtures + "waving_arm.json");

    ASSERT_EQ(data.Bones.size(), 5u);
    // Bones refer to each other by index into this list, not by name. The shoulder's parent 0 is
    // the first bone, and because parents come before their children, one pass from front to back
    // meets each parent first.
    const BoneData& shoulder = data.Bones[size_t(data.FindBone("shoulder"))];
    EXPECT_EQ(shoulder.Parent, 0);
    EXPECT_FLOAT_EQ(shoulder.Y, 1.5f);
    EXPECT_FLOAT_EQ(shoulder.Rotation, -90);
    EXPECT_FLOAT_EQ(shoulder.ScaleX, 1);
    EXPECT_FLOAT_EQ(data.Bones[size_t(data.FindBone("lower"))].Length, 0.5f);

    ASSERT_EQ(data.Slots.size(), 2u);
    const SlotData& sleeve = data.Slots[0];
    EXPECT_EQ(sleeve.Bone, data.FindBone("upper"));
    EXPECT_EQ(sleeve.Attachment, "sleeve");
    // Each pair of hex digits becomes a float from 0 to 1 by division by 255, so 0xdd, or 221,
    // gives about 0.867. Blue lands in z and alpha in w.
    EXPECT_FLOAT_EQ(sleeve.Color.z, 0xdd / 255.0f);
    EXPECT_FLOAT_EQ(sleeve.Color.w, 0xcc / 255.0f);

    ASSERT_EQ(data.Skins.size(), 2u);
    // The 1 is the slot's index. An attachment is looked up by slot and name together, so one name
    // can stand for different attachments in different slots.
    const RegionAttachment* hand = data.DefaultSkin()->GetAttachment(1, "hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->Picture, "characters/hand.svg");
    EXPECT_FLOAT_EQ(hand->Rotation, 90);
    EXPECT_FLOAT_EQ(hand->Color.y, 0xd0 / 255.0f);
    // Corner 0 starts at the bottom left of the picture. A quarter turn takes an offset (-w/2,
    // -h/2) to (h/2, -w/2), so the corner ends up half a height to the right of the centre.
    EXPECT_NEAR(hand->Corners[0].x, 0.65f, 1e-6f) << "turned a quarter: bottom-left moves right";
    // The gloves skin uses the same slot and the same attachment name for another picture. Sharing
    // the name is what lets a change of skin replace the bare hand.
    EXPECT_EQ(data.FindSkin("gloves")->GetAttachment(1, "hand")->Picture, "characters/glove.svg");

    ASSERT_EQ(data.IkConstraints.size(), 1u);
    const IkConstraintData& reach = data.IkConstraints[0];
    // The chain is stored from parent to child, the order in which the constraint expects its one
    // or two bones.
    EXPECT_EQ(reach.Bones, (std::vector<int>{2, 3}));
    EXPECT_EQ(reach.Target, 4);
    // A mix of 0 and a negative bend differ from the defaults of 1 and true, so these checks fail
    // if the reader skips the fields.
    EXPECT_FLOAT_EQ(reach.Mix, 0);
    EXPECT_FALSE(reach.BendPositive);

    const Animation* wave = data.FindAnimation("wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(wave->Duration, 1.5f);
    ASSERT_EQ(wave->BoneTimelines.size(), 3u);
    const BoneTimeline& rotate = wave->BoneTimelines[0];
    EXPECT_EQ(rotate.Property, BoneProperty::Rotate);
    // Evaluate returns a vector for each bone property, and a rotation uses only its x. At 0.4 s
    // the stepped key still holds its own 10 degrees instead of moving towards the next key.
    EXPECT_FLOAT_EQ(rotate.Evaluate(0.4f).x, 10) << "stepped";
    const BoneTimeline& translate = wave->BoneTimelines[1];
    EXPECT_EQ(translate.Property, BoneProperty::Translate);
    // Translation keys hold whole local positions, not offsets from the setup pose. If a missing x
    // were read as 0, the bone would jump to its parent's origin along that axis.
    EXPECT_FLOAT_EQ(translate.Values[0].x, 0.5f) << "a left-out x is the setup x";
    EXPECT_FLOAT_EQ(translate.Values[1].y, 1.5f);
    EXPECT_NEAR(translate.Evaluate(0.5f).y, 1.55f, 1e-4f) << "a symmetric bezier halves";
    EXPECT_FLOAT_EQ(wave->BoneTimelines[2].Values[0].y, 1);
    ASSERT_EQ(wave->AttachmentTimelines.size(), 1u);
    // Names has one entry per key, in time order. The ASSERT on the timeline count above has to
    // come first, because indexing an empty vector is undefined.
    EXPECT_EQ(wave->AttachmentTimelines[0].Names, (std::vector<std::string>{"hand", ""}));
    ASSERT_EQ(wave->ColorTimelines.size(), 1u);
    EXPECT_FLOAT_EQ(wave->ColorTimelines[0].Colors[1].w, 128 / 255.0f);
}

TEST(SkeletonJson, DurationDefaultsToTheLastKey) {
    // The keys lie at 0.25 and 0.75, so a duration of 0.75 shows that time is counted from 0 and
    // not from the first key, which would give 0.5. The keys carry no x or y, which is allowed
    // because the setup values stand in. An animation without timelines is valid as well and lasts
    // 0 s.
    const auto result = ReadSkeletonJson(R"({"bones": [{"name": "root"}],
        "animations": {"bob": {"bones": {"root": {"translate": [{"time": 0.25}, {"time": 0.75}]}}},
                       "still": {}}})",
                                         "bob.json");
    ASSERT_NE(result.Data, nullptr) << result.Error;
    EXPECT_FLOAT_EQ(result.Data->FindAnimation("bob")->Duration, 0.75f);
    EXPECT_FLOAT_EQ(result.Data->FindAnimation("still")->Duration, 0);
}

struct ErrorCase {
    const char* Name;
    const char* Json;
    // Paths start with $ for the whole document, then use .field for a member and [0] for an array
    // entry. A name that holds a space is written in brackets and quotes, as in $.skins["red
    // one"].
    const char* Error;  // the whole message after "bad.json: "
};

class SkeletonJsonErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(SkeletonJsonErrors, NameTheFileAndThePath) {
    const ErrorCase& c = GetParam();
    // The capture has to exist before the read, because the message is logged while the reader
    // runs.
    LogCapture log;
    const SkeletonLoadResult result = ReadSkeletonJson(c.Json, "bad.json");
    EXPECT_EQ(result.Data, nullptr);
    // The whole text is compared, not just a part, so the test notices a wrong path or a second
    // message added to the first.
    EXPECT_EQ(result.Error, std::string("bad.json: ") + c.Error);
    EXPECT_TRUE(log.Contains(result.Error, LogLevel::Error));
}

// Each macro is one member of the top-level object, without the outer braces or a comma, so the
// cases add those themselves. Neighbouring string literals are joined when the code is compiled.
// Keep the space before a macro name that follows a literal: written together, the name would be
// taken for a literal suffix and would not be expanded.
#define ROOT R"("bones": [{"name": "root"}, {"name": "arm", "parent": "root"}])"
#define FACE R"("slots": [{"name": "face", "bone": "root"}])"
// Useful only beside a "face" slot, because a skin that names an unknown slot is an error of its
// own and would hide the one a case is after.
#define SKIN R"("skins": {"default": {"face": {"smile": {"width": 1, "height": 1}}}})"

// The reader reports one fault per document, so where a case holds two, the expected text also
// fixes which check runs first. The mesh attachment has no width either, but its type is judged
// before that. The IK list with "arm" twice is refused for its count before the parent and child
// rule is applied. The first case quotes nlohmann's own parser message, so an update of the
// library can change it. The number 1e300 fits a double but not a float, whose limit is about
// 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonJsonErrors,
    testing::Values(
        ErrorCase{"not_json", R"({"bones": [})",
                  "invalid JSON: parse error at line 1, column 12: syntax error while parsing "
                  "value - unexpected '}'; expected '[', '{', or a literal"},
        ErrorCase{"root_not_object", "[]", "$: expected an object, found an array"},
        ErrorCase{"missing_bones", "{}", "$: missing field \"bones\""},
        ErrorCase{"no_bones", R"({"bones": []})", "$.bones: a skeleton needs at least one bone"},
        ErrorCase{"unknown_top_field", R"({"bones": [{"name": "root"}], "bone": []})",
                  "$.bone: unknown field"},
        ErrorCase{"misspelt_bone_field", R"({"bones": [{"name": "root", "rotaton": 3}]})",
                  "$.bones[0].rotaton: unknown field"},
        ErrorCase{"number_as_text", R"({"bones": [{"name": "root", "x": "3"}]})",
                  "$.bones[0].x: expected a number, found a string"},
        ErrorCase{"huge_number", R"({"bones": [{"name": "root", "y": 1e300}]})",
                  "$.bones[0].y: the number is too large"},
        ErrorCase{"nameless_bone", R"({"bones": [{"x": 1}]})",
                  "$.bones[0]: missing field \"name\""},
        ErrorCase{"empty_name", R"({"bones": [{"name": ""}]})",
                  "$.bones[0].name: a name may not be empty"},
        ErrorCase{"unknown_parent",
                  R"({"bones": [{"name": "root"}, {"name": "a", "parent": "b"}]})",
                  "$.bones[1].parent: unknown bone \"b\""},
        ErrorCase{"parent_after_child",
                  R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
                  "$.bones[0].parent: parent \"b\" must come before its child"},
        ErrorCase{"second_bone_of_a_name", R"({"bones": [{"name": "root"}, {"name": "root"}]})",
                  "$.bones[1].name: a second bone named \"root\""},
        ErrorCase{"negative_length", R"({"bones": [{"name": "root", "length": -1}]})",
                  "$.bones[0].length: a length may not be negative"},
        ErrorCase{"slot_on_unknown_bone",
                  R"({)" ROOT R"(, "slots": [{"name": "s", "bone": "leg"}]})",
                  "$.slots[0].bone: unknown bone \"leg\""},
        ErrorCase{"bad_colour",
                  R"({)" ROOT R"(, "slots": [{"name": "s", "bone": "arm", "color": "#ff00"}]})",
                  "$.slots[0].color: \"#ff00\" is not a colour \"#rrggbb\" or \"#rrggbbaa\""},
        ErrorCase{"other_blend",
                  R"({)" ROOT R"(, "slots": [{"name": "s", "bone": "arm", "blend": "add"}]})",
                  "$.slots[0].blend: the only blend mode is \"normal\""},
        ErrorCase{"setup_attachment_in_no_skin",
                  R"({)" ROOT
                  R"(, "slots": [{"name": "face", "bone": "root", "attachment": "grin"}], )" SKIN
                  "}",
                  "$.slots[0].attachment: no skin has an attachment \"grin\" for slot \"face\""},
        ErrorCase{"skin_for_unknown_slot", R"({)" ROOT R"(, "skins": {"default": {"nose": {}}}})",
                  "$.skins.default.nose: unknown slot \"nose\""},
        ErrorCase{"attachment_without_width",
                  R"({)" ROOT "," FACE
                  R"(, "skins": {"red one": {"face": {"smile": {"height": 1}}}}})",
                  "$.skins[\"red one\"].face.smile: missing field \"width\""},
        ErrorCase{
            "attachment_of_other_type",
            R"({)" ROOT "," FACE R"(, "skins": {"default": {"face": {"m": {"type": "mesh"}}}}})",
            "$.skins.default.face.m.type: unknown attachment type \"mesh\" (only \"region\")"},
        ErrorCase{"zero_height",
                  R"({)" ROOT "," FACE
                  R"(, "skins": {"default": {"face": {"m": {"width": 1, "height": 0}}}}})",
                  "$.skins.default.face.m.height: the height must be positive"},
        ErrorCase{"ik_of_three_bones",
                  R"({)" ROOT
                  R"(, "ik": [{"name": "k", "bones": ["root", "arm", "arm"], "target": "root"}]})",
                  "$.ik[0].bones: an IK constraint moves 1 or 2 bones"},
        ErrorCase{"ik_bones_not_parent_and_child",
                  R"({)" ROOT
                  R"(, "ik": [{"name": "k", "bones": ["arm", "root"], "target": "root"}]})",
                  "$.ik[0].bones[1]: the second bone must be a child of the first"},
        ErrorCase{"ik_target_below_its_bones",
                  R"({)" ROOT R"(, "ik": [{"name": "k", "bones": ["root"], "target": "arm"}]})",
                  "$.ik[0].target: the target may not hang below the bones it moves"},
        ErrorCase{"ik_mix_above_one",
                  R"({)" ROOT
                  R"(, "ik": [{"name": "k", "bones": ["arm"], "target": "root", "mix": 2}]})",
                  "$.ik[0].mix: the mix must lie in 0..1"},
        ErrorCase{
            "ik_bend_as_number",
            R"({)" ROOT
            R"(, "ik": [{"name": "k", "bones": ["arm"], "target": "root", "bendPositive": 1}]})",
            "$.ik[0].bendPositive: expected true or false, found a number"},
        ErrorCase{"animation_of_unknown_bone",
                  R"({)" ROOT R"(, "animations": {"walk": {"bones": {"leg": {}}}}})",
                  "$.animations.walk.bones.leg: unknown bone \"leg\""},
        ErrorCase{"unknown_timeline",
                  R"({)" ROOT R"(, "animations": {"walk": {"bones": {"arm": {"shear": []}}}}})",
                  "$.animations.walk.bones.arm.shear: unknown field"},
        ErrorCase{"empty_timeline",
                  R"({)" ROOT R"(, "animations": {"walk": {"bones": {"arm": {"rotate": []}}}}})",
                  "$.animations.walk.bones.arm.rotate: a timeline needs at least one key"},
        ErrorCase{"rotate_key_without_angle",
                  R"({)" ROOT
                  R"(, "animations": {"walk": {"bones": {"arm": {"rotate": [{"time": 1}]}}}}})",
                  "$.animations.walk.bones.arm.rotate[0]: missing field \"angle\""},
        ErrorCase{
            "keys_out_of_order",
            R"({)" ROOT R"(, "animations": {"jump up": {"bones": {"arm": {"rotate": [
                      {"time": 1, "angle": 0}, {"time": 0.5, "angle": 0}]}}}}})",
            "$.animations[\"jump up\"].bones.arm.rotate[1].time: keys must come in time order"},
        ErrorCase{"negative_time",
                  R"({)" ROOT
                  R"(, "animations": {"walk": {"bones": {"arm": {"scale": [{"time": -1}]}}}}})",
                  "$.animations.walk.bones.arm.scale[0].time: a time may not be negative"},
        ErrorCase{"unknown_curve",
                  R"({)" ROOT R"(, "animations": {"walk": {"bones": {"arm": {"rotate": [
                      {"angle": 0, "curve": "smooth"}]}}}}})",
                  "$.animations.walk.bones.arm.rotate[0].curve: unknown curve \"smooth\" "
                  "(linear, stepped or [x1, y1, x2, y2])"},
        ErrorCase{"bezier_backwards_in_time",
                  R"({)" ROOT R"(, "animations": {"walk": {"bones": {"arm": {"rotate": [
                      {"angle": 0, "curve": [0.2, 0, 1.5, 1]}]}}}}})",
                  "$.animations.walk.bones.arm.rotate[0].curve[2]: a bezier's x must lie in 0..1"},
        ErrorCase{"bezier_of_three_numbers",
                  R"({)" ROOT R"(, "animations": {"walk": {"bones": {"arm": {"rotate": [
                      {"angle": 0, "curve": [0.2, 0, 1]}]}}}}})",
                  "$.animations.walk.bones.arm.rotate[0].curve: expected \"linear\", \"stepped\" "
                  "or a bezier [x1, y1, x2, y2], found an array"},
        ErrorCase{"attachment_key_of_unknown_attachment",
                  R"({)" ROOT "," FACE "," SKIN R"(, "animations": {"talk": {"slots": {"face": {
                      "attachment": [{"name": "frown"}]}}}}})",
                  "$.animations.talk.slots.face.attachment[0].name: no skin has an attachment "
                  "\"frown\" for slot \"face\""},
        ErrorCase{"colour_key_without_colour",
                  R"({)" ROOT "," FACE R"(, "animations": {"talk": {"slots": {"face": {
                      "color": [{"time": 0}]}}}}})",
                  "$.animations.talk.slots.face.color[0]: missing field \"color\""},
        ErrorCase{"duration_before_last_key",
                  R"({)" ROOT R"(, "animations": {"walk": {"duration": 0.5, "bones": {"arm": {
                      "rotate": [{"time": 1, "angle": 3}]}}}}})",
                  "$.animations.walk.duration: the duration is shorter than the last key (1 s)"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.Name); });

TEST(SkeletonJson, AMissingFileIsAnErrorNotACrash) {
    LogCapture log;
    const SkeletonLoadResult result = LoadSkeletonFile(Fixtures + "no_such_skeleton.json");
    EXPECT_EQ(result.Data, nullptr);
    // There is no document to point into, so the message has the file name but no $ path.
    EXPECT_EQ(result.Error, Fixtures + "no_such_skeleton.json: cannot open the file");
    EXPECT_TRUE(log.Contains("cannot open the file", LogLevel::Error));
}

}  // namespace
}  // namespace engine
