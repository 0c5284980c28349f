#pragma once
// Textures that the UI makes itself (rendered texts), tied to the backend that made them. A
// graphic that lets go of one hands it back here, and it is destroyed the next time the UI is
// drawn, through that backend; nodes may outlive the backend, so nothing is destroyed from a
// node's teardown. Drawing with another backend forgets every texture of the last one.
#include <cstdint>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/draw_list.h"

namespace engine {

class RenderBackend;

class UiTextures : public WorldService {
public:
    explicit UiTextures(World&) {}

    // Called before the UI draws with `backend`: destroys what was handed back, or starts a new
    // generation when the backend is not the last one.
    void Use(RenderBackend& backend);
    // Textures of an older generation belong to a backend no longer drawn with.
    uint32_t Generation() const { return generation_; }
    // Hands back a texture made in `generation`; it is destroyed at the next Use.
    void Release(TextureId texture, uint32_t generation);

private:
    RenderBackend* backend_ = nullptr;
    uint32_t generation_ = 0;
    std::vector<TextureId> released_;
};

}  // namespace engine
