#include "engine/render/span_avx2.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define VX_HAVE_AVX2 1
#include <immintrin.h>
// Only these functions use AVX2; the rest of the program runs on any x86-64.
#define VX_AVX2 __attribute__((target("avx2")))
#else
#define VX_HAVE_AVX2 0
#endif

namespace vx::span::avx2 {

#if VX_HAVE_AVX2

namespace {

VX_AVX2 inline __m256i load(const uint32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
VX_AVX2 inline void store(uint32_t* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// The lanes of a last, partial step of r pixels (0 < r < 8): a short run
// costs one masked step instead of a tail of single pixels.
VX_AVX2 inline __m256i tailMask(int r) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(r), _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0));
}
VX_AVX2 inline __m256i load(const uint32_t* p, __m256i mask) {
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), mask);
}
VX_AVX2 inline void store(uint32_t* p, __m256i mask, __m256i v) {
    _mm256_maskstore_epi32(reinterpret_cast<int*>(p), mask, v);
}

// t = x * y for 8-bit x, y in 16-bit lanes: rounded t / 255. With s = t + 128,
// (s + (s >> 8)) >> 8 equals (s × 257) >> 16 for every such t, one multiply.
VX_AVX2 inline __m256i div255(__m256i t) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(t, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// Premultiplied over for eight pixels: s + d × (255 − s.a) / 255, saturated.
VX_AVX2 inline __m256i over8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    // 255 − alpha is the complement of the alpha byte: spread it straight from
    // the complemented pixels into the 16-bit lanes of each pixel's channels.
    const __m256i lowPixels = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1,
                                               3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    const __m256i highPixels =
        _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1, 11, -1, 11, -1, 11,
                         -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
    __m256i inv = _mm256_xor_si256(s, _mm256_set1_epi32(-1));
    __m256i dLo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_shuffle_epi8(inv, lowPixels));
    __m256i dHi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_shuffle_epi8(inv, highPixels));
    return _mm256_adds_epu8(s, _mm256_packus_epi16(div255(dLo), div255(dHi)));
}

// Channels times per-channel factors f (16-bit lanes r, g, b, a), rounded.
VX_AVX2 inline __m256i tint8(__m256i s, __m256i f) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i lo = div255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), f));
    __m256i hi = div255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), f));
    return _mm256_packus_epi16(lo, hi);
}

VX_AVX2 inline __m256i tintFactors(const Tint& t) {
    return _mm256_set1_epi64x(int64_t(t.r) | int64_t(t.g) << 16 | int64_t(t.b) << 32 | int64_t(t.a) << 48);
}

// (p × (256 − w) + q × w + 128) / 256 in 16-bit lanes, with w given as w × 128:
// that is p + ((q − p) × w + 128) / 256 rounded down, which the rounding
// high multiply gives in one step.
VX_AVX2 inline __m256i lerp(__m256i p, __m256i q, __m256i w128) {
    return _mm256_add_epi16(p, _mm256_mulhrs_epi16(_mm256_sub_epi16(q, p), w128));
}

// Two neighbouring texels of two pixels: [a, a+1, b, b+1].
VX_AVX2 inline __m128i pairs(const uint32_t* a, const uint32_t* b) {
    __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(a));
    return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(lo), reinterpret_cast<const double*>(b)));
}

// Each pixel's 8-bit weight in both halves of a 32-bit lane, ready to spread
// over one pixel's four 16-bit channels with a 32-bit shuffle.
VX_AVX2 inline __m256i weights(__m256i f) {
    __m256i w = _mm256_packs_epi32(f, f);
    return _mm256_unpacklo_epi16(w, w);
}

}  // namespace

static bool detect() {
    // May run during static initialisation, before the runtime has looked at the CPU.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

bool available() {
    static const bool yes = detect();
    return yes;
}

VX_AVX2 void blendOver(uint32_t* dst, const uint32_t* src, int n) {
    const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i s = load(src + i);
        // Opaque runs are copies and clear runs leave the destination alone.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alpha), alpha)) == -1)
            store(dst + i, s);
        else if (!_mm256_testz_si256(s, s))
            store(dst + i, over8(s, load(dst + i)));
    }
    if (i < n) {
        __m256i m = tailMask(n - i), s = load(src + i, m);
        if (!_mm256_testz_si256(s, s)) store(dst + i, m, over8(s, load(dst + i, m)));
    }
}

VX_AVX2 void blendAdd(uint32_t* dst, const uint32_t* src, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8) store(dst + i, _mm256_adds_epu8(load(src + i), load(dst + i)));
    if (i < n) {
        __m256i m = tailMask(n - i);
        store(dst + i, m, _mm256_adds_epu8(load(src + i, m), load(dst + i, m)));
    }
}

VX_AVX2 void blendOverSolid(uint32_t* dst, uint32_t color, int n) {
    const __m256i s = _mm256_set1_epi32(int(color));
    int i = 0;
    for (; i + 8 <= n; i += 8) store(dst + i, over8(s, load(dst + i)));
    if (i < n) {
        __m256i m = tailMask(n - i);
        store(dst + i, m, over8(s, load(dst + i, m)));
    }
}

VX_AVX2 void blendAddSolid(uint32_t* dst, uint32_t color, int n) {
    const __m256i s = _mm256_set1_epi32(int(color));
    int i = 0;
    for (; i + 8 <= n; i += 8) store(dst + i, _mm256_adds_epu8(s, load(dst + i)));
    if (i < n) {
        __m256i m = tailMask(n - i);
        store(dst + i, m, _mm256_adds_epu8(s, load(dst + i, m)));
    }
}

VX_AVX2 void tint(uint32_t* out, const uint32_t* src, int n, const Tint& t) {
    const __m256i f = tintFactors(t);
    int i = 0;
    for (; i + 8 <= n; i += 8) store(out + i, tint8(load(src + i), f));
    if (i < n) {
        __m256i m = tailMask(n - i);
        store(out + i, m, tint8(load(src + i, m), f));
    }
}

VX_AVX2 void tintBlendOver(uint32_t* dst, const uint32_t* src, int n, const Tint& t) {
    const __m256i f = tintFactors(t);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i s = load(src + i);
        // Clear texels stay clear whatever the tint (glyph and sprite margins).
        if (!_mm256_testz_si256(s, s)) store(dst + i, over8(tint8(s, f), load(dst + i)));
    }
    if (i < n) {
        __m256i m = tailMask(n - i), s = load(src + i, m);
        if (!_mm256_testz_si256(s, s)) store(dst + i, m, over8(tint8(s, f), load(dst + i, m)));
    }
}

VX_AVX2 void tintBlendAdd(uint32_t* dst, const uint32_t* src, int n, const Tint& t) {
    const __m256i f = tintFactors(t);
    int i = 0;
    for (; i + 8 <= n; i += 8) store(dst + i, _mm256_adds_epu8(tint8(load(src + i), f), load(dst + i)));
    if (i < n) {
        __m256i m = tailMask(n - i);
        store(dst + i, m, _mm256_adds_epu8(tint8(load(src + i, m), f), load(dst + i, m)));
    }
}

// The taps of eight pixels: the top and bottom texel pairs of pixels 0, 1 | 4, 5
// and of 2, 3 | 6, 7, the order that makes the final pack land in order.
struct Taps8 {
    __m256i top0, bottom0, top1, bottom1;
};

// Taps from their top-left texel offsets: each pair is one 64-bit read.
VX_AVX2 inline Taps8 pairTaps(const uint32_t* t, ptrdiff_t s, __m256i offsets) {
    alignas(32) int32_t o[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(o), offsets);
    return {_mm256_set_m128i(pairs(t + o[4], t + o[5]), pairs(t + o[0], t + o[1])),
            _mm256_set_m128i(pairs(t + o[4] + s, t + o[5] + s), pairs(t + o[0] + s, t + o[1] + s)),
            _mm256_set_m128i(pairs(t + o[6], t + o[7]), pairs(t + o[2], t + o[3])),
            _mm256_set_m128i(pairs(t + o[6] + s, t + o[7] + s), pairs(t + o[2] + s, t + o[3] + s))};
}

// The clamp rectangle, with the last top-left tap that still has a right and a lower neighbour.
struct Bounds {
    __m256i minX, minY, lastX, lastY, stride;
};

// Per-pixel masks (one per 32-bit lane, pixel order) spread to the 64-bit pairs of Taps8.
VX_AVX2 inline void fixPairs(__m256i& top, __m256i& bottom, __m256i lowX, __m256i highX, __m256i lowY,
                             __m256i highY) {
    // Left of the rectangle both texels are its first column, right of it its last.
    top = _mm256_blendv_epi8(top, _mm256_shuffle_epi32(top, 0xA0), lowX);
    top = _mm256_blendv_epi8(top, _mm256_shuffle_epi32(top, 0xF5), highX);
    bottom = _mm256_blendv_epi8(bottom, _mm256_shuffle_epi32(bottom, 0xA0), lowX);
    bottom = _mm256_blendv_epi8(bottom, _mm256_shuffle_epi32(bottom, 0xF5), highX);
    // Above it both rows are its first row, below it its last.
    bottom = _mm256_blendv_epi8(bottom, top, lowY);
    top = _mm256_blendv_epi8(top, bottom, highY);
}

// Taps anywhere, each texel clamped into the rectangle as the plain loop
// clamps it: the pairs are read from inside and then patched where the
// clamping makes both texels of a pair (or both rows) the same.
VX_AVX2 inline Taps8 clampedTaps(const Walk& w, const Bounds& b, __m256i x, __m256i y) {
    __m256i xs = _mm256_min_epi32(_mm256_max_epi32(x, b.minX), b.lastX);
    __m256i ys = _mm256_min_epi32(_mm256_max_epi32(y, b.minY), b.lastY);
    Taps8 t = pairTaps(w.texels, w.stride, _mm256_add_epi32(_mm256_mullo_epi32(ys, b.stride), xs));
    __m256i lowX = _mm256_cmpgt_epi32(b.minX, x), highX = _mm256_cmpgt_epi32(x, b.lastX);
    __m256i lowY = _mm256_cmpgt_epi32(b.minY, y), highY = _mm256_cmpgt_epi32(y, b.lastY);
    fixPairs(t.top0, t.bottom0, _mm256_unpacklo_epi32(lowX, lowX), _mm256_unpacklo_epi32(highX, highX),
             _mm256_unpacklo_epi32(lowY, lowY), _mm256_unpacklo_epi32(highY, highY));
    fixPairs(t.top1, t.bottom1, _mm256_unpackhi_epi32(lowX, lowX), _mm256_unpackhi_epi32(highX, highX),
             _mm256_unpackhi_epi32(lowY, lowY), _mm256_unpackhi_epi32(highY, highY));
    return t;
}

// Eight bilinear pixels from their taps and 16.16 tap positions (for the weights).
VX_AVX2 inline __m256i bilinear8(const Taps8& t, __m256i uu, __m256i vv) {
    // The 8-bit fractions times 128, for lerp: ((p >> 8) & 255) << 7.
    const __m256i zero = _mm256_setzero_si256(), fraction = _mm256_set1_epi32(255 << 7);
    __m256i wx = weights(_mm256_and_si256(_mm256_srli_epi32(uu, 1), fraction));
    __m256i wy = weights(_mm256_and_si256(_mm256_srli_epi32(vv, 1), fraction));
    // Down the columns first, then across, rounding at each step.
    __m256i c04 = lerp(_mm256_unpacklo_epi8(t.top0, zero), _mm256_unpacklo_epi8(t.bottom0, zero),
                       _mm256_shuffle_epi32(wy, 0x00));
    __m256i c15 = lerp(_mm256_unpackhi_epi8(t.top0, zero), _mm256_unpackhi_epi8(t.bottom0, zero),
                       _mm256_shuffle_epi32(wy, 0x55));
    __m256i c26 = lerp(_mm256_unpacklo_epi8(t.top1, zero), _mm256_unpacklo_epi8(t.bottom1, zero),
                       _mm256_shuffle_epi32(wy, 0xAA));
    __m256i c37 = lerp(_mm256_unpackhi_epi8(t.top1, zero), _mm256_unpackhi_epi8(t.bottom1, zero),
                       _mm256_shuffle_epi32(wy, 0xFF));
    __m256i m0145 = lerp(_mm256_unpacklo_epi64(c04, c15), _mm256_unpackhi_epi64(c04, c15),
                         _mm256_shuffle_epi32(wx, 0x50));
    __m256i m2367 = lerp(_mm256_unpacklo_epi64(c26, c37), _mm256_unpackhi_epi64(c26, c37),
                         _mm256_shuffle_epi32(wx, 0xFA));
    return _mm256_packus_epi16(m0145, m2367);
}

// Tap positions of eight pixels from 16.16 position p stepping dp: half a
// texel up and left of the sample points.
VX_AVX2 inline __m256i tapLanes(uint32_t p, uint32_t dp) {
    return _mm256_add_epi32(
        _mm256_set1_epi32(int(p - 0x8000u)),
        _mm256_mullo_epi32(_mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0), _mm256_set1_epi32(int(dp))));
}

bool canSample(const Walk& w) {
    return w.minX >= 0 && w.minY >= 0 && w.maxX > w.minX && w.maxY > w.minY &&
           int64_t(w.maxY + 1) * w.stride < INT32_MAX;
}

VX_AVX2 void bilinear(uint32_t* out, int n, const Walk& w, uint32_t u, uint32_t v) {
    const Bounds b{_mm256_set1_epi32(w.minX), _mm256_set1_epi32(w.minY), _mm256_set1_epi32(w.maxX - 1),
                   _mm256_set1_epi32(w.maxY - 1), _mm256_set1_epi32(w.stride)};
    const uint32_t du = uint32_t(w.du), dv = uint32_t(w.dv);
    __m256i uu = tapLanes(u, du), vv = tapLanes(v, dv);
    const __m256i du8 = _mm256_set1_epi32(int(8 * du)), dv8 = _mm256_set1_epi32(int(8 * dv));
    for (int i = 0; i < n; i += 8) {
        __m256i x = _mm256_srai_epi32(uu, 16), y = _mm256_srai_epi32(vv, 16);
        __m256i outside =
            _mm256_or_si256(_mm256_or_si256(_mm256_cmpgt_epi32(b.minX, x), _mm256_cmpgt_epi32(x, b.lastX)),
                            _mm256_or_si256(_mm256_cmpgt_epi32(b.minY, y), _mm256_cmpgt_epi32(y, b.lastY)));
        // Taps leave the rectangle only near the ends of a run; the last, partial
        // step is clamped too, so that lanes past the run read inside the texture.
        const bool partial = n - i < 8;
        Taps8 taps = partial || !_mm256_testz_si256(outside, outside)
                         ? clampedTaps(w, b, x, y)
                         : pairTaps(w.texels, w.stride, _mm256_add_epi32(_mm256_mullo_epi32(y, b.stride), x));
        __m256i px = bilinear8(taps, uu, vv);
        if (partial)
            store(out + i, tailMask(n - i), px);
        else
            store(out + i, px);
        uu = _mm256_add_epi32(uu, du8);
        vv = _mm256_add_epi32(vv, dv8);
    }
}

#else

bool available() {
    return false;
}
void blendOver(uint32_t*, const uint32_t*, int) {}
void blendAdd(uint32_t*, const uint32_t*, int) {}
void blendOverSolid(uint32_t*, uint32_t, int) {}
void blendAddSolid(uint32_t*, uint32_t, int) {}
void tint(uint32_t*, const uint32_t*, int, const Tint&) {}
void tintBlendOver(uint32_t*, const uint32_t*, int, const Tint&) {}
void tintBlendAdd(uint32_t*, const uint32_t*, int, const Tint&) {}
bool canSample(const Walk&) {
    return false;
}
void bilinear(uint32_t*, int, const Walk&, uint32_t, uint32_t) {}

#endif

}  // namespace vx::span::avx2
