#pragma once
// Where two frames differ: the window rectangles that must be drawn again to turn the picture of
// one frame into the next. Batches that stayed the same, in the same order, cost nothing; a batch
// that was added, removed or changed marks the pixels it covered and the pixels it covers now.
// A room at rest with a few small things moving on their own (a flame, a bird, a breathing
// villager) then redraws a few small rectangles instead of the whole window.
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/draw_list.h"

namespace engine {

// Window pixels, top-left origin, [Min, Max).
struct PixelRect {
    glm::ivec2 Min{0}, Max{0};

    bool Empty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    long long Area() const { return Empty() ? 0 : (long long)(Max.x - Min.x) * (Max.y - Min.y); }
    bool Overlaps(const PixelRect& o) const {
        return Min.x < o.Max.x && o.Min.x < Max.x && Min.y < o.Max.y && o.Min.y < Max.y;
    }
    PixelRect Union(const PixelRect& o) const {
        return {glm::min(Min, o.Min), glm::max(Max, o.Max)};
    }
    bool operator==(const PixelRect&) const = default;
};

struct FrameDamage {
    // The whole window must be drawn again (too much changed, or in too many places).
    bool Whole = false;
    // Otherwise: apart from each other, at most the count asked for; empty when nothing changed.
    std::vector<PixelRect> Rects;
};

// Compares the frame `before` with `after`, both in window pixels of a window of `size`. Close
// rectangles are merged until at most `maxRects` remain; when they cover more than `wholeShare`
// of the window the answer is Whole.
FrameDamage FindFrameDamage(const DrawList& before, const DrawList& after, glm::ivec2 size,
                            size_t maxRects = 32, float wholeShare = 0.5f);

// Whether batch `i` of `a` and batch `j` of `b` draw alike: the same texture and the same
// triangles with the same corners, wherever they sit in their lists.
bool SameBatch(const DrawList& a, size_t i, const DrawList& b, size_t j);

// The pixels batch `batch` of `list` touches (its triangles' bounds, widened a pixel for
// rounding and filtering), cut to a window of `size`.
PixelRect BatchBounds(const DrawList& list, size_t batch, glm::ivec2 size);

}  // namespace engine
