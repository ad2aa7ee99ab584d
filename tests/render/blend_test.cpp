// Blending arithmetic: premultiplied over, additive, tint, and the SSE2 loops
// agreeing bit for bit with the plain ones.
#include <gtest/gtest.h>

#include <algorithm>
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
    // Read when the guard is constructed. The switch is shared by all span functions, so a changed
    // value would carry over into later tests.
    bool was = vx::span::simdEnabled();
    ~SimdGuard() { vx::span::setSimd(was); }
};

// Covers all 65536 pairs. An exact half cannot occur because 255 is odd, so the result does not
// depend on how ties are rounded.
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
    // Premultiplied white at alpha 128 has 128 in each channel. Over opaque blue, 127/255 of the
    // blue remains, giving 128 + 127 = 255, while red and green stay at 128.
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
        // Both settings run the same table, so the expected values are checked directly and not
        // just compared between the loops.
        vx::span::setSimd(simd);
        for (const Case& c : cases) {
            EXPECT_EQ(over1(c.src, c.dst), c.over) << c.what << (simd ? " (sse2)" : "");
            EXPECT_EQ(add1(c.src, c.dst), c.add) << c.what << (simd ? " (sse2)" : "");
        }
    }
}

TEST(Blend, TintAndOpacityScalePremultipliedChannels) {
    // The tint's colour is itself premultiplied by its opacity of 128: 255 becomes 128 and 128
    // becomes 128 × 128 / 255 = 64. White input then returns exactly these factors.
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
    // The quad's alpha of 40 scales its colour as well: green is 128 × 40 / 255 = 20 and red is
    // 40. Without that scaling red would stay at 255, above the alpha.
    EXPECT_EQ(fb.color(0, 0), (vx::Color4B{40, 20, 0, 40}));
}

TEST(Blend, Sse2LoopsMatchPlainLoops) {
    // Without SSE2 the comparison would set the plain loops against themselves and prove nothing.
    if (!vx::span::setSimd(true)) GTEST_SKIP() << "no SSE2 on this machine";
    SimdGuard guard;
    vx::Rand48 rng;
    // The fixed seed makes a failing pixel reproducible.
    rng.seed(7);
    auto pixel = [&] {
        // At least one pixel in four is opaque, so full alpha is well represented beside partial
        // and zero alpha.
        uint32_t a = uint32_t(rng.next() % 4 == 0 ? 255 : rng.next() % 256);
        // No channel exceeds the alpha, which keeps the random pixels validly premultiplied; alpha
        // 0 forces all channels to 0.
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
    // The clamp rectangle is columns 3 to 60 and rows 2 to 61. The walk starts left of it at u =
    // -50000 and ends near column 124 and row 67, so the run covers clamped pixels at both ends
    // and free ones between.
    vx::span::Walk walk{tex.data(), 64, 3, 60, 2, 61, -50000, 200000, 40503, 21001};

    auto run = [&](bool simd) {
        vx::span::setSimd(simd);
        std::vector<uint32_t> out;
        // The blends, the tint and the mask work in place, so each gets its own copy; otherwise
        // one operation's result would feed the next.
        std::vector<uint32_t> over = dst, add = dst, solidOver = dst, solidAdd = dst, tinted = src,
                              masked = src, bil(n);
        vx::span::blendOver(over.data(), src.data(), n);
        vx::span::blendAdd(add.data(), src.data(), n);
        vx::span::blendOverSolid(solidOver.data(), packPixel(30, 60, 90, 120), n);
        vx::span::blendAddSolid(solidAdd.data(), packPixel(30, 60, 90, 120), n);
        vx::span::tint(tinted.data(), src.data(), n, {200, 10, 255, 77});
        vx::span::stencilMask(masked.data(), stencil.data(), n, 3, 1);
        vx::span::sampleBilinear(bil.data(), n, walk);
        // The results are joined in a fixed order, n pixels per operation, which lets the final
        // loop name the operation as i / n and the pixel as i % n.
        for (auto* v : {&over, &add, &solidOver, &solidAdd, &tinted, &masked, &bil})
            out.insert(out.end(), v->begin(), v->end());
        return out;
    };
    std::vector<uint32_t> plain = run(false), sse = run(true);
    ASSERT_EQ(plain.size(), sse.size());
    for (size_t i = 0; i < plain.size(); ++i)
        ASSERT_EQ(plain[i], sse[i]) << "op " << i / n << " pixel " << i % n;
}

// The unclamped middle of a run must pick the texels a clamped walk picks.
TEST(Blend, NearestWalksMatchAClampedReference) {
    std::vector<uint32_t> tex(20 * 12);
    // Multiplying by an odd number modulo 2^32 gives each texel a different value, so a read from
    // the wrong place cannot match by chance.
    for (size_t i = 0; i < tex.size(); ++i) tex[i] = uint32_t(i * 2654435761u);
    struct Case {
        int32_t u, v, du, dv;
    };
    const Case cases[] = {
        {-3 * 65536, 5 * 65536 + 0x8000, 65536, 0},  // enters from the left
        {25 * 65536, 2 * 65536, -65536, 0},          // mirrored, enters from the right
        {4 * 65536 + 0x8000, -2 * 65536, 0, 65536},  // a quarter turn: down the texture
        {3 * 65536, 14 * 65536, 30000, -47000},      // slanted and scaled
        {-100000, -100000, 0, 0},                    // stuck outside
    };
    // The clamp rectangle, columns 2 to 17 and rows 1 to 10, is smaller than the 20 by 12 texture.
    // A read that strays past it but stays inside the texture therefore still shows up as a wrong
    // value.
    vx::span::Walk w{tex.data(), 20, 2, 17, 1, 10, 0, 0, 0, 0};
    for (const Case& c : cases) {
        w.u = c.u, w.v = c.v, w.du = c.du, w.dv = c.dv;
        uint32_t out[40];
        vx::span::sampleNearest(out, 40, w);
        for (int i = 0; i < 40; ++i) {
            // The shift rounds towards minus infinity, so positions left of 0 stay negative until
            // they are clamped. In the first case pixels 0 to 5 read column 2, and pixel 20 is the
            // first to reach column 17.
            int x = std::clamp((c.u + i * c.du) >> 16, 2, 17), y = std::clamp((c.v + i * c.dv) >> 16, 1, 10);
            ASSERT_EQ(out[i], tex[size_t(y) * 20 + x]) << "case u=" << c.u << " pixel " << i;
        }
    }
}

TEST(Blend, NearestRowsMatchRowByRowWalks) {
    std::vector<uint32_t> tex(64 * 32);
    for (size_t i = 0; i < tex.size(); ++i) tex[i] = uint32_t(i * 2246822519u);
    // du and dv step from pixel to pixel within a row; rowDu and rowDv move the starting point
    // from one row to the next.
    struct Case {
        int32_t u, v, du, dv, rowDu, rowDv;
        int rows, n;
    };
    const int32_t one = 65536, half = 0x8000;
    const Case cases[] = {
        {10 * one + half, 3 * one + half, 0, one, -one, 0, 16, 20},  // down the columns, rows going left
        {40 * one + half, 25 * one + half, 0, -one, one, 0, 7, 22},  // up the columns
        {2 * one + half, 30 * one + half, 0, one, -one, 0, 9, 12},   // runs off the texture: clamped fallback
        {5 * one + half, 5 * one + half, one, 0, 0, one, 5, 30},     // plain rows
    };
    for (const Case& c : cases) {
        vx::span::Walk w{tex.data(), 64, 0, 63, 0, 31, c.u, c.v, c.du, c.dv};
        // Output rows lie 40 pixels apart although at most 30 are drawn, so a mix-up of row length
        // and row distance shifts the later rows.
        std::vector<uint32_t> rows(size_t(c.rows) * 40), ref(size_t(c.rows) * 40);
        vx::span::sampleNearestRows(rows.data(), 40, c.rows, c.n, w, c.rowDu, c.rowDv);
        for (int r = 0; r < c.rows; ++r) {
            vx::span::Walk one_row = w;
            // Each reference row is an ordinary single-row walk from its own starting point. In
            // the first case the start moves one column left per row, so row 3 begins in column 7.
            one_row.u += r * c.rowDu;
            one_row.v += r * c.rowDv;
            vx::span::sampleNearest(ref.data() + r * 40, c.n, one_row);
            for (int i = 0; i < c.n; ++i)
                ASSERT_EQ(rows[r * 40 + i], ref[r * 40 + i]) << "row " << r << " pixel " << i;
        }
    }
}

TEST(Blend, BilinearHitsTexelCentresExactlyAndBlendsBetween) {
    std::vector<uint32_t> tex = {packPixel(0, 0, 0, 255), packPixel(255, 255, 255, 255)};
    uint32_t out[3];
    // Centres of texel 0, halfway, centre of texel 1 (16.16).
    vx::span::Walk w{tex.data(), 2, 0, 1, 0, 0, 0x8000, 0x8000, 0x8000, 0};
    // The walk visits u = 0.5, 1.0 and 1.5. The first and last are texel centres and return the
    // texels unchanged; halfway between, 127.5 rounds up to 128.
    vx::span::sampleBilinear(out, 3, w);
    EXPECT_EQ(out[0], tex[0]);
    EXPECT_EQ(out[1], packPixel(128, 128, 128, 255));
    EXPECT_EQ(out[2], tex[1]);
    // Past the clamp rectangle the edge texel repeats; nothing outside is read.
    vx::span::Walk far{tex.data(), 2, 0, 1, 0, 0, -0x50000, 0x8000, 0x100000, 0};
    // This walk starts at u = -5 and moves 16 texels per pixel, so the samples land at -5, 11 and
    // 27, all outside the two-texel row.
    vx::span::sampleBilinear(out, 3, far);
    EXPECT_EQ(out[0], tex[0]);
    EXPECT_EQ(out[2], tex[1]);
}

}  // namespace
