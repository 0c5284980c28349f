#include "engine/render/outline.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <queue>
#include <tuple>

namespace engine {
namespace {

using Point = glm::dvec2;  // picture pixels, x right, y up from the bottom edge
using Loop = std::vector<Point>;

// The alpha of every pixel with a ring of transparent pixels around it, so every island's edge
// closes inside the grid.
class PaddedAlpha {
public:
    explicit PaddedAlpha(const Picture& picture)
        : width_(picture.Width + 2),
          height_(picture.Height + 2),
          alpha_(std::size_t(width_) * height_, 0) {
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                alpha_[std::size_t(y + 1) * width_ + x + 1] =
                    picture.Pixels[(std::size_t(y) * picture.Width + x) * 4 + 3];
            }
        }
    }
    // Alpha of pixel (x, y), y down, for x in [-1, Width] and y in [-1, Height].
    float At(int x, int y) const { return alpha_[std::size_t(y + 1) * width_ + x + 1]; }

private:
    int width_, height_;
    std::vector<std::uint8_t> alpha_;
};

// Marching squares over the pixel centres. Each cell between four centres gets segments from the
// edge where the boundary enters (outside to inside, walking the cell's corners clockwise on
// screen) to the edge where it leaves, which puts the solid side on the left with y up: outer
// edges run counter-clockwise, hole edges clockwise. Each crossed edge starts exactly one segment
// and ends one, so following them closes every loop.
std::vector<Loop> TraceLoops(const Picture& picture, float threshold) {
    const int w = picture.Width, h = picture.Height;
    const PaddedAlpha alpha(picture);
    // Edges between horizontally neighbouring centres, then between vertical neighbours.
    const int horizontalCount = (w + 1) * (h + 2);
    auto horizontal = [&](int x, int y) { return (y + 1) * (w + 1) + (x + 1); };
    auto vertical = [&](int x, int y) { return horizontalCount + (y + 1) * (w + 2) + (x + 1); };
    std::vector<int> next(std::size_t(horizontalCount) + std::size_t(w + 2) * (h + 1), -1);

    for (int cy = -1; cy < h; ++cy) {
        for (int cx = -1; cx < w; ++cx) {
            // Corners clockwise on screen: top-left, top-right, bottom-right, bottom-left.
            const float v[4] = {alpha.At(cx, cy), alpha.At(cx + 1, cy), alpha.At(cx + 1, cy + 1),
                                alpha.At(cx, cy + 1)};
            bool solid[4];
            int mask = 0;
            for (int k = 0; k < 4; ++k) {
                solid[k] = v[k] >= threshold;
                mask |= solid[k] << k;
            }
            if (mask == 0 || mask == 15) continue;
            // Edge k joins corner k to corner k + 1.
            const int edges[4] = {horizontal(cx, cy), vertical(cx + 1, cy), horizontal(cx, cy + 1),
                                  vertical(cx, cy)};
            auto isEntry = [&](int k) { return !solid[k] && solid[(k + 1) % 4]; };
            auto isExit = [&](int k) { return solid[k] && !solid[(k + 1) % 4]; };
            if (mask == 5 || mask == 10) {
                // Two solid corners facing each other: the centre decides whether they join.
                const bool joined = (v[0] + v[1] + v[2] + v[3]) / 4 >= threshold;
                for (int k = 0; k < 4; ++k) {
                    if (isEntry(k)) next[edges[k]] = edges[(k + (joined ? 3 : 1)) % 4];
                }
                continue;
            }
            int entry = 0, exit = 0;
            for (int k = 0; k < 4; ++k) {
                if (isEntry(k)) entry = k;
                if (isExit(k)) exit = k;
            }
            next[edges[entry]] = edges[exit];
        }
    }

    // Where the alpha crosses the threshold on edge `id`, with y up.
    auto crossing = [&](int id) {
        const bool isHorizontal = id < horizontalCount;
        const int local = isHorizontal ? id : id - horizontalCount;
        const int rowLength = isHorizontal ? w + 1 : w + 2;
        const int x = local % rowLength - 1, y = local / rowLength - 1;
        const float a = alpha.At(x, y);
        const float b = isHorizontal ? alpha.At(x + 1, y) : alpha.At(x, y + 1);
        const double t = double(threshold - a) / double(b - a);
        const Point p{x + 0.5 + (isHorizontal ? t : 0.0), y + 0.5 + (isHorizontal ? 0.0 : t)};
        return Point{p.x, h - p.y};
    };

    std::vector<Loop> loops;
    for (int start = 0; start < int(next.size()); ++start) {
        if (next[start] < 0) continue;
        Loop loop;
        int id = start;
        do {
            const int following = next[id];
            next[id] = -1;
            const Point p = crossing(id);
            // A corner exactly at the threshold is the crossing of both its edges.
            if (loop.empty() || glm::distance(loop.back(), p) > 1e-9) loop.push_back(p);
            id = following;
        } while (id != start && id >= 0);
        while (loop.size() > 1 && glm::distance(loop.back(), loop.front()) <= 1e-9) loop.pop_back();
        if (loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return loops;
}

double DoubleArea(std::span<const Point> path) {
    double sum = 0;
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        sum += path[j].x * path[i].y - path[i].x * path[j].y;
    }
    return sum;
}

bool Contains(const Loop& loop, Point p) {
    bool inside = false;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const Point a = loop[i], b = loop[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

double DistanceToSegment(Point p, Point a, Point b) {
    const Point ab = b - a;
    const double lengthSquared = glm::dot(ab, ab);
    const double t =
        lengthSquared > 0 ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0, 1.0) : 0.0;
    return glm::distance(p, a + t * ab);
}

double Cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool OnSegment(Point p, Point a, Point b) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// True when segments ab and cd share any point.
bool SegmentsTouch(Point a, Point b, Point c, Point d) {
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return true;
    }
    return (d1 == 0 && OnSegment(a, c, d)) || (d2 == 0 && OnSegment(b, c, d)) ||
           (d3 == 0 && OnSegment(c, a, b)) || (d4 == 0 && OnSegment(d, a, b));
}

// True when two edges that share the point `shared` fold back onto each other.
bool Folds(Point shared, Point a, Point b) {
    return Cross(shared, a, b) == 0 && glm::dot(a - shared, b - shared) > 0;
}

bool IsSimple(std::span<const Point> path) {
    const std::size_t n = path.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = path[i], b = path[(i + 1) % n], c = path[(i + 2) % n];
        if (a == b || Folds(b, a, c)) return false;
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // the closing edge meets the first at a
            if (SegmentsTouch(a, b, path[j], path[(j + 1) % n])) return false;
        }
    }
    return true;
}

// Chooses points of the traced loops: each loop starts as a triangle, then the edge that strays
// furthest from its stretch of loop, over all loops, is split at its furthest point until every
// edge is within tolerance or the budget is spent. A split whose new edges would touch another
// edge is made at the next furthest point that keeps the path simple, or not at all.
class Simplifier {
public:
    Simplifier(const std::vector<Loop>& loops, double tolerance, int maxPoints)
        : loops_(loops), chosen_(loops.size()), tolerance_(tolerance), maxPoints_(maxPoints) {}

    std::vector<std::vector<Point>> Run() {
        for (int l = 0; l < int(loops_.size()); ++l) StartTriangle(l);
        while (count_ < maxPoints_ && !queue_.empty() && queue_.top().Error > tolerance_) {
            const Split split = queue_.top();
            queue_.pop();
            TrySplit(split);
        }
        std::vector<std::vector<Point>> paths;
        for (int l = 0; l < int(loops_.size()); ++l) {
            if (chosen_[l].empty()) continue;
            std::vector<Point>& path = paths.emplace_back();
            for (int i : chosen_[l]) path.push_back(loops_[l][i]);
        }
        return paths;
    }

private:
    struct Split {
        double Error;
        int Loop, From, To, At;  // the edge From -> To (cyclic) and its furthest loop point
        bool operator<(const Split& other) const {
            if (Error != other.Error) return Error < other.Error;
            return std::tie(other.Loop, other.From) < std::tie(Loop, From);
        }
    };

    // The loop points strictly between `from` and `to`, going forward.
    template <class Visit>
    void ForStretch(int l, int from, int to, Visit visit) const {
        const int n = int(loops_[l].size());
        for (int i = (from + 1) % n; i != to; i = (i + 1) % n) visit(i);
    }

    // The loop point between `from` and `to` furthest from the edge joining them.
    Split Furthest(int l, int from, int to) const {
        const Loop& loop = loops_[l];
        Split split{-1.0, l, from, to, -1};
        ForStretch(l, from, to, [&](int i) {
            const double error = DistanceToSegment(loop[i], loop[from], loop[to]);
            if (error > split.Error) {
                split.Error = error;
                split.At = i;
            }
        });
        return split;
    }

    // Whether putting loop point `at` between chosen points `from` and `to` keeps loop `l` simple.
    bool KeepsSimple(int l, int from, int at, int to) const {
        const Loop& loop = loops_[l];
        const std::vector<int>& chosen = chosen_[l];
        const Point a = loop[from], m = loop[at], b = loop[to];
        if (Folds(m, a, b)) return false;
        for (std::size_t k = 0; k < chosen.size(); ++k) {
            const int u = chosen[k], v = chosen[(k + 1) % chosen.size()];
            if (u == from) continue;  // the edge being replaced
            const Point p = loop[u], q = loop[v];
            for (const auto& [s, e, start, end] :
                 {std::tuple(a, m, from, at), std::tuple(m, b, at, to)}) {
                if (u == start || v == start || u == end || v == end) {
                    const int shared = (u == start || v == start) ? start : end;
                    const Point sharedPoint = loop[shared];
                    const Point other = u == shared ? q : p;
                    const Point mine = shared == start ? e : s;
                    if (Folds(sharedPoint, other, mine)) return false;
                } else if (SegmentsTouch(s, e, p, q)) {
                    return false;
                }
            }
        }
        return true;
    }

    void Choose(int l, int from, int at, int to) {
        std::vector<int>& chosen = chosen_[l];
        // Chosen points stay in loop order, which starts at the loop's first chosen point.
        auto position = std::find(chosen.begin(), chosen.end(), from) + 1;
        chosen.insert(position, at);
        ++count_;
        for (const Split& half : {Furthest(l, from, at), Furthest(l, at, to)}) {
            if (half.At >= 0) queue_.push(half);
        }
    }

    void TrySplit(const Split& split) {
        if (KeepsSimple(split.Loop, split.From, split.At, split.To)) {
            return Choose(split.Loop, split.From, split.At, split.To);
        }
        std::vector<std::pair<double, int>> candidates;
        const Loop& loop = loops_[split.Loop];
        ForStretch(split.Loop, split.From, split.To, [&](int i) {
            const double error = DistanceToSegment(loop[i], loop[split.From], loop[split.To]);
            if (error > tolerance_ && i != split.At) candidates.emplace_back(error, i);
        });
        std::sort(candidates.begin(), candidates.end(), std::greater<>());
        for (const auto& [error, at] : candidates) {
            if (KeepsSimple(split.Loop, split.From, at, split.To)) {
                return Choose(split.Loop, split.From, at, split.To);
            }
        }
    }

    void StartTriangle(int l) {
        const Loop& loop = loops_[l];
        if (count_ + 3 > maxPoints_) return;
        const int first = int(std::min_element(loop.begin(), loop.end(),
                                               [](Point a, Point b) {
                                                   return a.x < b.x || (a.x == b.x && a.y < b.y);
                                               }) -
                              loop.begin());
        int second = first;
        for (int i = 0; i < int(loop.size()); ++i) {
            if (glm::distance(loop[i], loop[first]) > glm::distance(loop[second], loop[first])) {
                second = i;
            }
        }
        if (second == first) return;
        const Split there = Furthest(l, first, second), back = Furthest(l, second, first);
        const bool thereWider = there.Error >= back.Error;
        const Split& wider = thereWider ? there : back;
        if (wider.Error <= 0) return;  // no area: nothing to collide with
        chosen_[l] = {std::min(first, second), std::max(first, second)};
        count_ += 2;
        const Split& other = thereWider ? back : there;
        if (other.At >= 0) queue_.push(other);
        Choose(l, wider.From, wider.At, wider.To);  // a triangle with area is always simple
    }

    const std::vector<Loop>& loops_;
    std::vector<std::vector<int>> chosen_;  // per loop, its chosen points in loop order
    std::priority_queue<Split> queue_;
    double tolerance_;
    int maxPoints_;
    int count_ = 0;
};

}  // namespace

Outline TraceOutline(const Picture& picture, const OutlineOptions& options) {
    const glm::dvec2 worldSize =
        picture.WorldSize.x > 0 && picture.WorldSize.y > 0
            ? glm::dvec2(picture.WorldSize)
            : glm::dvec2(picture.Width, picture.Height) / double(ReferencePixelsPerUnit);
    const glm::dvec2 origin = glm::dvec2(picture.Pivot) * worldSize;
    Outline outline;
    outline.Box = {glm::vec2(-origin), glm::vec2(worldSize.x - origin.x, -origin.y),
                   glm::vec2(worldSize - origin), glm::vec2(-origin.x, worldSize.y - origin.y)};
    if (picture.Width <= 0 || picture.Height <= 0 ||
        picture.Pixels.size() < std::size_t(picture.Width) * picture.Height * 4) {
        return outline;
    }

    const float threshold = std::clamp(options.AlphaThreshold, 1.0f / 255.0f, 1.0f) * 255.0f;
    std::vector<Loop> loops = TraceLoops(picture, threshold);
    std::vector<std::pair<double, int>> outer;  // area, loop
    for (int i = 0; i < int(loops.size()); ++i) {
        const double area = DoubleArea(loops[i]) / 2;
        if (area > 0) outer.emplace_back(area, i);
    }
    std::stable_sort(outer.begin(), outer.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });

    std::vector<Loop> kept;
    const int maxPoints = std::max(3, options.MaxPoints);
    for (const auto& [area, index] : outer) {
        if (area < std::max(1.0, options.MinIslandShare * outer.front().first)) break;
        if (int(kept.size()) == maxPoints / 3) break;
        Loop& loop = loops[index];
        const bool insideAnother = std::any_of(kept.begin(), kept.end(), [&](const Loop& bigger) {
            return Contains(bigger, loop[0]);
        });
        if (!insideAnother) kept.push_back(std::move(loop));
    }

    const glm::dvec2 unitsPerPixel = worldSize / glm::dvec2(picture.Width, picture.Height);
    const double tolerance = options.Tolerance / std::max(unitsPerPixel.x, unitsPerPixel.y);
    for (const std::vector<Point>& path : Simplifier(kept, tolerance, maxPoints).Run()) {
        OutlinePath& out = outline.Paths.emplace_back();
        for (Point p : path) out.push_back(glm::vec2(p * unitsPerPixel - origin));
    }
    return outline;
}

float SignedDoubleArea(std::span<const glm::vec2> path) {
    if (path.size() < 3) return 0;
    std::vector<Point> points(path.begin(), path.end());
    return float(DoubleArea(points));
}

bool IsSimplePolygon(std::span<const glm::vec2> path) {
    if (path.size() < 3) return false;
    std::vector<Point> points(path.begin(), path.end());
    return IsSimple(points);
}

}  // namespace engine
