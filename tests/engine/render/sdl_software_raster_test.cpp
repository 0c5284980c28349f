// SDL's software rasteriser and big textured triangles: a large picture mapped onto a large
// triangle overflows its texel arithmetic and reads outside the texture (a crash), so the
// backend cuts such triangles first. The pictures must come out whole and unmoved.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/render/sdl_render_backend.h"

namespace engine {
namespace {

// Twice the triangle's area, in pixels.
double DoubledArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::abs(double(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                    double(b.position.y - a.position.y) * (c.position.x - a.position.x));
}

SDL_Vertex Corner(float x, float y, float u, float v) {
    return {{x, y}, {255, 255, 255, 255}, {u, v}};
}

TEST(SoftwareRaster, OnlyTrianglesTooLargeForTheirTextureAreCutAndThePiecesCoverTheSameArea) {
    struct Case {
        int texels;
        float size;  // the triangle's legs, pixels
        bool cut;
    };
    // The limit: texels × 4 × doubled area ≤ 2^30.
    const Case cases[] = {{64, 1500, false},
                          {600, 600, false},
                          {1720, 747, true},
                          {4096, 7000, true},
                          {1, 20000, true}};
    for (const Case& c : cases) {
        std::vector<SDL_Vertex> vertices = {Corner(0, 0, 0, 0), Corner(c.size, 0, 1, 0),
                                            Corner(0, c.size, 0, 1)};
        std::vector<int> indices = {0, 1, 2};
        const double area = DoubledArea(vertices[0], vertices[1], vertices[2]);
        SplitForSoftwareRaster(vertices, indices, c.texels);
        EXPECT_EQ(indices.size() > 3, c.cut) << c.texels << " " << c.size;
        ASSERT_EQ(indices.size() % 3, 0u);
        double total = 0;
        for (size_t i = 0; i < indices.size(); i += 3) {
            const double piece =
                DoubledArea(vertices[size_t(indices[i])], vertices[size_t(indices[i + 1])],
                            vertices[size_t(indices[i + 2])]);
            EXPECT_LE(c.texels * 4.0 * piece, double(1u << 30)) << c.texels << " " << c.size;
            total += piece;
        }
        EXPECT_NEAR(total, area, area * 1e-6) << c.texels << " " << c.size;
        // The texture stays where it was: every corner's texel matches its place.
        for (const SDL_Vertex& v : vertices) {
            EXPECT_NEAR(v.tex_coord.x, v.position.x / c.size, 1e-5);
            EXPECT_NEAR(v.tex_coord.y, v.position.y / c.size, 1e-5);
        }
    }
}

TEST(SoftwareRaster, LargePicturesOverLargeQuadsAreDrawnWholeWithoutReadingOutsideThem) {
    struct Case {
        const char* name;
        glm::ivec2 texture;
        glm::vec2 corners[4];  // window pixels: bottom-left, bottom-right, top-right, top-left
    };
    // A picture whose left half is red and right half green, over quads of a 1280 x 720 frame.
    const Case cases[] = {
        {"backdrop past the edges",
         {1720, 747},
         {{-220, 733}, {1500, 733}, {1500, -13}, {-220, -13}}},
        {"tilted", {1024, 1024}, {{200, 700}, {1100, 640}, {1160, 20}, {260, 80}}},
        {"small", {64, 64}, {{600, 400}, {680, 400}, {680, 320}, {600, 320}}},
    };
    for (const Case& c : cases) {
        auto backend = SdlRenderBackend::Offscreen({1280, 720});
        ASSERT_TRUE(backend);
        std::vector<uint8_t> rgba(size_t(c.texture.x) * c.texture.y * 4);
        for (int y = 0; y < c.texture.y; ++y) {
            for (int x = 0; x < c.texture.x; ++x) {
                uint8_t* p = &rgba[(size_t(y) * c.texture.x + x) * 4];
                const bool left = x < c.texture.x / 2;
                p[0] = left ? 255 : 0, p[1] = left ? 0 : 255, p[2] = 0, p[3] = 255;
            }
        }
        const TextureId texture = backend->CreateTexture(c.texture.x, c.texture.y, rgba.data());
        ASSERT_NE(texture, 0u);
        // Not an upright rectangle drawn as a copy: the corners are handed over as triangles.
        DrawList list;
        const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        Vertex vertices[4];
        for (int i = 0; i < 4; ++i) vertices[i] = {c.corners[i], {1, 1, 1, 1}, uvs[i]};
        const int indices[6] = {0, 1, 2, 2, 3, 0};
        list.AddTriangles(texture, vertices, 4, indices, 6);
        backend->BeginFrame({0, 0, 1, 1});
        backend->Submit(list);
        backend->EndFrame();
        std::vector<uint8_t> pixels;
        glm::ivec2 size;
        ASSERT_TRUE(backend->ReadPixels(pixels, size));
        auto at = [&](glm::vec2 p) {
            const size_t i = (size_t(p.y) * size_t(size.x) + size_t(p.x)) * 4;
            return glm::ivec3(pixels[i], pixels[i + 1], pixels[i + 2]);
        };
        // A quarter and three quarters of the way across, halfway up.
        auto inside = [&](float s) {
            const glm::vec2 bottom = glm::mix(c.corners[0], c.corners[1], s);
            const glm::vec2 top = glm::mix(c.corners[3], c.corners[2], s);
            return glm::clamp(glm::mix(bottom, top, 0.5f), glm::vec2(0), glm::vec2(size - 1));
        };
        EXPECT_EQ(at(inside(0.25f)), glm::ivec3(255, 0, 0)) << c.name;
        EXPECT_EQ(at(inside(0.75f)), glm::ivec3(0, 255, 0)) << c.name;
        // The whole quad is painted: no pixel of its middle band keeps the blue background.
        int background = 0;
        for (float s = 0.02f; s < 0.98f; s += 0.01f) background += at(inside(s)).z == 255;
        EXPECT_EQ(background, 0) << c.name;
    }
}

}  // namespace
}  // namespace engine
