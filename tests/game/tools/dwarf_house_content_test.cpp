// The dwarf house as shipped: its templates are what the layout tool makes of its description,
// every template builds with the numbers the registry gives it, and the room starts with every
// prop on the base its record names.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/content/content_library.h"
#include "engine/content/content_test_support.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/state_change_control.h"
#include "game/tools/initial_attachments.h"
#include "game/tools/prefab_registry.h"
#include "game/tools/prop_maker.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(TALETOWN_SOURCE_DIR) / "content";
const char* kDescription = "Prefabs2/descriptions/dwarfhouse.json";

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

PrefabRegistry Registry() {
    std::vector<std::string> errors;
    PrefabRegistry registry = PrefabRegistry::Load(RegistryFile(kContent), errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    return registry;
}

TEST(DwarfHouseContent, TheTemplatesAreWhatTheirDescriptionMakes) {
    // Made again into a copy of the content folder: the same files.
    engine::test::ContentFiles copy;
    fs::copy(kContent / "art", copy.Root() / "art", fs::copy_options::recursive);
    fs::create_directories(copy.Root() / "Prefabs2");
    fs::copy_file(RegistryFile(kContent), RegistryFile(copy.Root()));
    const MakeResult made = MakeTemplates(kContent / kDescription, copy.Root());
    ASSERT_TRUE(made.Errors.empty()) << made.Errors.front();
    EXPECT_GE(made.Made.size(), 40u);
    for (const MadeTemplate& t : made.Made) {
        const std::string file = t.ResourcePath + ".json";
        EXPECT_EQ(Read(copy.Root() / file), Read(kContent / file)) << file << " (" << t.Name << ")";
    }
    EXPECT_EQ(Read(RegistryFile(copy.Root())), Read(RegistryFile(kContent)));
}

TEST(DwarfHouseContent, EveryTemplateBuildsWithItsRegisteredNumbers) {
    engine::World world;
    engine::ContentLibrary library{engine::ResourcePaths(kContent)};
    std::set<int32_t> baseIds;
    for (const PrefabRegistry::Entry& entry : Registry().Entries()) {
        const std::string path = "Prefabs2/" + std::to_string(entry.PrefabID);
        engine::ContentErrors errors;
        engine::Node* root = library.Instantiate(world, path, nullptr, &errors);
        ASSERT_NE(root, nullptr) << path;
        EXPECT_TRUE(errors.Empty()) << errors.Text();
        EXPECT_EQ(root->Name, entry.Name);
        const MavuObject* object = root->GetComponent<MavuObject>();
        ASSERT_NE(object, nullptr) << path;
        EXPECT_EQ(object->MavuSave->PrefabID, entry.PrefabID);
        std::vector<BaseControl*> bases;
        root->GetComponentsInChildren(bases);
        for (const BaseControl* base : bases) {
            const bool registered =
                std::any_of(entry.Bases.begin(), entry.Bases.end(),
                            [&](const auto& b) { return b.second == base->BaseID; });
            EXPECT_TRUE(registered) << entry.Name << " base " << base->BaseID;
            EXPECT_TRUE(baseIds.insert(base->BaseID).second)
                << "BaseID " << base->BaseID << " twice";
        }
    }
    EXPECT_GE(baseIds.size(), 30u);
}

TEST(DwarfHouseContent, TheShirtShowsItsHeldFoldedAndHangingLooks) {
    const PrefabRegistry registry = Registry();
    ASSERT_NE(registry.Find("shirt"), nullptr);
    engine::World world;
    engine::ContentLibrary library{engine::ResourcePaths(kContent)};
    engine::Node* shirt =
        library.Instantiate(world, "Prefabs2/" + std::to_string(registry.Find("shirt")->PrefabID));
    ASSERT_NE(shirt, nullptr);
    const auto* looks = shirt->GetComponent<StateChangeControl>();
    ASSERT_NE(looks, nullptr);
    EXPECT_EQ(looks->SelectionSprite, "art/props/dwarfhouse/shirt_held.svg");
    EXPECT_EQ(looks->StackSprite, "art/props/dwarfhouse/shirt_folded.svg");
    EXPECT_EQ(looks->HangSprite, "art/props/dwarfhouse/shirt_hanging.svg");
}

TEST(DwarfHouseContent, TheRoomStartsWithEveryPropOnItsRecordedBase) {
    engine::World world;
    engine::ContentLibrary library{engine::ResourcePaths(kContent)};
    engine::ContentErrors errors;
    ASSERT_TRUE(library.LoadScene(world, 2, &errors));
    EXPECT_TRUE(errors.Empty()) << errors.Text();
    world.Step(1.0f / 60);
    std::vector<MavuObject*> objects;
    for (const auto& root : world.Roots()) root->GetComponentsInChildren(objects);
    EXPECT_GE(objects.size(), 50u);
    EXPECT_EQ(CheckInitialAttachments(world), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
