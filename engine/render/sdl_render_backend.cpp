#include "engine/render/sdl_render_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

// SDL's software rasteriser works out each pixel's texel from the third corner's texel
// coordinate times the triangle's doubled area in half pixels, a product it keeps in 32 bits.
// Past 2^31 the product wraps, the texel lands anywhere, and it reads outside the texture: a
// picture of 1720 texels drawn over 600 x 600 pixels is already too much. Triangles are halved
// until the product stays within half of that.
constexpr double SoftwareTexelAreaLimit = double(1u << 30);

// The side of the patch in the window's corner that shows whether the window keeps its pixels
// between frames, and how many frames go by before that is checked again (a desktop may start
// handing the game other buffers while it runs).
constexpr int KeepingPatch = 4;
constexpr int KeepingCheckFrames = 600;

bool TooLargeForSoftwareRaster(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                               int texels) {
    const SDL_FPoint ab{b.position.x - a.position.x, b.position.y - a.position.y};
    const SDL_FPoint ac{c.position.x - a.position.x, c.position.y - a.position.y};
    // The cross product's sign depends on the winding, so only its magnitude counts.
    const double doubledArea = std::abs(double(ab.x) * ac.y - double(ab.y) * ac.x);
    // Corners are counted in half pixels: the doubled area in those units is 4 times larger.
    return double(texels) * doubledArea * 4.0 > SoftwareTexelAreaLimit;
}

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    // Halves round up: 0 and 255 give 128.
    auto mid = [](Uint8 x, Uint8 y) { return Uint8((int(x) + int(y) + 1) / 2); };
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
             mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

float LengthSquared(const SDL_Vertex& a, const SDL_Vertex& b) {
    const float dx = b.position.x - a.position.x, dy = b.position.y - a.position.y;
    return dx * dx + dy * dy;
}

}  // namespace

// Works through a stack of triangles, replacing each one that is too large by two halves. For 1720
// texels, a right triangle with legs of 600 pixels gives 360000 * 4 * 1720 = 2476800000, above the
// limit of 1073741824. One halving leaves 1238400000, still too much; a second leaves 619200000,
// so four triangles come out. Positions must be finite, which Submit ensures, for the halving to
// end.
void SplitForSoftwareRaster(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices,
                            int texels) {
    std::vector<int> out, pending;
    out.reserve(indices.size());
    // One or two indices left over at the end form no triangle and are dropped.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        pending.assign(indices.begin() + long(t), indices.begin() + long(t) + 3);
        while (!pending.empty()) {
            const int c = pending.back(), b = pending[pending.size() - 2],
                      a = pending[pending.size() - 3];
            pending.resize(pending.size() - 3);
            if (!TooLargeForSoftwareRaster(vertices[size_t(a)], vertices[size_t(b)],
                                           vertices[size_t(c)], texels)) {
                out.insert(out.end(), {a, b, c});
                continue;
            }
            // Halve across the longest edge, keeping the corners' winding.
            int p = a, q = b, r = c;
            // Squared lengths are enough to find the longest edge. Cutting that one keeps the
            // pieces from turning into ever thinner slivers.
            const float ab = LengthSquared(vertices[size_t(a)], vertices[size_t(b)]);
            const float bc = LengthSquared(vertices[size_t(b)], vertices[size_t(c)]);
            const float ca = LengthSquared(vertices[size_t(c)], vertices[size_t(a)]);
            if (bc >= ab && bc >= ca) {
                p = b, q = c, r = a;
            } else if (ca >= ab && ca >= bc) {
                p = c, q = a, r = b;
            }
            // The new vertex's index is taken before the append. Midpoint returns a value, and
            // corners are addressed by index throughout, so reallocation of the vector does no
            // harm.
            const int m = int(vertices.size());
            vertices.push_back(Midpoint(vertices[size_t(p)], vertices[size_t(q)]));
            // The halves share the edge from m to r, and both go back on the stack to be measured
            // again.
            pending.insert(pending.end(), {p, m, r, m, q, r});
        }
    }
    indices.swap(out);
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
    // Untextured geometry takes its blend mode from the renderer; textured geometry takes it from
    // the texture, set in CreateTexture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The name is tested rather than surface_, because a window can also end up with the software
    // renderer.
    software_ = std::strcmp(RendererName(), "software") == 0;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without flags SDL may pick any driver, including its software one, and vertical sync is no
    // longer requested.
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
        // The renderer does not own the surface, so every path that gives up after creating it
        // must free it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface));
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    if (patch_) SDL_DestroyTexture(patch_);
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
    // The row length of width * 4 bytes means the source rows must be packed without padding.
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Ids start at 1, leaving 0 to mean failure here and an untextured batch in Submit. They count
    // up rather than being reused, so the id of a destroyed texture does not come to name a newer
    // one.
    const TextureId id = nextTexture_++;
    textures_.emplace(id, texture);
    return id;
}

TextureId SdlRenderBackend::CreateTarget(glm::ivec2 size) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!texture) return 0;
    // Copied over the frame pixel for pixel: no blending, no filtering.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    const TextureId id = nextTexture_++;
    textures_.emplace(id, texture);
    return id;
}

void SdlRenderBackend::SetTarget(TextureId id) {
    auto it = textures_.find(id);
    SDL_SetRenderTarget(renderer_, it == textures_.end() ? nullptr : it->second);
}

void SdlRenderBackend::SetClip(bool on, glm::ivec2 min, glm::ivec2 max) {
    const SDL_Rect rect{min.x, min.y, max.x - min.x, max.y - min.y};
    SDL_RenderSetClipRect(renderer_, on ? &rect : nullptr);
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
    // Components are expected in 0..1. The conversion truncates, so 0.5 becomes 127, whereas
    // Submit rounds it to 128.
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
    // The margin is two target sizes on each side: for 1280 x 720, x stays within -2560..3840 and
    // y within -1440..2160. Corners beyond it are moved, not clipped.
    const glm::vec2 lo = -size * 2.0f, hi = size * 3.0f;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = list.Vertices[i];
        // Adding 0.5 makes the later cast round to nearest: 0.5 becomes 128, and 1.0 becomes
        // 255.5, which still casts to 255.
        const glm::vec4 c = glm::clamp(v.Color, 0.0f, 1.0f) * 255.0f + 0.5f;
        glm::vec2 p = v.Position;
        // Clamping cannot be relied on to remove a NaN, so non-finite corners are replaced
        // beforehand.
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
    std::vector<SDL_Vertex> split;
    for (const DrawBatch& b : list.Batches) {
        SDL_Texture* texture = nullptr;
        if (b.Texture) {
            auto it = textures_.find(b.Texture);
            // A batch naming an unknown or destroyed texture is left out; passing null on would
            // paint it as plain colour.
            if (it == textures_.end()) continue;
            texture = it->second;
        }
        // An empty range has no smallest or largest index to dereference below.
        if (b.IndexCount == 0) continue;
        const int* first = list.Indices.data() + b.FirstIndex;
        // CopyQuads returns false before drawing anything, so the whole batch can still go the
        // triangle way.
        if (surface_ && texture && CopyQuads(list, first, b.IndexCount, texture)) continue;
        // These lo and hi are iterators and hide the margin vectors above. The batch sends the
        // vertex span between its smallest and largest index: 8, 9, 10, 8, 10, 11 becomes 0, 1, 2,
        // 0, 2, 3 with a count of 4.
        const auto [lo, hi] = std::minmax_element(first, first + b.IndexCount);
        indices.assign(first, first + b.IndexCount);
        // The iterator lo points into the list, not into this copy, so the amount subtracted stays
        // the same throughout the loop.
        for (int& i : indices) i -= *lo;
        const int count = *hi - *lo + 1;
        if (software_ && texture) {
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            // Splitting appends midpoints, so it works on a copy of the span; the shared vertices
            // must keep their places for later batches.
            split.assign(vertices.begin() + *lo, vertices.begin() + *lo + count);
            SplitForSoftwareRaster(split, indices, std::max(tw, th));
            SDL_RenderGeometry(renderer_, texture, split.data(), int(split.size()), indices.data(),
                               int(indices.size()));
            continue;
        }
        SDL_RenderGeometry(renderer_, texture, vertices.data() + *lo, count, indices.data(),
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
        // SDL cuts a copy's place and size to whole pixels apart; cutting its edges instead lets
        // quads that share an edge (the tiles of a large picture) meet with no gap between them.
        const glm::vec2 edgeLo = glm::round(lo), edgeHi = glm::round(hi);
        if (edgeHi.x <= edgeLo.x || edgeHi.y <= edgeLo.y) continue;
        const SDL_FRect dst{edgeLo.x, edgeLo.y, edgeHi.x - edgeLo.x, edgeHi.y - edgeLo.y};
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
    if (keeping_ == Keeping::Unknown || ++framesSinceCheck_ >= KeepingCheckFrames)
        PresentAndCheckKeeping();
    else
        SDL_RenderPresent(renderer_);
}

bool SdlRenderBackend::KeepsFinishedFrame() const {
    return surface_ || keeping_ == Keeping::Kept;
}

void SdlRenderBackend::PresentAndCheckKeeping() {
    framesSinceCheck_ = 0;
    std::vector<uint8_t> truth, marked, seen;
    if (!ReadPatch(truth)) {
        keeping_ = Keeping::NotKept;
        SDL_RenderPresent(renderer_);
        return;
    }
    marked = truth;
    for (size_t i = 0; i < marked.size() / 4; ++i) marked[i * 4 + i % 3] ^= 1;
    WritePatch(marked);
    SDL_RenderPresent(renderer_);
    // A draw that changes no pixel first (a clear point): GL takes in a window resized since
    // the last frame on drawing, and reading a window's buffer that it has not taken in yet
    // crashes Mesa's software driver.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderDrawPoint(renderer_, 0, 0);
    // The alpha channel is left out: a window's buffer may have none.
    bool kept = ReadPatch(seen) && seen.size() == marked.size();
    for (size_t i = 0; kept && i < seen.size(); ++i) kept = i % 4 == 3 || seen[i] == marked[i];
    keeping_ = kept ? Keeping::Kept : Keeping::NotKept;
    // The next frame starts from the very pixels presented, or is drawn whole anyway.
    WritePatch(truth);
}

bool SdlRenderBackend::ReadPatch(std::vector<uint8_t>& rgba) {
    const SDL_Rect rect{0, 0, KeepingPatch, KeepingPatch};
    rgba.resize(size_t(KeepingPatch) * KeepingPatch * 4);
    return SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                                KeepingPatch * 4) == 0;
}

void SdlRenderBackend::WritePatch(const std::vector<uint8_t>& rgba) {
    if (!patch_) {
        patch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                   KeepingPatch, KeepingPatch);
        if (!patch_) return;
        SDL_SetTextureBlendMode(patch_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(patch_, SDL_ScaleModeNearest);
    }
    SDL_UpdateTexture(patch_, nullptr, rgba.data(), KeepingPatch * 4);
    const SDL_Rect rect{0, 0, KeepingPatch, KeepingPatch};
    SDL_RenderCopy(renderer_, patch_, nullptr, &rect);
}

bool SdlRenderBackend::ReadPixels(std::vector<uint8_t>& rgba, glm::ivec2& size) {
    if (surface_) {
        // SDL queues drawing commands; flushing makes the surface hold everything submitted so
        // far.
        SDL_RenderFlush(renderer_);
        size = {surface_->w, surface_->h};
        rgba.resize(size_t(size.x) * size.y * 4);
        SDL_LockSurface(surface_);
        // Rows are copied one by one because the surface's pitch may be larger than width * 4,
        // while the result is packed.
        for (int y = 0; y < size.y; ++y) {
            std::memcpy(rgba.data() + size_t(y) * size.x * 4,
                        static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch,
                        size_t(size.x) * 4);
        }
        SDL_UnlockSurface(surface_);
        return true;
    }
    // Empty until a window frame has been kept.
    if (lastFrame_.empty()) return false;
    rgba = lastFrame_;
    size = lastFrameSize_;
    return true;
}

}  // namespace engine
