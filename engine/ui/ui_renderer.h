#pragma once
// Draws the UI over the room: every enabled canvas by sort order, each one's graphics in tree
// order, untouched by the room's global light. The app builds it over the room every frame.
#include <vector>

#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_elements.h"

namespace engine {

class RenderBackend;

class UiRenderer : public WorldService {
public:
    explicit UiRenderer(World& world) : world_(world) {}

    // Lays the canvases out for the backend's output size and appends their triangles to `list`
    // in window pixels; texts make their textures through `backend`.
    void Build(DrawList& list, RenderBackend& backend);
    // Builds the UI into a list of its own and submits it to `backend`.
    void Draw(RenderBackend& backend);
    // Graphics that emitted something in the last Build.
    size_t LastDrawnCount() const { return lastDrawn_; }

private:
    World& world_;
    DrawList list_;
    std::vector<UiElement> elements_;
    size_t lastDrawn_ = 0;
};

}  // namespace engine
