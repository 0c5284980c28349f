// A room's initial attachments: where each object would go if let go where it stands, and the
// check that puts every object onto its recorded base and names what does not hold.
#include "game/tools/initial_attachments.h"

#include <gtest/gtest.h>

#include "game/interaction/placement_room.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;

// Exercises the two questions asked of a room being authored: which base an object would land on
// from where it stands, and whether the recorded attachments agree with that. The first test moves
// one cup around a table and a shelf and compares the chosen base. The others start from a table
// laid on a floor with a plate on it, whose records hold. One confirms that the check then
// attaches everything in silence, and the last spoils one thing at a time and looks for the exact
// message.
TEST(InitialAttachments, AnObjectStandsOnWhatTakesItAroundItElseBelowElseAbove) {
    PlacementRoom room;
    Prop table = room.Surface("table", {0, 2}, 4);
    Prop shelf = room.Surface("shelf", {12, 8}, 2);
    Prop cup = room.Add({"cup", {0, 2}, {0.6f, 0.8f}});
    room.Frame();
    const struct {
        // The point the cup's foot stands on, not the position of its node.
        glm::vec2 Foot;
        BaseControl* Base;
    } cases[] = {
        {{0, 2}, table.Base()},   // on it
        {{0, 6}, table.Base()},   // high above it
        {{12, 4}, shelf.Base()},  // under the shelf, nothing below
        {{30, 4}, nullptr},       // nothing anywhere
    };
    for (const auto& c : cases) {
        // The node sits half the cup's 0.8 height above its foot, so a foot at y 6 puts the node
        // at 6.4.
        cup.Node->SetWorldPosition({c.Foot.x, c.Foot.y + 0.4f, 50});
        EXPECT_EQ(BaseWhereItStands(*cup.Find), c.Base) << c.Foot.x << ", " << c.Foot.y;
    }
}

// A table on the floor with a plate on it, every record as a room's authoring leaves it.
struct LaidTable {
    PlacementRoom room;
    Prop floor, table, plate;
    LaidTable() {
        floor = room.Floor(1);
        // The first pair is the foot, so the table, 1.5 high and standing at y 1, has its node at
        // 1.75 and its base 0.75 above that, at 2.5. The plate's foot is at 2.5 too, which puts
        // its node at 2.6.
        table = room.Add({"table", {0, 1}, {4, 1.5f}, {{{0, 0.75f}, {4, 0.2f}}}});
        plate = room.Add({"plate", {1, 2.5f}, {1.2f, 0.2f}, {{{0, 0.1f}, {1, 0.1f}}}});
        Record(floor, 1, nullptr, 0);
        floor.Base()->BaseID = 11;
        table.Base()->BaseID = 21;
        plate.Base()->BaseID = 31;
        // Carriers are recorded before what they carry, because Record copies the carrier's
        // ObjectID at the time of the call. The floor must already be 1 here, and the table 2 on
        // the next line.
        Record(table, 2, &floor, 11);
        Record(plate, 3, &table, 21);
        room.Frame();
    }
    // A null carrier clears Attaching and the parent's ObjectID, but the base number is written as
    // given, so callers pass 0 with it.
    static void Record(Prop& p, int32_t id, const Prop* carrier, int32_t base) {
        ObjectSaveData& record = *p.Object->MavuSave;
        record.ObjectID = id;
        record.Attaching = carrier != nullptr;
        record.ParentObjectID = carrier ? carrier->Object->MavuSave->ObjectID : 0;
        record.ParentBaseID = base;
    }
};

TEST(InitialAttachments, ARoomWhoseRecordsHoldIsPutTogetherWithoutAWord) {
    LaidTable s;
    // The check also performs the attachments, which is why On() is read only after it.
    EXPECT_EQ(CheckInitialAttachments(s.room.world), std::vector<std::string>{});
    EXPECT_EQ(s.plate.On(), s.table.Base());
    EXPECT_EQ(s.table.On(), s.floor.Base());
}

TEST(InitialAttachments, EachRecordThatDoesNotHoldIsNamed) {
    const struct {
        const char* What;
        std::function<void(LaidTable&)> Break;
        std::string Problem;
    } cases[] = {
        {"recorded on the floor while on the table",
         [](LaidTable& s) { LaidTable::Record(s.plate, 3, &s.floor, 11); },
         "'plate' (ObjectID 3) stands where it would go onto base 21 of 'table' (ObjectID 2), but "
         "is recorded on base 11 of 'floor' (ObjectID 1)"},
        {"no record of a carrier",
         [](LaidTable& s) { s.plate.Object->MavuSave->Attaching = false; },
         "'plate' (ObjectID 3) stands where it would go onto base 21 of 'table' (ObjectID 2), but "
         "is recorded on no base"},
        {"a carrier not in the room",
         [](LaidTable& s) { s.plate.Object->MavuSave->ParentObjectID = 9; },
         "'plate' (ObjectID 3) is recorded on object 9, which the room does not have"},
        {"a base the carrier does not have",
         [](LaidTable& s) { s.plate.Object->MavuSave->ParentBaseID = 99; },
         "'plate' (ObjectID 3) is recorded on base 99 of 'table' (ObjectID 2), which has no such "
         "base"},
        {"two objects with one ObjectID",
         [](LaidTable& s) { s.plate.Object->MavuSave->ObjectID = 2; },
         "'table' (ObjectID 2) and 'plate' (ObjectID 2) share ObjectID 2"},
        {"an object without an ObjectID",
         [](LaidTable& s) { s.plate.Object->MavuSave->ObjectID = 0; },
         "'plate' (ObjectID 0) has no ObjectID"},
        {"a base too small for it", [](LaidTable& s) { s.table.Base()->MaxObjectWidth = 1; },
         "'plate' (ObjectID 3) is refused by base 21 of 'table' (ObjectID 2)"},
        {"floating above its place",
         [](LaidTable& s) {
             // The plate's place has its node at y 2.6, so 2.9 leaves it 0.300 too high; x stays
             // at 1, so the distance is purely vertical.
             s.plate.Node->SetWorldPosition({1, 2.9f, 50});
         },
         "'plate' (ObjectID 3) stands 0.300 away from its place on base 21 of 'table' "
         "(ObjectID 2), at (1.000, 2.600)"},
    };
    for (const auto& c : cases) {
        // A new room for each case, since both the break and the check change the objects in it.
        LaidTable s;
        c.Break(s);
        const std::vector<std::string> problems = CheckInitialAttachments(s.room.world);
        ASSERT_FALSE(problems.empty()) << c.What;
        // The message may stand anywhere in the list, because one break can upset more than one
        // object; the failure text shows just the first problem.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.Problem), problems.end())
            << c.What << ": " << problems.front();
    }
}

}  // namespace
}  // namespace game
