// The AVX2 forms of the busiest span loops, eight pixels a step, for CPUs that
// have AVX2 (checked at run time). They do the same integer arithmetic as the
// plain loops, so every path gives the same pixels. Each does a leading part
// of the run and returns how many pixels it did; the caller finishes the rest.
#pragma once

#include <cstdint>

#include "engine/render/span_ops.h"

namespace vx::span::avx2 {

// Whether this build has the AVX2 loops and this CPU (and OS) can run them.
bool available();

int blendOver(uint32_t* dst, const uint32_t* src, int n);
int blendAdd(uint32_t* dst, const uint32_t* src, int n);
int blendOverSolid(uint32_t* dst, uint32_t color, int n);
int blendAddSolid(uint32_t* dst, uint32_t color, int n);
int tint(uint32_t* out, const uint32_t* src, int n, const Tint& t);
int tintBlendOver(uint32_t* dst, const uint32_t* src, int n, const Tint& t);
int tintBlendAdd(uint32_t* dst, const uint32_t* src, int n, const Tint& t);
// Bilinear samples of a whole run from 16.16 position (u, v), the taps clamped
// into the rectangle as the plain loop clamps them. Only for walks canSample accepts:
// a rectangle at least two texels each way, texel offsets that fit in 32 bits.
bool canSample(const Walk& w);
void bilinear(uint32_t* out, int n, const Walk& w, uint32_t u, uint32_t v);

}  // namespace vx::span::avx2
