/*
 * Answers sprite requests from three caches: whole pictures and streamed ones by path, sharper
 * ones by path and scale step. A miss runs the matching loader and stores the result even when it
 * is null, so a later request does not load again. Reloading overwrites the assets where they
 * stand, which keeps pointers handed out earlier valid.
 */
#include "engine/render/sprite_library.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

bool SpriteAsset::Away() const {
    // Texture counts only for an untiled sprite; with tiles, a single one in memory is enough to
    // draw.
    if (Tiles.empty()) return Texture == 0;
    for (const SpriteTile& tile : Tiles)
        if (tile.Texture) return false;
    return true;
}

float RasterScaleStep(float wanted) {
    constexpr float Steps[] = {1.0f, 1.41421356f, 2.0f, 2.82842712f, 4.0f};
    constexpr float Stretch = 1.1f;
    // The first step within reach wins: 1.5 gives 1.41, since 1.41 * 1.1 is about 1.56, while 1.6
    // gives 2. Anything above 4.4 stays at 4.
    for (float step : Steps)
        if (wanted <= step * Stretch) return step;
    return Steps[std::size(Steps) - 1];
}

const SpriteAsset* SpriteLibrary::Find(Sprites& sprites, const Loader& loader,
                                       const std::string& path) {
    auto it = sprites.find(path);
    // A null entry counts as found, so a failed path is neither loaded nor reported again.
    if (it != sprites.end()) return it->second.get();
    std::unique_ptr<SpriteAsset> asset;
    if (loader) asset = loader(path);
    if (!asset && !path.empty()) Log::Warning("sprite '{}' cannot be shown; it is left out", path);
    return sprites.emplace(path, std::move(asset)).first->second.get();
}

const SpriteAsset* SpriteLibrary::Get(const std::string& path) {
    return Find(sprites_, loader_, path);
}

const SpriteAsset* SpriteLibrary::GetShownAt(const std::string& path, float pixelsPerUnit) {
    const float step = RasterScaleStep(pixelsPerUnit / pixelsPerUnit_);
    if (step <= 1.0f || !scaledLoader_ || path.empty()) return Get(path);
    // The float key matches exactly because steps come from one fixed table.
    auto [it, inserted] = scaled_.try_emplace({path, step});
    // A sharper picture that cannot be had (the loader said why) is drawn at the room's scale.
    if (inserted) it->second = scaledLoader_(path, step);
    return it->second ? it->second.get() : Get(path);
}

const SpriteAsset* SpriteLibrary::GetStreamed(const std::string& path) {
    // Such a sprite lands among the whole ones, where FindStreamed does not see it.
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
        // Failed paths are not retried here, and a failed reload keeps the old asset.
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
    if (!scaledLoader_) return;
    for (auto& [key, asset] : scaled_) {
        if (!asset) continue;
        if (std::unique_ptr<SpriteAsset> again = scaledLoader_(key.first, key.second))
            *asset = std::move(*again);
    }
}

void SpriteLibrary::Put(const std::string& path, SpriteAsset asset) {
    // Renderers keep the asset's address: replace in place.
    auto& slot = sprites_[path];
    // An empty slot is a new path or one that failed before, which becomes available now.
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
