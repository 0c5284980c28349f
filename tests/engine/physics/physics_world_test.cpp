// The world's bookkeeping: hit order, layers, enabling, moving, destroying, and bad input.
#include <random>

#include "engine/core/log.h"
#include "tests/engine/physics/physics_test_shapes.h"

namespace engine::test {
namespace {

using Ids = std::vector<ColliderId>;

// Drops everything but the collider from each hit, so that the casts can be compared with the same
// id lists as the overlap queries.
Ids IdsOf(const std::vector<PhysicsHit>& hits) {
    Ids ids;
    for (const PhysicsHit& hit : hits) ids.push_back(hit.Collider);
    return ids;
}

TEST_F(PhysicsWorldTest, OverlapsComeInCreationOrderNotSlotOrTreeOrder) {
    // Many colliders over one point, created in a shuffled spread so that the tree's order
    // differs from creation order; one slot is freed and reused by a newer collider.
    Ids expected;
    for (int i = 0; i < 40; ++i) {
        // 17 and 40 share no factor, so the 40 values are the offsets 0.00 to 0.39, each taken
        // once but out of order: 0, 0.17, 0.34, 0.11 and so on.
        float x = float((i * 17) % 40) * 0.01f;
        expected.push_back(
            Add(i % 2 ? ColliderShape(BoxShape{{1, 1}}) : CircleShape{0.6f}, At({x, 0})));
    }
    // Index 3 is freed here and taken by the next Add. Sorting by slot would put the new U fourth,
    // while creation order puts it last, which is what tells the two orders apart.
    world_.DestroyCollider(expected[3]);
    expected.erase(expected.begin() + 3);
    ColliderId newest = Add(UShape(), At({-1.5f, -0.5f}));
    EXPECT_EQ(newest.Index, 3u) << "the freed slot is reused";
    expected.push_back(newest);

    EXPECT_EQ(world_.OverlapPointAll({0.2f, 0}), expected);
    EXPECT_EQ(world_.OverlapCircleAll({0.2f, 0}, 0.1f), expected);
    EXPECT_EQ(world_.OverlapBoxAll({0.2f, 0}, {0.1f, 0.1f}, 30), expected);
    // With a zero direction a cast has nowhere to go and answers for its starting place alone. The
    // hits then have no distance to sort by, and creation order is left to decide.
    EXPECT_EQ(IdsOf(world_.RaycastAll({0.2f, 0}, {0, 0}, 999)), expected);
    EXPECT_EQ(IdsOf(world_.BoxCastAll({0.2f, 0}, {0.1f, 0.1f}, 0, {0, 0}, 5)), expected);
    // The queries that give one result must agree with the lists: they return the oldest match,
    // not whichever one the tree reaches first.
    EXPECT_EQ(world_.OverlapPoint({0.2f, 0}), expected.front());
    EXPECT_EQ(world_.OverlapCircle({0.2f, 0}, 0.1f), expected.front());
    EXPECT_EQ(world_.OverlapBox({0.2f, 0}, {0.1f, 0.1f}, 0), expected.front());
}

TEST_F(PhysicsWorldTest, CastsComeNearestFirstWithTiesInCreationOrder) {
    // Along +x from the origin: faces at 7.5, 2.5 (twice: a tie), 4.5 and 2.5 again (a circle).
    ColliderId far = Add(BoxShape{}, At({8, 0}));
    // The two tied boxes sit 0.3 above and below the ray. With half a unit of height on either
    // side both still cross y = 0, and both show it the same face at x = 3 - 0.5 = 2.5.
    ColliderId tieA = Add(BoxShape{}, At({3, 0.3f}));
    ColliderId middle = Add(BoxShape{}, At({5, 0}));
    ColliderId tieB = Add(BoxShape{}, At({3, -0.3f}));
    ColliderId tieC = Add(CircleShape{0.5f}, At({3, 0}));
    Add(BoxShape{}, At({3, 5}));  // off the path

    Ids expected = {tieA, tieB, tieC, middle, far};
    std::vector<PhysicsHit> hits = world_.RaycastAll({0, 0}, {1, 0}, 10);
    EXPECT_EQ(IdsOf(hits), expected);
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_FLOAT_EQ(hits[0].Distance, 2.5f);
    EXPECT_FLOAT_EQ(hits[2].Distance, 2.5f);
    // The fraction is the distance over the cast length: the middle box at x = 5 has its face at
    // 4.5, and 4.5 / 10 = 0.45.
    EXPECT_FLOAT_EQ(hits[3].Fraction, 0.45f);
    EXPECT_EQ(world_.Raycast({0, 0}, {1, 0}, 10)->Collider, tieA);

    // The swept box starts with its front at -1 + 0.25 = -0.75, so it meets the three tied faces
    // after 3.25 units. Its flat front touches the circle's leftmost point at that same distance,
    // which keeps the tie and the expected order.
    std::vector<PhysicsHit> swept = world_.BoxCastAll({-1, 0}, {0.5f, 0.5f}, 0, {1, 0}, 20);
    EXPECT_EQ(IdsOf(swept), expected);
    EXPECT_EQ(world_.BoxCast({-1, 0}, {0.5f, 0.5f}, 0, {1, 0}, 20)->Collider, tieA);

    // The same rays after the tie partners moved away and back: order is creation, not history.
    world_.SetTransform(tieA, At({30, 30}));
    world_.SetTransform(tieA, At({3, 0.3f}));
    EXPECT_EQ(IdsOf(world_.RaycastAll({0, 0}, {1, 0}, 10)), expected);
}

// The three shapes overlap at (0, -0.5): it is inside the 2 x 2 box, half a unit from the circle's
// centre and at local (1.5, 0.5) in the U's base. The mask alone then decides what a query
// returns. "OnlyOne" is a named layer with no collider on it, and so gives the same empty answer
// as a mask of 0.
TEST_F(PhysicsWorldTest, LayerMasksChooseWhatQueriesSee) {
    PhysicsLayers layers{"Default", "Selection", "Base", "OnlyOne"};
    ColliderId onDefault = Add(BoxShape{{2, 2}}, {}, layers.NameToLayer("Default"));
    ColliderId onSelection = Add(CircleShape{1}, {}, layers.NameToLayer("Selection"));
    ColliderId onBase = Add(UShape(), At({-1.5f, -1}), layers.NameToLayer("Base"));
    struct Case {
        uint32_t Mask;
        Ids Expected;
    } cases[] = {
        {layers.GetMask({"Selection"}), {onSelection}},
        {layers.GetMask({"Base"}), {onBase}},
        {layers.GetMask({"Default", "Base"}), {onDefault, onBase}},
        {layers.GetMask({"OnlyOne"}), {}},
        {0, {}},
        {kAllLayers, {onDefault, onSelection, onBase}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mask);
        EXPECT_EQ(world_.OverlapPointAll({0, -0.5f}, c.Mask), c.Expected);
        EXPECT_EQ(world_.OverlapCircleAll({0, -0.5f}, 0.1f, c.Mask), c.Expected);
        EXPECT_EQ(world_.OverlapBoxAll({0, -0.5f}, {0.1f, 0.1f}, 0, c.Mask), c.Expected);
        EXPECT_EQ(IdsOf(world_.RaycastAll({0, -0.5f}, {0, 0}, 999, c.Mask)), c.Expected);
        // The lower edges of all three shapes are at y = -1, so these long casts meet them at
        // practically one distance, where rounding could settle the order. Only the number of hits
        // is compared.
        EXPECT_EQ(IdsOf(world_.RaycastAll({0, -20}, {0, 1}, 99, c.Mask)).size(), c.Expected.size());
        EXPECT_EQ(IdsOf(world_.BoxCastAll({0, -20}, {0.1f, 0.1f}, 0, {0, 1}, 99, c.Mask)).size(),
                  c.Expected.size());
    }
}

// Shows how to query a single collider: put it on a layer that nothing else uses, query with that
// layer's mask, then put it back. The switch has to be cheap, so the proxy id noted at the start
// must still be the same at the end.
TEST_F(PhysicsWorldTest, MovingToAnEmptyLayerQueriesOneColliderWithoutTouchingTheTree) {
    PhysicsLayers layers{"Default", "Selection", "Base", "OnlyOne"};
    int base = layers.NameToLayer("Base");
    int onlyOne = layers.NameToLayer("OnlyOne");
    ColliderId table = Add(BoxShape{{4, 1}}, At({0, 0}), base);
    ColliderId shelf = Add(BoxShape{{4, 0.2f}}, At({0, 2}), base);
    int32_t proxy = world_.GetProxyId(table);

    // Drop a cup above both: the ray down against this table alone skips the shelf.
    world_.SetLayer(table, onlyOne);
    std::optional<PhysicsHit> hit =
        world_.Raycast({0.5f, 3}, {0, -1}, 99, layers.GetMask({"OnlyOne"}));
    world_.SetLayer(table, base);

    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->Collider, table);
    // The table is 1 high around y = 0, so its top is at 0.5. The shelf spans y 1.9 to 2.1 and
    // would have stopped the ray first had the mask let it through, as the last query here shows.
    ExpectNear(hit->Point, {0.5f, 0.5f});
    EXPECT_EQ(world_.GetProxyId(table), proxy);
    EXPECT_EQ(world_.GetLayer(table), base);
    EXPECT_EQ(world_.Raycast({0.5f, 3}, {0, -1}, 99, layers.GetMask({"Base"}))->Collider, shelf);
}

// Disabling takes the collider's proxy away, which the world reports as -1, but keeps its id, its
// transform and its rank in creation order.
TEST_F(PhysicsWorldTest, DisabledCollidersAreOutOfEveryQueryAndKeepTheirPlace) {
    ColliderId older = Add(BoxShape{{2, 2}});
    ColliderId newer = Add(CircleShape{1});
    world_.SetEnabled(older, false);
    EXPECT_EQ(world_.GetProxyId(older), -1);
    EXPECT_EQ(world_.OverlapPointAll({0, 0}), Ids{newer});
    EXPECT_EQ(world_.OverlapCircleAll({0, 0}, 0.5f), Ids{newer});
    EXPECT_EQ(world_.OverlapBoxAll({0, 0}, {0.5f, 0.5f}, 0), Ids{newer});
    EXPECT_EQ(IdsOf(world_.RaycastAll({-5, 0}, {1, 0}, 10)), Ids{newer});
    EXPECT_EQ(IdsOf(world_.BoxCastAll({-5, 0}, {0.2f, 0.2f}, 0, {1, 0}, 10)), Ids{newer});
    EXPECT_FALSE(world_.IsTouching(older, newer));

    // Moved while disabled, enabled again: found where it now is, still first in order.
    world_.SetTransform(older, At({0.5f, 0}));
    world_.SetEnabled(older, true);
    // After the move the box covers x -0.5 to 1.5 and the circle still ends at 1. So 0.9 is in
    // both and 1.4 is in the box alone. The box comes first although it entered the tree again
    // later than the circle.
    EXPECT_EQ(world_.OverlapPointAll({0.9f, 0}), (Ids{older, newer}));
    EXPECT_EQ(world_.OverlapPointAll({1.4f, 0}), Ids{older});
    EXPECT_TRUE(world_.IsTouching(older, newer));
    ColliderDef startsDisabled = Def(BoxShape{});
    startsDisabled.Enabled = false;
    EXPECT_EQ(world_.GetProxyId(world_.CreateCollider(startsDisabled)), -1);
}

// An id is an index plus a generation. Reusing a slot keeps the index and changes the generation,
// so an old id can be told from the collider that now lives in its slot.
TEST_F(PhysicsWorldTest, DestroyedCollidersLeaveAtOnceAndTheirIdsGoStale) {
    ColliderId a = Add(BoxShape{});
    ColliderId b = Add(BoxShape{});
    world_.DestroyCollider(a);
    EXPECT_FALSE(world_.Exists(a));
    EXPECT_EQ(world_.OverlapPointAll({0, 0}), Ids{b});
    EXPECT_EQ(world_.ColliderCount(), 1);

    ColliderId c = Add(BoxShape{});
    EXPECT_EQ(c.Index, a.Index);
    EXPECT_NE(c, a);
    LogCapture log;
    // Calls with a stale id must do nothing but warn. Getters fall back to a neutral answer: layer
    // -1, a null pointer, the query point itself, or no distance.
    world_.SetLayer(a, 2);
    world_.DestroyCollider(a);
    EXPECT_EQ(world_.GetLayer(a), -1);
    EXPECT_EQ(world_.GetUserData(a), nullptr);
    EXPECT_EQ(world_.ClosestPoint(a, {3, 3}), glm::vec2(3, 3));
    EXPECT_FALSE(world_.Distance(a, b).has_value());
    EXPECT_TRUE(log.Contains("does not exist", LogLevel::Warning));
    EXPECT_EQ(world_.GetLayer(c), 0) << "the stale id did not touch the slot's new collider";
    // A default-made id names no collider, even though slots are in use at this moment.
    EXPECT_FALSE(world_.Exists(ColliderId{}));
}

// Compares each proxy id before and after 50 frames of movement, then looks every collider up
// where it ended. The generator has a fixed seed, so a failure can be repeated on the same build.
TEST_F(PhysicsWorldTest, MovingUpdatesOnlyTheProxyAndQueriesFollow) {
    // A crowd of mixed shapes walking about in small and large steps.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, 40), y(0, 10), step(-0.3f, 0.3f);
    Ids ids;
    std::vector<glm::vec2> positions;
    for (int i = 0; i < 300; ++i) {
        ColliderShape shape = i % 3 == 0   ? ColliderShape(BoxShape{{0.8f, 0.5f}})
                              : i % 3 == 1 ? ColliderShape(CircleShape{0.4f})
                                           : ColliderShape(UShape());
        positions.push_back({x(random), y(random)});
        ids.push_back(Add(shape, At(positions.back(), 0, glm::vec2(i % 3 == 2 ? 0.3f : 1.0f))));
    }
    std::vector<int32_t> proxies;
    for (ColliderId id : ids) proxies.push_back(world_.GetProxyId(id));
    for (int frame = 0; frame < 50; ++frame) {
        for (size_t i = 0; i < ids.size(); ++i) {
            // Every tenth frame jumps sideways by up to 0.3 * 20 = 6 units; the other frames move
            // at most 0.3 on each axis. Small steps and jumps far beyond a shape's own size are
            // thus both covered.
            positions[i] += frame % 10 == 9 ? glm::vec2(step(random) * 20, 0)
                                            : glm::vec2(step(random), step(random));
            // The new transform replaces the old one entirely. At() defaults to scale 1, so the
            // Us, created at 0.3, are full size from the first frame on.
            world_.SetTransform(ids[i], At(positions[i], float(frame * 7)));
        }
    }
    // Checked before the queries and with an assert, because lookups in a damaged tree would only
    // add misleading failures.
    ASSERT_EQ(world_.Validate(), "");
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(world_.GetProxyId(ids[i]), proxies[i]) << "a move re-inserts the same leaf";
        // A point inside the shape where it now stands finds it (the U in its base).
        glm::vec2 inside =
            world_.GetTransform(ids[i]).Apply(i % 3 == 2 ? glm::vec2(1.5f, 0.5f) : glm::vec2(0.0f));
        Ids found = world_.OverlapPointAll(inside);
        // Neighbours may cover the same point, so the test looks for the id in the list instead of
        // expecting it alone.
        EXPECT_NE(std::find(found.begin(), found.end(), ids[i]), found.end()) << i;
    }
}

// The 4 x 4 box covers all three points, so the answers for the first collider depend only on its
// new outline. With the mask for layer 4, the point in the U's left arm also leaves the box out.
TEST_F(PhysicsWorldTest, ChangingTheShapeKeepsPlaceLayerAndOrder) {
    ColliderId first = Add(BoxShape{}, {}, 4);
    ColliderId second = Add(BoxShape{{4, 4}});
    int32_t proxy = world_.GetProxyId(first);
    world_.SetShape(first, UShape());
    EXPECT_EQ(world_.OverlapPointAll({0.5f, 0.5f}), (Ids{first, second}));
    EXPECT_EQ(world_.OverlapPointAll({1.5f, 1.8f}), Ids{second}) << "in the U's notch";
    EXPECT_EQ(world_.OverlapPointAll({0.5f, 1.8f}, PhysicsLayers::MaskOf(4)), Ids{first});
    EXPECT_EQ(world_.GetLayer(first), 4);
    EXPECT_EQ(world_.GetProxyId(first), proxy);
    EXPECT_TRUE(std::holds_alternative<PolygonShape>(world_.GetShape(first)));
}

TEST_F(PhysicsWorldTest, UserDataAndNodeMatricesComeThrough) {
    int owner = 0;
    ColliderDef def = Def(BoxShape{{2, 1}});
    def.UserData = &owner;
    // A node's world matrix: turned 90 degrees about z and moved to (5, 1, 3).
    glm::mat4 world(1.0f);
    // The matrix is stored by columns: local x goes to +y and local y to -x. The 2 x 1 box
    // therefore stands 1 wide and 2 high around (5, 1), giving bounds from (4.5, 0) to (5.5, 2).
    // The z offset of 3 plays no part.
    world[0] = glm::vec4(0, 1, 0, 0);
    world[1] = glm::vec4(-1, 0, 0, 0);
    world[3] = glm::vec4(5, 1, 3, 1);
    def.Transform = Transform2D::FromMatrix(world);
    ColliderId id = world_.CreateCollider(def);
    EXPECT_EQ(world_.GetUserData(id), &owner);
    Bounds2D bounds = world_.GetBounds(id);
    ExpectNear(bounds.Min, {4.5f, 0});
    ExpectNear(bounds.Max, {5.5f, 2});
    int other = 0;
    world_.SetUserData(id, &other);
    EXPECT_EQ(world_.GetUserData(id), &other);
}

// Bad values never make creation fail: the collider still exists with a usable value in place of
// the bad one, and the log names it. Bad moves are dropped and bad queries find nothing.
TEST_F(PhysicsWorldTest, BadInputIsLoggedAndReplacedBySomethingSound) {
    LogCapture log;
    ColliderDef badLayer = Def(BoxShape{}, {}, 40);
    badLayer.Name = "shelf";
    ColliderId shelf = world_.CreateCollider(badLayer);
    EXPECT_EQ(world_.GetLayer(shelf), 0);
    EXPECT_TRUE(log.Contains("collider \"shelf\": layer 40 is outside 0..31", LogLevel::Warning));

    ColliderDef negative = Def(BoxShape{{-2, 1}}, At({10, 0}));
    negative.Name = "rug";
    ColliderId rug = world_.CreateCollider(negative);
    // A width of 2 reaches from x = 9 to 11, so finding the rug at 10.9 shows that the size was
    // kept and only its sign ignored.
    EXPECT_EQ(world_.OverlapPoint({10.9f, 0}), rug);
    EXPECT_TRUE(log.Contains("collider \"rug\": box width -2 is negative", LogLevel::Warning));

    PolygonShape frayed = UShape();
    frayed.Paths.push_back({{0, 0}, {1, 1}});
    ColliderId fence = world_.CreateCollider(Def(frayed, At({20, 0})));
    // Only the two-point path is dropped. The point is in the U's left arm, at local (0.5, 2), so
    // the good path survived.
    EXPECT_EQ(world_.OverlapPoint({20.5f, 2}), fence);
    EXPECT_TRUE(log.Contains("polygon path 1 has 2 points (needs 3), dropped"));

    Transform2D broken = At({0, 0});
    broken.Translation.x = NAN;
    world_.SetTransform(rug, broken);
    EXPECT_EQ(world_.OverlapPoint({10.9f, 0}), rug) << "a broken move is ignored";
    EXPECT_TRUE(log.Contains("collider \"rug\": transform is not finite, ignored"));

    world_.SetLayer(rug, -1);
    EXPECT_EQ(world_.GetLayer(rug), 0);

    EXPECT_TRUE(world_.OverlapBoxAll({10, 0}, {0, 1}, 0).empty());
    EXPECT_TRUE(log.Contains("OverlapBoxAll with an empty box"));
    EXPECT_TRUE(world_.RaycastAll({NAN, 0}, {1, 0}, 5).empty());
    EXPECT_TRUE(log.Contains("RaycastAll with numbers that are not finite"));
    EXPECT_TRUE(world_.OverlapPointAll({NAN, 0}).empty());

    // Distances past the longest trace are cut, not lost.
    EXPECT_EQ(world_.Raycast({-1e7f, 0}, {1, 0}, INFINITY), std::nullopt);
    // The shelf's near face is 99.5 units away, well within the cut length, while the ray above
    // starts ten million units off and ends before it.
    EXPECT_EQ(world_.Raycast({-100, 0}, {1, 0}, INFINITY)->Collider, shelf);
    EXPECT_EQ(world_.Raycast({-100, 0}, {1, 0}, -5), std::nullopt) << "negative: the start only";
}

}  // namespace
}  // namespace engine::test
