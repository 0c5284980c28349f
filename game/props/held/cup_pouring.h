#pragma once
// Where a bottle meets the cups it can pour into. The first cup in a room installs both hooks
// (WaterFillControl); in a room without cups none is ever found and bottles pour into mouths only.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/world.h"

namespace engine {
class Collider2D;
}

namespace game {

class CupPouring : public engine::WorldService {
public:
    explicit CupPouring(engine::World&) {}

    // The collider of the cup under `point` within `radius` (the one whose owner is nearest the
    // point), or null.
    std::function<engine::Collider2D*(glm::vec2 point, float radius)> FindCup;
    // Pours liquid of `color` into the cup `cup` belongs to.
    std::function<void(engine::Collider2D& cup, const glm::vec4& color)> Fill;

    // FindCup, or null while it is not installed.
    engine::Collider2D* CupAt(glm::vec2 point, float radius) const {
        return FindCup ? FindCup(point, radius) : nullptr;
    }
    // Fill, or nothing while it is not installed.
    void Pour(engine::Collider2D& cup, const glm::vec4& color) const {
        if (Fill) Fill(cup, color);
    }
};

}  // namespace game
