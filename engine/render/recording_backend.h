#pragma once
// A backend that keeps what it is asked to draw instead of rasterising it.
#include "engine/render/render_backend.h"

namespace engine {

class RecordingBackend final : public RenderBackend {
public:
    explicit RecordingBackend(glm::ivec2 size) : size_(size) {}

    TextureId CreateTexture(int width, int height, const uint8_t* rgba) override {
        return nextTexture_++;
    }
    void DestroyTexture(TextureId) override {}
    glm::ivec2 OutputSize() const override { return size_; }
    void BeginFrame(const glm::vec4&) override { Last.Clear(); }
    void Submit(const DrawList& list) override;
    void EndFrame() override { ++Frames; }
    bool ReadPixels(std::vector<uint8_t>&, glm::ivec2&) override { return false; }

    // Everything submitted since the last BeginFrame.
    DrawList Last;
    int Frames = 0;

private:
    glm::ivec2 size_;
    TextureId nextTexture_ = 1;
};

}  // namespace engine
