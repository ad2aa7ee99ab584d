// Which pixels a quad covers: pixel centres inside, each shared edge drawn once.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/rasterizer.h"
#include "render_support.h"

namespace {

// One step of coverage per quad: additive alpha 1, so a pixel's alpha counts
// how many quads drew it.
const vx::Color4B kCount{255, 255, 255, 1};

int countAt(const vx::Framebuffer& fb, int x, int y) {
    return int(fb.pixel(x, y) >> 24);
}

TEST(Coverage, FractionalEdgesFollowPixelCentres) {
    struct Case {
        float x0, x1;
        int first, last;  // pixels covered, inclusive
    };
    // Pixel k is covered when its centre k + 0.5 is in [x0, x1).
    const Case cases[] = {{10.3f, 20.7f, 10, 20}, {10.5f, 20.5f, 10, 19}, {10.6f, 10.9f, 0, -1},
                          {-3.0f, 2.0f, 0, 1},    {60.2f, 90.0f, 60, 63}, {7.0f, 8.0f, 7, 7}};
    for (const Case& c : cases) {
        vx::Framebuffer fb(64, 4);
        vx::DrawList list;
        vx::QuadCommand q = rt::quadAt(nullptr, c.x0, 0, c.x1 - c.x0, 4, kCount);
        q.blend = vx::BlendMode::Additive;
        list.addQuad(q);
        vx::Rasterizer r;
        r.draw(list, rt::designToPixel(4), fb);
        for (int x = 0; x < 64; ++x)
            EXPECT_EQ(countAt(fb, x, 1), (x >= c.first && x <= c.last) ? 1 : 0)
                << "[" << c.x0 << "," << c.x1 << ") x=" << x;
    }
}

// Tiles with fractional boundaries, each its own quad: every pixel inside is
// drawn exactly once, every pixel outside never.
TEST(Coverage, AdjacentQuadsLeaveNoSeamAndNoOverlap) {
    const float xs[] = {1.25f, 7.5f, 13.0f, 20.75f, 31.4f}, ys[] = {2.6f, 9.5f, 17.0f, 29.9f};
    vx::Framebuffer fb(40, 40);
    vx::DrawList list;
    for (int i = 0; i + 1 < 5; ++i)
        for (int j = 0; j + 1 < 4; ++j) {
            vx::QuadCommand q =
                rt::quadAt(nullptr, xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j], kCount);
            q.blend = vx::BlendMode::Additive;
            list.addQuad(q);
        }
    vx::Rasterizer r;
    r.draw(list, rt::designToPixel(40), fb);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            float cx = x + 0.5f, cy = 40 - (y + 0.5f);  // design space, y up
            bool inside = cx >= xs[0] && cx < xs[4] && cy > ys[0] && cy <= ys[3];
            ASSERT_EQ(countAt(fb, x, y), inside ? 1 : 0) << x << "," << y;
        }
}

// A rotated, scaled board of cells (each quad its own transform, as a node
// tree emits them): the cells still tile without cracks or double pixels.
TEST(Coverage, RotatedNeighboursTileExactly) {
    vx::Framebuffer fb(96, 96);
    vx::DrawList list;
    float angle = vx::degToRad(23.0f), c = std::cos(angle), s = std::sin(angle);
    vx::Affine board{c * 1.5f, s * 1.5f, -s * 1.5f, c * 1.5f, 30, 4};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            vx::QuadCommand q = rt::quadAt(nullptr, 0, 0, 8, 8, kCount);
            q.transform = board * vx::Affine::translation(8.0f * i, 8.0f * j);
            q.blend = vx::BlendMode::Additive;
            list.addQuad(q);
        }
    vx::Rasterizer r;
    r.draw(list, rt::designToPixel(96), fb);
    int drawn = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            ASSERT_LE(countAt(fb, x, y), 1) << "drawn twice at " << x << "," << y;
            drawn += countAt(fb, x, y);
        }
    // Nothing missing inside: the board's area is 40×40×1.5² = 3600 px.
    EXPECT_NEAR(drawn, 3600, 60);
    vx::Affine inv = board.inverse();
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            vx::Vec2 local = inv.apply({x + 0.5f, 96 - (y + 0.5f)});
            bool deepInside = local.x > 0.2f && local.x < 39.8f && local.y > 0.2f && local.y < 39.8f;
            if (deepInside) {
                ASSERT_EQ(countAt(fb, x, y), 1) << "crack at " << x << "," << y;
            }
        }
}

TEST(Coverage, HostileGeometryDrawsNothingAndNeverCrashes) {
    vx::Framebuffer fb(16, 16);
    fb.clear({1, 2, 3, 255});
    vx::Framebuffer before = fb;
    vx::DrawList list;
    const float nan = std::nanf("");
    vx::QuadCommand q = rt::quadAt(nullptr, 0, 0, 8, 8);
    q.size = {nan, 4};
    list.addQuad(q);
    q = rt::quadAt(nullptr, 0, 0, 8, 8);
    q.transform = {0, 0, 0, 0, 3, 3};  // collapsed to a point
    list.addQuad(q);
    q = rt::quadAt(nullptr, 0, 0, 8, 8);
    q.transform = {1e30f, 0, 0, 1e30f, 0, 0};
    list.addQuad(q);
    q = rt::quadAt(nullptr, 0, 0, -8, 8);
    list.addQuad(q);
    vx::Texture* tex = rt::makeTexture(4, 4, [](int, int) { return vx::Color4B{255, 0, 0, 255}; });
    q = rt::quadAt(tex, 2, 2, 8, 8);
    q.texRect = vx::Rect(100, 100, 4, 4);  // outside the texture
    list.addQuad(q);
    list.stencilContent();  // unbalanced scopes are ignored
    list.endStencil();
    vx::Rasterizer r;
    r.draw(list, rt::designToPixel(16), fb);
    EXPECT_EQ(rt::maxDifference(fb, before), 0);
    EXPECT_EQ(r.stats().culled, 5);
}

}  // namespace
