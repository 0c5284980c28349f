#include "engine/render/sprite_library.h"

#include "engine/core/log.h"

namespace engine {

bool SpriteAsset::Away() const {
    if (Tiles.empty()) return Texture == 0;
    for (const SpriteTile& tile : Tiles)
        if (tile.Texture) return false;
    return true;
}

const SpriteAsset* SpriteLibrary::Find(Sprites& sprites, const Loader& loader,
                                       const std::string& path) {
    auto it = sprites.find(path);
    if (it != sprites.end()) return it->second.get();
    std::unique_ptr<SpriteAsset> asset;
    if (loader) asset = loader(path);
    if (!asset && !path.empty()) Log::Warning("sprite '{}' cannot be shown; it is left out", path);
    return sprites.emplace(path, std::move(asset)).first->second.get();
}

const SpriteAsset* SpriteLibrary::Get(const std::string& path) {
    return Find(sprites_, loader_, path);
}

const SpriteAsset* SpriteLibrary::GetStreamed(const std::string& path) {
    if (!describe_) return Get(path);
    return Find(streamed_, describe_, path);
}

SpriteAsset* SpriteLibrary::FindStreamed(const std::string& path) {
    auto it = streamed_.find(path);
    return it == streamed_.end() ? nullptr : it->second.get();
}

void SpriteLibrary::MakeAgain(Sprites& sprites, const Loader& loader) {
    if (!loader) return;
    for (auto& [path, asset] : sprites) {
        if (!asset) continue;
        // Renderers keep the asset's address: replace in place.
        if (std::unique_ptr<SpriteAsset> again = loader(path)) *asset = std::move(*again);
    }
}

void SpriteLibrary::DescribeStreamedAgain() {
    MakeAgain(streamed_, describe_);
}

void SpriteLibrary::LoadAgain() {
    MakeAgain(sprites_, loader_);
}

void SpriteLibrary::Put(const std::string& path, SpriteAsset asset) {
    // Renderers keep the asset's address: replace in place.
    auto& slot = sprites_[path];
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
