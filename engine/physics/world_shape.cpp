/*
 * Turns a collider's local shape into world-space points or a disc, and answers exact containment,
 * overlap, distance, ray and box cast questions about it. Rebuild chooses the kind (empty, circle,
 * convex or outline), and the queries branch on that kind into the helpers at the top. The convex
 * helpers rely on counter-clockwise points, while outlines may wind either way because they are
 * filled by the even-odd rule. Both casts settle a start that already overlaps before anything
 * else, since several helpers need a clear start. Directions are expected at unit length, so that
 * the parameter along them is a distance.
 */
#include "engine/physics/world_shape.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace engine {
namespace {

using glm::vec2;
using Points = std::span<const vec2>;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Positive when b points counter-clockwise of a, zero when the two are parallel; the side tests
// below depend on this sign.
float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float LengthSquared(vec2 v) {
    return glm::dot(v, v);
}

// Outward (not unit) normal of the edge a→b of a counter-clockwise polygon.
vec2 OutwardNormal(vec2 a, vec2 b) {
    // The edge turned a quarter clockwise: (0,0)→(1,0), the bottom of a box, gives (0,-1). Its
    // length is that of the edge, so callers normalise it where they need a unit normal.
    return vec2(b.y - a.y, a.x - b.x);
}

Bounds2D SegmentBounds(vec2 a, vec2 b) {
    return {glm::min(a, b), glm::max(a, b)};
}

vec2 ClosestOnSegment(vec2 a, vec2 b, vec2 p) {
    vec2 e = b - a;
    float length2 = LengthSquared(e);
    // A zero-length edge would divide by zero below.
    if (length2 == 0.0f) return a;
    // The clamp keeps the result between the ends: for a (0,0), b (4,0) and p (6,3), 24 / 16 = 1.5
    // becomes 1, which gives b.
    float s = std::clamp(glm::dot(p - a, e) / length2, 0.0f, 1.0f);
    return a + s * e;
}

// Measured from the first point, so that a small outline far out in the room keeps its precision.
float SignedArea(Points points) {
    float twice = 0.0f;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        // A fan of triangles around the first point. Triangles outside a concave outline count
        // negative and cancel out; fewer than three points give 0.
        twice += Cross(points[i] - points[0], points[i + 1] - points[0]);
    }
    return twice * 0.5f;
}

// Calls visit(a, b) for every edge of the closed paths until it returns true; returns whether
// it did.
template <class Visit>
bool AnyEdge(Points points, std::span<const uint32_t> pathEnds, Visit&& visit) {
    uint32_t begin = 0;
    for (uint32_t end : pathEnds) {
        // Path ends are exclusive indices into one shared point array. Starting j at the last
        // point makes the closing edge come first: ends {4, 8} give 3→0, 0→1 and so on, then 7→4.
        for (uint32_t i = begin, j = end - 1; i < end; j = i++) {
            if (visit(points[j], points[i])) return true;
        }
        begin = end;
    }
    return false;
}

// The single path of a convex polygon, for AnyEdge.
std::array<uint32_t, 1> WholePath(Points points) {
    return {uint32_t(points.size())};
}

bool OnSegment(vec2 a, vec2 b, vec2 p) {
    vec2 ab = b - a;
    vec2 ap = p - a;
    // Without this case a zero-length edge would accept any point, because both the cross and the
    // dot product would be 0.
    if (ab == vec2(0.0f)) return p == a;
    // An exact comparison with no tolerance: a point off the line by the least representable
    // amount is not on the edge.
    if (Cross(ab, ap) != 0.0f) return false;
    float along = glm::dot(ap, ab);
    return along >= 0.0f && along <= LengthSquared(ab);
}

bool SegmentsIntersect(vec2 a, vec2 b, vec2 c, vec2 d) {
    float d1 = Cross(b - a, c - a);
    float d2 = Cross(b - a, d - a);
    float d3 = Cross(d - c, a - c);
    float d4 = Cross(d - c, b - c);
    // A proper crossing: each segment's ends lie strictly on opposite sides of the other. Touching
    // ends and collinear overlaps produce zeros and are left to the OnSegment tests.
    if (((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) &&
        ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f))) {
        return true;
    }
    return OnSegment(a, b, c) || OnSegment(a, b, d) || OnSegment(c, d, a) || OnSegment(c, d, b);
}

// Even-odd rule; a point on any edge is inside.
bool OutlineContains(Points points, std::span<const uint32_t> pathEnds, vec2 p) {
    bool inside = false;
    bool onEdge = AnyEdge(points, pathEnds, [&](vec2 a, vec2 b) {
        if (OnSegment(a, b, p)) return true;
        // An end at exactly p.y counts as below, so a ray through a corner shared by two edges is
        // not counted twice. Horizontal edges never pass, which also keeps the division below from
        // dividing by zero.
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            // Only crossings to the right of p flip the state, so a point within a hole is flipped
            // twice and ends up outside.
            if (p.x < x) inside = !inside;
        }
        return false;
    });
    return onEdge || inside;
}

bool ConvexContains(Points polygon, vec2 p) {
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        // Strictly negative means right of an edge, hence outside; points on the border count as
        // inside. With clockwise points the answer would be wrong.
        if (Cross(polygon[i] - polygon[j], p - polygon[j]) < 0.0f) return false;
    }
    return true;
}

// The axis need not be of unit length: the interval is scaled by its length, so intervals may be
// compared only when taken on the same axis.
void Project(Points points, vec2 axis, float& low, float& high) {
    low = kInfinity;
    high = -kInfinity;
    for (vec2 p : points) {
        float d = glm::dot(p, axis);
        low = std::min(low, d);
        high = std::max(high, d);
    }
}

bool SeparatedByEdgesOf(Points source, Points a, Points b) {
    for (size_t i = 0, j = source.size() - 1; i < source.size(); j = i++) {
        vec2 axis = OutwardNormal(source[j], source[i]);
        float aLow, aHigh, bLow, bHigh;
        Project(a, axis, aLow, aHigh);
        Project(b, axis, bLow, bHigh);
        // Strict comparisons, so pieces that merely touch are not separated and count as
        // overlapping.
        if (aHigh < bLow || bHigh < aLow) return true;
    }
    return false;
}

// Separating axes for two convex pieces of which at least `a` has area (`b` may be a segment).
bool ConvexPiecesOverlap(Points a, Points b) {
    // The edge normals of both pieces are enough only while one has area. Two collinear segments
    // would offer just their common normal, and a gap along their line would go unnoticed.
    return !SeparatedByEdgesOf(a, a, b) && !SeparatedByEdgesOf(b, a, b);
}

float DistanceSquaredToEdges(Points points, std::span<const uint32_t> pathEnds, vec2 p) {
    // Stays infinite when there are no edges, so comparisons with a finite radius fail.
    float best = kInfinity;
    AnyEdge(points, pathEnds, [&](vec2 a, vec2 b) {
        best = std::min(best, LengthSquared(ClosestOnSegment(a, b, p) - p));
        return false;
    });
    return best;
}

vec2 ClosestOnEdges(Points points, std::span<const uint32_t> pathEnds, vec2 p) {
    vec2 best = p;
    float bestDistance = kInfinity;
    AnyEdge(points, pathEnds, [&](vec2 a, vec2 b) {
        vec2 q = ClosestOnSegment(a, b, p);
        float d = LengthSquared(q - p);
        // On equal distances the edge visited first wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
        return false;
    });
    return best;
}

// Solves origin + t * direction = a + s * (b - a). From (0,0) along (1,0) to the edge
// (3,-1)→(3,1), the denominator is 2, t is 3 and s is 0.5. There is no upper limit on t here;
// callers compare it with their own.
bool RaySegment(vec2 origin, vec2 direction, vec2 a, vec2 b, float& t) {
    vec2 e = b - a;
    float denominator = Cross(direction, e);
    if (denominator == 0.0f) return false;  // parallel: the neighbouring edges catch the ends
    vec2 ao = a - origin;
    t = Cross(ao, e) / denominator;
    float s = Cross(ao, direction) / denominator;
    return t >= 0.0f && s >= 0.0f && s <= 1.0f;
}

// Ray against a disc the origin is outside of.
bool RayCircle(vec2 origin, vec2 direction, vec2 center, float radius, float& t) {
    // With a unit direction, the distance solves t² + 2bt + c = 0. Origin (0,0), direction (1,0),
    // centre (5,0) and radius 2 give b = -5, c = 21, discriminant 4 and t = 3.
    vec2 m = origin - center;
    float b = glm::dot(m, direction);
    float c = LengthSquared(m) - radius * radius;
    if (b > 0.0f) return false;  // moving away
    float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    // The smaller root is where the ray enters. The clamp absorbs rounding when the origin lies
    // almost on the rim.
    t = std::max(0.0f, -b - std::sqrt(discriminant));
    return true;
}

// Cyrus-Beck clipping against a counter-clockwise polygon the origin is outside of.
bool RayConvex(Points polygon, vec2 origin, vec2 direction, float maxDistance, float& t,
               vec2& normal) {
    // The stretch of the ray from lower to upper lies within the half-planes of all the edges
    // handled so far; the ray misses once it is empty.
    float lower = 0.0f;
    float upper = maxDistance;
    int entered = -1;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        vec2 n = OutwardNormal(polygon[j], polygon[i]);
        float numerator = glm::dot(n, polygon[j] - origin);
        float denominator = glm::dot(n, direction);
        if (denominator == 0.0f) {
            // Parallel to this edge and on its outer side, so the ray can never get in.
            if (numerator < 0.0f) return false;
            continue;
        }
        float s = numerator / denominator;
        // Against the outward normal the ray enters the half-plane, otherwise it leaves. For a
        // unit square at the origin and a ray from (-2,0.5) along (1,0), the left edge sets lower
        // to 2 and the right edge limits upper to 3, so the hit is at 2.
        if (denominator < 0.0f) {
            if (s >= lower) {
                lower = s;
                entered = int(j);
            }
        } else {
            upper = std::min(upper, s);
        }
        if (upper < lower) return false;
    }
    // No edge was entered at or after the start, so there is no surface to take a normal from.
    if (entered < 0) return false;
    t = lower;
    normal =
        glm::normalize(OutwardNormal(polygon[entered], polygon[(entered + 1) % polygon.size()]));
    return true;
}

// First time in [0, maxDistance] at which `moving` (convex, with area) shifted along `direction`
// touches `still` (convex, or a segment), by separating axes over the sweep. `normal` points from
// `still` towards `moving`.
bool SweptSeparatingAxes(Points moving, Points still, vec2 direction, float maxDistance, float& t,
                         vec2& normal) {
    float enter = -kInfinity;
    float exit = kInfinity;
    vec2 enterAxis(0.0f);
    auto testAxesOf = [&](Points source) {
        for (size_t i = 0, j = source.size() - 1; i < source.size(); j = i++) {
            vec2 axis = OutwardNormal(source[j], source[i]);
            float movingLow, movingHigh, stillLow, stillHigh;
            Project(moving, axis, movingLow, movingHigh);
            Project(still, axis, stillLow, stillHigh);
            float speed = glm::dot(direction, axis);
            // No relative motion along this axis: a gap on it never closes, while an overlap on it
            // sets no limit.
            if (speed == 0.0f) {
                if (movingHigh < stillLow || stillHigh < movingLow) return false;
                continue;
            }
            // Times at which the intervals start and stop overlapping. Moving [0,1] against still
            // [3,5] at speed 1 gives 2 and 5. The axis length is in both gap and speed and cancels
            // out, so no normalising is needed.
            float t0 = (stillLow - movingHigh) / speed;
            float t1 = (stillHigh - movingLow) / speed;
            // A negative speed yields the two times in reverse order.
            if (t0 > t1) std::swap(t0, t1);
            // The shapes touch only once they overlap on all axes, so the latest entry decides the
            // contact and its axis gives the normal, turned against the motion.
            if (t0 > enter) {
                enter = t0;
                enterAxis = speed > 0.0f ? -axis : axis;
            }
            exit = std::min(exit, t1);
            if (enter > exit) return false;
        }
        return true;
    };
    if (!testAxesOf(moving) || !testAxesOf(still)) return false;
    // Contact comes too late, or ended before the sweep began.
    if (enter > maxDistance || exit < 0.0f) return false;
    t = std::max(enter, 0.0f);
    normal = glm::normalize(enterAxis);
    return true;
}

// Where `moving` (already at the moment of contact) rests on `still`; `normal` points from
// `still` to `moving`. The middle of the stretch where the touching faces meet, or the corner.
vec2 ContactPoint(Points moving, Points still, vec2 normal) {
    vec2 tangent(-normal.y, normal.x);
    float stillTop = -kInfinity;
    float movingBottom = kInfinity;
    // The touching faces are the highest points of `still` and the lowest of `moving` along the
    // normal. The normal must have unit length for these heights to be turned back into a position
    // at the end.
    for (vec2 p : still) stillTop = std::max(stillTop, glm::dot(p, normal));
    for (vec2 p : moving) movingBottom = std::min(movingBottom, glm::dot(p, normal));
    // Grows with the height along the normal because float rounding does too: at a height of 99 it
    // is 0.01. Too small a value would drop one end of a face and shift the contact to a corner.
    float tolerance = 1e-4f * (1.0f + std::abs(stillTop));
    float stillLow = kInfinity, stillHigh = -kInfinity;
    float movingLow = kInfinity, movingHigh = -kInfinity;
    for (vec2 p : still) {
        if (glm::dot(p, normal) < stillTop - tolerance) continue;
        stillLow = std::min(stillLow, glm::dot(p, tangent));
        stillHigh = std::max(stillHigh, glm::dot(p, tangent));
    }
    for (vec2 p : moving) {
        if (glm::dot(p, normal) > movingBottom + tolerance) continue;
        movingLow = std::min(movingLow, glm::dot(p, tangent));
        movingHigh = std::max(movingHigh, glm::dot(p, tangent));
    }
    // The common part of both faces along the tangent: [0,4] and [3,7] share [3,4], so the contact
    // is at 3.5. If rounding leaves no common part, the middle of the narrower face is used, which
    // for a corner is the corner itself.
    float low = std::max(stillLow, movingLow);
    float high = std::min(stillHigh, movingHigh);
    float along = low <= high                                     ? 0.5f * (low + high)
                  : stillHigh - stillLow < movingHigh - movingLow ? 0.5f * (stillLow + stillHigh)
                                                                  : 0.5f * (movingLow + movingHigh);
    return normal * stillTop + tangent * along;
}

// Contact of a convex polygon moving along `direction` with a disc it starts clear of: seen from
// the polygon, the disc's centre travels backwards into the polygon grown by the radius (faces
// pushed out, corners rounded).
std::optional<ShapeHit> ConvexCastCircle(Points polygon, vec2 direction, float maxDistance,
                                         vec2 center, float radius) {
    vec2 backwards = -direction;
    std::optional<ShapeHit> best;
    auto offer = [&](float t, vec2 normal) {
        // Keeps the nearest contact within range. Faces are offered before corners, so they win a
        // tie.
        if (t > maxDistance || (best && t >= best->Distance)) return;
        best = ShapeHit{center + normal * radius, normal, t};
    };
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        vec2 n = glm::normalize(OutwardNormal(polygon[j], polygon[i]));
        if (glm::dot(n, backwards) >= 0.0f) continue;  // the centre cannot enter through this face
        float t = 0.0f;
        // The normal is reversed because a hit's normal points from the disc to the polygon. A box
        // from (0,0) to (1,1) moving along (1,0) towards a disc of radius 1 at (5,0.5) has its
        // right face pushed to x = 2; the centre gets there after 3, and the contact point is
        // (4,0.5).
        if (RaySegment(center, backwards, polygon[j] + n * radius, polygon[i] + n * radius, t)) {
            offer(t, -n);
        }
    }
    // Whole discs stand in for the rounded corners. Their inner parts lie within the grown
    // polygon, so the centre reaches them no earlier than the true outline and the nearest offer
    // stays right.
    for (vec2 corner : polygon) {
        float t = 0.0f;
        if (RayCircle(center, backwards, corner, radius, t)) {
            offer(t, glm::normalize(corner + direction * t - center));
        }
    }
    return best;
}

vec2 Centroid(Points points) {
    vec2 sum(0.0f);
    for (vec2 p : points) sum += p;
    return sum / float(points.size());
}

float SegmentDistanceSquared(vec2 a, vec2 b, vec2 c, vec2 d) {
    // Segments that do not cross are closest at an end of one of them, so the four end-to-segment
    // distances cover the rest.
    if (SegmentsIntersect(a, b, c, d)) return 0.0f;
    return std::min({LengthSquared(ClosestOnSegment(c, d, a) - a),
                     LengthSquared(ClosestOnSegment(c, d, b) - b),
                     LengthSquared(ClosestOnSegment(a, b, c) - c),
                     LengthSquared(ClosestOnSegment(a, b, d) - d)});
}

}  // namespace

template <class Visit>
void WorldShape::ForEachPiece(const WorldShape& shape, Visit&& visit) {
    // A disc is handed out as a zero-length segment with a radius, which lets DistanceTo use one
    // formula for all kinds.
    if (shape.kind_ == Kind::Circle) {
        visit(shape.center_, shape.center_, shape.radius_);
        return;
    }
    AnyEdge(shape.points_, shape.pathEnds_, [&](vec2 a, vec2 b) {
        visit(a, b, 0.0f);
        return false;
    });
}

std::array<vec2, 4> BoxCorners(const Transform2D& transform, vec2 size, vec2 offset) {
    // The offset is added in local space, so it turns and scales with the collider.
    vec2 h = size * 0.5f;
    std::array<vec2, 4> corners = {
        transform.Apply(offset + vec2(-h.x, -h.y)), transform.Apply(offset + vec2(h.x, -h.y)),
        transform.Apply(offset + vec2(h.x, h.y)), transform.Apply(offset + vec2(-h.x, h.y))};
    // A flip turns the winding round.
    if (transform.Determinant() < 0.0f) std::reverse(corners.begin(), corners.end());
    return corners;
}

void WorldShape::Rebuild(const ColliderShape& shape, const Transform2D& transform) {
    points_.clear();
    pathEnds_.clear();
    // Stays this way unless the shape turns out to have area. A flattened shape still gets bounds,
    // but overlap and cast queries never match it.
    kind_ = Kind::Empty;
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        auto corners = BoxCorners(transform, box->Size, box->Offset);
        points_.assign(corners.begin(), corners.end());
        pathEnds_.push_back(uint32_t(points_.size()));
        bounds_ = Bounds2D::Around(points_);
        if (transform.Determinant() * box->Size.x * box->Size.y != 0.0f) kind_ = Kind::Convex;
    } else if (const auto* circle = std::get_if<CircleShape>(&shape)) {
        center_ = transform.Apply(circle->Offset);
        // A disc remains a disc under uneven scale: radius 3 with scale (2,1) becomes 6, not an
        // ellipse.
        radius_ = circle->Radius * transform.MaxAxisScale();
        bounds_ = {center_ - vec2(radius_), center_ + vec2(radius_)};
        if (radius_ > 0.0f) kind_ = Kind::Circle;
    } else if (const auto* polygon = std::get_if<PolygonShape>(&shape)) {
        float area = 0.0f;
        for (const auto& path : polygon->Paths) {
            size_t begin = points_.size();
            for (vec2 local : path) {
                vec2 p = transform.Apply(polygon->Offset + local);
                // Compared after mapping, since scaling can merge points that differ locally. The
                // size check keeps the first point of a path from being compared with the last
                // point of the path before.
                if (points_.size() > begin && points_.back() == p) continue;
                points_.push_back(p);
            }
            // AnyEdge closes paths itself, so a repeated first point is dropped: a square given as
            // five points keeps four.
            if (points_.size() - begin > 1 && points_.back() == points_[begin]) points_.pop_back();
            if (points_.size() - begin < 3) {
                // Taking back the points of a path too short to enclose anything keeps points_ and
                // pathEnds_ in step.
                points_.resize(begin);
                continue;
            }
            pathEnds_.push_back(uint32_t(points_.size()));
            // Absolute areas, so that a hole wound the other way cannot cancel its outer path. The
            // sum only tells whether there is any area; it is not the filled area.
            area += std::abs(SignedArea(Points(points_).subspan(begin)));
        }
        bounds_ = points_.empty() ? Bounds2D{transform.Translation, transform.Translation}
                                  : Bounds2D::Around(points_);
        if (area > 0.0f) kind_ = Kind::Outline;
    }
}

bool WorldShape::Contains(vec2 point) const {
    switch (kind_) {
        case Kind::Empty:
            return false;
        case Kind::Circle:
            return LengthSquared(point - center_) <= radius_ * radius_;
        case Kind::Convex:
            return ConvexContains(points_, point);
        case Kind::Outline:
            return OutlineContains(points_, pathEnds_, point);
    }
    return false;
}

vec2 WorldShape::ClosestPoint(vec2 point) const {
    // A flattened shape has no inside, so the nearest point of its bounds is used instead.
    if (kind_ == Kind::Empty) return glm::clamp(point, bounds_.Min, bounds_.Max);
    if (Contains(point)) return point;
    // Normalising cannot meet a zero vector: the point is outside a disc of positive radius, so it
    // differs from the centre.
    if (kind_ == Kind::Circle) return center_ + glm::normalize(point - center_) * radius_;
    return ClosestOnEdges(points_, pathEnds_, point);
}

bool WorldShape::OverlapsCircle(vec2 center, float radius) const {
    float r2 = radius * radius;
    switch (kind_) {
        case Kind::Empty:
            return false;
        case Kind::Circle: {
            float reach = radius_ + radius;
            return LengthSquared(center - center_) <= reach * reach;
        }
        case Kind::Convex:
            // Both tests are needed: a small disc deep inside is far from every edge, and a disc
            // centred outside may still reach one.
            return ConvexContains(points_, center) ||
                   DistanceSquaredToEdges(points_, pathEnds_, center) <= r2;
        case Kind::Outline:
            return OutlineContains(points_, pathEnds_, center) ||
                   DistanceSquaredToEdges(points_, pathEnds_, center) <= r2;
    }
    return false;
}

bool WorldShape::OverlapsConvex(Points polygon) const {
    switch (kind_) {
        case Kind::Empty:
            return false;
        case Kind::Circle:
            // The same test as OverlapsCircle with the roles swapped: here the disc is this shape
            // and the polygon is the caller's.
            return ConvexContains(polygon, center_) ||
                   DistanceSquaredToEdges(polygon, WholePath(polygon), center_) <=
                       radius_ * radius_;
        case Kind::Convex:
            return ConvexPiecesOverlap(points_, polygon);
        case Kind::Outline: {
            Bounds2D reach = Bounds2D::Around(polygon);
            bool edgeMeets = AnyEdge(points_, pathEnds_, [&](vec2 a, vec2 b) {
                // A cheap box test first, as an outline can have many edges far from the polygon.
                if (!reach.Overlaps(SegmentBounds(a, b))) return false;
                std::array<vec2, 2> edge = {a, b};
                // The polygon goes first because it is the piece with area; the edge is only a
                // segment.
                return ConvexPiecesOverlap(polygon, edge);
            });
            // No edge meets the polygon: it is wholly inside the outline or wholly outside.
            return edgeMeets || OutlineContains(points_, pathEnds_, polygon[0]);
        }
    }
    return false;
}

bool WorldShape::Overlaps(const WorldShape& other) const {
    if (kind_ == Kind::Empty || other.kind_ == Kind::Empty) return false;
    if (!bounds_.Overlaps(other.bounds_)) return false;
    // Circles are settled first because OverlapsCircle handles every kind, then convex shapes
    // through OverlapsConvex. Only two outlines get past these lines.
    if (other.kind_ == Kind::Circle) return OverlapsCircle(other.center_, other.radius_);
    if (kind_ == Kind::Circle) return other.OverlapsCircle(center_, radius_);
    if (other.kind_ == Kind::Convex) return OverlapsConvex(other.points_);
    if (kind_ == Kind::Convex) return other.OverlapsConvex(points_);
    bool edgesMeet = AnyEdge(points_, pathEnds_, [&](vec2 a, vec2 b) {
        Bounds2D edge = SegmentBounds(a, b);
        if (!edge.Overlaps(other.bounds_)) return false;
        return AnyEdge(other.points_, other.pathEnds_, [&](vec2 c, vec2 d) {
            return edge.Overlaps(SegmentBounds(c, d)) && SegmentsIntersect(a, b, c, d);
        });
    });
    if (edgesMeet) return true;
    // With no crossing edges, every path lies wholly inside the other outline or wholly outside.
    auto anyPathInside = [](const WorldShape& paths, const WorldShape& outline) {
        uint32_t begin = 0;
        for (uint32_t end : paths.pathEnds_) {
            if (OutlineContains(outline.points_, outline.pathEnds_, paths.points_[begin])) {
                return true;
            }
            begin = end;
        }
        return false;
    };
    // Asked both ways because either outline may enclose the other. A shape lying within a hole of
    // the other is outside by the even-odd rule and does not overlap.
    return anyPathInside(*this, other) || anyPathInside(other, *this);
}

float WorldShape::DistanceTo(const WorldShape& other) const {
    // Infinity means that there is no distance to speak of, as distinct from 0 for an overlap.
    if (kind_ == Kind::Empty || other.kind_ == Kind::Empty) return kInfinity;
    if (Overlaps(other)) return 0.0f;
    float best = kInfinity;
    ForEachPiece(*this, [&](vec2 a, vec2 b, float ownRadius) {
        ForEachPiece(other, [&](vec2 c, vec2 d, float otherRadius) {
            // The radii are taken off the distance between the cores: discs of radius 1 and 2 with
            // centres 5 apart leave a gap of 2.
            float gap = std::sqrt(SegmentDistanceSquared(a, b, c, d)) - ownRadius - otherRadius;
            best = std::min(best, gap);
        });
    });
    // Rounding can push the gap of nearly touching shapes slightly below zero.
    return std::max(best, 0.0f);
}

std::optional<ShapeHit> WorldShape::RayCast(vec2 origin, vec2 direction, float maxDistance) const {
    if (kind_ == Kind::Empty) return std::nullopt;
    // Besides reporting the start, this gives RayCircle and RayConvex the outside origin they
    // need.
    if (Contains(origin)) return ShapeHit{origin, -direction, 0.0f};
    float t = 0.0f;
    vec2 normal(0.0f);
    switch (kind_) {
        case Kind::Empty:
            return std::nullopt;
        case Kind::Circle:
            // RayCircle knows no limit, so the range is checked here; RayConvex takes it as an
            // argument.
            if (!RayCircle(origin, direction, center_, radius_, t) || t > maxDistance) {
                return std::nullopt;
            }
            normal = glm::normalize(origin + direction * t - center_);
            break;
        case Kind::Convex:
            if (!RayConvex(points_, origin, direction, maxDistance, t, normal)) return std::nullopt;
            break;
        case Kind::Outline: {
            t = kInfinity;
            AnyEdge(points_, pathEnds_, [&](vec2 a, vec2 b) {
                float s = 0.0f;
                if (RaySegment(origin, direction, a, b, s) && s < t) {
                    t = s;
                    normal = glm::normalize(OutwardNormal(a, b));
                }
                return false;
            });
            if (t > maxDistance) return std::nullopt;
            // Outlines and their holes may wind either way, so the computed normal can point along
            // the ray.
            if (glm::dot(normal, direction) > 0.0f) normal = -normal;  // face the ray
            break;
        }
    }
    return ShapeHit{origin + direction * t, normal, t};
}

std::optional<ShapeHit> WorldShape::BoxCast(const std::array<vec2, 4>& box, vec2 direction,
                                            float maxDistance) const {
    Points polygon(box);
    if (kind_ == Kind::Empty) return std::nullopt;
    // Must come before the kinds are told apart, because ConvexCastCircle works only from a clear
    // start.
    if (OverlapsConvex(polygon)) return ShapeHit{Centroid(polygon), -direction, 0.0f};
    auto contactAt = [&](float t, vec2 normal, Points still) {
        // ContactPoint expects the box at the moment of contact, so a copy is shifted by the
        // distance found.
        std::array<vec2, 4> moved = box;
        for (vec2& corner : moved) corner += direction * t;
        vec2 point = ContactPoint(moved, still, normal);
        return ShapeHit{point, normal, t};
    };
    switch (kind_) {
        case Kind::Empty:
            return std::nullopt;
        case Kind::Circle:
            return ConvexCastCircle(polygon, direction, maxDistance, center_, radius_);
        case Kind::Convex: {
            float t = 0.0f;
            vec2 normal(0.0f);
            if (!SweptSeparatingAxes(polygon, points_, direction, maxDistance, t, normal)) {
                return std::nullopt;
            }
            return contactAt(t, normal, points_);
        }
        case Kind::Outline: {
            // Bounds of the whole journey, used to skip edges the box cannot reach.
            Bounds2D sweep = Bounds2D::Around(polygon).Swept(direction * maxDistance);
            float best = kInfinity;
            vec2 bestNormal(0.0f);
            std::array<vec2, 2> bestEdge{};
            AnyEdge(points_, pathEnds_, [&](vec2 a, vec2 b) {
                if (!sweep.Overlaps(SegmentBounds(a, b))) return false;
                std::array<vec2, 2> edge = {a, b};
                float t = 0.0f;
                vec2 normal(0.0f);
                // Each edge is swept against as a segment of its own, and the earliest contact
                // wins; on a tie the first edge visited stays.
                if (SweptSeparatingAxes(polygon, edge, direction, maxDistance, t, normal) &&
                    t < best) {
                    best = t;
                    bestNormal = normal;
                    bestEdge = edge;
                }
                return false;
            });
            if (best == kInfinity) return std::nullopt;
            // The contact stretch is measured on the winning edge alone, not across its
            // neighbours.
            return contactAt(best, bestNormal, bestEdge);
        }
    }
    return std::nullopt;
}

}  // namespace engine
