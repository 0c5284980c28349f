// Authored saved records on templates and scene instances.
#include <gtest/gtest.h>

#include "../../engine/content/content_test_support.h"
#include "game/core/mavu_object.h"

namespace engine::test {
namespace {

TEST_F(ContentTest, OverridingASharedRecordChangesOnlyTheNamedFields) {
    files.Write("Prefabs2/5.json", R"({"name": "cup", "components": [
        {"type": "MavuObject", "fields": {"MavuSave": {"PrefabID": 5, "x": 2}}}]})");
    // Both nodes use the same template, and only "a" names a field inside MavuSave. Merging gives
    // it ObjectID 7 beside the template's PrefabID 5 and x 2; replacing the whole record would
    // lose both.
    files.Write("scenes/1.json", R"({"nodes": [
        {"template": "Prefabs2/5", "name": "a", "overrides": {".": {"components": {"MavuObject": {"MavuSave": {"ObjectID": 7}}}}}},
        {"template": "Prefabs2/5", "name": "b"}]})");
    ContentErrors errors;
    ASSERT_TRUE(library.LoadScene(world, 1, &errors)) << errors.Text();
    auto save = [&](const char* name) {
        return world.FindRoot(name)->GetComponent<game::MavuObject>()->MavuSave;
    };
    EXPECT_EQ(save("a")->ObjectID, 7);
    EXPECT_EQ(save("a")->PrefabID, 5);  // kept from the template
    EXPECT_EQ(save("a")->x, 2);
    // The override on "a" must not leak into the template or its sibling, so "b" keeps ObjectID at
    // 0.
    EXPECT_EQ(save("b")->ObjectID, 0);
    EXPECT_NE(save("a"), save("b"));  // each instance has its own record
}

}  // namespace
}  // namespace engine::test
