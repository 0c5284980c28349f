#include "engine/render/sdl_render_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        Log::Error("cannot draw into the window: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, nullptr));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(glm::ivec2 size) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("cannot make a {}x{} picture to draw into: {}", size.x, size.y, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error("cannot draw off screen: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface));
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

const char* SdlRenderBackend::RendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

TextureId SdlRenderBackend::CreateTexture(int width, int height, const uint8_t* rgba) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        Log::Error("cannot make a {}x{} texture: {}", width, height, SDL_GetError());
        return 0;
    }
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const TextureId id = nextTexture_++;
    textures_.emplace(id, texture);
    return id;
}

void SdlRenderBackend::DestroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

glm::ivec2 SdlRenderBackend::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

void SdlRenderBackend::BeginFrame(const glm::vec4& c) {
    SDL_SetRenderDrawColor(renderer_, Uint8(c.x * 255), Uint8(c.y * 255), Uint8(c.z * 255),
                           Uint8(c.w * 255));
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::Submit(const DrawList& list) {
    static_assert(sizeof(SDL_Vertex) == sizeof(float) * 2 + 4 + sizeof(float) * 2);
    std::vector<SDL_Vertex> vertices(list.Vertices.size());
    // SDL's rasterisers overflow (and its software one crashes) on coordinates far outside the
    // target or not finite: keep every corner within a generous margin of it.
    const glm::vec2 size = glm::vec2(OutputSize());
    const glm::vec2 lo = -size * 2.0f, hi = size * 3.0f;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = list.Vertices[i];
        const glm::vec4 c = glm::clamp(v.Color, 0.0f, 1.0f) * 255.0f + 0.5f;
        glm::vec2 p = v.Position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) p = glm::vec2(0.0f);
        p = glm::clamp(p, lo, hi);
        // Texture coordinates outside the picture make the software renderer read past it.
        glm::vec2 uv = v.Uv;
        if (!std::isfinite(uv.x) || !std::isfinite(uv.y)) uv = glm::vec2(0.0f);
        uv = glm::clamp(uv, 0.0f, 1.0f);
        vertices[i] = {{p.x, p.y}, {Uint8(c.x), Uint8(c.y), Uint8(c.z), Uint8(c.w)}, {uv.x, uv.y}};
    }
    // Each batch gets only the vertices it uses, with indices from 0.
    std::vector<int> indices;
    for (const DrawBatch& b : list.Batches) {
        SDL_Texture* texture = nullptr;
        if (b.Texture) {
            auto it = textures_.find(b.Texture);
            if (it == textures_.end()) continue;
            texture = it->second;
        }
        if (b.IndexCount == 0) continue;
        const int* first = list.Indices.data() + b.FirstIndex;
        if (surface_ && texture && CopyQuads(list, first, b.IndexCount, texture)) continue;
        const auto [lo, hi] = std::minmax_element(first, first + b.IndexCount);
        indices.assign(first, first + b.IndexCount);
        for (int& i : indices) i -= *lo;
        SDL_RenderGeometry(renderer_, texture, vertices.data() + *lo, *hi - *lo + 1, indices.data(),
                           int(indices.size()));
    }
}

bool SdlRenderBackend::CopyQuads(const DrawList& list, const int* indices, uint32_t count,
                                 SDL_Texture* texture) {
    // SDL's software renderer maps textures onto triangles with visible seams and wedges;
    // upright rectangles drawn as scaled copies come out exact. Only whole upright quads qualify.
    if (count % 6 != 0) return false;
    for (uint32_t q = 0; q < count; q += 6) {
        const int* i = indices + q;
        const Vertex& v0 = list.Vertices[i[0]];
        const Vertex& v1 = list.Vertices[i[1]];
        const Vertex& v2 = list.Vertices[i[2]];
        const Vertex& v3 = list.Vertices[i[5]];
        const bool quad = i[3] == i[0] && i[4] == i[2] && v0.Position.y == v1.Position.y &&
                          v2.Position.y == v3.Position.y && v0.Position.x == v3.Position.x &&
                          v1.Position.x == v2.Position.x && v0.Uv.y == v1.Uv.y &&
                          v0.Uv.x == v3.Uv.x && v0.Color == v2.Color;
        if (!quad) return false;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    for (uint32_t q = 0; q < count; q += 6) {
        const int* i = indices + q;
        const Vertex& v0 = list.Vertices[i[0]];
        const Vertex& v2 = list.Vertices[i[2]];
        const glm::vec2 lo = glm::min(v0.Position, v2.Position),
                        hi = glm::max(v0.Position, v2.Position);
        const glm::vec2 uvLo = glm::min(v0.Uv, v2.Uv), uvHi = glm::max(v0.Uv, v2.Uv);
        if (hi.x <= lo.x || hi.y <= lo.y || uvHi.x <= uvLo.x || uvHi.y <= uvLo.y) continue;
        const SDL_Rect src{int(std::round(uvLo.x * tw)), int(std::round(uvLo.y * th)),
                           std::max(1, int(std::round((uvHi.x - uvLo.x) * tw))),
                           std::max(1, int(std::round((uvHi.y - uvLo.y) * th)))};
        const SDL_FRect dst{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        // Corner 0 is the bottom-left one: a texture running the other way is flipped.
        int flip = SDL_FLIP_NONE;
        if ((v0.Uv.x > v2.Uv.x) != (v0.Position.x > v2.Position.x)) flip |= SDL_FLIP_HORIZONTAL;
        if ((v0.Uv.y > v2.Uv.y) != (v0.Position.y > v2.Position.y)) flip |= SDL_FLIP_VERTICAL;
        const glm::vec4 c = glm::clamp(v0.Color, 0.0f, 1.0f) * 255.0f + 0.5f;
        SDL_SetTextureColorMod(texture, Uint8(c.x), Uint8(c.y), Uint8(c.z));
        SDL_SetTextureAlphaMod(texture, Uint8(c.w));
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void SdlRenderBackend::EndFrame() {
    if (surface_) return;  // off screen: the surface holds the frame
    if (keepFrame_) {
        lastFrameSize_ = OutputSize();
        lastFrame_.resize(size_t(lastFrameSize_.x) * lastFrameSize_.y * 4);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, lastFrame_.data(),
                             lastFrameSize_.x * 4);
    }
    SDL_RenderPresent(renderer_);
}

bool SdlRenderBackend::ReadPixels(std::vector<uint8_t>& rgba, glm::ivec2& size) {
    if (surface_) {
        SDL_RenderFlush(renderer_);
        size = {surface_->w, surface_->h};
        rgba.resize(size_t(size.x) * size.y * 4);
        SDL_LockSurface(surface_);
        for (int y = 0; y < size.y; ++y) {
            std::memcpy(rgba.data() + size_t(y) * size.x * 4,
                        static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch,
                        size_t(size.x) * 4);
        }
        SDL_UnlockSurface(surface_);
        return true;
    }
    if (lastFrame_.empty()) return false;
    rgba = lastFrame_;
    size = lastFrameSize_;
    return true;
}

}  // namespace engine
