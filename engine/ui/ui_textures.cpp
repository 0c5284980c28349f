/*
 * Queues released textures until the next Use destroys them; a change of backend raises the
 * generation instead, so that ids from before it are ignored by Release.
 */
#include "engine/ui/ui_textures.h"

#include "engine/render/render_backend.h"

namespace engine {

void UiTextures::Use(RenderBackend& backend) {
    if (&backend != backend_) {
        backend_ = &backend;
        ++generation_;
        released_.clear();
        return;
    }
    for (TextureId texture : released_) backend.DestroyTexture(texture);
    released_.clear();
}

void UiTextures::Release(TextureId texture, uint32_t generation) {
    if (texture && generation == generation_) released_.push_back(texture);
}

}  // namespace engine
