/*
 * Checks that SVG text becomes pixels of the right size, colour and alpha, and that unusable input
 * ends in an error rather than a picture. Most tests walk a table of cases: each writes its SVG
 * into a temporary folder, runs the rasteriser or the measuring function on that file, and
 * compares the result with the row's expected values. Others hand the SVG text over directly, with
 * a path that no test writes to. Results carry either a picture or an error text, so the tests
 * assert success before they read the picture.
 */
#include "engine/render/picture_rasterizer.h"

#include "picture_test_support.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace engine {
namespace {

using testing::TempDir;
using testing::WriteFile;

// One pixel to sample and the straight-alpha colour expected there. Zero tolerance demands an
// exact match, which suits flat fills; gradients and half-transparent fills get 2 or 3 for
// rounding.
struct Probe {
    int X, Y;
    glm::u8vec4 Rgba;
    int Tolerance;  // per channel
};

struct RasterCase {
    std::string Name;
    std::string Svg;
    float PixelsPerUnit;
    // The world size times the scale, rounded per side: 1.3 by 0.45 units at 720 / 10.8 = 66.67
    // pixels a unit gives 86.67 by 30, so 87 by 30.
    glm::ivec2 PixelSize;
    // SVG lengths divided by 100, whatever scale the picture is drawn at: the 200 by 100 rectangle
    // measures 2 by 1 units although it is drawn at 50 pixels a unit.
    glm::vec2 WorldSize;
    std::vector<Probe> Probes;
};

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. The gradient test picks its row by index 2, so new rows belong after that one, or
// the index must move with it.
const std::vector<RasterCase>& RasterCases() {
    static const std::vector<RasterCase> cases = {
        {"circle",
         std::string(testing::CircleSvg),
         100,
         {100, 100},
         {1, 1},
         {{50, 50, {217, 72, 59, 255}, 0},
          {2, 2, {0, 0, 0, 0}, 0},
          {50, 8, {0, 0, 0, 0}, 0},
          {50, 12, {217, 72, 59, 255}, 0},
          {88, 50, {217, 72, 59, 255}, 0}}},
        // Half the reference scale: every length halves, edges stay on whole pixels.
        {"rectangle",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)svg"
         R"svg(<rect x="20" y="20" width="160" height="60" fill="#3E63B6"/></svg>)svg",
         50,
         {100, 50},
         {2, 1},
         {{50, 25, {62, 99, 182, 255}, 0},
          {10, 10, {62, 99, 182, 255}, 0},
          {89, 39, {62, 99, 182, 255}, 0},
          {9, 9, {0, 0, 0, 0}, 0},
          {90, 40, {0, 0, 0, 0}, 0}}},
        {"gradient",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="20"><defs>)svg"
         R"svg(<linearGradient id="g"><stop offset="0" stop-color="#000"/>)svg"
         R"svg(<stop offset="1" stop-color="#fff"/></linearGradient></defs>)svg"
         R"svg(<rect width="100" height="20" fill="url(#g)"/></svg>)svg",
         100,
         {100, 20},
         {1, 0.2f},
         {{0, 10, {1, 1, 1, 255}, 2},
          {50, 10, {128, 128, 128, 255}, 3},
          {99, 10, {254, 254, 254, 255}, 2}}},
        // Straight alpha: a half-transparent fill keeps its full colour.
        {"half transparent",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)svg"
         R"svg(<rect width="40" height="40" fill="#D9483B" fill-opacity="0.5"/></svg>)svg",
         100,
         {40, 40},
         {0.4f, 0.4f},
         {{20, 20, {217, 72, 59, 128}, 2}}},
        // No width and height: the viewBox gives the size.
        {"viewBox only",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 50 30">)svg"
         R"svg(<rect width="50" height="30" fill="#F4C95D"/></svg>)svg",
         100,
         {50, 30},
         {0.5f, 0.3f},
         {{25, 15, {244, 201, 93, 255}, 0}}},
        // At the 720-pixel window scale sizes round to the nearest pixel.
        {"window scale",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="130" height="45">)svg"
         R"svg(<rect width="130" height="45" fill="#7FAF55"/></svg>)svg",
         720 / 10.8f,
         {87, 30},
         {1.3f, 0.45f},
         {{43, 15, {127, 175, 85, 255}, 0}}},
    };
    return cases;
}

TEST(SvgRasterizer, DrawsDocumentsAtTheirScale) {
    TempDir dir;
    for (const RasterCase& c : RasterCases()) {
        SCOPED_TRACE(c.Name);
        const auto file = dir / (c.Name + ".svg");
        WriteFile(file, c.Svg);
        const PictureResult result = SvgRasterizer::RasterizeFile(file, c.PixelsPerUnit);
        // Leaves the whole test on failure, skipping the remaining rows, because the next line
        // dereferences the picture.
        ASSERT_TRUE(result.Ok()) << result.Error;
        const Picture& picture = *result.Value;
        EXPECT_EQ(glm::ivec2(picture.Width, picture.Height), c.PixelSize);
        EXPECT_NEAR(picture.WorldSize.x, c.WorldSize.x, 1e-6);
        EXPECT_NEAR(picture.WorldSize.y, c.WorldSize.y, 1e-6);
        EXPECT_EQ(picture.Pivot, glm::vec2(0.5f, 0.5f));
        // Four bytes a pixel with no padding between rows. Casting the width first makes the whole
        // product std::size_t arithmetic.
        EXPECT_EQ(picture.Pixels.size(), std::size_t(picture.Width) * picture.Height * 4);
        for (const Probe& probe : c.Probes) {
            const glm::u8vec4 pixel = picture.PixelAt(probe.X, probe.Y);
            for (int channel = 0; channel < 4; ++channel) {
                EXPECT_NEAR(pixel[channel], probe.Rgba[channel], probe.Tolerance)
                    << "pixel " << probe.X << "," << probe.Y << " channel " << channel;
            }
        }
    }
}

TEST(SvgRasterizer, GradientRisesAcrossTheRowAndEdgesAreSoft) {
    TempDir dir;
    const RasterCase& gradient = RasterCases()[2];
    // Nothing exists at this path: the drawing comes from the string, and the path serves to name
    // the picture in errors.
    const PictureResult ramp = SvgRasterizer::Rasterize(gradient.Svg, dir / "g.svg", 100);
    ASSERT_TRUE(ramp.Ok()) << ramp.Error;
    // Starts at 1 because each pixel is compared with its left neighbour. Equal neighbours pass;
    // only a fall in red along row 10 fails.
    for (int x = 1; x < ramp.Value->Width; ++x) {
        EXPECT_GE(ramp.Value->PixelAt(x, 10).x, ramp.Value->PixelAt(x - 1, 10).x) << x;
    }

    const PictureResult circle = SvgRasterizer::Rasterize(testing::CircleSvg, dir / "c.svg", 100);
    ASSERT_TRUE(circle.Ok()) << circle.Error;
    int soft = 0;
    for (int y = 0; y < circle.Value->Height; ++y) {
        for (int x = 0; x < circle.Value->Width; ++x) {
            const int alpha = circle.Value->AlphaAt(x, y);
            // Adds 1 for each pixel that is neither fully clear nor fully opaque. A circle drawn
            // without edge blending would leave the count at 0.
            soft += alpha > 0 && alpha < 255;
        }
    }
    EXPECT_GT(soft, 100);  // about the circumference in pixels: antialiased, not jagged
}

struct BrokenCase {
    std::string Name;
    // An empty string is not the same as none: it still creates a file, one of zero bytes, and so
    // reaches a different error.
    std::optional<std::string> Contents;  // none: the file does not exist
    float PixelsPerUnit;
    std::string Reason;  // part of the message
};

TEST(SvgRasterizer, BadInputGivesAnErrorNamingTheFile) {
    TempDir dir;
    // Each row has one thing wrong, so the reason can be pinned down. "too large" asks for 100000
    // / 100 * 100 = 100000 pixels across, past the 8192 limit, while "bad scale" pairs a drawable
    // circle with a scale of 0.
    const std::vector<BrokenCase> cases = {
        {"missing", std::nullopt, 100, "cannot open the file"},
        {"empty", "", 100, "the file is empty"},
        {"not xml", "this is not a picture", 100, "not a valid SVG"},
        {"cut short",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><circ)svg", 100,
         "not a valid SVG"},
        {"no size",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)svg", 100,
         "size is unknown"},
        {"zero size", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="10"/>)svg",
         100, "not positive"},
        {"too large",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="10"/>)svg", 100,
         "more than 8192"},
        {"bad scale", std::string(testing::CircleSvg), 0, "cannot rasterise at 0 pixels"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto file = dir / (c.Name + ".svg");
        if (c.Contents) WriteFile(file, *c.Contents);
        const PictureResult result = SvgRasterizer::RasterizeFile(file, c.PixelsPerUnit);
        EXPECT_FALSE(result.Ok());
        // A failed result holds no picture at all, not a blank or partial one.
        EXPECT_EQ(result.Value, nullptr);
        EXPECT_NE(result.Error.find(file.string()), std::string::npos) << result.Error;
        EXPECT_NE(result.Error.find(c.Reason), std::string::npos) << result.Error;
    }
    const PictureResult folder = SvgRasterizer::RasterizeFile(dir.Path(), 100);
    EXPECT_NE(folder.Error.find("is a folder"), std::string::npos) << folder.Error;
}

TEST(SvgRasterizer, APartOfAPictureHoldsThosePixelsOfTheWhole) {
    // Cairo may round an edge pixel's coverage differently when the drawing is shifted: a shade
    // here and there, never a visible seam.
    const std::string svg = testing::PropSvg(156);
    const PictureResult whole = SvgRasterizer::Rasterize(svg, "prop.svg", 150);
    ASSERT_TRUE(whole.Ok()) << whole.Error;
    // The regions below are laid out for this width: the last starts at column 128 and is 52 wide,
    // ending exactly at 180.
    ASSERT_EQ(whole.Value->Width, 180);
    for (const PictureRegion region :
         {PictureRegion{{0, 0}, {64, 64}}, PictureRegion{{64, 64}, {64, 64}},
          PictureRegion{{128, 64}, {52, 71}}}) {
        // The leading colons reach GoogleTest's namespace; a plain testing:: here finds the
        // engine's own test helpers.
        SCOPED_TRACE(::testing::Message() << "at " << region.Origin.x << "," << region.Origin.y);
        const PictureResult part = SvgRasterizer::Rasterize(svg, "prop.svg", 150, region);
        ASSERT_TRUE(part.Ok()) << part.Error;
        ASSERT_EQ(glm::ivec2(part.Value->Width, part.Value->Height), region.Size);
        // A part reports its own world size, not the whole picture's: 64 pixels at 150 a unit is
        // about 0.427 units.
        EXPECT_FLOAT_EQ(part.Value->WorldSize.x, region.Size.x / 150.0f);
        int worst = 0, shaded = 0;
        for (int y = 0; y < region.Size.y; ++y) {
            for (int x = 0; x < region.Size.x; ++x) {
                // Widened to signed integers before subtracting, since a negative difference would
                // wrap round in 8-bit unsigned channels.
                const glm::ivec4 a = part.Value->PixelAt(x, y);
                const glm::ivec4 b = whole.Value->PixelAt(region.Origin.x + x, region.Origin.y + y);
                const glm::ivec4 d = glm::abs(a - b);
                const int most = std::max({d.x, d.y, d.z, d.w});
                worst = std::max(worst, most);
                // Counts pixels, not channels: one is shaded when its worst channel is off by more
                // than 2.
                shaded += most > 2;
            }
        }
        EXPECT_LE(worst, 12);
        // At most one pixel in a hundred may be shaded: 40 of the 4096 in a 64 by 64 part.
        EXPECT_LE(shaded * 100, region.Size.x * region.Size.y);
    }
    // A part reaching outside the picture is an error naming the file.
    const PictureResult outside =
        SvgRasterizer::Rasterize(svg, "prop.svg", 150, {{150, 0}, {64, 64}});
    // Columns 150 to 213 were asked for, but the picture ends at 179. The request is refused, not
    // clipped.
    EXPECT_FALSE(outside.Ok());
    EXPECT_NE(outside.Error.find("prop.svg"), std::string::npos) << outside.Error;
    EXPECT_NE(outside.Error.find("outside"), std::string::npos) << outside.Error;
}

TEST(MeasureSvgFile, ReadsTheSizeFromTheRootOrElseByParsing) {
    TempDir dir;
    struct Case {
        const char* Name;
        std::string Svg;
        // Also selects the branch below: a positive x means measuring must succeed, 0 means it
        // must fail with the reason.
        glm::vec2 WorldSize;  // 0 when it has none
        const char* Reason;   // part of the error when it has none
    };
    // The child's width, height and stroke-width are decoys. Only the root's attributes count, so
    // the "no size" row must fail even though this rectangle has a size.
    const std::string body = R"(<rect width="10" height="10" stroke-width="3"/></svg>)";
    const Case cases[] = {
        {"plain",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="406.8" height="158.1">)" + body,
         {4.068f, 1.581f},
         ""},
        {"in pixels",
         R"(<svg xmlns="http://www.w3.org/2000/svg" height="50px" width="200px">)" + body,
         {2, 0.5f},
         ""},
        {"viewBox only",
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 120">)" + body,
         {3, 1.2f},
         ""},
        {"no size",
         R"(<svg xmlns="http://www.w3.org/2000/svg">)" + body,
         {0, 0},
         "size is unknown"},
        {"broken", "<svg width=\"10\"", {0, 0}, "not a valid SVG"},
        {"empty", "", {0, 0}, "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto file = dir / (std::string(c.Name) + ".svg");
        WriteFile(file, c.Svg);
        glm::vec2 size{0};
        std::string error;
        const bool ok = MeasureSvgFile(file, size, error);
        EXPECT_EQ(ok, c.WorldSize.x > 0) << error;
        if (ok) {
            EXPECT_NEAR(size.x, c.WorldSize.x, 1e-4) << size.y;
            EXPECT_NEAR(size.y, c.WorldSize.y, 1e-4);
            // The same size the rasteriser gives the picture.
            const PictureResult drawn = SvgRasterizer::RasterizeFile(file, 100);
            // Measuring and drawing have to agree, or space laid out from the measured size would
            // not fit the picture drawn later.
            ASSERT_TRUE(drawn.Ok()) << drawn.Error;
            EXPECT_NEAR(drawn.Value->WorldSize.x, size.x, 1e-4);
        } else {
            EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
            EXPECT_NE(error.find(file.filename().string()), std::string::npos) << error;
        }
    }
    glm::vec2 size;
    std::string error;
    EXPECT_FALSE(MeasureSvgFile(dir / "missing.svg", size, error));
    EXPECT_NE(error.find("missing.svg"), std::string::npos) << error;
}

TEST(PicturePixelSize, RoundsEachSideAndKeepsAtLeastOnePixel) {
    EXPECT_EQ(PicturePixelSize({1.2f, 0.5f}, 100), glm::ivec2(120, 50));
    EXPECT_EQ(PicturePixelSize({1.3f, 0.45f}, 720 / 10.8f), glm::ivec2(87, 30));
    // 0.001 * 100 is 0.1, which rounds to 0 and is raised to 1, so a tiny picture still has a
    // pixel to draw.
    EXPECT_EQ(PicturePixelSize({0.001f, 0.001f}, 100), glm::ivec2(1, 1));
    EXPECT_FLOAT_EQ(PixelsPerUnitForHeight(1080), ReferencePixelsPerUnit);
}

}  // namespace
}  // namespace engine
