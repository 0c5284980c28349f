// Finding the pictures a scene may show without building it.
#include "engine/content/scene_pictures.h"

#include <gtest/gtest.h>

#include "content_test_support.h"

namespace engine {
namespace {

using Pictures = std::vector<std::string>;

TEST(ScenePictures, EveryPictureTheSceneAndTheTemplatesItReachesName) {
    test::ContentFiles files;
    files.Write("scenes/1.json", R"({"nodes": [
        {"name": "sky", "components": [{"type": "SpriteRenderer",
                                        "fields": {"Sprite": "art/sky.svg"}}]},
        {"template": "Prefabs2/7"}, {"template": "Prefabs2/7"},
        {"template": "Prefabs2/404"}, {"template": "Prefabs2/broken"},
        {"name": "Background"}]})");
    // A prop with a second look and a template it spawns, which names the prop back.
    files.Write("Prefabs2/7.json", R"({"name": "cup", "components": [
        {"type": "SpriteRenderer", "fields": {"Sprite": "art/cup.svg"}},
        {"type": "Looks", "fields": {"Held": "art/cup_held.svg", "Spawn": "Effects/Puff"}}]})");
    files.Write("Effects/Puff.json", R"({"name": "puff", "components": [
        {"type": "Emitter", "fields": {"Sprite": "art/puff.svg", "Back": "Prefabs2/7"}}]})");
    files.Write("Prefabs2/broken.json", R"({"name": "half", "components": [)");
    files.Write("scenes/2.json", R"({"nodes": []})");
    const ResourcePaths paths(files.Root());
    EXPECT_EQ(PicturesOfScene(paths, 1),
              (Pictures{"art/cup.svg", "art/cup_held.svg", "art/puff.svg", "art/sky.svg"}));
    EXPECT_EQ(PicturesOfScene(paths, 2), Pictures{});
    EXPECT_EQ(PicturesOfScene(paths, 9), Pictures{}) << "no such scene";
}

// The street the play button opens: its backdrop and its props are all found.
TEST(ScenePictures, TheStreetsBackdropAndPropsAreFound) {
    const Pictures street = PicturesOfScene(ResourcePaths(), 1);
    for (const char* picture : {"art/longscene/sky.svg", "art/longscene/cloud_0.svg"})
        EXPECT_TRUE(std::binary_search(street.begin(), street.end(), std::string(picture)))
            << picture;
    EXPECT_GT(street.size(), 100u);
}

}  // namespace
}  // namespace engine
