// The clothes as shipped: every outfit a character can take off becomes a cloth prop of its own
// number with its folded and hanging pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/content_library.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/cloth_control.h"
#include "game/core/mavu_object.h"
#include "game/interaction/find_control.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Builds each cloth template from the real content folder and checks the prop against what
// ClothControl computes for the same number. Template path, folded picture and hanging picture all
// come from a number and the dwarf flag, so this loop ties the code's naming to the files on disk.
const fs::path kContent = fs::path(TALETOWN_SOURCE_DIR) / "content";

TEST(ClothProps, EveryOutfitTakenOffBecomesAFoldedPropOfItsOwnNumber) {
    struct Kind {
        bool Dwarf;
        int Outfits;  // 1 .. Outfits can be taken off (0 leaves nothing)
    };
    engine::World world;
    engine::ContentLibrary library{engine::ResourcePaths(kContent)};
    // Numbers start at 1, which makes 40 + 6 = 46 templates built in one world.
    for (const Kind kind : {Kind{false, 40}, Kind{true, 6}}) {
        for (int n = 1; n <= kind.Outfits; ++n) {
            const std::string path = ClothControl::TakenOffTemplate(n, kind.Dwarf);
            // Most checks below don't print the number, so the trace names the template in their
            // failures.
            SCOPED_TRACE(path);
            engine::ContentErrors errors;
            engine::Node* root = library.Instantiate(world, path, nullptr, &errors);
            // Stops the whole test, since the lines below use root; later outfits then go
            // unchecked.
            ASSERT_NE(root, nullptr);
            EXPECT_TRUE(errors.Empty()) << errors.Text();
            const auto* cloth = root->GetComponent<ClothControl>();
            ASSERT_NE(cloth, nullptr);
            EXPECT_EQ(cloth->ClothIndex, n);
            const MavuObject* object = root->GetComponent<MavuObject>();
            ASSERT_NE(object, nullptr);
            EXPECT_GT(object->MavuSave->PrefabID, 0);  // saved and rebuilt like any prop
            // Together with the check above, the id must lie in 1 to 99.
            EXPECT_LT(object->MavuSave->PrefabID, 100);
            const FindControl* find = object->GetMavuFunction<FindControl>();
            ASSERT_NE(find, nullptr);
            EXPECT_TRUE(find->IsCloth);
            EXPECT_EQ(find->FindKey, kind.Dwarf ? "airen" : "");
            // The prop starts folded; its hanging picture only has to exist as a file.
            EXPECT_EQ(root->GetComponent<engine::SpriteRenderer>()->Sprite,
                      ClothControl::FoldedPicture(n, kind.Dwarf));
            for (const std::string& picture : {ClothControl::FoldedPicture(n, kind.Dwarf),
                                               ClothControl::HangingPicture(n, kind.Dwarf)})
                EXPECT_TRUE(fs::exists(kContent / picture)) << picture;
            // The world outlives the loop, so each prop is removed before the next is built.
            world.Destroy(root);
        }
    }
}

}  // namespace
}  // namespace game
