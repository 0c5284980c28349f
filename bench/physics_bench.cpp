// Physics queries in a room shaped like the game's: 400 wide, 10 high, crowded with props whose
// colliders are boxes, circles and concave outlines, some turned, some flipped.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr float kRoomWidth = 400.0f;
constexpr float kRoomHeight = 10.0f;
constexpr size_t kProbeCount = 1024;  // a power of two, cycled through

struct Room {
    PhysicsWorld World;
    std::vector<ColliderId> Colliders;
    std::vector<Transform2D> Places;
    std::vector<glm::vec2> Probes;  // random points in the room
};

PolygonShape LShape() {
    return {{{{0, 0}, {1, 0}, {1, 0.3f}, {0.3f, 0.3f}, {0.3f, 1}, {0, 1}}}};
}

PolygonShape UShape() {
    return {{{{0, 0}, {1, 0}, {1, 1}, {0.7f, 1}, {0.7f, 0.3f}, {0.3f, 0.3f}, {0.3f, 1}, {0, 1}}},
            {-0.5f, -0.5f}};
}

Room MakeRoom(int count) {
    Room room;
    std::mt19937 random(42);
    std::uniform_real_distribution<float> x(0, kRoomWidth), y(0, kRoomHeight);
    std::uniform_real_distribution<float> size(0.3f, 1.5f), angle(0, 360);
    for (int i = 0; i < count; ++i) {
        float s = size(random);
        ColliderShape shape;
        switch (i % 4) {
            case 0:
                shape = BoxShape{{s, s * 0.7f}};
                break;
            case 1:
                shape = CircleShape{s * 0.5f};
                break;
            case 2:
                shape = LShape();
                break;
            default:
                shape = UShape();
                break;
        }
        bool polygon = i % 4 >= 2;
        glm::vec2 scale = polygon ? glm::vec2(i % 8 < 4 ? s : -s, s) : glm::vec2(1.0f);
        Transform2D place =
            Transform2D::FromPositionAngleScale({x(random), y(random)}, angle(random), scale);
        ColliderDef def;
        def.Shape = std::move(shape);
        def.Transform = place;
        def.Layer = i % 3;
        room.Colliders.push_back(room.World.CreateCollider(def));
        room.Places.push_back(place);
    }
    for (size_t i = 0; i < kProbeCount; ++i) room.Probes.push_back({x(random), y(random)});
    return room;
}

// The all-hits point query behind every touch.
void BM_PointQuery(benchmark::State& state) {
    Room room = MakeRoom(int(state.range(0)));
    size_t probe = 0;
    size_t hits = 0;
    for (auto _ : state) {
        std::vector<ColliderId> found =
            room.World.OverlapPointAll(room.Probes[probe++ % kProbeCount]);
        hits += found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["hits"] = benchmark::Counter(double(hits) / double(state.iterations()));
}
BENCHMARK(BM_PointQuery)->Arg(5000);

// The same, as the game's pick makes it: a ray without a direction, one layer only.
void BM_PickRay(benchmark::State& state) {
    Room room = MakeRoom(int(state.range(0)));
    size_t probe = 0;
    for (auto _ : state) {
        std::vector<PhysicsHit> hits =
            room.World.RaycastAll(room.Probes[probe++ % kProbeCount], {0, 0}, 999, 0b10);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_PickRay)->Arg(5000);

// Looking for a base straight below a released object.
void BM_RaycastDown(benchmark::State& state) {
    Room room = MakeRoom(int(state.range(0)));
    size_t probe = 0;
    for (auto _ : state) {
        std::vector<PhysicsHit> hits =
            room.World.RaycastAll(room.Probes[probe++ % kProbeCount], {0, -1}, 9999);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_RaycastDown)->Arg(5000);

// The snapping probe: a small box cast sideways along a shelf.
void BM_BoxCastSideways(benchmark::State& state) {
    Room room = MakeRoom(int(state.range(0)));
    size_t probe = 0;
    for (auto _ : state) {
        std::optional<PhysicsHit> hit =
            room.World.BoxCast(room.Probes[probe++ % kProbeCount], {0.1f, 0.1f}, 0, {-1, 0}, 20);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_BoxCastSideways)->Arg(5000);

// A carried object following the finger: each call moves one collider a small step, the way a
// frame of dragging does; now and then it leaves its fattened box and is re-inserted.
void BM_MoveCollider(benchmark::State& state) {
    Room room = MakeRoom(int(state.range(0)));
    size_t next = 0;
    for (auto _ : state) {
        size_t i = next++ % room.Colliders.size();
        room.Places[i].Translation += glm::vec2(0.05f, 0.02f);
        room.World.SetTransform(room.Colliders[i], room.Places[i]);
    }
}
BENCHMARK(BM_MoveCollider)->Arg(5000);

// A collider jumping far (a scene object put back where it was saved): always re-inserted.
void BM_TeleportCollider(benchmark::State& state) {
    Room room = MakeRoom(int(state.range(0)));
    size_t next = 0;
    for (auto _ : state) {
        size_t i = next++ % room.Colliders.size();
        room.Places[i].Translation = room.Probes[next % kProbeCount];
        room.World.SetTransform(room.Colliders[i], room.Places[i]);
    }
}
BENCHMARK(BM_TeleportCollider)->Arg(5000);

}  // namespace
}  // namespace engine
