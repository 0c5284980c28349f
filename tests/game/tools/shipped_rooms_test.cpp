// The rooms as shipped: every prop template is what the layout tool makes of its description
// (with the numbers the registry keeps), and every room starts with each object on the base its
// record names.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/content/content_library.h"
#include "engine/content/content_test_support.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/tools/initial_attachments.h"
#include "game/tools/prefab_registry.h"
#include "game/tools/prop_maker.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(TALETOWN_SOURCE_DIR) / "content";

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedRooms, EveryTemplateIsWhatItsDescriptionMakes) {
    const struct {
        const char* Description;
        size_t AtLeast;  // templates it makes
    } descriptions[] = {
        {"Prefabs2/descriptions/dwarfhouse.json", 40},
        {"Prefabs2/descriptions/clothes.json", 50},  // 40 human and 6 dwarf outfits, 4 worn props
        {"Prefabs2/descriptions/witchhouse.json", 40},
        {"Prefabs2/descriptions/longscene.json", 35},
        {"Prefabs2/descriptions/finds.json", 3},
    };
    // Made again into a copy of the content folder (its pictures and the registry of numbers).
    engine::test::ContentFiles copy;
    for (const auto& entry : fs::directory_iterator(kContent)) {
        if (entry.is_directory() && entry.path().filename() != "Prefabs2")
            fs::copy(entry.path(), copy.Root() / entry.path().filename(),
                     fs::copy_options::recursive);
    }
    fs::create_directories(copy.Root() / "Prefabs2");
    fs::copy_file(RegistryFile(kContent), RegistryFile(copy.Root()));
    for (const auto& d : descriptions) {
        const MakeResult made = MakeTemplates(kContent / d.Description, copy.Root());
        ASSERT_TRUE(made.Errors.empty()) << d.Description << ": " << made.Errors.front();
        EXPECT_GE(made.Made.size(), d.AtLeast) << d.Description;
        for (const MadeTemplate& t : made.Made) {
            const std::string file = t.ResourcePath + ".json";
            EXPECT_EQ(Read(copy.Root() / file), Read(kContent / file))
                << file << " (" << t.Name << ", " << d.Description << ")";
        }
    }
    EXPECT_EQ(Read(RegistryFile(copy.Root())), Read(RegistryFile(kContent)));
}

TEST(ShippedRooms, EachRoomStartsWithEveryObjectOnItsRecordedBase) {
    const struct {
        int Scene;
        size_t AtLeast;  // objects in the room
    } rooms[] = {{1, 50}, {2, 50}, {3, 45}};
    for (const auto& room : rooms) {
        engine::World world;
        engine::ContentLibrary library{engine::ResourcePaths(kContent)};
        engine::ContentErrors errors;
        ASSERT_TRUE(library.LoadScene(world, room.Scene, &errors)) << "scene " << room.Scene;
        EXPECT_TRUE(errors.Empty()) << "scene " << room.Scene << ": " << errors.Text();
        world.Step(1.0f / 60);
        std::vector<MavuObject*> objects;
        for (const auto& root : world.Roots()) root->GetComponentsInChildren(objects);
        EXPECT_GE(objects.size(), room.AtLeast) << "scene " << room.Scene;
        EXPECT_EQ(CheckInitialAttachments(world), std::vector<std::string>{})
            << "scene " << room.Scene;
    }
}

}  // namespace
}  // namespace game
