#include "engine/render/picture_sprites.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

std::unique_ptr<SpriteAsset> Upload(RenderBackend& backend, const PictureResult& result) {
    if (!result.Ok()) return nullptr;
    const Picture& picture = *result.Value;
    const TextureId texture =
        backend.CreateTexture(picture.Width, picture.Height, picture.Pixels.data());
    if (!texture) return nullptr;
    auto asset = std::make_unique<SpriteAsset>();
    asset->Texture = texture;
    asset->WorldSize = picture.WorldSize;
    asset->Pivot = picture.Pivot;
    asset->PixelSize = {picture.Width, picture.Height};
    return asset;
}

}  // namespace

void PictureSprites::Install(RenderBackend& backend, std::filesystem::path contentDir,
                             std::filesystem::path cacheDir, float pixelsPerUnit) {
    backend_ = &backend;
    contentDir_ = std::move(contentDir);
    pixelsPerUnit_ = pixelsPerUnit;
    cache_ = std::make_unique<PictureCache>(std::move(cacheDir));
    loader_ = std::make_unique<PictureLoader>(*cache_);
    world_.Service<SpriteLibrary>().SetLoader([this](const std::string& path) {
        const PictureResult result = cache_->Load(contentDir_ / path, pixelsPerUnit_);
        if (!result.Ok()) Log::Warning("{}", result.Error);
        return Upload(*backend_, result);
    });
}

void PictureSprites::Preload(const std::vector<std::string>& paths) {
    if (!loader_) return;
    std::vector<PictureRequest> requests;
    for (const std::string& path : paths) requests.push_back({contentDir_ / path, pixelsPerUnit_});
    auto batch = loader_->StartBatch(requests);
    batch->Wait();
    SpriteLibrary& library = world_.Service<SpriteLibrary>();
    for (size_t i = 0; i < paths.size(); ++i) {
        const PictureResult& result = batch->Result(i);
        if (!result.Ok()) continue;  // Get() will report it once when a renderer asks
        if (auto asset = Upload(*backend_, result)) library.Put(paths[i], *asset);
    }
}

void PictureSprites::WarmUp(const std::vector<std::string>& paths) {
    if (!loader_) return;
    std::vector<PictureRequest> requests;
    for (const std::string& path : paths) requests.push_back({contentDir_ / path, pixelsPerUnit_});
    // Nobody waits for these: the cache keeps what they load for the first use.
    loader_->LoadAll(requests);
}

PictureResult PictureSprites::PictureAt(const std::string& path, float pixelsPerUnit) {
    if (!cache_) return PictureError(path + ": pictures are not set up");
    return cache_->Load(contentDir_ / path, pixelsPerUnit);
}

std::vector<std::string> PictureSprites::SpritePathsInUse() const {
    std::vector<SpriteRenderer*> renderers;
    for (const auto& root : world_.Roots()) root->GetComponentsInChildren(renderers);
    std::vector<std::string> paths;
    for (const SpriteRenderer* r : renderers) {
        if (!r->Sprite.empty()) paths.push_back(r->Sprite);
    }
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

}  // namespace engine
