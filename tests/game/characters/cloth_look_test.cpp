// Clothes brought back from a save look as they did when they were put there: folded on the
// floor, hanging on a hanger, with their touch outline traced from that picture.
#include <gtest/gtest.h>

#include "game/characters/cloth_control.h"
#include "game/interaction/placement_room.h"
#include "game/interaction/sprite_outlines.h"
#include "game/interaction/state_change_control.h"

namespace game::testing {
namespace {

// Restores a garment onto a base and checks that its picture follows the base and not what the
// template showed. Each test starts the shirt with the opposite picture, marks its record as
// attached and passes the base's object to InitalizeMavuobject. The first test uses ClothControl,
// whose pictures come from the cloth's number, and also checks the touch outline; the second uses
// StateChangeControl, whose pictures are plain fields. Both go through a lying and a hanging case
// in a new room, so a sprite that was simply left alone fails.
TEST(ClothLook, ARestoredClothShowsTheLookOfItsBase) {
    struct Case {
        const char* where;
        bool hanger;
        std::string picture;
    };
    const Case cases[] = {{"on the floor", false, ClothControl::FoldedPicture(2, false)},
                          {"on a clothes hanger", true, ClothControl::HangingPicture(2, false)}};
    for (const Case& c : cases) {
        PlacementRoom room;
        Prop floor = room.Floor(0);
        Prop stand = room.Surface("coat stand", {6, 4}, 1);
        stand.Base()->MyBaseAttributes.IsClothHang = true;
        stand.Base()->SnapLimit = 1;
        // Both bases get the number 3, so the ParentBaseID in the record fits either one. Only the
        // object handed to InitalizeMavuobject differs between the cases.
        stand.Base()->BaseID = 3;
        floor.Base()->BaseID = 3;
        PropSpec spec;
        spec.Name = "shirt";
        spec.Foot = {2, 0};
        spec.Size = {0.8f, 0.6f};
        spec.Sprite = true;
        // The index must match the 2 passed to FoldedPicture and HangingPicture, from which the
        // expected pictures are made.
        spec.Build = [](engine::Node& root) { root.AddComponent<ClothControl>()->ClothIndex = 2; };
        Prop shirt = room.Add(spec);
        shirt.Find->IsCloth = true;
        room.Frame();
        // As a rebuilt object starts: with whatever picture its template shows.
        shirt.Sprite->Sprite = c.hanger ? ClothControl::FoldedPicture(2, false)
                                        : ClothControl::HangingPicture(2, false);
        ObjectSaveData& record = *shirt.Object->MavuSave;
        record.Attaching = true;
        record.ParentBaseID = 3;
        shirt.Object->InitalizeMavuobject(c.hanger ? stand.Object : floor.Object);
        room.Frame();

        EXPECT_EQ(shirt.On(), c.hanger ? stand.Base() : floor.Base()) << c.where;
        EXPECT_EQ(shirt.Sprite->Sprite, c.picture) << c.where;
        std::vector<engine::PolygonCollider2D*> outlines;
        shirt.Node->GetComponents(outlines);
        // A replaced collider can still be listed on the node while it waits to be destroyed, so
        // those are dropped before counting.
        std::erase_if(outlines, [](const auto* o) { return o->IsDestroying(); });
        ASSERT_EQ(outlines.size(), 1u) << c.where << ": the outline is traced again";
        // The expected paths are worked out from the picture now on the sprite, which was checked
        // just above, so an outline kept from the starting picture would not match.
        EXPECT_EQ(outlines[0]->Paths,
                  room.world.Service<SpriteOutlines>().ColliderPaths(*shirt.Sprite))
            << c.where;
    }
}

TEST(ClothLook, ARestoredGarmentWithLyingAndHangingLooksShowsTheLookOfItsBase) {
    for (const bool hanger : {false, true}) {
        PlacementRoom room;
        Prop floor = room.Floor(0);
        Prop hook = room.Surface("hook", {6, 4}, 0.4f);
        hook.Base()->MyBaseAttributes.IsHanger = true;
        PropSpec spec;
        spec.Name = "shirt";
        spec.Foot = {2, 0};
        spec.Sprite = true;
        StateChangeControl* looks = nullptr;
        spec.Build = [&](engine::Node& root) {
            looks = root.AddComponent<StateChangeControl>();
            // A third picture that neither case expects, so showing the held look fails both.
            looks->SelectionSprite = "held.svg";
            looks->StackSprite = "folded.svg";
            looks->HangSprite = "hanging.svg";
        };
        Prop shirt = room.Add(spec);
        room.Frame();
        shirt.Sprite->Sprite = hanger ? "folded.svg" : "hanging.svg";
        shirt.Object->MavuSave->Attaching = true;
        shirt.Object->InitalizeMavuobject(hanger ? hook.Object : floor.Object);
        // No frame runs after the call, so the picture has to be set within InitalizeMavuobject
        // itself.
        EXPECT_EQ(shirt.Sprite->Sprite, hanger ? "hanging.svg" : "folded.svg") << hanger;
    }
}

}  // namespace
}  // namespace game::testing
