// Blending arithmetic: premultiplied over, additive, tint, and the SSE2 loops
// agreeing bit for bit with the plain ones.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/framebuffer.h"
#include "engine/render/rasterizer.h"
#include "engine/render/span_ops.h"
#include "render_support.h"

namespace {

using vx::packPixel;

uint32_t over1(uint32_t s, uint32_t d) {
    vx::span::blendOver(&d, &s, 1);
    return d;
}
uint32_t add1(uint32_t s, uint32_t d) {
    vx::span::blendAdd(&d, &s, 1);
    return d;
}

// Restores the SSE2 setting when a test leaves.
struct SimdGuard {
    bool was = vx::span::simdEnabled();
    ~SimdGuard() { vx::span::setSimd(was); }
};

TEST(Blend, Mul255RoundsToNearestForEveryPair) {
    for (uint32_t x = 0; x < 256; ++x)
        for (uint32_t y = 0; y < 256; ++y)
            ASSERT_EQ(vx::mul255(x, y), uint32_t(std::lround(x * y / 255.0))) << x << "*" << y;
}

TEST(Blend, PremultipliedOverAndAdditive) {
    struct Case {
        const char* what;
        uint32_t src, dst, over, add;
    };
    const uint32_t red = packPixel(255, 0, 0, 255), blue = packPixel(0, 0, 255, 255);
    const uint32_t halfWhite = packPixel(128, 128, 128, 128);
    const Case cases[] = {
        {"opaque source replaces", red, blue, red, packPixel(255, 0, 255, 255)},
        {"transparent source keeps", 0, blue, blue, blue},
        {"half white over blue", halfWhite, blue, packPixel(128, 128, 255, 255),
         packPixel(128, 128, 255, 255)},
        {"half red over nothing", packPixel(128, 0, 0, 128), 0, packPixel(128, 0, 0, 128),
         packPixel(128, 0, 0, 128)},
        // 64 + 200 × (1 − 64/255) = 64 + 150 = 214
        {"quarter grey over grey", packPixel(64, 64, 64, 64), packPixel(200, 200, 200, 255),
         packPixel(214, 214, 214, 255), packPixel(255, 255, 255, 255)},
        // additive light on a transparent framebuffer keeps its own alpha
        {"glow over clear", packPixel(200, 100, 0, 0), 0, packPixel(200, 100, 0, 0),
         packPixel(200, 100, 0, 0)},
        {"glow saturates", packPixel(200, 100, 0, 0), packPixel(100, 200, 50, 255),
         packPixel(255, 255, 50, 255), packPixel(255, 255, 50, 255)},
    };
    SimdGuard guard;
    for (bool simd : {false, true}) {
        vx::span::setSimd(simd);
        for (const Case& c : cases) {
            EXPECT_EQ(over1(c.src, c.dst), c.over) << c.what << (simd ? " (sse2)" : "");
            EXPECT_EQ(add1(c.src, c.dst), c.add) << c.what << (simd ? " (sse2)" : "");
        }
    }
}

TEST(Blend, TintAndOpacityScalePremultipliedChannels) {
    vx::span::Tint t{vx::mul255(255, 128), vx::mul255(0, 128), vx::mul255(128, 128), 128};
    uint32_t in = packPixel(255, 255, 255, 255), out = 0;
    vx::span::tint(&out, &in, 1, t);
    EXPECT_EQ(out, packPixel(128, 0, 64, 128));
    // Through the rasterizer: a tinted, faded texel stays premultiplied (no channel above alpha).
    vx::RefPtr<vx::Texture> tex = rt::makeTexture(2, 2, [](int, int) {
        return vx::Color4B{255, 255, 255, 255};
    });
    vx::Framebuffer fb(2, 2);
    vx::DrawList list;
    list.addQuad(rt::quadAt(tex.get(), 0, 0, 2, 2, {255, 128, 0, 40}));
    vx::Rasterizer r;
    r.draw(list, rt::designToPixel(2), fb);
    EXPECT_EQ(fb.color(0, 0), (vx::Color4B{40, 20, 0, 40}));
}

TEST(Blend, Sse2LoopsMatchPlainLoops) {
    if (!vx::span::setSimd(true)) GTEST_SKIP() << "no SSE2 on this machine";
    SimdGuard guard;
    vx::Rand48 rng;
    rng.seed(7);
    auto pixel = [&] {
        uint32_t a = uint32_t(rng.next() % 4 == 0 ? 255 : rng.next() % 256);
        auto ch = [&] { return a ? uint32_t(rng.next() % (a + 1)) : 0u; };
        return packPixel(ch(), ch(), ch(), a);
    };
    const int n = 203;  // not a multiple of 4: the tails run too
    std::vector<uint32_t> src(n), dst(n), tex(64 * 64);
    std::vector<uint8_t> stencil(n);
    for (auto& p : src) p = pixel();
    for (auto& p : dst) p = pixel();
    for (auto& p : tex) p = pixel();
    for (auto& s : stencil) s = uint8_t(rng.next() % 4);
    vx::span::Walk walk{tex.data(), 64, 3, 60, 2, 61, -50000, 200000, 40503, 21001};

    auto run = [&](bool simd) {
        vx::span::setSimd(simd);
        std::vector<uint32_t> out;
        std::vector<uint32_t> over = dst, add = dst, solidOver = dst, solidAdd = dst, tinted = src,
                              masked = src, bil(n);
        vx::span::blendOver(over.data(), src.data(), n);
        vx::span::blendAdd(add.data(), src.data(), n);
        vx::span::blendOverSolid(solidOver.data(), packPixel(30, 60, 90, 120), n);
        vx::span::blendAddSolid(solidAdd.data(), packPixel(30, 60, 90, 120), n);
        vx::span::tint(tinted.data(), src.data(), n, {200, 10, 255, 77});
        vx::span::stencilMask(masked.data(), stencil.data(), n, 3, 1);
        vx::span::sampleBilinear(bil.data(), n, walk);
        for (auto* v : {&over, &add, &solidOver, &solidAdd, &tinted, &masked, &bil})
            out.insert(out.end(), v->begin(), v->end());
        return out;
    };
    std::vector<uint32_t> plain = run(false), sse = run(true);
    ASSERT_EQ(plain.size(), sse.size());
    for (size_t i = 0; i < plain.size(); ++i)
        ASSERT_EQ(plain[i], sse[i]) << "op " << i / n << " pixel " << i % n;
}

TEST(Blend, BilinearHitsTexelCentresExactlyAndBlendsBetween) {
    std::vector<uint32_t> tex = {packPixel(0, 0, 0, 255), packPixel(255, 255, 255, 255)};
    uint32_t out[3];
    // Centres of texel 0, halfway, centre of texel 1 (16.16).
    vx::span::Walk w{tex.data(), 2, 0, 1, 0, 0, 0x8000, 0x8000, 0x8000, 0};
    vx::span::sampleBilinear(out, 3, w);
    EXPECT_EQ(out[0], tex[0]);
    EXPECT_EQ(out[1], packPixel(128, 128, 128, 255));
    EXPECT_EQ(out[2], tex[1]);
    // Past the clamp rectangle the edge texel repeats; nothing outside is read.
    vx::span::Walk far{tex.data(), 2, 0, 1, 0, 0, -0x50000, 0x8000, 0x100000, 0};
    vx::span::sampleBilinear(out, 3, far);
    EXPECT_EQ(out[0], tex[0]);
    EXPECT_EQ(out[2], tex[1]);
}

}  // namespace
