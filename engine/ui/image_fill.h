#pragma once
// The part of an image that a fill amount shows: a bar growing from one side, or a pie swept
// around the centre. Used for progress (the hold-to-reset ring).
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts: horizontal fills use Left or Right (anything else is Left), vertical
// ones Bottom or Top (anything else is Bottom); a pie starts pointing from the centre that way.
enum class FillOrigin { Bottom, Right, Top, Left };

// The filled part of the unit square as a polygon of fractions of the image (0..1, y up) that
// is star-shaped about its first vertex: draw it as a fan from there. `amount` is clamped to
// 0..1; nothing comes out at 0. `clockwise` turns a pie clockwise as seen on screen.
void FillPolygon(FillMethod method, FillOrigin origin, bool clockwise, float amount,
                 std::vector<glm::vec2>& out);

}  // namespace engine
