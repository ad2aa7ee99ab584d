// Every loop width (plain, SSE2, AVX2 where the CPU has it) gives the same
// pixels, over runs long enough for the eight-pixel steps and short enough
// to end in every kind of tail.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/framebuffer.h"
#include "engine/render/rasterizer.h"
#include "engine/render/span_ops.h"
#include "render_support.h"

namespace {

using vx::span::SimdLevel;

// The loop width is shared state that outlives a test. The guard notes it when built and puts it
// back when destroyed, also when a failed ASSERT leaves the test early.
struct LevelGuard {
    SimdLevel was = vx::span::simdLevel();
    ~LevelGuard() { vx::span::setSimdLevel(was); }
};

// Relies on the enum being ordered from narrow to wide. On a machine with only the plain loops the
// list is empty, and the comparisons over it run zero times.
std::vector<SimdLevel> widerLevels() {
    std::vector<SimdLevel> out;
    for (SimdLevel l : {SimdLevel::Sse2, SimdLevel::Avx2})
        if (l <= vx::span::bestSimdLevel()) out.push_back(l);
    return out;
}

// Random premultiplied pixels, a quarter of them opaque and some clear, so
// every blend shortcut is taken somewhere.
uint32_t randomPixel(vx::Rand48& rng) {
    // Of eight kinds, 0 is clear, 1 and 2 are opaque and the other five draw their alpha from 0 to
    // 255.
    uint32_t kind = uint32_t(rng.next() % 8);
    if (kind == 0) return 0;
    uint32_t a = kind < 3 ? 255 : uint32_t(rng.next() % 256);
    // No channel exceeds alpha, which keeps the pixel validly premultiplied; the + 1 lets a
    // channel equal it.
    auto ch = [&] { return a ? uint32_t(rng.next() % (a + 1)) : 0u; };
    // The compiler picks the order of the three ch() calls, so pixels may differ between builds.
    // That does no harm, as both sides of a comparison start from the same data.
    return vx::packPixel(ch(), ch(), ch(), a);
}

// All span ops over one run, concatenated.
std::vector<uint32_t> runAll(const std::vector<uint32_t>& src, const std::vector<uint32_t>& dst,
                             const vx::span::Walk& walk) {
    const int n = int(src.size());
    // Blends work in place, so each gets its own copy of dst and none sees another's result.
    std::vector<uint32_t> over = dst, add = dst, solidOver = dst, solidAdd = dst, tinted(n), bil(n), near(n),
                          tintOver = dst, tintAdd = dst;
    vx::span::blendOver(over.data(), src.data(), n);
    vx::span::blendAdd(add.data(), src.data(), n);
    vx::span::blendOverSolid(solidOver.data(), vx::packPixel(30, 60, 90, 120), n);
    vx::span::blendAddSolid(solidAdd.data(), vx::packPixel(200, 10, 90, 200), n);
    vx::span::tint(tinted.data(), src.data(), n, {200, 10, 255, 77});
    vx::span::tintBlendOver(tintOver.data(), src.data(), n, {200, 10, 255, 77});
    vx::span::tintBlendAdd(tintAdd.data(), src.data(), n, {255, 240, 120, 180});
    vx::span::sampleBilinear(bil.data(), n, walk);
    vx::span::sampleNearest(near.data(), n, walk);
    std::vector<uint32_t> out;
    // The caller's failure message depends on this order: with n pixels per operation, index i
    // belongs to operation i / n, so 0 is over, 5 bilinear and 8 the tinted add.
    for (auto* v : {&over, &add, &solidOver, &solidAdd, &tinted, &bil, &near, &tintOver, &tintAdd})
        out.insert(out.end(), v->begin(), v->end());
    return out;
}

TEST(SimdLevels, SpanOpsAgreeWithPlainLoopsForEveryLengthAndDirection) {
    LevelGuard guard;
    vx::Rand48 rng;
    rng.seed(11);
    std::vector<uint32_t> tex(96 * 80);
    for (auto& p : tex) p = randomPixel(rng);
    // Walks across, down, backwards, turned and scaled; some leave the clamp rectangle.
    const int32_t steps[][2] = {{65536, 0},      {-65536, 0},     {0, 65536},    {40503, 21001},
                                {-23000, 47000}, {98304, -30000}, {6000, -6000}, {-131072, 65536}};
    // The lengths sit around multiples of the wide steps: 15 leaves seven pixels after one step of
    // eight, 17 leaves one after two, and 203 leaves three after twenty-five.
    for (int n : {1, 3, 4, 7, 8, 9, 15, 16, 17, 31, 64, 203}) {
        std::vector<uint32_t> src(n), dst(n);
        for (auto& p : src) p = randomPixel(rng);
        for (auto& p : dst) p = randomPixel(rng);
        for (const auto& st : steps) {
            // Positions and steps count 65536 to a texel. Starts lie near the middle, at (40, 38)
            // plus a random fraction. A step of one texel across for 203 pixels ends near column
            // 242, far beyond the limit of 93, so clamping is exercised too.
            vx::span::Walk walk{tex.data(),
                                96,
                                2,
                                93,
                                1,
                                77,
                                int32_t(40 * 65536 + rng.next() % 65536),
                                int32_t(38 * 65536 + rng.next() % 65536),
                                st[0],
                                st[1]};
            // The plain loops give the reference, taken anew for each step because the two
            // samplers depend on the walk.
            vx::span::setSimdLevel(SimdLevel::Plain);
            const std::vector<uint32_t> plain = runAll(src, dst, walk);
            for (SimdLevel level : widerLevels()) {
                vx::span::setSimdLevel(level);
                const std::vector<uint32_t> wide = runAll(src, dst, walk);
                ASSERT_EQ(plain.size(), wide.size());
                for (size_t i = 0; i < plain.size(); ++i)
                    ASSERT_EQ(plain[i], wide[i]) << "level " << int(level) << " n " << n << " step " << st[0]
                                                 << "," << st[1] << " op " << i / n << " pixel " << i % n;
            }
        }
    }
}

// Tinting on the way into the blend is the same as a tinted copy blended.
TEST(SimdLevels, TintedBlendsMatchTintThenBlend) {
    LevelGuard guard;
    vx::Rand48 rng;
    rng.seed(3);
    // 61 is seven steps of eight with five left over, or fifteen steps of four with one left, so
    // both wide loops also have to finish a tail.
    const int n = 61;
    std::vector<uint32_t> src(n), dst(n);
    for (auto& p : src) p = randomPixel(rng);
    for (auto& p : dst) p = randomPixel(rng);
    const vx::span::Tint t{255, 240, 120, 200};
    // No check for what the CPU has is needed: setSimdLevel caps the request, so a missing level
    // just repeats the best available one.
    for (SimdLevel level : {SimdLevel::Plain, SimdLevel::Sse2, SimdLevel::Avx2}) {
        vx::span::setSimdLevel(level);
        std::vector<uint32_t> tinted(n), over = dst, add = dst, fusedOver = dst, fusedAdd = dst;
        vx::span::tint(tinted.data(), src.data(), n, t);
        vx::span::blendOver(over.data(), tinted.data(), n);
        vx::span::blendAdd(add.data(), tinted.data(), n);
        vx::span::tintBlendOver(fusedOver.data(), src.data(), n, t);
        vx::span::tintBlendAdd(fusedAdd.data(), src.data(), n, t);
        EXPECT_EQ(fusedOver, over) << int(level);
        EXPECT_EQ(fusedAdd, add) << int(level);
    }
}

// Tinting rounds x * f / 255 to nearest for every channel value and factor, at every width.
TEST(SimdLevels, TintRoundsEveryValueAndFactorAlike) {
    LevelGuard guard;
    std::vector<uint32_t> src(256), out(256);
    // Every channel runs through all 256 values, in different orders so that mixed-up channels
    // show. These aren't valid premultiplied pixels (x = 0 has green 255 at alpha 0), so tinting
    // must treat each channel on its own.
    for (uint32_t x = 0; x < 256; ++x) src[x] = vx::packPixel(x, 255 - x, x ^ 0x5A, x);
    for (SimdLevel level : {SimdLevel::Plain, SimdLevel::Sse2, SimdLevel::Avx2}) {
        vx::span::setSimdLevel(level);
        for (uint32_t f = 0; f < 256; ++f) {
            // Green gets the mirrored factor but still meets every pair of value and factor. For x
            // = 200 and f = 100, red is 200 * 100 / 255 = 78.4, so 78, and green is 55 * 155 / 255
            // = 33.4, so 33.
            vx::span::tint(out.data(), src.data(), 256, {f, 255 - f, f, f});
            for (uint32_t x = 0; x < 256; ++x)
                ASSERT_EQ(out[x], vx::packPixel(vx::mul255(x, f), vx::mul255(255 - x, 255 - f),
                                                vx::mul255(x ^ 0x5A, f), vx::mul255(x, f)))
                    << "level " << int(level) << " x " << x << " f " << f;
        }
    }
}

// Over blends every source alpha onto every destination value alike at every width.
TEST(SimdLevels, OverAgreesForEveryAlphaAndDestination) {
    LevelGuard guard;
    std::vector<uint32_t> src(256 * 256), dst(256 * 256);
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t d = 0; d < 256; ++d) {
            // One alpha fills 256 pixels in a row, so a wide step sees a single alpha, including
            // all clear and all opaque. The colours stay at or below alpha, as premultiplied ones
            // must.
            src[a * 256 + d] = vx::packPixel(a / 2, a, a / 3, a);
            dst[a * 256 + d] = vx::packPixel(d, 255 - d, d ^ 0x55, d);
        }
    vx::span::setSimdLevel(SimdLevel::Plain);
    std::vector<uint32_t> plain = dst;
    vx::span::blendOver(plain.data(), src.data(), int(src.size()));
    for (SimdLevel level : widerLevels()) {
        vx::span::setSimdLevel(level);
        std::vector<uint32_t> wide = dst;
        vx::span::blendOver(wide.data(), src.data(), int(src.size()));
        for (size_t i = 0; i < plain.size(); ++i)
            ASSERT_EQ(plain[i], wide[i])
                << "level " << int(level) << " alpha " << i / 256 << " d " << i % 256;
    }
}

// Bilinear weights 0..255 across and a varying weight down, for all pairs of
// channel values p and many q: the wide loops round as the plain one does.
TEST(SimdLevels, BilinearAgreesForEveryWeightAndChannelPair) {
    LevelGuard guard;
    std::vector<uint32_t> tex(4), plain(256), wide(256);
    for (uint32_t p = 0; p < 256; ++p) {
        // Steps of five still reach both ends, since 255 is 51 * 5.
        for (uint32_t q = 0; q < 256; q += 5) {
            tex[0] = vx::packPixel(p, q, 255 - p, 255 - q);
            tex[1] = vx::packPixel(q, p, 255 - q, 255 - p);
            tex[2] = vx::packPixel(255 - q, p, q, 255 - p);
            tex[3] = vx::packPixel(p ^ q, 255 - p, p, q);
            // One texel across in 256 steps, at a fixed fraction down.
            const int32_t fy = int32_t((p * 7 + q) & 255);
            // The walk starts half a texel in, at the first texel's centre, where the weight
            // across is 0. Each step adds 256 / 65536 of a texel, so pixel k gets weight k. Down,
            // fy * 256 turns a weight into the same units: p = 3 and q = 10 give fy = 31, held for
            // the whole run.
            const vx::span::Walk walk{tex.data(), 2, 0, 1, 0, 1, 0x8000, 0x8000 + fy * 256, 256, 0};
            vx::span::setSimdLevel(SimdLevel::Plain);
            vx::span::sampleBilinear(plain.data(), 256, walk);
            for (SimdLevel level : widerLevels()) {
                vx::span::setSimdLevel(level);
                vx::span::sampleBilinear(wide.data(), 256, walk);
                ASSERT_EQ(plain, wide) << "level " << int(level) << " p " << p << " q " << q;
            }
        }
    }
}

// A whole frame of turned, scaled, tinted and additive quads, drawn at each width.
TEST(SimdLevels, FramesAgreeAtEveryWidth) {
    LevelGuard guard;
    vx::Rand48 rng;
    rng.seed(5);
    vx::RefPtr<vx::Texture> tex = rt::makeTexture(37, 29, [&](int, int) {
        uint32_t p = randomPixel(rng), a = p >> 24;
        // makeTexture premultiplies what it is given, so the random pixel is first turned back to
        // straight colour. The division rounds down (64 at alpha 128 gives 127), which is fine
        // because every level draws this same texture. Clear pixels skip the division by zero.
        auto un = [&](int sh) -> uint8_t {
            return a ? uint8_t(std::min(255u, ((p >> sh) & 255) * 255 / a)) : 0;
        };
        return vx::Color4B{un(0), un(8), un(16), uint8_t(a)};
    });
    vx::DrawList list;
    for (int i = 0; i < 24; ++i) {
        // The tint stays within a byte up to the last quad, where green is 40 + 23 * 9 = 247 and
        // alpha 90 + 23 * 6 = 228.
        vx::QuadCommand q =
            rt::quadAt(tex.get(), 0, 0, 37, 29, {255, uint8_t(40 + i * 9), 180, uint8_t(90 + i * 6)});
        // Scale grows from 0.6 to 2.67 while the centres move towards the far corner, so later
        // quads run over the frame's edge and get clipped.
        float r = vx::degToRad(i * 17.0f), s = 0.6f + 0.09f * i, c = std::cos(r) * s, sn = std::sin(r) * s;
        q.transform =
            vx::Affine{c, sn, -sn, c, 10.0f + i * 5, 12.0f + i * 4} * vx::Affine::translation(-18, -14);
        q.blend = i % 3 ? vx::BlendMode::Normal : vx::BlendMode::Additive;
        q.filter = i % 5 ? vx::Filter::Linear : vx::Filter::Nearest;
        list.addQuad(q);
    }
    // Quarter turns at one texel per pixel: copied down texture columns.
    for (int i = 0; i < 4; ++i) {
        vx::QuadCommand q = rt::quadAt(tex.get(), 0, 0, 37, 29, {255, 255, 255, 255});
        // Exact 0 and 1 instead of cos and sin, so no rounding error can tilt the quads off the
        // pixel grid.
        const float c[4] = {0, -1, 0, 1}, sn[4] = {1, 0, -1, 0};
        q.transform =
            vx::Affine{c[i], sn[i], -sn[i], c[i], 30.0f + i * 25, 60.0f} * vx::Affine::translation(-18, -14);
        // For odd i the transform is only a half turn or none at all; the flag supplies the
        // quarter turn, so these two read along columns as well.
        q.rotated = i % 2 == 1;
        list.addQuad(q);
    }
    auto draw = [&](SimdLevel level) {
        vx::span::setSimdLevel(level);
        vx::Framebuffer fb(140, 120);
        fb.clear({20, 40, 60, 255});
        vx::Rasterizer r;
        r.draw(list, rt::designToPixel(120), fb);
        // Just the four quads of the second loop count as aligned. Even the unturned first quad of
        // the other loop doesn't, being scaled by 0.6.
        EXPECT_EQ(r.stats().aligned, 4);
        return fb;
    };
    const vx::Framebuffer plain = draw(SimdLevel::Plain);
    for (SimdLevel level : widerLevels()) EXPECT_EQ(rt::maxDifference(plain, draw(level)), 0) << int(level);
}

TEST(SimdLevels, LevelsAreCappedAtWhatTheMachineHas) {
    LevelGuard guard;
    // Asks for the widest level whatever the CPU. Other tests here depend on this cap when they
    // loop over all three levels unchecked.
    vx::span::setSimdLevel(SimdLevel::Avx2);
    EXPECT_EQ(vx::span::simdLevel(), vx::span::bestSimdLevel());
    vx::span::setSimd(false);
    EXPECT_EQ(vx::span::simdLevel(), SimdLevel::Plain);
    EXPECT_FALSE(vx::span::simdEnabled());
}

}  // namespace
