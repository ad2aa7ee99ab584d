// Small scenes checked against golden images (tests/golden/render), plus the
// facts behind them that must hold whatever the golden says.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/rasterizer.h"
#include "engine/render/span_ops.h"
#include "render_support.h"

namespace {

using vx::Color4B;

vx::Texture* checker() {
    return rt::makeTexture(4, 4, [](int x, int y) {
        static const Color4B c[4] = {
            {230, 40, 40, 255}, {40, 200, 60, 255}, {40, 60, 220, 255}, {250, 250, 250, 128}};
        return c[(x + y * 2) % 4];
    });
}

// A disc of radius 20 with a soft rim out to 24 (alpha falling to 0).
vx::Texture* disc() {
    return rt::makeTexture(48, 48, [](int x, int y) {
        float d = std::hypot(x + 0.5f - 24, y + 0.5f - 24);
        float a = std::clamp((24 - d) / 4, 0.0f, 1.0f);
        return Color4B{255, 255, 255, uint8_t(std::lround(a * 255))};
    });
}

vx::QuadCommand rotatedAbout(vx::QuadCommand q, float cx, float cy, float degrees, float scale) {
    float r = vx::degToRad(degrees), c = std::cos(r) * scale, s = std::sin(r) * scale;
    vx::Affine rot{c, s, -s, c, cx, cy};
    q.transform = rot * vx::Affine::translation(-q.size.width / 2, -q.size.height / 2);
    return q;
}

vx::Framebuffer render(const vx::DrawList& list, int w, int h, Color4B clear = {0, 0, 0, 0}) {
    vx::Framebuffer fb(w, h);
    fb.clear(clear);
    vx::Rasterizer r;
    r.draw(list, rt::designToPixel(h), fb);
    return fb;
}

TEST(Golden, SolidAndTexturedQuadsNearestAndBilinear) {
    vx::RefPtr<vx::Texture> tex = checker();
    vx::DrawList list;
    list.addQuad(rt::quadAt(nullptr, 0, 0, 64, 64, {30, 30, 50, 255}));
    vx::QuadCommand nearest = rt::quadAt(tex.get(), 4, 34, 24, 24);
    nearest.filter = vx::Filter::Nearest;
    list.addQuad(nearest);
    list.addQuad(rt::quadAt(tex.get(), 36, 34, 24, 24));  // bilinear
    vx::QuadCommand tinted =
        rotatedAbout(rt::quadAt(tex.get(), 0, 0, 20, 20, {255, 200, 0, 200}), 18, 16, 30, 1);
    tinted.filter = vx::Filter::Nearest;
    list.addQuad(tinted);
    list.addQuad(rotatedAbout(rt::quadAt(tex.get(), 0, 0, 20, 20), 46, 16, -20, 1.2f));
    list.addQuad(rt::quadAt(nullptr, 20, 20, 24, 24, {255, 255, 255, 90}));  // translucent solid
    vx::Framebuffer fb = render(list, 64, 64);
    EXPECT_TRUE(rt::matchesGolden(fb, "quads_filter"));
    // Nearest keeps the texels' hard steps; bilinear blends across them.
    EXPECT_EQ(fb.color(5, 7), (Color4B{230, 40, 40, 255}));
    EXPECT_NE(fb.pixel(36 + 6, 7), fb.pixel(36 + 5, 7));
    EXPECT_EQ(fb.pixel(5 + 1, 7), fb.pixel(5, 7));
}

// An atlas with one upright frame and one stored turned clockwise.
TEST(Golden, RotatedAtlasFrameShowsUpright) {
    // The picture: 12 wide, 8 high, a colour per column band and a dark top row.
    auto picture = [](int x, int y) {
        Color4B c{uint8_t(40 + x * 18), uint8_t(255 - x * 15), uint8_t(y * 30), 255};
        if (y == 0) c = {0, 0, 0, 255};
        return c;
    };
    vx::RefPtr<vx::Texture> upright = rt::makeTexture(12, 8, picture);
    // Stored turned 90° clockwise at (3, 2) of a 16×16 atlas: the picture's
    // bottom-left corner lands on the region's top-left.
    vx::RefPtr<vx::Texture> atlas = rt::makeTexture(16, 16, [&](int x, int y) {
        int rx = x - 3, ry = y - 2;  // region is 8 wide, 12 high
        if (rx < 0 || ry < 0 || rx >= 8 || ry >= 12) return Color4B{255, 0, 255, 255};
        return picture(ry, 7 - rx);
    });
    auto frameQuad = [&](float x, float y) {
        vx::QuadCommand q = rt::quadAt(atlas.get(), x, y, 12, 8);
        q.texRect = vx::Rect(3, 2, 12, 8);  // the upright size
        q.rotated = true;
        return q;
    };
    auto magentaFree = [](const vx::Framebuffer& fb) {
        for (int y = 0; y < fb.height(); ++y)
            for (int x = 0; x < fb.width(); ++x) {
                Color4B c = fb.color(x, y);
                if (c.a && c.r > 200 && c.g < 60 && c.b > 200) return false;
            }
        return true;
    };
    for (vx::Filter f : {vx::Filter::Nearest, vx::Filter::Linear}) {
        // Scaled by two: the pixels of the upright picture (bilinear rounds its
        // two passes in the other order, so it may differ by one).
        vx::DrawList a, b;
        vx::QuadCommand fromAtlas = frameQuad(0, 0), plain = rt::quadAt(upright.get(), 0, 0, 12, 8);
        fromAtlas.filter = plain.filter = f;
        fromAtlas.transform = plain.transform = vx::Affine{2, 0, 0, 2, 5, 9};
        a.addQuad(fromAtlas);
        b.addQuad(plain);
        vx::Framebuffer fa = render(a, 40, 40);
        EXPECT_LE(rt::maxDifference(fa, render(b, 40, 40)), f == vx::Filter::Nearest ? 0 : 1) << int(f);
        EXPECT_TRUE(magentaFree(fa));
        // Turned and scaled: the frame never shows its atlas neighbours.
        vx::DrawList turned;
        turned.addQuad(rotatedAbout(fromAtlas, 20, 20, 33, 2.5f));
        EXPECT_TRUE(magentaFree(render(turned, 40, 40))) << int(f);
    }
    vx::DrawList list;
    list.addQuad(rt::quadAt(nullptr, 0, 0, 64, 64, {20, 20, 20, 255}));
    list.addQuad(frameQuad(2, 50));
    list.addQuad(rotatedAbout(frameQuad(0, 0), 32, 22, 90, 2));
    list.addQuad(rotatedAbout(frameQuad(0, 0), 50, 48, -35, 1.5f));
    vx::Framebuffer fb = render(list, 64, 64);
    EXPECT_TRUE(rt::matchesGolden(fb, "rotated_frame"));
    EXPECT_EQ(fb.color(2, 64 - 50 - 8), (Color4B{0, 0, 0, 255}));  // the picture's dark top row, upright
}

// Quarter turns at one texel per pixel take the aligned path: the same pixels
// as bilinear sampling would give (it lands exactly on texels), and the same
// as the picture copied upright.
TEST(Golden, QuarterTurnsAtOneTexelPerPixelAreExact) {
    vx::RefPtr<vx::Texture> tex = rt::makeTexture(10, 6, [](int x, int y) {
        return Color4B{uint8_t(x * 25), uint8_t(y * 40), uint8_t(255 - x * 20), uint8_t(100 + x * 15)};
    });
    for (float degrees : {90.0f, 180.0f, 270.0f}) {
        vx::Framebuffer out[2];
        for (vx::Filter f : {vx::Filter::Nearest, vx::Filter::Linear}) {
            vx::DrawList list;
            vx::QuadCommand q = rotatedAbout(rt::quadAt(tex.get(), 0, 0, 10, 6), 16, 16, degrees, 1);
            q.filter = f;
            list.addQuad(q);
            vx::Framebuffer fb(32, 32);
            vx::Rasterizer r;
            r.draw(list, rt::designToPixel(32), fb);
            EXPECT_EQ(r.stats().aligned, 1) << degrees;
            out[f == vx::Filter::Linear] = fb;
        }
        EXPECT_EQ(rt::maxDifference(out[0], out[1]), 0) << degrees;
        if (degrees == 180.0f) {
            // Half a turn: the texture's top-left texel lands at the bottom-right.
            EXPECT_EQ(out[1].pixel(20, 18), tex->pixel(0, 0));
        }
    }
}

TEST(Golden, AdditiveOverAColourLayer) {
    vx::RefPtr<vx::Texture> glow = rt::makeTexture(32, 32, [](int x, int y) {
        float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16) / 16;
        uint8_t a = uint8_t(std::lround(std::clamp(1 - d, 0.0f, 1.0f) * 255));
        return Color4B{255, 255, 255, a};
    });
    vx::DrawList list;
    list.addQuad(rt::quadAt(nullptr, 0, 0, 64, 64, {10, 20, 90, 255}));
    const Color4B tints[] = {{255, 80, 20, 255}, {40, 255, 80, 200}, {90, 120, 255, 255}};
    for (int i = 0; i < 3; ++i) {
        const float at[3][2] = {{10, 12}, {18, 18}, {24, 10}};
        vx::QuadCommand q = rt::quadAt(glow.get(), at[i][0], at[i][1], 32, 32, tints[i]);
        q.blend = vx::BlendMode::Additive;
        list.addQuad(q);
    }
    vx::Framebuffer fb = render(list, 64, 64);
    EXPECT_TRUE(rt::matchesGolden(fb, "additive"));
    // Where the three lights overlap the channels saturate but the layer stays opaque.
    Color4B mid = fb.color(33, 64 - 29);
    EXPECT_EQ(mid.a, 255);
    EXPECT_GT(mid.r, 200);
    EXPECT_GT(mid.g, 200);
    // Far from the lights the layer is untouched.
    EXPECT_EQ(fb.color(63, 63), (Color4B{10, 20, 90, 255}));
}

// Clip A: a soft disc, alpha threshold 0.5. Inside it a nested inverted clip B
// (a square, no alpha test). After both close, drawing is unclipped again.
vx::DrawList clippedScene(vx::Texture* discTex) {
    vx::DrawList list;
    list.addQuad(rt::quadAt(nullptr, 0, 0, 64, 64, {60, 60, 60, 255}));
    list.beginStencil(0.5f, false);
    list.addQuad(rt::quadAt(discTex, 8, 8, 48, 48));
    list.stencilContent();
    list.addQuad(rt::quadAt(nullptr, 0, 0, 64, 64, {220, 30, 30, 255}));
    list.beginStencil(1.0f, true);
    list.addQuad(rt::quadAt(nullptr, 24, 24, 16, 16, {255, 255, 255, 255}));
    list.stencilContent();
    list.addQuad(rt::quadAt(nullptr, 0, 0, 64, 64, {30, 200, 30, 255}));
    list.endStencil();
    list.addQuad(rt::quadAt(nullptr, 0, 0, 16, 64, {30, 30, 220, 255}));
    list.endStencil();
    list.addQuad(rt::quadAt(nullptr, 0, 0, 4, 4, {240, 240, 0, 255}));
    return list;
}

TEST(Golden, NestedAndInvertedClipping) {
    vx::RefPtr<vx::Texture> d = disc();
    vx::Framebuffer fb = render(clippedScene(d.get()), 64, 64);
    EXPECT_TRUE(rt::matchesGolden(fb, "stencil_nested"));
    auto at = [&](int x, int y) { return fb.color(x, 63 - y); };  // design coordinates
    const Color4B grey{60, 60, 60, 255}, red{220, 30, 30, 255}, green{30, 200, 30, 255},
        blue{30, 30, 220, 255};
    EXPECT_EQ(at(32, 32), red);    // in the disc and in the square: B's inverted clip hides green
    EXPECT_EQ(at(21, 32), green);  // in the disc, outside the square
    EXPECT_EQ(at(14, 32), blue);   // A's clip again after B closed
    EXPECT_EQ(at(10, 10), grey);   // outside the disc: nothing clipped through
    EXPECT_EQ(at(32, 9),
              grey);  // the disc's rim, alpha below 0.5: no stencil, and the stencil draws no colour
    EXPECT_EQ(at(1, 1), (Color4B{240, 240, 0, 255}));
    EXPECT_EQ(at(60, 2), grey);
}

TEST(Golden, StencilDeeperThanItsBitsStillDrawsAndRecovers) {
    vx::RefPtr<vx::Texture> d = disc();
    vx::DrawList list;
    for (int i = 0; i < vx::Rasterizer::kMaxStencilDepth + 2; ++i) {
        list.beginStencil(1.0f, false);
        list.addQuad(rt::quadAt(nullptr, float(i), 0, 64, 64));
        list.stencilContent();
    }
    list.addQuad(rt::quadAt(nullptr, 0, 0, 64, 64, {200, 0, 0, 255}));
    for (int i = 0; i < vx::Rasterizer::kMaxStencilDepth + 2; ++i) list.endStencil();
    // The same frame buffer then draws a plain clipped scene correctly.
    vx::Framebuffer fb(64, 64);
    vx::Rasterizer r;
    r.draw(list, rt::designToPixel(64), fb);
    EXPECT_EQ(fb.color(63, 32), (Color4B{200, 0, 0, 255}));
    EXPECT_EQ(fb.color(6, 32), (Color4B{0, 0, 0, 0}));  // clipped by the 8th level (x >= 7)
    vx::Framebuffer fresh = render(clippedScene(d.get()), 64, 64);
    fb.clear();
    r.draw(clippedScene(d.get()), rt::designToPixel(64), fb);
    EXPECT_EQ(rt::maxDifference(fb, fresh), 0);
}

// Same commands, same pixels: twice in a row and with or without SSE2.
TEST(Golden, SameCommandsSamePixelsWithAndWithoutSse2) {
    vx::RefPtr<vx::Texture> d = disc(), c = checker();
    vx::DrawList list = clippedScene(d.get());
    for (int i = 0; i < 12; ++i) {
        vx::QuadCommand q = rotatedAbout(rt::quadAt(i % 2 ? c.get() : d.get(), 0, 0, 14, 11,
                                                    {255, uint8_t(i * 20), 200, uint8_t(120 + i * 10)}),
                                         5.0f * i, 3.0f * i + 10, i * 29.0f, 0.7f + 0.1f * i);
        q.blend = i % 3 ? vx::BlendMode::Normal : vx::BlendMode::Additive;
        q.filter = i % 4 ? vx::Filter::Linear : vx::Filter::Nearest;
        list.addQuad(q);
    }
    bool was = vx::span::setSimd(true);
    vx::Framebuffer first = render(list, 64, 64), second = render(list, 64, 64);
    vx::span::setSimd(false);
    vx::Framebuffer plain = render(list, 64, 64);
    vx::span::setSimd(was);
    EXPECT_EQ(rt::maxDifference(first, second), 0);
    EXPECT_EQ(rt::maxDifference(first, plain), 0);
}

}  // namespace
