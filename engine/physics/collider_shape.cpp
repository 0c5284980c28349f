/*
 * Repairs a collider shape in place, by the kind the variant holds, and collects a note on each
 * change. RepairShape passes the numbers through a Repairs object, which returns the usable value
 * and joins the notes with "; ".
 */
#include "engine/physics/collider_shape.h"

#include <fmt/format.h>
#include <cmath>

namespace engine {
namespace {

class Repairs {
public:
    void Note(std::string text) {
        if (!text_.empty()) text_ += "; ";
        text_ += std::move(text);
    }
    float Finite(float value, const char* what) {
        if (std::isfinite(value)) return value;
        Note(fmt::format("{} is not a number, 0 used", what));
        return 0.0f;
    }
    glm::vec2 Finite(glm::vec2 value, const char* what) {
        return {Finite(value.x, what), Finite(value.y, what)};
    }
    float NotNegative(float value, const char* what) {
        // Finite comes first because NaN fails the >= test too and would stay NaN when negated.
        // After it, -3 becomes 3 and infinity 0.
        value = Finite(value, what);
        if (value >= 0.0f) return value;
        Note(fmt::format("{} {} is negative, {} used", what, value, -value));
        return -value;
    }
    // Moves the notes out, so it can be called only on an expiring object.
    std::string Text() && { return std::move(text_); }

private:
    std::string text_;
};

}  // namespace

std::string RepairShape(ColliderShape& shape) {
    Repairs repairs;
    if (auto* box = std::get_if<BoxShape>(&shape)) {
        box->Size = {repairs.NotNegative(box->Size.x, "box width"),
                     repairs.NotNegative(box->Size.y, "box height")};
        box->Offset = repairs.Finite(box->Offset, "box offset");
    } else if (auto* circle = std::get_if<CircleShape>(&shape)) {
        circle->Radius = repairs.NotNegative(circle->Radius, "circle radius");
        circle->Offset = repairs.Finite(circle->Offset, "circle offset");
    } else if (auto* polygon = std::get_if<PolygonShape>(&shape)) {
        polygon->Offset = repairs.Finite(polygon->Offset, "polygon offset");
        size_t index = 0;
        std::erase_if(polygon->Paths, [&](std::vector<glm::vec2>& path) {
            // Points are repaired, not removed, so they still count towards the three.
            for (glm::vec2& p : path) p = repairs.Finite(p, "polygon point");
            bool tooShort = path.size() < 3;
            if (tooShort) {
                repairs.Note(fmt::format("polygon path {} has {} points (needs 3), dropped", index,
                                         path.size()));
            }
            // Dropped paths count too, so notes give original positions: paths of 2, 4 and 1
            // points report 0 and 2.
            ++index;
            return tooShort;
        });
    }
    return std::move(repairs).Text();
}

}  // namespace engine
