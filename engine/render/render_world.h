#pragma once
// The drawing side of a world: every enabled renderer, the main camera, the global light, and
// building a frame's draw list from them.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_layer.h"

namespace engine {

class Camera;
class Renderer2D;

// What a renderer needs to put itself into the frame.
struct DrawContext {
    DrawList& List;
    glm::vec2 CameraPosition;  // world x, y at the centre of the view
    float PixelsPerUnit;
    glm::vec2 HalfViewport;  // pixels
    glm::vec4 Light;         // multiplies the colour of room renderers

    // A world point in window pixels (top-left origin).
    glm::vec2 ToPixels(const glm::vec3& world) const {
        return {(world.x - CameraPosition.x) * PixelsPerUnit + HalfViewport.x,
                HalfViewport.y - (world.y - CameraPosition.y) * PixelsPerUnit};
    }
};

class RenderWorld : public WorldService {
public:
    explicit RenderWorld(World&) {}

    // The size of what the frame is drawn into, in pixels; the app keeps it current.
    glm::ivec2 ViewportSize() const { return viewport_; }
    void SetViewportSize(glm::ivec2 size) { viewport_ = size; }

    // The scene's global 2D light: it tints the room, not the UI. White by default.
    glm::vec4 GlobalLight{1.0f};
    // Where the light is read from at every frame when set (the scene's parameters own it), so
    // that a change to it shows in the next frame; GlobalLight is used while it is empty.
    std::function<glm::vec4()> GlobalLightSource;
    // The light the next frame is drawn in.
    glm::vec4 CurrentLight() const { return GlobalLightSource ? GlobalLightSource() : GlobalLight; }

    // The first enabled camera, or null.
    Camera* MainCamera() const;

    // Builds the room's draw list as `camera` sees it: renderers outside the view are left
    // out; the rest are drawn by sorting layer, then order in layer, then creation order.
    void BuildFrame(const Camera& camera, DrawList& list);
    // Every enabled renderer, in no useful order.
    const std::vector<Renderer2D*>& Renderers() const { return renderers_; }
    // Renderers drawn by the last BuildFrame.
    size_t LastDrawnCount() const { return lastDrawn_; }

    // Called by renderers and cameras as they are enabled and disabled.
    void Add(Renderer2D& renderer);
    void Remove(Renderer2D& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);

private:
    std::vector<Renderer2D*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer2D*> visible_;
    glm::ivec2 viewport_{1280, 720};
    size_t lastDrawn_ = 0;
};

// The world-space box around the local rectangle [lo, hi] under the transform `m`.
void TransformedBounds(const glm::mat4& m, glm::vec2 lo, glm::vec2 hi, glm::vec2& min,
                       glm::vec2& max);

// Anything drawn in the room: sprites, skeleton meshes, particles.
class Renderer2D : public Component {
public:
    engine::SortingLayer SortingLayer = engine::SortingLayer::Objects;
    int OrderInLayer = 0;
    // The global light tints it (everything in the room; not the UI).
    bool AffectedByLight = true;

    void OnEnable() override;
    void OnDisable() override;

    // Its world-space bounds; false when there is nothing to draw.
    virtual bool WorldBounds(glm::vec2& min, glm::vec2& max) const = 0;
    // Adds its triangles to the frame.
    virtual void Emit(const DrawContext& context) const = 0;

private:
    friend class RenderWorld;
    size_t index_ = SIZE_MAX;  // place in RenderWorld's list while registered
};

}  // namespace engine
