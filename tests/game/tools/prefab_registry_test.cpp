// The template number registry: numbers once given stay, new ones never collide.
#include "game/tools/prefab_registry.h"

#include <gtest/gtest.h>

#include "engine/content/content_test_support.h"

namespace game {
namespace {

TEST(PrefabRegistry, KeepsGivenNumbersAndGivesNewOnesAboveEveryNumberInUse) {
    PrefabRegistry registry;
    EXPECT_EQ(registry.AssignPrefab("table"), 1);
    // The new number is one above the highest in use, 9. The gaps at 2 and 3 are not filled.
    EXPECT_EQ(registry.AssignPrefab("cup", {4, 9}), 10);  // Prefabs2/9.json is someone else's
    // A known name keeps its number whatever other numbers are passed as taken.
    EXPECT_EQ(registry.AssignPrefab("table", {40}), 1);
    // A BaseID is the PrefabID times 100 plus the base's place in order of assignment, counted
    // from 1. Asking again for "top" returns 101 and uses up no number.
    EXPECT_EQ(registry.AssignBase("table", "top"), 101);
    EXPECT_EQ(registry.AssignBase("table", "shelf"), 102);
    EXPECT_EQ(registry.AssignBase("table", "top"), 101);
    EXPECT_EQ(registry.AssignBase("cup", "inside"), 1001);
    EXPECT_EQ(registry.AssignBase("lamp", "hook"), 0);  // no template of that name
    // "inside" already has place 1, so the loop starts at 2 and fills the block. One more base
    // would run into the numbers of the next prefab, so it gets 0, the sign of failure.
    for (int k = 2; k < PrefabRegistry::BasesPerPrefab; ++k)
        EXPECT_EQ(registry.AssignBase("cup", "b" + std::to_string(k)), 1000 + k);
    EXPECT_EQ(registry.AssignBase("cup", "one too many"), 0);
}

TEST(PrefabRegistry, ARoomsOwnBlockStartsAtItsFirstNumberAndIgnoresNumbersBelowIt) {
    PrefabRegistry registry;
    registry.AssignPrefab("table", {3});
    // The 3 and the table's 4 lie below the block and do not count, so the first number is 100
    // itself and not 101.
    EXPECT_EQ(registry.AssignPrefab("cauldron", {3}, 100), 100);
    // Numbers inside the block do count: 150 is taken, so 151 follows.
    EXPECT_EQ(registry.AssignPrefab("broom", {3, 150}, 100), 151);
    // The registry's own numbers count along with those passed in, here the broom's 151.
    EXPECT_EQ(registry.AssignPrefab("chair", {3}), 152);  // unblocked: above every number
}

TEST(PrefabRegistry, ASavedRegistryReadsBackTheSameInNumberOrder) {
    engine::test::ContentFiles files;
    PrefabRegistry registry;
    // With 2 taken the plate gets 3 and the bowl 4. By name the bowl would come first, so the
    // order of the entries below shows that they are sorted by number.
    registry.AssignPrefab("plate", {2});
    registry.AssignPrefab("bowl");
    registry.AssignBase("bowl", "inside");
    registry.AssignBase("plate", "top");
    std::string error;
    ASSERT_TRUE(registry.Save(files.Root() / "ids.json", error)) << error;
    std::vector<std::string> errors;
    const PrefabRegistry read = PrefabRegistry::Load(files.Root() / "ids.json", errors);
    EXPECT_TRUE(errors.empty());
    const auto entries = read.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Name, "plate");
    EXPECT_EQ(entries[0].PrefabID, 3);
    EXPECT_EQ(entries[1].Bases, (std::vector<std::pair<std::string, int32_t>>{{"inside", 401}}));
    EXPECT_EQ(PrefabRegistry::Load(files.Root() / "none.json", errors).Entries().size(), 0u);
    EXPECT_TRUE(errors.empty());  // no registry yet is no error
}

TEST(PrefabRegistry, ADamagedRegistryIsNamedAndNotUsed) {
    // When a number is taken twice, the error names the second holder, jug, and not the first.
    const struct {
        const char* Text;
        const char* Error;
    } cases[] = {
        {"{\"objects\": ", ": not JSON: "},
        {"[]", ": /objects: expected an object of templates by name"},
        {R"({"objects": {"cup": {"PrefabID": "one"}}})",
         ": /objects/cup/PrefabID: expected a positive 32-bit PrefabID"},
        {R"({"objects": {"cup": {"PrefabID": 1}, "jug": {"PrefabID": 1}}})",
         ": /objects/jug/PrefabID: PrefabID 1 is taken twice"},
        {R"({"objects": {"cup": {"PrefabID": 1, "Bases": {"in": 0}}}})",
         ": /objects/cup/Bases/in: expected a positive 32-bit BaseID"},
        {R"({"objects": {"cup": {"PrefabID": 1, "Bases": {"in": 5}}, "jug": {"PrefabID": 2, "Bases": {"top": 5}}}})",
         ": /objects/jug/Bases/top: BaseID 5 is taken twice"},
    };
    engine::test::ContentFiles files;
    for (const auto& c : cases) {
        files.Write("ids.json", c.Text);
        std::vector<std::string> errors;
        const PrefabRegistry registry = PrefabRegistry::Load(files.Root() / "ids.json", errors);
        ASSERT_EQ(errors.size(), 1u) << c.Text;
        // Checks only the beginning, because the JSON parser's own words may follow.
        EXPECT_EQ(errors[0].rfind(files.File("ids.json") + c.Error, 0), 0u) << errors[0];
        // One bad entry discards the whole registry, including sound entries such as the cup with
        // PrefabID 1 beside a jug that repeats it.
        EXPECT_TRUE(registry.Entries().empty()) << c.Text;
    }
}

TEST(PrefabRegistry, TemplateNumbersAreTheNumberedFilesOnly) {
    engine::test::ContentFiles files;
    // Counted are names made of digits alone, above zero, with the ending .json. That leaves out
    // "4a", "0" and "7.txt".
    for (const char* name : {"3.json", "12.json", "ids.json", "7.txt", "0.json", "4a.json"})
        files.Write(std::string("Prefabs2/") + name, "{}");
    EXPECT_EQ(TemplateNumbersIn(files.Root() / "Prefabs2"), (std::set<int32_t>{3, 12}));
    // A folder that does not exist yet gives no numbers instead of an error, so a first run can
    // start from nothing.
    EXPECT_TRUE(TemplateNumbersIn(files.Root() / "nowhere").empty());
}

}  // namespace
}  // namespace game
