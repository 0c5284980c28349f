/*
 * Keeps loaded skeleton assets in a map that lasts for the whole run, so each path is read at most
 * once.
 */
#include "engine/skeleton/skeleton_assets.h"

#include <mutex>
#include <unordered_map>

#include "engine/content/content_library.h"
#include "engine/skeleton/skeleton_json.h"

namespace engine {

std::shared_ptr<const AnimationStateData> SharedSkeletonAsset(const std::string& path) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<const AnimationStateData>> assets;
    // Held during loading too, so two threads asking for one path cannot both read it; other
    // callers wait.
    std::lock_guard lock(mutex);
    auto [it, inserted] = assets.try_emplace(path);
    if (inserted) {
        const auto file = ContentLibrary::Default().Paths().Root() / path;
        SkeletonLoadResult result = LoadSkeletonFile(file);
        // On failure the entry stays null, and later calls return it without trying again.
        if (result.Data) it->second = std::make_shared<AnimationStateData>(result.Data);
    }
    return it->second;
}

}  // namespace engine
