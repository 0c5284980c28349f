#include "engine/render/sprite_library.h"

#include "engine/core/log.h"

namespace engine {

const SpriteAsset* SpriteLibrary::Get(const std::string& path) {
    auto it = sprites_.find(path);
    if (it != sprites_.end()) return it->second.get();
    std::unique_ptr<SpriteAsset> asset;
    if (loader_) asset = loader_(path);
    if (!asset && !path.empty()) Log::Warning("sprite '{}' cannot be shown; it is left out", path);
    return sprites_.emplace(path, std::move(asset)).first->second.get();
}

void SpriteLibrary::Put(const std::string& path, SpriteAsset asset) {
    sprites_[path] = std::make_unique<SpriteAsset>(asset);
}

void SpriteLibrary::Preload(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) Get(path);
}

}  // namespace engine
