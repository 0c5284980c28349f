#include "engine/render/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {
namespace {

// How far ahead the walk looks for a batch that went missing or came in between.
constexpr size_t LookAhead = 16;
// Places of moved triangles or quads of one batch (where each was and where it is) kept apart;
// more are taken together.
constexpr size_t MovedApart = 64;
// Pixels added around a changed triangle: rasterisers round edges and filters reach a pixel out.
constexpr int Margin = 2;

bool SameVertex(const Vertex& a, const Vertex& b) {
    static_assert(sizeof(Vertex) == 8 * sizeof(float), "vertices compare as plain bytes");
    return std::memcmp(&a, &b, sizeof(Vertex)) == 0;
}

// Grows `box` (float pixels) by the corners of indices [first, first + count) of `list`.
void Grow(const DrawList& list, uint32_t first, uint32_t count, glm::vec2& lo, glm::vec2& hi) {
    for (uint32_t k = first; k < first + count; ++k) {
        const int i = list.Indices[k];
        if (i < 0 || size_t(i) >= list.Vertices.size()) continue;
        const glm::vec2 p = list.Vertices[i].Position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
}

PixelRect ToPixels(glm::vec2 lo, glm::vec2 hi, glm::ivec2 size) {
    if (lo.x > hi.x || lo.y > hi.y) return {};
    const glm::vec2 limit(size);
    lo = glm::clamp(glm::floor(lo) - float(Margin), glm::vec2(0.0f), limit);
    hi = glm::clamp(glm::ceil(hi) + float(Margin), glm::vec2(0.0f), limit);
    return {glm::ivec2(lo), glm::ivec2(hi)};
}

constexpr float Far = std::numeric_limits<float>::max();

struct Collector {
    glm::ivec2 size;
    std::vector<PixelRect> rects;

    void Add(const PixelRect& r) {
        if (!r.Empty()) rects.push_back(r);
    }
    void Batch(const DrawList& list, size_t batch) { Add(BatchBounds(list, batch, size)); }
    // A batch that changed in place: with the same texture, only the triangles (or, in a batch
    // of quads, the quads) that moved, came or went count, each on its own while few did (leaves
    // drifting across the street in one batch of the same picture, some falling out of sight),
    // else together; with another texture, both whole batches.
    void Changed(const DrawList& a, size_t i, const DrawList& b, size_t j) {
        const DrawBatch& x = a.Batches[i];
        const DrawBatch& y = b.Batches[j];
        if (x.Texture != y.Texture || x.IndexCount % 3 != 0 || y.IndexCount % 3 != 0) {
            Batch(a, i);
            Batch(b, j);
            return;
        }
        const uint32_t unit = x.IndexCount % 6 == 0 && y.IndexCount % 6 == 0 ? 6 : 3;
        const uint32_t shared = std::min(x.IndexCount, y.IndexCount);
        std::vector<PixelRect> moved;
        glm::vec2 allLo(Far), allHi(-Far);
        // The place of element `t` of `batch` in `list`, when the batch has one there.
        auto mark = [&](const DrawList& list, const DrawBatch& batch, uint32_t t) {
            glm::vec2 lo(Far), hi(-Far);
            if (t < batch.IndexCount) Grow(list, batch.FirstIndex + t, unit, lo, hi);
            if (moved.size() <= MovedApart) moved.push_back(ToPixels(lo, hi, size));
            allLo = glm::min(allLo, lo), allHi = glm::max(allHi, hi);
        };
        for (uint32_t t = 0; t < std::max(x.IndexCount, y.IndexCount); t += unit) {
            bool same = t < shared;
            for (uint32_t k = t; k < t + unit && same; ++k) {
                const int ia = a.Indices[x.FirstIndex + k], ib = b.Indices[y.FirstIndex + k];
                same = ia >= 0 && ib >= 0 && size_t(ia) < a.Vertices.size() &&
                       size_t(ib) < b.Vertices.size() && SameVertex(a.Vertices[ia], b.Vertices[ib]);
            }
            if (same) continue;
            // Where it was and where it is apart: after one came or went, the quads at one
            // place in the two lists may be two leaves far from each other.
            mark(a, x, t);
            mark(b, y, t);
        }
        if (moved.size() > MovedApart) {
            Add(ToPixels(allLo, allHi, size));
            return;
        }
        for (const PixelRect& r : moved) Add(r);
    }
};

// Merges overlapping rectangles, then the pair that wastes least until at most `most` remain.
void Merge(std::vector<PixelRect>& rects, size_t most) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size() && !merged; ++j)
                if (rects[i].Overlaps(rects[j])) {
                    rects[i] = rects[i].Union(rects[j]);
                    rects.erase(rects.begin() + long(j));
                    merged = true;
                }
    }
    while (rects.size() > std::max<size_t>(most, 1)) {
        size_t bi = 0, bj = 1;
        long long best = std::numeric_limits<long long>::max();
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const long long waste =
                    rects[i].Union(rects[j]).Area() - rects[i].Area() - rects[j].Area();
                if (waste < best) best = waste, bi = i, bj = j;
            }
        rects[bi] = rects[bi].Union(rects[bj]);
        rects.erase(rects.begin() + long(bj));
        // A union can reach rectangles it did not overlap before.
        Merge(rects, rects.size());
    }
}

}  // namespace

bool SameBatch(const DrawList& a, size_t i, const DrawList& b, size_t j) {
    const DrawBatch& x = a.Batches[i];
    const DrawBatch& y = b.Batches[j];
    if (x.Texture != y.Texture || x.IndexCount != y.IndexCount) return false;
    for (uint32_t k = 0; k < x.IndexCount; ++k) {
        const int ia = a.Indices[x.FirstIndex + k], ib = b.Indices[y.FirstIndex + k];
        if (ia < 0 || ib < 0 || size_t(ia) >= a.Vertices.size() || size_t(ib) >= b.Vertices.size())
            return false;
        if (!SameVertex(a.Vertices[ia], b.Vertices[ib])) return false;
    }
    return true;
}

PixelRect BatchBounds(const DrawList& list, size_t batch, glm::ivec2 size) {
    const DrawBatch& b = list.Batches[batch];
    glm::vec2 lo(Far), hi(-Far);
    Grow(list, b.FirstIndex, b.IndexCount, lo, hi);
    return ToPixels(lo, hi, size);
}

FrameDamage FindFrameDamage(const DrawList& before, const DrawList& after, glm::ivec2 size,
                            size_t maxRects, float wholeShare) {
    Collector damage{size, {}};
    const size_t n = before.Batches.size(), m = after.Batches.size();
    size_t i = 0, j = 0;
    while (i < n && j < m) {
        if (SameBatch(before, i, after, j)) {
            ++i, ++j;
            continue;
        }
        // A batch that came in (after[j..j+d) are new) or went away (before[i..i+d) are gone):
        // the nearer match wins; neither found means this batch changed in place.
        size_t inserted = 0, removed = 0;
        for (size_t d = 1; d <= LookAhead && !inserted && !removed; ++d) {
            if (j + d < m && SameBatch(before, i, after, j + d))
                inserted = d;
            else if (i + d < n && SameBatch(before, i + d, after, j))
                removed = d;
        }
        if (inserted) {
            for (; inserted > 0; --inserted) damage.Batch(after, j++);
        } else if (removed) {
            for (; removed > 0; --removed) damage.Batch(before, i++);
        } else {
            damage.Changed(before, i++, after, j++);
        }
    }
    for (; i < n; ++i) damage.Batch(before, i);
    for (; j < m; ++j) damage.Batch(after, j);

    FrameDamage result;
    Merge(damage.rects, maxRects);
    long long area = 0;
    for (const PixelRect& r : damage.rects) area += r.Area();
    if (double(area) > double(wholeShare) * double(size.x) * double(size.y)) {
        result.Whole = true;
        return result;
    }
    result.Rects = std::move(damage.rects);
    return result;
}

}  // namespace engine
