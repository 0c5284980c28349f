#include "engine/render/sdl_render_backend.h"

#include <SDL.h>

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
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = list.Vertices[i];
        const glm::vec4 c = glm::clamp(v.Color, 0.0f, 1.0f) * 255.0f + 0.5f;
        vertices[i] = {{v.Position.x, v.Position.y},
                       {Uint8(c.x), Uint8(c.y), Uint8(c.z), Uint8(c.w)},
                       {v.Uv.x, v.Uv.y}};
    }
    for (const DrawBatch& b : list.Batches) {
        SDL_Texture* texture = nullptr;
        if (b.Texture) {
            auto it = textures_.find(b.Texture);
            if (it == textures_.end()) continue;
            texture = it->second;
        }
        SDL_RenderGeometry(renderer_, texture, vertices.data(), int(vertices.size()),
                           list.Indices.data() + b.FirstIndex, int(b.IndexCount));
    }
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
