// The AVX2 forms of the busiest span loops, eight pixels a step, for CPUs that
// have AVX2 (checked at run time). They do the same integer arithmetic as the
// plain loops, so every path gives the same pixels. Each does the whole run,
// its last few pixels in one masked step.
#pragma once

#include <cstdint>

#include "engine/render/span_ops.h"

namespace vx::span::avx2 {

// Whether this build has the AVX2 loops and this CPU (and OS) can run them.
bool available();

void blendOver(uint32_t* dst, const uint32_t* src, int n);
void blendAdd(uint32_t* dst, const uint32_t* src, int n);
void blendOverSolid(uint32_t* dst, uint32_t color, int n);
void blendAddSolid(uint32_t* dst, uint32_t color, int n);
void tint(uint32_t* out, const uint32_t* src, int n, const Tint& t);
void tintBlendOver(uint32_t* dst, const uint32_t* src, int n, const Tint& t);
void tintBlendAdd(uint32_t* dst, const uint32_t* src, int n, const Tint& t);
// Bilinear samples of a whole run from 16.16 position (u, v), the taps clamped
// into the rectangle as the plain loop clamps them. Only for walks canSample accepts:
// a rectangle at least two texels each way, texel offsets that fit in 32 bits.
bool canSample(const Walk& w);
void bilinear(uint32_t* out, int n, const Walk& w, uint32_t u, uint32_t v);

}  // namespace vx::span::avx2
