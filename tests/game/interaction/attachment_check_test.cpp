// The check of what every object sits on: a settled room passes, and each broken invariant is
// reported in a line that names the objects involved.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/interaction/attachment_check.h"
#include "placement_room.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;

// A saved table carrying a saved cup, and a saved plate standing free beside it; all settled.
struct SettledRoom {
    PlacementRoom room;
    Prop table, cup, plate;

    // Identities go in before the first frame, then the cup is attached, then time passes. The
    // order of the steps gives a cup that has landed, not one still on its way, which the checks
    // on arrived objects need.
    SettledRoom() {
        table = room.Add({"table", {0, 1}, {4, 1}, {{{0, 0.5f}, {4, 0.2f}}}});
        cup = room.Add({"cup", {6, 1}, {0.6f, 0.8f}});
        plate = room.Add({"plate", {20, 1}, {1, 0.2f}, {{{0, 0.1f}, {1, 0.1f}}}});
        // The table gets 101, the cup 102 and the plate 103. The expected messages below spell
        // these numbers out, so a change to the order of this list breaks them.
        int id = 101;
        for (Prop* p : {&table, &cup, &plate}) {
            // The three props share one PrefabID, and a settled room still passes: sharing it is
            // no problem, unlike sharing an ObjectID.
            p->Object->MavuSave->PrefabID = 7;
            p->Object->MavuSave->ObjectID = id++;
        }
        // Both bases are number 1. A BaseID has to be unique within its carrier, not across the
        // room, which is why the messages name base and carrier together.
        table.Base()->BaseID = 1;
        plate.Base()->BaseID = 1;
        room.Frame();
        cup.Find->BasePreview = table.Base();
        cup.Find->TryAttach();
        room.Seconds(1.5f);
    }
};

TEST(AttachmentCheck, ASettledRoomHasNoProblems) {
    SettledRoom r;
    // Without these two checks an empty result could merely mean that the cup never got onto the
    // table.
    ASSERT_EQ(r.cup.On(), r.table.Base());
    ASSERT_TRUE(r.cup.Find->Arrived);
    EXPECT_TRUE(ValidateAttachments(r.room.world).empty());
    // An object that is never saved (ObjectID 0) needs no identity of its own.
    r.plate.Object->MavuSave->ObjectID = 0;
    EXPECT_TRUE(ValidateAttachments(r.room.world).empty());
}

TEST(AttachmentCheck, EachBrokenInvariantIsNamed) {
    struct Case {
        const char* what;
        // Changes a freshly settled room. No frame runs between this and the check, so the room is
        // judged exactly as the break left it.
        std::function<void(SettledRoom&)> breakIt;
        // A fragment to find somewhere in the joined report, since one break may produce further
        // lines about the same objects.
        const char* expected;
    };
    const Case cases[] = {
        {"a base that lists an object sitting elsewhere",
         [](SettledRoom& r) {
             // Just the plate's list changes; the cup's own CurrentAttachment still points at the
             // table, so the two sides disagree.
             r.plate.Base()->Attachments.emplace_back(engine::Handle<FindControl>(r.cup.Find),
                                                      AttachData{});
         },
         "base 1 of \"plate\" (ObjectID 103) lists \"cup\" (ObjectID 102), which is on base 1 of "
         "\"table\""},
        {"an object whose base does not list it",
         [](SettledRoom& r) { r.table.Base()->Attachments.clear(); },
         "\"cup\" (ObjectID 102) is on base 1 of \"table\" (ObjectID 101), which lists it 0 times"},
        {"an object listed twice",
         [](SettledRoom& r) {
             auto& list = r.table.Base()->Attachments;
             // The cup's entry is copied, so the count goes from 1 to 2.
             list.push_back(list.front());
         },
         "which lists it 2 times"},
        {"an arrived object hanging under another node",
         [](SettledRoom& r) { r.cup.Node->SetParent(nullptr, true); },
         "\"cup\" (ObjectID 102) has arrived on base 1 of \"table\" (ObjectID 101) but its node "
         "hangs elsewhere"},
        {"an arrived object on nothing", [](SettledRoom& r) { r.plate.Find->Arrived = true; },
         "\"plate\" (ObjectID 103) has arrived but is on nothing"},
        {"two objects carrying each other",
         [](SettledRoom& r) {
             // The loop is written on both sides, in each CurrentAttachment and in each list, so
             // that it isn't reported merely as a list that disagrees with an attachment.
             r.table.Find->CurrentAttachment = r.plate.Base();
             r.plate.Find->CurrentAttachment = r.table.Base();
             r.plate.Base()->Attachments.emplace_back(engine::Handle<FindControl>(r.table.Find),
                                                      AttachData{});
             r.table.Base()->Attachments.emplace_back(engine::Handle<FindControl>(r.plate.Find),
                                                      AttachData{});
         },
         "\"table\" (ObjectID 101) carries itself through its bases"},
        {"two saved objects sharing an ObjectID",
         [](SettledRoom& r) { r.plate.Object->MavuSave->ObjectID = 102; },
         "\"cup\" (ObjectID 102) is saved but shares its ObjectID"},
        {"a carrier whose ObjectID a record cannot name",
         [](SettledRoom& r) { r.table.Object->MavuSave->ObjectID = 0; },
         "\"cup\" (ObjectID 102) sits on base 1 of \"table\" (ObjectID 0), whose carrier its "
         "record cannot name"},
        {"a base whose BaseID its carrier uses twice",
         [](SettledRoom& r) {
             engine::World::BuildScope scope(r.room.world, r.table.Node);
             // The table now has two bases with BaseID 1, so the number in the cup's record no
             // longer tells which one it sits on.
             r.room.AddBase(*r.table.Node, {{1, 0.5f}, {1, 0.2f}})->BaseID = 1;
             r.table.Object->Awake();  // the module list takes the new base
         },
         "whose BaseID its carrier uses 2 times"},
    };
    for (const Case& c : cases) {
        // A new room for each case keeps one break from showing up in the next report.
        SettledRoom r;
        c.breakIt(r);
        const std::vector<std::string> problems = ValidateAttachments(r.room.world);
        std::string all;
        for (const std::string& p : problems) all += p + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << c.what << ":\n" << all;
    }
}

}  // namespace
}  // namespace game
