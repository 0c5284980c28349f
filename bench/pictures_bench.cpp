// Picture pipeline costs: tracing an outline for a collider, and loading a scene's pictures
// with an empty disk cache (first start) and a filled one (every start after).
#include "engine/render/outline.h"
#include "engine/render/picture_cache.h"
#include "engine/render/picture_loader.h"
#include "engine/render/picture_rasterizer.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::PictureRequest;

// A small deterministic generator, so every run draws the same pictures.
class Dice {
public:
    explicit Dice(unsigned seed) : state_(seed) {}
    double Between(double low, double high) {
        state_ = state_ * 1664525u + 1013904223u;
        return low + (high - low) * double(state_ >> 8) / double(1u << 24);
    }

private:
    unsigned state_;
};

constexpr const char* Fills[] = {"#D9483B", "#F4C95D", "#7FAF55", "#3E63B6", "#F6E7C8",
                                 "#9C6B3F", "#C28A55", "#7B4B94", "#2F7F79", "#B7D77A"};

// A rounded blob of curves around (cx, cy), outlined the way the art guide asks.
std::string Blob(Dice& dice, double cx, double cy, double r, const std::string& fill) {
    std::string d = fmt::format("M {:.1f} {:.1f}", cx + r, cy);
    for (int j = 1; j <= 6; ++j) {
        const double a = j * 3.14159265 / 3, mid = a - 3.14159265 / 6,
                     bulge = dice.Between(1.1, 1.4);
        d +=
            fmt::format(" Q {:.1f} {:.1f} {:.1f} {:.1f}", cx + bulge * r * std::cos(mid),
                        cy + bulge * r * std::sin(mid), cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return fmt::format(R"svg(<path d="{} Z" fill="{}" stroke="#4A3226" stroke-width="4" )svg"
                       R"svg(stroke-linejoin="round" stroke-linecap="round"/>)svg",
                       d, fill);
}

// A picture in the storybook style: gradient fills, brown outlines, thinner detail lines,
// highlights and a soft contact shadow. A prop is one lump of `shapes` parts; a background is a
// sky, three hills and `shapes` small details (leaves, stones, flowers).
std::string StorybookSvg(unsigned seed, int width, int height, int shapes,
                         bool background = false) {
    Dice dice(seed);
    std::string svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)svg"
        R"svg(<defs><linearGradient id="wood" x1="0" y1="0" x2="1" y2="1">)svg"
        R"svg(<stop offset="0" stop-color="#E2B07A"/><stop offset="1" stop-color="#9C6B3F"/>)svg"
        R"svg(</linearGradient><radialGradient id="shade"><stop offset="0" stop-color="#4A3226" )svg"
        R"svg(stop-opacity="0.35"/><stop offset="1" stop-color="#4A3226" stop-opacity="0"/>)svg"
        R"svg(</radialGradient><linearGradient id="shine" x1="0" y1="0" x2="0" y2="1">)svg"
        R"svg(<stop offset="0" stop-color="#fff" stop-opacity="0.6"/>)svg"
        R"svg(<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient></defs>)svg"
        R"svg(<ellipse cx="{2}" cy="{3}" rx="{4}" ry="{5}" fill="url(#shade)"/>)svg",
        width, height, width / 2, height * 0.93, width * 0.42, height * 0.05);
    const double size = std::min(width, height);
    if (background) {
        svg += fmt::format(R"svg(<rect width="{}" height="{}" fill="#BFE3F2"/>)svg", width, height);
        for (int hill = 0; hill < 3; ++hill) {
            const double top = height * (0.35 + 0.15 * hill);
            svg += fmt::format(
                R"svg(<path d="M 0 {0:.1f} C {1:.1f} {2:.1f} {3:.1f} {4:.1f} {5} {0:.1f} L {5} {6} )svg"
                R"svg(L 0 {6} Z" fill="{7}" stroke="#4A3226" stroke-width="4"/>)svg",
                top, width * 0.3, top - height * 0.15, width * 0.6, top + height * 0.1, width,
                height, hill == 1 ? "url(#wood)" : Fills[2 + 5 * hill % 10]);
        }
    }
    for (int k = 0; k < shapes; ++k) {
        const double r = (background ? dice.Between(0.02, 0.08) : dice.Between(0.06, 0.22)) * size;
        const double cx = dice.Between(0.15, 0.85) * width, cy = dice.Between(0.15, 0.8) * height;
        svg += Blob(dice, cx, cy, r, k % 3 == 0 ? "url(#wood)" : Fills[k % 10]);
        if (k % 4 == 0) {
            svg += fmt::format(R"svg(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" )svg"
                               R"svg(fill="url(#shine)"/>)svg",
                               cx - r * 0.3, cy - r * 0.4, r * 0.4, r * 0.25);
        }
        if (k % 3 == 1) {
            svg += fmt::format(
                R"svg(<path d="M {:.1f} {:.1f} q {:.1f} {:.1f} {:.1f} 0" fill="none" )svg"
                R"svg(stroke="#6E4B3A" stroke-width="2" stroke-linecap="round"/>)svg",
                cx - r * 0.5, cy, r * 0.5, -r * 0.3, r);
        }
    }
    return svg + "</svg>";
}

// About 40 pictures for one scene: the authored ones when content/ has that many, else
// generated props (0.6 to 3 units) and four background pieces (9.6 x 10.8 units).
struct PictureSet {
    std::filesystem::path Folder;  // generated SVGs, removed at exit; empty for authored content
    std::vector<std::filesystem::path> Files;
    std::string Label;

    PictureSet() {
        const std::filesystem::path content =
            std::filesystem::path(TALETOWN_SOURCE_DIR) / "content";
        std::error_code error;
        if (std::filesystem::is_directory(content, error)) {
            for (const auto& entry :
                 std::filesystem::recursive_directory_iterator(content, error)) {
                if (entry.path().extension() == ".svg") Files.push_back(entry.path());
            }
        }
        if (Files.size() >= 40) {
            std::sort(Files.begin(), Files.end());
            Files.resize(40);
            Label = "40 SVGs from content/";
            return;
        }
        Files.clear();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "taletown-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) Folder = pattern;
        Dice dice(7);
        for (int i = 0; i < 40; ++i) {
            const bool background = i % 10 == 9;
            const int width = background ? 960 : int(dice.Between(60, 300));
            const int height = background ? 1080 : int(dice.Between(60, 300));
            const auto file = Folder / fmt::format("picture{:02}.svg", i);
            std::ofstream(file) << StorybookSvg(unsigned(i) + 1, width, height,
                                                background ? 150 : 30);
            Files.push_back(file);
        }
        Label = "40 generated SVGs: 36 props, 4 backgrounds";
    }
    ~PictureSet() {
        std::error_code ignored;
        if (!Folder.empty()) std::filesystem::remove_all(Folder, ignored);
    }
};

const PictureSet& Pictures() {
    static const PictureSet set;
    return set;
}

void BM_TraceOutline(benchmark::State& state) {
    static const engine::PictureResult prop = engine::SvgRasterizer::Rasterize(
        StorybookSvg(3, 256, 256, 30), "bench-prop.svg", engine::ReferencePixelsPerUnit);
    if (!prop.Ok()) return state.SkipWithError(prop.Error.c_str());
    std::size_t points = 0;
    for (auto _ : state) {
        const engine::Outline outline = engine::TraceOutline(*prop.Value);
        points = 0;
        for (const auto& path : outline.Paths) points += path.size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = double(points);
}
BENCHMARK(BM_TraceOutline)->Unit(benchmark::kMicrosecond);

// A scene's pictures for a 1280x720 window through the worker threads. Cold empties the disk
// cache first; its time ends when every picture is ready, and `with_writes_ms` adds the cache
// writes that finish in the background afterwards. Warm reads the cache files. The work is on
// the workers, so wall-clock time is the figure.
void BM_LoadPictures(benchmark::State& state, bool cold) {
    const PictureSet& set = Pictures();
    std::vector<PictureRequest> requests;
    for (const auto& file : set.Files)
        requests.push_back({file, engine::PixelsPerUnitForHeight(720)});
    std::string pattern =
        (std::filesystem::temp_directory_path() / "taletown-cache-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return state.SkipWithError("cannot make a cache folder");
    const std::filesystem::path cacheDir = pattern;

    {
        engine::PictureCache cache(cacheDir);
        engine::PictureLoader loader(cache);
        auto check = [&](const engine::PictureBatch& batch) {
            for (std::size_t i = 0; i < batch.Size(); ++i) {
                if (!batch.Result(i).Ok())
                    return state.SkipWithError(batch.Result(i).Error.c_str());
            }
        };
        if (!cold) {
            loader.StartBatch(requests)->Wait();
            loader.WaitIdle();
        }
        double writesSeconds = 0;
        for (auto _ : state) {
            state.PauseTiming();
            cache.ClearMemory();
            if (cold) {
                for (const auto& file : std::filesystem::directory_iterator(cacheDir)) {
                    std::filesystem::remove(file.path());
                }
            }
            state.ResumeTiming();
            const auto batch = loader.StartBatch(requests);
            batch->Wait();
            state.PauseTiming();
            const auto writesStart = std::chrono::steady_clock::now();
            loader.WaitIdle();
            writesSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - writesStart)
                    .count();
            check(*batch);
            state.ResumeTiming();
        }
        state.counters["pictures"] = double(requests.size());
        state.counters["threads"] = double(loader.ThreadCount());
        if (cold) {
            state.counters["writes_after_ms"] =
                benchmark::Counter(writesSeconds * 1000, benchmark::Counter::kAvgIterations);
        }
        state.SetLabel(set.Label);
    }
    std::error_code ignored;
    std::filesystem::remove_all(cacheDir, ignored);
}
BENCHMARK_CAPTURE(BM_LoadPictures, cold, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LoadPictures, warm, false)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
