#pragma once
// Drawing through SDL's renderer: into a window (GPU backend, or Mesa's OpenGL without a GPU),
// or off screen into a surface with SDL's software renderer for headless screenshots.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/render_backend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

// Cuts the textured triangles `indices` (into `vertices`, whose midpoints it appends) until SDL's
// software rasteriser can map a texture of `texels` (its larger side) onto each without its
// texel arithmetic overflowing; triangles small enough stay as they are.
void SplitForSoftwareRaster(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices,
                            int texels);

class SdlRenderBackend final : public RenderBackend {
public:
    // A renderer for a window; null with a logged reason when SDL cannot make one.
    static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Window* window);
    // An off-screen software renderer of `size` pixels.
    static std::unique_ptr<SdlRenderBackend> Offscreen(glm::ivec2 size);
    ~SdlRenderBackend() override;

    TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
    void DestroyTexture(TextureId texture) override;
    TextureId CreateTarget(glm::ivec2 size) override;
    void SetTarget(TextureId target) override;
    void SetClip(bool on, glm::ivec2 min, glm::ivec2 max) override;
    bool ClipsExactly() const override { return !software_; }
    // Off screen, the surface always does; a window is checked while it is shown (see EndFrame).
    bool KeepsFinishedFrame() const override;
    glm::ivec2 OutputSize() const override;
    void BeginFrame(const glm::vec4& clearColor) override;
    void Submit(const DrawList& list) override;
    void EndFrame() override;
    bool ReadPixels(std::vector<uint8_t>& rgba, glm::ivec2& size) override;

    // The name of SDL's renderer in use ("opengl", "software", ...).
    const char* RendererName() const;
    // Windows only: checks again with the next finished frames whether the window keeps its
    // pixels (after a resize, or its textures were lost); until then it counts as not keeping.
    void CheckFrameKeepingAgain() { keeping_ = Keeping::Unknown; }
    // Windows only: read back each finished frame so ReadPixels can return it (screenshots).
    void KeepFrames(bool keep) { keepFrame_ = keep; }
    bool KeepsFrames() const { return keepFrame_; }

private:
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface);
    // Draws a batch of upright textured quads as scaled copies; false when it holds anything else.
    bool CopyQuads(const DrawList& list, const int* indices, uint32_t count, SDL_Texture* texture);
    // Presents the frame and finds out whether the window's back buffer kept it: a few pixels
    // are changed by one step of one channel (nothing a person sees) before presenting, read
    // back after, then set right again. A window that hands back another buffer shows others.
    void PresentAndCheckKeeping();
    // Reads or writes the pixels of the probe's patch in the frame being drawn.
    bool ReadPatch(std::vector<uint8_t>& rgba);
    void WritePatch(const std::vector<uint8_t>& rgba);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // the off-screen target, or null for a window
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    TextureId nextTexture_ = 1;
    std::vector<uint8_t> lastFrame_;  // a window's finished frame, read back before presenting
    glm::ivec2 lastFrameSize_{0};
    bool keepFrame_ = false;
    bool software_ = false;  // SDL's software rasteriser, whose texel arithmetic overflows
    enum class Keeping { Unknown, Kept, NotKept };
    Keeping keeping_ = Keeping::Unknown;
    int framesSinceCheck_ = 0;
    SDL_Texture* patch_ = nullptr;  // the probe's few pixels, copied 1:1
};

}  // namespace engine
