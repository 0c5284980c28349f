#pragma once
// What a UI graphic needs to put itself into the frame: it emits triangles in its node's local
// units, and the context maps them to window pixels, fades them by the canvas groups above and
// clips them to the masks above (on the CPU, so clipped UI needs no renderer support).
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/draw_list.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class RenderBackend;

class UiDrawContext {
public:
    UiDrawContext(DrawList& list, RenderBackend& backend, float screenHeight)
        : Backend(backend), list_(list), screenHeight_(screenHeight) {}

    // Where text textures are made.
    RenderBackend& Backend;
    // The graphic's node: local units to screen pixels (from the bottom-left, y up).
    glm::mat4 Matrix{1.0f};
    // The node's rect in its local units.
    UiRect Rect;
    // Canvas groups above the graphic multiply its alpha by this.
    float Alpha = 1.0f;
    // The masks above the graphic, in screen pixels (y up); only when Clipped.
    bool Clipped = false;
    UiRect Clip;

    // A local point in screen pixels from the bottom-left.
    glm::vec2 ToScreen(glm::vec2 local) const { return glm::vec2(Matrix * glm::vec4(local, 0, 1)); }
    // A quad with local corners bottom-left, bottom-right, top-right, top-left.
    void AddQuad(TextureId texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                 const glm::vec4& color);
    // Triangles with local positions; `indices` index into `vertices`.
    void AddTriangles(TextureId texture, const Vertex* vertices, size_t vertexCount,
                      const int* indices, size_t indexCount);

private:
    void ClipTriangle(const Vertex* triangle, const UiRect& clip);

    DrawList& list_;
    float screenHeight_;
    // Scratch space reused between calls.
    std::vector<Vertex> mapped_;
    std::vector<Vertex> polygon_, next_;
    std::vector<int> fan_;
};

}  // namespace engine
