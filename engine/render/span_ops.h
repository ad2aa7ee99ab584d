// The rasterizer's inner loops over one run of pixels: sampling a texture,
// tinting, the stencil test and blending. Each has an SSE2 form and a plain
// one; both do the same integer arithmetic, so they give the same pixels.
#pragma once

#include <cstdint>

namespace vx::span {

// Turns the SSE2 loops on or off (off is the portable fallback; tests
// compare the two). On means the widest loops this CPU has. Returns the
// previous setting.
bool setSimd(bool on);
bool simdEnabled();

// The loops in use: plain, SSE2, or AVX2 (where the CPU has it, else SSE2).
// All give the same pixels; tests compare them.
enum class SimdLevel : uint8_t { Plain, Sse2, Avx2 };
// Sets the widest loops allowed, capped at what this build and CPU have;
// returns the previous level.
SimdLevel setSimdLevel(SimdLevel level);
SimdLevel simdLevel();
SimdLevel bestSimdLevel();

// A texture seen through a clamp rectangle (inclusive texel bounds), walked
// along a row in 16.16 fixed point: texel (u, v), stepping (du, dv) per pixel.
struct Walk {
    const uint32_t* texels = nullptr;
    int stride = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    int32_t u = 0, v = 0, du = 0, dv = 0;
};
void sampleNearest(uint32_t* out, int n, const Walk& w);
void sampleBilinear(uint32_t* out, int n, const Walk& w);
// `rows` runs of n pixels into out (rows apart by outStride), row r walking
// from w's start moved by r × (rowDu, rowDv). Gives what sampleNearest gives
// row by row, but a walk down texture columns (frames stored turned) reads
// across the rows, one texture row at a time, which the cache prefers.
void sampleNearestRows(uint32_t* out, int outStride, int rows, int n, const Walk& w, int32_t rowDu,
                       int32_t rowDv);

// Per-channel factors 0..255 applied to premultiplied pixels (tint × opacity).
struct Tint {
    uint32_t r = 255, g = 255, b = 255, a = 255;
    bool identity() const { return (r & g & b & a) == 255; }
};
void tint(uint32_t* out, const uint32_t* src, int n, Tint t);

// Zeroes the source pixels whose stencil fails (stencil & mask) == ref; a zero
// pixel leaves the destination alone in both blend modes.
void stencilMask(uint32_t* src, const uint8_t* stencil, int n, uint8_t mask, uint8_t ref);
// Sets `bit` where the source alpha is at least minAlpha and (stencil & mask) == ref.
void stencilWrite(uint8_t* stencil, const uint32_t* src, int n, uint8_t bit, uint32_t minAlpha, uint8_t mask,
                  uint8_t ref);

// dst = src + dst × (1 − src.a), premultiplied.
void blendOver(uint32_t* dst, const uint32_t* src, int n);
// dst = min(1, src + dst).
void blendAdd(uint32_t* dst, const uint32_t* src, int n);
// The same with the source tinted on the way (what tint then blend gives).
void tintBlendOver(uint32_t* dst, const uint32_t* src, int n, Tint t);
void tintBlendAdd(uint32_t* dst, const uint32_t* src, int n, Tint t);
// The same with one colour for the whole run.
void blendOverSolid(uint32_t* dst, uint32_t color, int n);
void blendAddSolid(uint32_t* dst, uint32_t color, int n);

}  // namespace vx::span
