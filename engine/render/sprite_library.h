#pragma once
// Sprites by picture path: the texture each one is drawn with and its size in world units.
// Pictures are made into textures on first use through a loader that the app sets up (the
// picture pipeline); a sprite that cannot be loaded is reported once and drawn as nothing.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/render/draw_list.h"

namespace engine {

struct SpriteAsset {
    TextureId Texture = 0;
    glm::vec2 WorldSize{1.0f};    // size in world units
    glm::vec2 Pivot{0.5f, 0.5f};  // fraction of the size from the bottom-left corner
    glm::vec4 Border{0.0f};       // sliced drawing: left, bottom, right, top in world units
    glm::ivec2 PixelSize{0};
};

class SpriteLibrary : public WorldService {
public:
    explicit SpriteLibrary(World&) {}

    // Makes the sprite of a path; returns nothing when the picture cannot be had.
    using Loader = std::function<std::unique_ptr<SpriteAsset>(const std::string& path)>;
    void SetLoader(Loader loader) { loader_ = std::move(loader); }

    // The sprite of `path`, loading it on first use; null when it cannot be loaded.
    const SpriteAsset* Get(const std::string& path);
    // Puts a ready sprite under `path` (tests, generated pictures).
    void Put(const std::string& path, SpriteAsset asset);
    // Loads every path now (a scene's pictures, before it shows).
    void Preload(const std::vector<std::string>& paths);

private:
    Loader loader_;
    // Null entries remember paths that failed, so each failure is reported once.
    std::unordered_map<std::string, std::unique_ptr<SpriteAsset>> sprites_;
};

// A renderer's view of its sprite: the asset of a path, looked up again only when the path
// changes (or while it is still missing).
class SpriteLookup {
public:
    const SpriteAsset* Resolve(World& world, const std::string& path) const {
        if (path_ != path || (!asset_ && !path.empty())) {
            path_ = path;
            asset_ = path.empty() ? nullptr : world.Service<SpriteLibrary>().Get(path);
        }
        return asset_;
    }

private:
    mutable std::string path_;
    mutable const SpriteAsset* asset_ = nullptr;
};

}  // namespace engine
