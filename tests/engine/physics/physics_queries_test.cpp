// Exact answers of every query against one collider at a time: boxes, circles and concave
// outlines, moved, turned, stretched and flipped.
#include <cmath>
#include <glm/trigonometric.hpp>

#include "tests/engine/physics/physics_test_shapes.h"

namespace engine::test {
namespace {

// Shape is given in the collider's own space and Transform places it in the world. Point is a
// world position, which is why some cases pass theirs through the same transform's Apply.
struct PointCase {
    const char* Name;
    ColliderShape Shape;
    Transform2D Transform;
    glm::vec2 Point;
    bool Inside;
};

// Edges count as inside. A box scales by axis: width 1 at scale 3 reaches 1.5, so 1.4 is in. A
// circle stays round and takes the larger scale: radius 0.5 at scale (1, 3) becomes 1.5, so (0,
// 1.4) is in. Offsets scale as well: the circle at 10 with offset 1 and scale 2 is centred at 12
// with radius 1 and contains 12.9. The U spans 0 to 3 both ways, with a notch from x 1 to 2 above
// y 1; turned by 90 degrees, its notch point (1.5, 2) lands on (-2, 1.5).
TEST_F(PhysicsWorldTest, PointQueriesFollowTheExactShape) {
    // clang-format off
    const PointCase cases[] = {
        {"box inside", BoxShape{}, {}, {0.4f, 0.4f}, true},
        {"box outside", BoxShape{}, {}, {0.6f, 0.0f}, false},
        {"box edge counts", BoxShape{}, {}, {0.5f, 0.0f}, true},
        {"box offset", BoxShape{{1, 1}, {2, 0}}, {}, {2.0f, 0.0f}, true},
        {"box offset leaves its node", BoxShape{{1, 1}, {2, 0}}, {}, {0.0f, 0.0f}, false},
        {"box turned 45: on its diagonal", BoxShape{{2, 0.2f}}, At({0, 0}, 45), {0.6f, 0.6f}, true},
        {"box turned 45: off it", BoxShape{{2, 0.2f}}, At({0, 0}, 45), {0.9f, 0.0f}, false},
        {"box stretched", BoxShape{}, At({0, 0}, 0, {3, 1}), {1.4f, 0.0f}, true},
        {"box stretched: not taller", BoxShape{}, At({0, 0}, 0, {3, 1}), {0.0f, 0.6f}, false},
        {"flip mirrors the offset", BoxShape{{1, 1}, {1, 0}}, At({0, 0}, 0, {-1, 1}),
            {-1, 0}, true},
        {"flip leaves the old side", BoxShape{{1, 1}, {1, 0}}, At({0, 0}, 0, {-1, 1}),
            {1, 0}, false},
        {"zero scale is hit by nothing", BoxShape{}, At({0, 0}, 0, {0, 1}), {0, 0}, false},
        {"circle grows with its larger scale", CircleShape{0.5f}, At({0, 0}, 0, {1, 3}),
            {0.0f, 1.4f}, true},
        {"circle stays round", CircleShape{0.5f}, At({0, 0}, 0, {1, 3}), {1.1f, 1.1f}, false},
        {"circle offset is scaled", CircleShape{0.5f, {1, 0}}, At({10, 0}, 0, {2, 2}),
            {12.9f, 0.0f}, true},
        {"U: left arm", UShape(), {}, {0.5f, 2.0f}, true},
        {"U: point in the notch misses", UShape(), {}, {1.5f, 2.0f}, false},
        {"U: below the notch", UShape(), {}, {1.5f, 0.5f}, true},
        {"U: notch floor counts", UShape(), {}, {1.5f, 1.0f}, true},
        {"U: right of it", UShape(), {}, {3.5f, 1.0f}, false},
        {"U turned 90: notch", UShape(), At({0, 0}, 90), {-2.0f, 1.5f}, false},
        {"U turned 90: arm", UShape(), At({0, 0}, 90), {-2.0f, 0.5f}, true},
        {"U flipped: notch", UShape(), At({0, 0}, 0, {-1, 1}), {-1.5f, 2.0f}, false},
        {"U flipped: arm", UShape(), At({0, 0}, 0, {-1, 1}), {-0.5f, 2.0f}, true},
        {"U turned 30 and stretched: notch", UShape(), At({5, 5}, 30, {2, 2}),
            At({5, 5}, 30, {2, 2}).Apply({1.5f, 2.5f}), false},
        {"U turned 30 and stretched: base", UShape(), At({5, 5}, 30, {2, 2}),
            At({5, 5}, 30, {2, 2}).Apply({1.5f, 0.5f}), true},
        {"U offset", PolygonShape{UShape().Paths, {-1.5f, 0}}, {}, {0.0f, 2.0f}, false},
        {"tiny U far out in the room", UShape(), At({399, 9}, 0, {0.01f, 0.01f}),
            At({399, 9}, 0, {0.01f, 0.01f}).Apply({1.5f, 0.5f}), true},
        {"tiny turned box far out in the room", BoxShape{{0.01f, 0.01f}}, At({399.5f, 9.5f}, 30),
            {399.5f, 9.5f}, true},
        {"hole misses", SquareWithHole(), {}, {2, 2}, false},
        {"ring hits", SquareWithHole(), {}, {0.5f, 0.5f}, true},
        {"second path hits", TwoSquares(), {}, {2.5f, 0.5f}, true},
        {"gap between paths misses", TwoSquares(), {}, {1.5f, 0.5f}, false},
    };
    // clang-format on
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new world for each case holds one collider, so every query can find at most one and
        // the expected counts are 0 or 1.
        PhysicsWorld world;
        ColliderId id = world.CreateCollider(Def(c.Shape, c.Transform));
        // The single query and the list query must agree on whether the point is inside.
        EXPECT_EQ(world.OverlapPoint(c.Point).has_value(), c.Inside);
        EXPECT_EQ(world.OverlapPointAll(c.Point).size(), c.Inside ? 1u : 0u);
        // The game's pick: a ray without a direction finds what contains its start.
        std::vector<PhysicsHit> picks = world.RaycastAll(c.Point, {0, 0}, 999);
        // This must stop the test on a mismatch, as picks[0] is read next.
        ASSERT_EQ(picks.size(), c.Inside ? 1u : 0u);
        if (c.Inside) {
            EXPECT_EQ(picks[0].Collider, id);
            // A ray without a direction goes nowhere, so a hit lies at distance 0 and its point is
            // the start itself. The length of 999 plays no part.
            EXPECT_EQ(picks[0].Distance, 0.0f);
            EXPECT_EQ(picks[0].Point, c.Point);
            // A point already inside is its own closest point and comes back unchanged, hence the
            // exact comparison.
            EXPECT_EQ(world.ClosestPoint(id, c.Point), c.Point);
        }
        // Validate must have nothing to report after the queries, whether they hit or missed.
        EXPECT_EQ(world.Validate(), "");
    }
}

// One table serves both query kinds. AngleDegrees turns the query box, not the collider, and is
// not used for circles.
struct OverlapCase {
    const char* Name;
    ColliderShape Shape;
    Transform2D Transform;
    glm::vec2 Center;
    glm::vec2 Size;  // a circle when Size.y is 0: Size.x is its radius
    float AngleDegrees;
    bool Overlaps;
};

TEST_F(PhysicsWorldTest, CircleAndBoxOverlapsFollowTheExactShape) {
    // clang-format off
    const OverlapCase cases[] = {
        {"circle in the notch, clear of its walls", UShape(), {},
            {1.5f, 2.5f}, {0.4f, 0}, 0, false},
        {"circle touching both walls", UShape(), {}, {1.5f, 2.5f}, {0.5f, 0}, 0, true},
        {"circle around the whole U", UShape(), {}, {1.5f, 1.5f}, {10, 0}, 0, true},
        {"circle deep inside an outline", SquareWithHole(), {}, {0.5f, 2}, {0.2f, 0}, 0, true},
        {"circle in the hole", SquareWithHole(), {}, {2, 2}, {0.9f, 0}, 0, false},
        {"circle reaching the hole's rim", SquareWithHole(), {}, {2, 2}, {1.0f, 0}, 0, true},
        {"circle short of a box corner", BoxShape{}, {}, {1, 1}, {0.7f, 0}, 0, false},
        {"circle over a box corner", BoxShape{}, {}, {1, 1}, {0.71f, 0}, 0, true},
        {"circle inside a turned box", BoxShape{{4, 1}}, At({0, 0}, 90),
            {0, 1.5f}, {0.1f, 0}, 0, true},
        {"circles apart", CircleShape{0.5f}, {}, {1.25f, 0}, {0.74f, 0}, 0, false},
        {"circles touching", CircleShape{0.5f}, {}, {1.25f, 0}, {0.75f, 0}, 0, true},
        {"box in the notch, clear of its walls", UShape(), {},
            {1.5f, 2.5f}, {0.9f, 0.9f}, 0, false},
        {"box touching the notch walls", UShape(), {}, {1.5f, 2.5f}, {1.0f, 0.9f}, 0, true},
        {"box turned 45 reaching the walls", UShape(), {}, {1.5f, 2.2f}, {1, 1}, 45, true},
        {"box deep inside an outline", SquareWithHole(), {}, {0.5f, 2}, {0.2f, 0.2f}, 0, true},
        {"box in the hole", SquareWithHole(), {}, {2, 2}, {1.5f, 1.5f}, 0, false},
        {"box around the whole U", UShape(), {}, {1.5f, 1.5f}, {10, 10}, 0, true},
        {"box beside a turned thin box", BoxShape{{2, 0.2f}}, At({0, 0}, 45),
            {1, 0}, {0.5f, 0.5f}, 0, false},
        {"box on a turned thin box", BoxShape{{2, 0.2f}}, At({0, 0}, 45),
            {0.7f, 0.7f}, {0.5f, 0.5f}, 0, true},
        {"box short of a circle", CircleShape{0.5f}, {}, {0.9f, 0.9f}, {0.5f, 0.5f}, 0, false},
        {"box on a circle", CircleShape{0.5f}, {}, {0.7f, 0}, {0.5f, 0.5f}, 0, true},
        {"box turned onto a circle", CircleShape{0.5f}, {}, {0.8f, 0}, {0.5f, 0.5f}, 45, true},
        {"the same box unturned misses", CircleShape{0.5f}, {}, {0.8f, 0}, {0.5f, 0.5f}, 0, false},
        {"box on a flipped U's arm", UShape(), At({0, 0}, 0, {-1, 1}),
            {-0.5f, 2}, {0.1f, 0.1f}, 0, true},
    };
    // clang-format on
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.Name);
        PhysicsWorld world;
        ColliderId id = world.CreateCollider(Def(c.Shape, c.Transform));
        // A height of exactly 0 marks a circle, so this table cannot hold a flat box.
        bool isCircle = c.Size.y == 0.0f;
        std::vector<ColliderId> all = isCircle
                                          ? world.OverlapCircleAll(c.Center, c.Size.x)
                                          : world.OverlapBoxAll(c.Center, c.Size, c.AngleDegrees);
        // The query for a single collider runs on the same input and must agree with the list.
        std::optional<ColliderId> first = isCircle
                                              ? world.OverlapCircle(c.Center, c.Size.x)
                                              : world.OverlapBox(c.Center, c.Size, c.AngleDegrees);
        ASSERT_EQ(all.size(), c.Overlaps ? 1u : 0u);
        EXPECT_EQ(first.has_value(), c.Overlaps);
        if (c.Overlaps) {
            // With one collider in the world, the single query can only answer with this id.
            EXPECT_EQ(*first, id);
        }
    }
}

// Distance is in world units whatever the length of Direction. Normal and Point have defaults, so
// a case can leave out what it does not check. AngleDegrees turns the cast box and means nothing
// for a ray.
struct CastCase {
    const char* Name;
    ColliderShape Shape;
    Transform2D Transform;
    glm::vec2 Origin;
    glm::vec2 Size;  // a ray when zero
    float AngleDegrees;
    glm::vec2 Direction;
    float Distance;
    std::optional<float> HitDistance;  // none: a miss
    glm::vec2 Normal{0.0f};
    std::optional<glm::vec2> Point;  // checked when given
};

// For a box cast, the hit distance is how far the box's centre travels. A box 0.5 high dropped
// from 10 onto the notch floor at 1 moves 10 - 1 - 0.25 = 8.75; one too wide for the notch stops
// on the arms at 3 after 6.75. The small probe moves 5 - 2 - 0.05 = 2.95. A cast that starts on
// the shape hits at distance 0, with the normal pointing against the direction and the start as
// its point.
TEST_F(PhysicsWorldTest, RaysAndBoxCastsMeetTheExactShape) {
    // How far below its centre a box of height 1, tilted by 30 degrees, is met by a vertical line:
    // 0.5 / cos 30 = 0.577. The ray from 20 below therefore travels 19.423.
    const float slantDepth = 0.5f / std::cos(glm::radians(30.0f));
    // The outward normal of that box's lower side: (0, -1) turned by 30 degrees, which is (0.5,
    // -0.866).
    const glm::vec2 tilted30Down(std::sin(glm::radians(30.0f)), -std::cos(glm::radians(30.0f)));
    // The box at height 1.2 has its lower corners at 0.7, and its near side starts at x 4.5. On
    // the unit circle, x at that height is sqrt(0.51) = 0.714, so the box travels 3.786. The
    // contact point of a unit circle around the origin is also its normal, hence (cornerX, 0.7).
    const float cornerX = std::sqrt(1.0f - 0.7f * 0.7f);  // where a corner 0.7 up meets the circle
    // clang-format off
    const CastCase cases[] = {
        // name, shape, its transform,
        //     start, box size (zero: a ray), box angle, direction, distance,
        //     hit distance (none: a miss), normal, point (checked when given)
        {"ray to a box", BoxShape{}, At({5, 0}),
            {0, 0}, {}, 0, {1, 0}, 10, 4.5f, {-1, 0}, glm::vec2(4.5f, 0)},
        {"ray too short", BoxShape{}, At({5, 0}), {0, 0}, {}, 0, {1, 0}, 4, std::nullopt, {}, {}},
        {"ray direction need not be unit", BoxShape{}, At({5, 0}),
            {0, 0}, {}, 0, {7, 0}, 10, 4.5f, {-1, 0}, {}},
        {"ray away from a box", BoxShape{}, At({5, 0}),
            {0, 0}, {}, 0, {-1, 0}, 10, std::nullopt, {}, {}},
        {"ray starting inside", BoxShape{}, {},
            {0.2f, 0}, {}, 0, {1, 0}, 10, 0.0f, {-1, 0}, glm::vec2(0.2f, 0)},
        {"ray down the notch to its floor", UShape(), {},
            {1.5f, 10}, {}, 0, {0, -1}, 99, 9.0f, {0, 1}, glm::vec2(1.5f, 1)},
        {"ray down onto an arm", UShape(), {},
            {0.5f, 10}, {}, 0, {0, -1}, 99, 7.0f, {0, 1}, glm::vec2(0.5f, 3)},
        {"ray from the side at notch height meets the outer wall", UShape(), {},
            {-1, 2}, {}, 0, {1, 0}, 99, 1.0f, {-1, 0}, {}},
        {"ray from inside the notch", UShape(), {},
            {1.5f, 2}, {}, 0, {1, 0}, 99, 0.5f, {-1, 0}, glm::vec2(2, 2)},
        {"ray from the hole to its rim", SquareWithHole(), {},
            {2, 2}, {}, 0, {0, 1}, 99, 1.0f, {0, -1}, glm::vec2(2, 3)},
        {"ray up to a circle", CircleShape{1}, At({0, 5}),
            {0, 0}, {}, 0, {0, 1}, 99, 4.0f, {0, -1}, glm::vec2(0, 4)},
        {"ray up to a stretched circle", CircleShape{1}, At({0, 5}, 0, {2, 1}),
            {0, 0}, {}, 0, {0, 1}, 99, 3.0f, {0, -1}, {}},
        {"ray grazing past a circle", CircleShape{1}, At({0, 5}),
            {1.01f, 0}, {}, 0, {0, 1}, 99, std::nullopt, {}, {}},
        {"ray to a box turned 90", BoxShape{{4, 1}}, At({0, 5}, 90),
            {0, 0}, {}, 0, {0, 1}, 99, 3.0f, {0, -1}, {}},
        // The foot of a tilted object: a ray from 20 below its centre, straight up.
        {"ray up to a box tilted 30", BoxShape{{2, 1}}, At({0, 0}, 30),
            {0, -20}, {}, 0, {0, 1}, 99, 20.0f - slantDepth, tilted30Down, {}},
        {"probe sliding onto a box's end", BoxShape{{2, 1}}, At({1, 0.5f}),
            {5, 0.5f}, {0.1f, 0.1f}, 0, {-1, 0}, 9999, 2.95f, {1, 0}, glm::vec2(2, 0.5f)},
        {"box fitting down the notch", UShape(), {},
            {1.5f, 10}, {0.5f, 0.5f}, 0, {0, -1}, 99, 8.75f, {0, 1}, glm::vec2(1.5f, 1)},
        {"box too wide for the notch lands on the arms", UShape(), {},
            {1.5f, 10}, {1.5f, 0.5f}, 0, {0, -1}, 99, 6.75f, {0, 1}, {}},
        {"box onto a circle's side", CircleShape{1}, {},
            {5, 0}, {1, 1}, 0, {-1, 0}, 99, 3.5f, {1, 0}, glm::vec2(1, 0)},
        {"box corner onto a circle", CircleShape{1}, {},
            {5, 1.2f}, {1, 1}, 0, {-1, 0}, 99, 4.5f - cornerX, {cornerX, 0.7f}, {}},
        {"box turned 45 onto a floor", BoxShape{{10, 1}}, At({0, -0.5f}),
            {0, 5}, {1, 1}, 45, {0, -1}, 99, 5.0f - std::sqrt(0.5f), {0, 1}, glm::vec2(0, 0)},
        {"box onto a box turned 90", BoxShape{{4, 1}}, At({0, 5}, 90),
            {0, 0}, {1, 1}, 0, {0, 1}, 99, 2.5f, {0, -1}, glm::vec2(0, 3)},
        {"box onto a flipped U's arm", UShape(), At({0, 0}, 0, {-1, 1}),
            {-0.5f, 10}, {0.5f, 0.5f}, 0, {0, -1}, 99, 6.75f, {0, 1}, glm::vec2(-0.5f, 3)},
        {"box starting on it", BoxShape{}, {},
            {0.6f, 0}, {0.5f, 0.5f}, 0, {1, 0}, 10, 0.0f, {-1, 0}, glm::vec2(0.6f, 0)},
        {"box moving away", BoxShape{}, {},
            {3, 0}, {0.5f, 0.5f}, 0, {1, 0}, 10, std::nullopt, {}, {}},
        {"box passing beside", BoxShape{}, {},
            {3, 1}, {0.5f, 0.5f}, 0, {-1, 0}, 10, std::nullopt, {}, {}},
        {"box too short", BoxShape{}, {},
            {3, 0}, {0.5f, 0.5f}, 0, {-1, 0}, 2, std::nullopt, {}, {}},
    };
    // clang-format on
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.Name);
        PhysicsWorld world;
        ColliderId id = world.CreateCollider(Def(c.Shape, c.Transform));
        // A zero size selects the ray queries. Literal zeros compare exactly, so no tolerance is
        // needed.
        bool isRay = c.Size == glm::vec2(0.0f);
        std::vector<PhysicsHit> all =
            isRay ? world.RaycastAll(c.Origin, c.Direction, c.Distance)
                  : world.BoxCastAll(c.Origin, c.Size, c.AngleDegrees, c.Direction, c.Distance);
        // The query for the first hit runs beside the one for all hits, and with one collider both
        // must describe the same contact.
        std::optional<PhysicsHit> first =
            isRay ? world.Raycast(c.Origin, c.Direction, c.Distance)
                  : world.BoxCast(c.Origin, c.Size, c.AngleDegrees, c.Direction, c.Distance);
        // These two checks must end the test on a mismatch, because all[0] and *first are read
        // below without a further look.
        ASSERT_EQ(all.size(), c.HitDistance ? 1u : 0u);
        ASSERT_EQ(first.has_value(), c.HitDistance.has_value());
        // For a miss, the empty results are all there is to check.
        if (!c.HitDistance) continue;
        // Both results go through the same checks, so a difference between the two queries shows
        // up here.
        for (const PhysicsHit& hit : {all[0], *first}) {
            EXPECT_EQ(hit.Collider, id);
            EXPECT_NEAR(hit.Distance, *c.HitDistance, 1e-4f);
            // Fraction is the part of the requested distance that was travelled: a hit at 4.5 of
            // 10 gives 0.45. Its tolerance is tighter than that of the distance because the value
            // lies between 0 and 1.
            EXPECT_NEAR(hit.Fraction, *c.HitDistance / c.Distance, 1e-6f);
            ExpectNear(hit.Normal, c.Normal);
            // Cases without a point leave it unchecked, such as the box that lands on both arms
            // and so touches in more than one place.
            if (c.Point) ExpectNear(hit.Point, *c.Point);
        }
    }
}

TEST_F(PhysicsWorldTest, ClosestPointIsOnTheShapeOrThePointItself) {
    struct Case {
        const char* Name;
        ColliderShape Shape;
        Transform2D Transform;
        glm::vec2 Point;
        glm::vec2 Closest;
    };
    // clang-format off
    const Case cases[] = {
        {"beside a box", BoxShape{}, {}, {2, 0}, {0.5f, 0}},
        {"off a box corner", BoxShape{}, {}, {2, 3}, {0.5f, 0.5f}},
        {"inside a box", BoxShape{}, {}, {0.1f, 0.2f}, {0.1f, 0.2f}},
        {"beside a turned box", BoxShape{{4, 1}}, At({0, 0}, 90), {3, 1}, {0.5f, 1}},
        {"away from a circle", CircleShape{1}, {}, {3, 4}, {0.6f, 0.8f}},
        {"away from a stretched circle", CircleShape{1}, At({0, 0}, 0, {1, 2}), {0, 5}, {0, 2}},
        {"in the notch", UShape(), {}, {1.4f, 2.5f}, {1, 2.5f}},
        {"above the notch", UShape(), {}, {1.2f, 5}, {1, 3}},
        {"in the hole", SquareWithHole(), {}, {2, 2.5f}, {2, 3}},
        {"inside the U", UShape(), {}, {2.5f, 2.5f}, {2.5f, 2.5f}},
        {"beside a flipped U", UShape(), At({0, 0}, 0, {-1, 1}), {1, 1}, {0, 1}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // This test uses the fixture's world for all its cases, so the collider is destroyed at
        // the end of each turn and does not pile up.
        ColliderId id = Add(c.Shape, c.Transform);
        ExpectNear(world_.ClosestPoint(id, c.Point), c.Closest);
        world_.DestroyCollider(id);
    }
}

// The box must enclose the shape as placed, with nothing to spare. The offset box of width 2 at
// scale 2 is centred at 10 + 1 * 2 = 12 and reaches 2 to each side, giving 10 to 14. A flip does
// not turn sizes negative: radius 0.5 at scale -2 is 1, so the circle at 3 spans 2 to 4. A square
// turned by 45 degrees reaches half its diagonal, 0.707.
TEST_F(PhysicsWorldTest, BoundsAreTheTightWorldBox) {
    struct Case {
        const char* Name;
        ColliderShape Shape;
        Transform2D Transform;
        glm::vec2 Min, Max;
    };
    // clang-format off
    const Case cases[] = {
        {"offset box, stretched and moved", BoxShape{{2, 1}, {1, 0}}, At({10, 0}, 0, {2, 1}),
            {10, -0.5f}, {14, 0.5f}},
        {"box turned 90", BoxShape{{2, 1}}, At({0, 0}, 90), {-0.5f, -1}, {0.5f, 1}},
        {"box turned 45", BoxShape{{1, 1}}, At({0, 0}, 45),
            {-std::sqrt(0.5f), -std::sqrt(0.5f)}, {std::sqrt(0.5f), std::sqrt(0.5f)}},
        {"flipped circle", CircleShape{0.5f}, At({3, 3}, 0, {-2, 1}), {2, 2}, {4, 4}},
        {"U turned 180", UShape(), At({0, 0}, 180), {-3, -3}, {0, 0}},
        {"two paths", TwoSquares(), At({0, 1}), {0, 1}, {3, 2}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ColliderId id = Add(c.Shape, c.Transform);
        // The bounds are asked for right after the collider is added, without any step in between.
        Bounds2D bounds = world_.GetBounds(id);
        ExpectNear(bounds.Min, c.Min);
        ExpectNear(bounds.Max, c.Max);
        world_.DestroyCollider(id);
    }
}

// Gap is the shortest distance between the two shapes, and 0 stands for touching as well as
// overlapping. The 0.5 bar in the notch leaves (1 - 0.5) / 2 = 0.25 at its sides, less than the
// 0.5 below it; lowered by 0.5 it meets the floor and the gap is 0. The small U in the ring spans
// 1.5 to 2.1 in a hole from 1 to 3, so 0.5 is left. A U inside the big U's arm crosses no edge,
// yet counts as touching because it is contained.
TEST_F(PhysicsWorldTest, TouchingAndDistanceBetweenColliders) {
    struct Case {
        const char* Name;
        ColliderShape A;
        Transform2D AtA;
        ColliderShape B;
        Transform2D AtB;
        float Gap;
    };
    // clang-format off
    const Case cases[] = {
        {"boxes apart", BoxShape{}, {}, BoxShape{}, At({3, 0}), 2.0f},
        {"boxes touching", BoxShape{}, {}, BoxShape{}, At({1, 0}), 0.0f},
        {"circle and box", CircleShape{1}, {}, BoxShape{}, At({0, 3}), 1.5f},
        {"circles", CircleShape{1}, {}, CircleShape{0.5f}, At({4, 0}), 2.5f},
        {"circle in the notch", UShape(), {}, CircleShape{0.3f}, At({1.5f, 2.5f}), 0.2f},
        {"bar down the notch", UShape(), {}, BoxShape{{0.5f, 3}}, At({1.5f, 3}), 0.25f},
        {"bar down the notch to its floor", UShape(), {},
            BoxShape{{0.5f, 3}}, At({1.5f, 2.5f}), 0.0f},
        {"U inside a ring's hole", SquareWithHole(), {},
            UShape(), At({1.5f, 1.5f}, 0, {0.2f, 0.2f}), 0.5f},
        {"U over a ring", SquareWithHole(), {}, UShape(), At({0.5f, 0.5f}), 0.0f},
        {"U inside a big U's arm", UShape(), At({0, 0}, 0, {10, 10}),
            UShape(), At({1, 1}, 0, {0.5f, 0.5f}), 0.0f},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ColliderId a = Add(c.A, c.AtA);
        ColliderId b = Add(c.B, c.AtB);
        // Touching is expected exactly where the table's gap is 0. Asking both ways round shows
        // that the order of the two colliders does not matter.
        EXPECT_EQ(world_.IsTouching(a, b), c.Gap == 0.0f);
        EXPECT_EQ(world_.IsTouching(b, a), c.Gap == 0.0f);
        // The distance is optional, so its presence is confirmed before it is read in the next
        // lines.
        ASSERT_TRUE(world_.Distance(a, b).has_value());
        EXPECT_NEAR(*world_.Distance(a, b), c.Gap, 1e-4f);
        EXPECT_NEAR(*world_.Distance(b, a), c.Gap, 1e-4f);
        // A disabled collider touches nothing, even where the shapes still overlap. This comes
        // after the distance checks, which need both colliders enabled as they were added.
        world_.SetEnabled(b, false);
        EXPECT_FALSE(world_.IsTouching(a, b));
        // Both colliders go before the next case, so the shared world starts each turn without
        // them.
        world_.DestroyCollider(a);
        world_.DestroyCollider(b);
    }
}

}  // namespace
}  // namespace engine::test
