// A room at rest with small things moving on their own (leaves drifting over a still street):
// one frame put on screen the old way, redrawn into a kept copy of the frame that is then copied
// whole to the window, against the new way, redrawn straight into a window that keeps its
// pixels. Both run in the same loop on SDL's software renderer at 1280x720; `new/old` is the
// ratio of their times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/render/frame_composer.h"
#include "engine/render/sdl_render_backend.h"

namespace {

constexpr glm::ivec2 kWindow{1280, 720};
constexpr glm::vec4 kSky{0.6f, 0.8f, 0.9f, 1};

void Quad(engine::DrawList& list, engine::TextureId texture, glm::vec2 lo, glm::vec2 size) {
    const glm::vec2 hi = lo + size;
    const glm::vec2 corners[4] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
    const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    list.AddQuad(texture, corners, uvs, glm::vec4(1));
}

// One way of putting frames up: its own backend, with the same pictures, and its composer.
struct Way {
    std::unique_ptr<engine::SdlRenderBackend> backend =
        engine::SdlRenderBackend::Offscreen(kWindow);
    engine::FrameComposer composer;
    engine::TextureId street = 0, prop = 0, leaf = 0;
    double seconds = 0;

    explicit Way(engine::PartialRedraw how) {
        composer.SetPartialRedraw(how);
        std::vector<uint8_t> pixels(size_t(kWindow.x) * kWindow.y * 4);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 7 % 251);
        street = backend->CreateTexture(kWindow.x, kWindow.y, pixels.data());
        prop = backend->CreateTexture(64, 64, pixels.data());
        leaf = backend->CreateTexture(16, 16, pixels.data());
    }
    // The street, forty props standing along it and twelve leaves, `t` frames into their drift.
    void Frame(int t) {
        engine::DrawList room, ui;
        Quad(room, street, {0, 0}, glm::vec2(kWindow));
        for (int i = 0; i < 40; ++i)
            Quad(room, prop, {float(i * 31 % 1200), float(300 + i * 53 % 380)}, {64, 64});
        for (int i = 0; i < 12; ++i)
            Quad(room, leaf, {float((i * 101 + t) % 1260), float((i * 67 + t / 2) % 700)},
                 {16, 16});
        const auto start = std::chrono::steady_clock::now();
        if (composer.Take(kSky, room, ui)) {
            composer.Draw(*backend);
            backend->EndFrame();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

void BM_AmbientFrame(benchmark::State& state) {
    Way old(engine::PartialRedraw::IntoKeptFrame), now(engine::PartialRedraw::IntoWindow);
    if (!old.backend || !now.backend) return state.SkipWithError("no off-screen renderer");
    int t = 0;
    // The first frames are drawn whole, and make the kept copy.
    for (; t < 3; ++t) old.Frame(t), now.Frame(t);
    old.seconds = now.seconds = 0;
    for (auto _ : state) {
        old.Frame(t);
        now.Frame(t);
        ++t;
    }
    const double frames = double(state.iterations());
    state.counters["old_us"] = old.seconds * 1e6 / frames;
    state.counters["new_us"] = now.seconds * 1e6 / frames;
    state.counters["new/old"] = now.seconds / old.seconds;
    state.counters["redrawn_px"] = double(now.composer.RedrawnPixels());
}
BENCHMARK(BM_AmbientFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
