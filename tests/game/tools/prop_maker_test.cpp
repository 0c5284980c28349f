// Making templates from a description file into a content folder.
#include "game/tools/prop_maker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/content/content_test_support.h"
#include "game/tools/prefab_registry.h"

namespace game {
namespace {

// The whole file as text, for comparing templates character by character. A file that cannot be
// opened reads as empty text.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct PropMaker : testing::Test {
    engine::test::ContentFiles files;
    PropMaker() {
        // A solid 60 x 80 pixel box: 0.6 x 0.8 units.
        files.Write("art/cup.svg",
                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="80">)"
                    R"(<rect width="60" height="80" fill="#c33"/></svg>)");
        // 400 x 160 pixels at 100 pixels to the unit: 4 x 1.6 units.
        files.Write("art/table.svg",
                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="160">)"
                    R"(<rect width="400" height="160" fill="#a73"/></svg>)");
    }
    // Overwrites the same description file on each call but leaves the content folder alone, so a
    // second call in one test meets the templates and the registry of the first.
    MakeResult Make(const std::string& objects) {
        files.Write("make.json", "{\"objects\": [" + objects + "]}");
        return MakeTemplates(files.File("make.json"), files.Root());
    }
};

const char* kTable = R"({"name": "table", "sprite": "art/table.svg", "bases": [
    {"name": "top", "at": [0, 0.7], "size": [3.8, 0.3], "fields": {"SnapLimit": 6}}]})";
const char* kCup = R"({"name": "cup", "sprite": "art/cup.svg", "find": {"IsFood": false}})";

TEST_F(PropMaker, WritesTemplatesAndKeepsTheirNumbersWhenMadeAgain) {
    const MakeResult first = Make(std::string(kTable) + "," + kCup);
    ASSERT_TRUE(first.Errors.empty()) << first.Errors.front();
    ASSERT_EQ(first.Made.size(), 2u);
    EXPECT_EQ(first.Made[0].ResourcePath, "Prefabs2/1");
    EXPECT_EQ(first.Made[1].ResourcePath, "Prefabs2/2");
    EXPECT_EQ(first.Made[0].Bases, 1u);
    // Kept to compare with the file after the second run.
    const std::string table = Read(files.Root() / "Prefabs2/1.json");
    engine::World world;
    engine::ContentLibrary library{engine::ResourcePaths(files.Root())};
    engine::ContentErrors errors;
    // The written template has to load, not just exist.
    ASSERT_NE(library.Instantiate(world, "Prefabs2/1", nullptr, &errors), nullptr);
    EXPECT_TRUE(errors.Empty()) << errors.Text();
    // The traced outline of a solid box is its rectangle, to a pixel.
    const auto paths = nlohmann::json::parse(table)["components"][6]["fields"]["Paths"];
    // Component 6 is the PolygonCollider2D, the seventh in the standard order of a movable prop.
    ASSERT_EQ(paths.size(), 1u);
    ASSERT_EQ(paths[0].size(), 4u);
    // The corners lie at ±2 and ±0.8, so absolute values check all four without relying on where
    // the path starts. The tolerance is just over one pixel, 0.01 units.
    for (const auto& point : paths[0]) {
        EXPECT_NEAR(std::abs(point[0].get<double>()), 2.0, 0.011) << point;
        EXPECT_NEAR(std::abs(point[1].get<double>()), 0.8, 0.011) << point;
    }

    // A new object first in the file: the old ones keep their numbers, the files stay the same.
    const MakeResult again =
        Make(R"({"name": "jug", "sprite": "art/cup.svg"},)" + std::string(kCup) + "," + kTable);
    ASSERT_TRUE(again.Errors.empty()) << again.Errors.front();
    // Numbers follow the names and not the order in the file: the jug comes first but is new, so
    // it gets 3.
    EXPECT_EQ(again.Made[0].PrefabID, 3);
    EXPECT_EQ(again.Made[1].PrefabID, 2);
    EXPECT_EQ(Read(files.Root() / "Prefabs2/1.json"), table);
    std::vector<std::string> registryErrors;
    const PrefabRegistry registry =
        PrefabRegistry::Load(RegistryFile(files.Root()), registryErrors);
    ASSERT_NE(registry.Find("table"), nullptr);
    // The second run finds the base again under its name, so it is neither renumbered nor listed
    // twice.
    EXPECT_EQ(registry.Find("table")->Bases,
              (std::vector<std::pair<std::string, int32_t>>{{"top", 101}}));
}

TEST_F(PropMaker, WithAnyMistakeNothingIsWritten) {
    // The three mistakes show up at different stages: outlining the picture, checking the finished
    // template, and reading the description. In the first case the cup before the pot is sound,
    // and still it must not be written.
    const struct {
        std::string Objects;
        std::string Error;
    } cases[] = {
        {std::string(kCup) + R"(, {"name": "pot", "sprite": "art/pot.svg"})",
         "object 'pot' cannot be outlined: picture "},
        {R"({"name": "cup", "sprite": "art/cup.svg", "find": {"IsTasty": true}})",
         "object 'cup' gives a broken Prefabs2/1: /children/0/components/0/fields/IsTasty: "},
        {R"({"name": "cup", "sprite": "art/cup.svg", "foot": "low"})",
         "/objects/0/foot: expected a number"},
    };
    // The cases share one content folder. The second can expect Prefabs2/1 because the failed
    // first case left no registry behind that had used up the number.
    for (const auto& c : cases) {
        const MakeResult result = Make(c.Objects);
        ASSERT_FALSE(result.Errors.empty()) << c.Objects;
        EXPECT_EQ(result.Errors.front().rfind(files.File("make.json") + ": ", 0), 0u)
            << result.Errors.front();
        // Looks anywhere in the text, since the case gives only the middle of the message.
        EXPECT_NE(result.Errors.front().find(c.Error), std::string::npos) << result.Errors.front();
        EXPECT_TRUE(result.Made.empty());
        // Not even the folder is created.
        EXPECT_FALSE(std::filesystem::exists(files.Root() / "Prefabs2")) << c.Objects;
    }
    // Comes after the loop because it creates Prefabs2, which the cases above expect to be absent.
    // For the same reason the last check looks for the template file and not for the folder.
    files.Write("Prefabs2/ids.json", "{\"objects\": {\"cup\": {\"PrefabID\": -1}}}");
    const MakeResult damaged = Make(kCup);
    ASSERT_EQ(damaged.Errors.size(), 1u);
    EXPECT_NE(damaged.Errors[0].find("ids.json: /objects/cup/PrefabID"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(files.Root() / "Prefabs2/1.json"));
}

}  // namespace
}  // namespace game
