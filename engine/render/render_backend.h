#pragma once
// Where drawing goes: SDL's renderer in a window or off screen, or a recorder for tests and
// benchmarks that measures building a frame without rasterising it.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/draw_list.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Uploads straight-alpha RGBA8 pixels (rows top to bottom); 0 when it cannot.
    virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    // A texture of `size` pixels that can be drawn into and then drawn like any other; 0 when
    // the backend has none (drawing then always goes straight to the frame).
    virtual TextureId CreateTarget(glm::ivec2 size) { return 0; }
    // Sends what follows (clears and submits) into `target`, or into the frame for 0.
    virtual void SetTarget(TextureId target) {}
    // Limits what follows (until the next call or target change) to the pixels [min, max) of the
    // target; `on` false draws everywhere again. A backend without targets need not clip.
    virtual void SetClip(bool on, glm::ivec2 min = glm::ivec2(0), glm::ivec2 max = glm::ivec2(0)) {}
    // Whether drawing under a clip gives the very pixels drawing without one gives inside it.
    // SDL's software rasteriser cuts a scaled copy at a clip edge with another texel phase.
    virtual bool ClipsExactly() const { return false; }
    // Whether the frame drawn into still holds the last finished one when the next begins, so
    // that drawing only what changed is enough. A window's back buffer may or may not: a backend
    // that cannot tell answers false.
    virtual bool KeepsFinishedFrame() const { return false; }
    // The size of the target in pixels.
    virtual glm::ivec2 OutputSize() const = 0;
    virtual void BeginFrame(const glm::vec4& clearColor) = 0;
    virtual void Submit(const DrawList& list) = 0;
    virtual void EndFrame() = 0;
    // The last finished frame as RGBA8 rows top to bottom; false when not possible.
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, glm::ivec2& size) = 0;
};

}  // namespace engine
