/*
 * Caches sprites by path, failures included, so Get calls the loader only for paths that have no
 * entry yet.
 */
#include "engine/render/sprite_library.h"

#include "engine/core/log.h"

namespace engine {

const SpriteAsset* SpriteLibrary::Get(const std::string& path) {
    auto it = sprites_.find(path);
    if (it != sprites_.end()) return it->second.get();
    std::unique_ptr<SpriteAsset> asset;
    if (loader_) asset = loader_(path);
    if (!asset && !path.empty()) Log::Warning("sprite '{}' cannot be shown; it is left out", path);
    // A null result is stored too, even when no loader was set, and stays until Put replaces it.
    return sprites_.emplace(path, std::move(asset)).first->second.get();
}

void SpriteLibrary::Put(const std::string& path, SpriteAsset asset) {
    // Renderers keep the asset's address: replace in place.
    auto& slot = sprites_[path];
    // A null slot from an earlier failure gets a new object.
    if (slot) {
        *slot = asset;
    } else {
        slot = std::make_unique<SpriteAsset>(asset);
    }
}

void SpriteLibrary::Preload(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) Get(path);
}

}  // namespace engine
