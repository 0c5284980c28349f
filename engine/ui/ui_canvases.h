#pragma once
// Every enabled canvas of a world, in drawing order.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.h"

namespace engine {

class Canvas;

class UiCanvases : public WorldService {
public:
    explicit UiCanvases(World&) {}

    // Called by canvases as they are enabled and disabled.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // Enabled canvases by ascending sort order, ties in creation order.
    const std::vector<Canvas*>& InDrawOrder();
    // Lays every enabled canvas out for a screen of `screen` pixels.
    void Layout(glm::ivec2 screen);

private:
    std::vector<Canvas*> canvases_;
};

}  // namespace engine
