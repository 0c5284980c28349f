// A dwarf's gloves: one glove on a hand is worn on both, a hidden copy holds the other hand and
// is never saved, and taking either off ends both.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "character_room.h"
#include "engine/content/content_library.h"
#include "game/interaction/attachment_check.h"
#include "game/scenes/room_autosave.h"
#include "game/scenes/save_manager.h"

namespace game::testing {
namespace {

// Carries a glove onto a dwarf's hand and off again, and checks hands, sprites, nodes and save
// records. The fixture points the shared content library at a temporary folder holding a glove
// template, and puts the old paths back afterwards. Laying the glove on the left base makes the
// right base hold a second, hidden object, reached through CurrentGlove. One test then takes off
// the original, the other the copy; each time the one taken off remains and its partner is
// destroyed.
const std::filesystem::path Content = std::filesystem::path(TALETOWN_SOURCE_DIR) / "content";

// A content root with the skeletons and one glove template, "Prefabs2/622".
class GloveTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("taletown_gloves_" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(root_ / "Prefabs2");
        // Creating the link throws if it already exists. Tests of one run share the folder name,
        // so TearDown has to remove the folder each time.
        std::filesystem::create_directory_symlink(Content / "characters", root_ / "characters");
        // The unnamed stream closes at the end of this statement, so the whole template is on disk
        // before anything loads it. The file name matches the PrefabID, 622.
        std::ofstream(root_ / "Prefabs2" / "622.json") << R"({
          "name": "glove622", "layer": "Selection", "position": [0, 0, 50],
          "components": [
            {"type": "MavuObject", "fields": {"MavuSave": {"PrefabID": 622}}},
            {"type": "LayerControl"}, {"type": "TouchControl"}, {"type": "SelectionControl"},
            {"type": "MoveControl"}, {"type": "SpriteRenderer"},
            {"type": "BoxCollider2D", "fields": {"Size": [0.4, 0.4]}}],
          "children": [{"name": "Bottom", "position": [0, -0.2],
            "components": [{"type": "FindControl", "fields": {"FindKey": "glove"}},
                           {"type": "BoxCollider2D", "fields": {"Size": [0.4, 0.4], "Offset": [0, 0.2]}}]}]
        })";
        // The library is shared by the whole process, so its paths are kept before they are
        // replaced.
        saved_ = engine::ContentLibrary::Default().Paths();
        engine::ContentLibrary::Default().SetPaths(engine::ResourcePaths(root_));
    }
    void TearDown() override {
        engine::ContentLibrary::Default().SetPaths(saved_);
        // Removes the link to the characters folder but not the folder it points to, since
        // remove_all does not follow symbolic links.
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path root_;
    engine::ResourcePaths saved_;
};

TEST_F(GloveTest, AGloveOnOneHandIsWornOnBothUntilEitherComesOff) {
    EXPECT_EQ(GloveBase::GloveNumber("glove625"), 4);
    // A name that matches no glove still gets a number, 7.
    EXPECT_EQ(GloveBase::GloveNumber("mitten"), 7);

    CharacterRoom room;
    Prop floor = room.Floor(0);
    floor.Base()->SnapWithHuman = true;
    Character dwarf = room.Dwarf({0, 0});
    // A recognisable id: the copy must later name 77 as its parent.
    dwarf.Parts.Object->MavuSave->ObjectID = 77;
    Prop glove = room.Small("glove622", {4, 0});
    glove.Find->FindKey = "glove";
    // This prop is not loaded from the template, so it gets the template's key and number by hand.
    glove.Object->MavuSave->PrefabID = 622;
    // The hand bases ride on the same bones; here only the glove bases take the glove.
    dwarf.LeftHand->GetNode().SetActive(false);
    dwarf.RightHand->GetNode().SetActive(false);
    room.Seconds(0.5f);
    engine::Node* left = dwarf.Parts.Node->Find("LeftGlove");
    engine::Node* right = dwarf.Parts.Node->Find("RightGlove");
    auto* leftGlove = left->GetComponent<GloveBase>();
    auto* rightGlove = right->GetComponent<GloveBase>();

    room.Carry(glove, glm::vec2(left->WorldPosition()));
    ASSERT_EQ(glove.On(), left->GetComponent<BaseControl>());
    EXPECT_TRUE(leftGlove->GloveOn);
    EXPECT_EQ(dwarf.Shows("zuoshoutao1"), "zuoshoutao1");
    EXPECT_EQ(dwarf.Shows("youshoutao1"), "youshoutao1");
    // While worn, the glove is drawn by the skeleton's slots, so its own sprite is off.
    EXPECT_FALSE(glove.Sprite->Enabled());
    ASSERT_TRUE(rightGlove->GloveOn);
    FindControl* copy = rightGlove->CurrentGlove.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->CurrentAttachment.Get(), right->GetComponent<BaseControl>());
    // An ObjectID of 0 means the copy has no identity of its own in the room while it is worn.
    EXPECT_EQ(copy->MavuObject->MavuSave->ObjectID, 0);
    EXPECT_EQ(copy->MavuObject->MavuSave->ParentObjectID, 77);
    EXPECT_FALSE(copy->MavuObject->GetNode().GetComponent<engine::SpriteRenderer>()->Enabled());
    // Taken while the copy exists: the handle turns empty when the node is destroyed, whereas the
    // plain pointer above must not be used after that.
    engine::Handle<engine::Node> copyNode = &copy->MavuObject->GetNode();

    room.Carry(glove, {4, 0});
    EXPECT_FALSE(leftGlove->GloveOn);
    EXPECT_FALSE(rightGlove->GloveOn);
    EXPECT_TRUE(glove.Sprite->Enabled());
    EXPECT_EQ(glove.Node->LocalScale(), glm::vec3(1));
    EXPECT_FALSE(copyNode);
    EXPECT_EQ(dwarf.Shows("zuoshoutao1"), "");
    EXPECT_EQ(dwarf.Shows("youshoutao1"), "");
}

// The parts of an object made at run time, found on its node.
Prop PartsOf(engine::Node& node) {
    // The node must have a MavuObject, which is dereferenced to get the FindControl. That one is
    // asked of the object because the template keeps it on the child "Bottom", not on the node
    // itself.
    Prop p;
    p.Node = &node;
    p.Object = node.GetComponent<MavuObject>();
    p.Layer = node.GetComponent<LayerControl>();
    p.Touch = node.GetComponent<TouchControl>();
    p.Selection = node.GetComponent<SelectionControl>();
    p.Move = node.GetComponent<MoveControl>();
    p.Sprite = node.GetComponent<engine::SpriteRenderer>();
    p.Find = p.Object->GetMavuFunction<FindControl>();
    return p;
}

// Looks for a touch callback owned by this very autosave; callbacks of other owners do not count.
bool WatchedBy(const TouchControl& touch, const RoomAutosave& autosave) {
    for (const auto& entry : touch.DeTouchCallBacks) {
        if (entry.Owner.Get() == &autosave) return true;
    }
    return false;
}

TEST_F(GloveTest, TheCopyTakenOffTheOtherHandKeepsTheGlovesRecordAndIsSaved) {
    CharacterRoom room;
    auto* autosave = room.world.CreateNode("autosave")->AddComponent<RoomAutosave>();
    Prop floor = room.Floor(0);
    floor.Object->MavuSave->ObjectID = 5;
    Character dwarf = room.Dwarf({0, 0});
    dwarf.Parts.Object->MavuSave->ObjectID = 77;
    Prop glove = room.Small("glove622", {4, 0});
    glove.Find->FindKey = "glove";
    glove.Object->MavuSave->PrefabID = 622;
    glove.Object->MavuSave->ObjectID = 640;
    // Sharing ownership keeps the record alive after the original glove is destroyed. The later
    // comparison is of pointers, so an equal but separate record would fail.
    const std::shared_ptr<ObjectSaveData> record = glove.Object->MavuSave;
    dwarf.LeftHand->GetNode().SetActive(false);
    dwarf.RightHand->GetNode().SetActive(false);
    room.Seconds(0.5f);
    engine::Node* left = dwarf.Parts.Node->Find("LeftGlove");
    auto* rightGlove = dwarf.Parts.Node->Find("RightGlove")->GetComponent<GloveBase>();
    room.Carry(glove, glm::vec2(left->WorldPosition()));
    ASSERT_TRUE(rightGlove->CurrentGlove);
    // The copy's parts are collected while it is still worn, so that it can be carried like any
    // other prop.
    Prop copy = PartsOf(rightGlove->CurrentGlove->MavuObject->GetNode());
    EXPECT_TRUE(WatchedBy(*copy.Touch, *autosave));
    engine::Handle<engine::Node> original = glove.Node;

    room.Carry(copy, {-4, 0});
    EXPECT_FALSE(original) << "the glove left on the first hand goes";
    EXPECT_EQ(copy.Object->MavuSave, record) << "the copy holds the room's record of the glove";
    EXPECT_EQ(copy.On(), floor.Base());
    EXPECT_TRUE(copy.Sprite->Enabled());
    EXPECT_TRUE(SaveManager::IsSavedObject(*copy.Object));
    EXPECT_TRUE(ValidateAttachments(room.world).empty());
}

}  // namespace
}  // namespace game::testing
