#include "engine/render/span_ops.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>

#include "engine/render/span_avx2.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define VX_HAVE_SSE2 1
#else
#define VX_HAVE_SSE2 0
#endif

namespace vx::span {
namespace {

SimdLevel bestLevel() {
    static const SimdLevel best = !VX_HAVE_SSE2       ? SimdLevel::Plain
                                  : avx2::available() ? SimdLevel::Avx2
                                                      : SimdLevel::Sse2;
    return best;
}

std::atomic<SimdLevel> g_level{bestLevel()};

inline bool useSimd() {
    return VX_HAVE_SSE2 && g_level.load(std::memory_order_relaxed) != SimdLevel::Plain;
}
inline bool useAvx2() {
    return g_level.load(std::memory_order_relaxed) == SimdLevel::Avx2;
}

inline uint32_t div255(uint32_t t) {  // t = x * y for 8-bit x, y: rounded t / 255
    t += 128;
    return (t + (t >> 8)) >> 8;
}

// --- plain forms -----------------------------------------------------------

// Two channels at a time in 16-bit fields (r and b, then g and a): the same
// rounding and saturation as one channel at a time.
inline uint32_t div255Pairs(uint32_t t) {
    t += 0x800080;
    return ((t + ((t >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
}
inline uint32_t saturatePairs(uint32_t x) {
    return (x | (((x >> 8) & 0x10001) * 255)) & 0xFF00FF;
}

inline uint32_t overPixel(uint32_t s, uint32_t d) {
    uint32_t inv = 255 - (s >> 24);
    uint32_t rb = saturatePairs((s & 0xFF00FF) + div255Pairs((d & 0xFF00FF) * inv));
    uint32_t ga = saturatePairs(((s >> 8) & 0xFF00FF) + div255Pairs(((d >> 8) & 0xFF00FF) * inv));
    return rb | (ga << 8);
}

inline uint32_t addPixel(uint32_t s, uint32_t d) {
    uint32_t rb = saturatePairs((s & 0xFF00FF) + (d & 0xFF00FF));
    uint32_t ga = saturatePairs(((s >> 8) & 0xFF00FF) + ((d >> 8) & 0xFF00FF));
    return rb | (ga << 8);
}

inline uint32_t tintPixel(uint32_t s, const Tint& t) {
    return div255((s & 255) * t.r) | div255(((s >> 8) & 255) * t.g) << 8 |
           div255(((s >> 16) & 255) * t.b) << 16 | div255((s >> 24) * t.a) << 24;
}

// Two channels at once (r and b, or g and a): 8-bit values times weights up
// to 256 stay inside their 16-bit fields.
inline uint32_t lerpPairs(uint32_t p, uint32_t q, uint32_t w) {
    uint32_t lo = ((p & 0xFF00FF) * (256 - w) + (q & 0xFF00FF) * w + 0x800080) >> 8;
    uint32_t hi = (((p >> 8) & 0xFF00FF) * (256 - w) + ((q >> 8) & 0xFF00FF) * w + 0x800080) >> 8;
    return (lo & 0xFF00FF) | ((hi & 0xFF00FF) << 8);
}

struct Taps {
    uint32_t p00, p01, p10, p11, fx, fy;
};

inline Taps bilinearTaps(const Walk& w, int32_t u, int32_t v) {
    int32_t uu = int32_t(uint32_t(u) - 0x8000u), vv = int32_t(uint32_t(v) - 0x8000u);
    int x0 = uu >> 16, y0 = vv >> 16;
    int x1 = std::clamp(x0 + 1, w.minX, w.maxX), y1 = std::clamp(y0 + 1, w.minY, w.maxY);
    x0 = std::clamp(x0, w.minX, w.maxX);
    y0 = std::clamp(y0, w.minY, w.maxY);
    const uint32_t* r0 = w.texels + static_cast<ptrdiff_t>(y0) * w.stride;
    const uint32_t* r1 = w.texels + static_cast<ptrdiff_t>(y1) * w.stride;
    return {r0[x0], r0[x1], r1[x0], r1[x1], uint32_t(uu >> 8) & 255, uint32_t(vv >> 8) & 255};
}

// Vertical first, then horizontal; the SSE2 form rounds at the same steps.
inline uint32_t bilinearScalar(const Taps& t) {
    return lerpPairs(lerpPairs(t.p00, t.p10, t.fy), lerpPairs(t.p01, t.p11, t.fy), t.fx);
}

#if VX_HAVE_SSE2

// Rounded t / 255 for t = x * y: with s = t + 128, (s + (s >> 8)) >> 8 equals
// (s × 257) >> 16 for every such t, one multiply.
inline __m128i div255x16(__m128i t) {
    return _mm_mulhi_epu16(_mm_add_epi16(t, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Multiplies 8 lanes of 16-bit channels by 8-bit factors with rounding.
inline __m128i over4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), k255 = _mm_set1_epi16(255);
    __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
    __m128i aLo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sLo, 0xFF), 0xFF);
    __m128i aHi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHi, 0xFF), 0xFF);
    __m128i dLo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(k255, aLo));
    __m128i dHi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(k255, aHi));
    return _mm_adds_epu8(s, _mm_packus_epi16(div255x16(dLo), div255x16(dHi)));
}

inline uint32_t bilinearSimd(const Taps& t) {
    const __m128i zero = _mm_setzero_si128();
    __m128i top = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(t.p01), int(t.p00)), zero);
    __m128i bot = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(t.p11), int(t.p10)), zero);
    __m128i col = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(short(256 - t.fy))),
                                _mm_mullo_epi16(bot, _mm_set1_epi16(short(t.fy))));
    col = _mm_srli_epi16(_mm_add_epi16(col, _mm_set1_epi16(128)), 8);
    short wx0 = short(256 - t.fx), wx1 = short(t.fx);
    __m128i m = _mm_mullo_epi16(col, _mm_set_epi16(wx1, wx1, wx1, wx1, wx0, wx0, wx0, wx0));
    m = _mm_add_epi16(m, _mm_srli_si128(m, 8));
    m = _mm_srli_epi16(_mm_add_epi16(m, _mm_set1_epi16(128)), 8);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(m, zero)));
}

// Two pixels at once from their top and bottom texel pairs, rounding at the
// same steps as the plain form.
inline void bilinearPair(uint32_t* out, const uint32_t* a0, const uint32_t* a1, const uint32_t* b0,
                         const uint32_t* b1, uint32_t fxa, uint32_t fya, uint32_t fxb, uint32_t fyb) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), k256 = _mm_set1_epi16(256);
    __m128i top = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a0)),
                                     _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b0)));
    __m128i bot = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a1)),
                                     _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b1)));
    __m128i wya = _mm_set1_epi16(short(fya)), wyb = _mm_set1_epi16(short(fyb));
    __m128i colA = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), _mm_sub_epi16(k256, wya)),
                                 _mm_mullo_epi16(_mm_unpacklo_epi8(bot, zero), wya));
    __m128i colB = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(top, zero), _mm_sub_epi16(k256, wyb)),
                                 _mm_mullo_epi16(_mm_unpackhi_epi8(bot, zero), wyb));
    colA = _mm_srli_epi16(_mm_add_epi16(colA, half), 8);
    colB = _mm_srli_epi16(_mm_add_epi16(colB, half), 8);
    __m128i left = _mm_unpacklo_epi64(colA, colB), right = _mm_unpackhi_epi64(colA, colB);
    __m128i wx = _mm_unpacklo_epi64(_mm_set1_epi16(short(fxa)), _mm_set1_epi16(short(fxb)));
    __m128i m = _mm_add_epi16(_mm_mullo_epi16(left, _mm_sub_epi16(k256, wx)), _mm_mullo_epi16(right, wx));
    m = _mm_srli_epi16(_mm_add_epi16(m, half), 8);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(m, zero));
}

// (p × (256 − w) + q × w + 128) / 256 in 16-bit lanes, written as p × 256 +
// (q − p) × w: the true value stays below 65536, so wrapping products give it exactly.
inline __m128i lerp16(__m128i p, __m128i q, __m128i w) {
    __m128i t = _mm_add_epi16(_mm_slli_epi16(p, 8), _mm_mullo_epi16(_mm_sub_epi16(q, p), w));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_set1_epi16(128)), 8);
}

// Two neighbouring texels of two pixels: [a, a+1, b, b+1].
inline __m128i texelPairs(const uint32_t* a, const uint32_t* b) {
    __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(a));
    return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(lo), reinterpret_cast<const double*>(b)));
}

// Four bilinear pixels a step from 16.16 position (u, v), for a run whose taps
// lie inside the clamp rectangle, with texel rows and strides below 32768 (the
// row offset is a 16-bit multiply). Returns how many pixels it did.
int bilinearInside4(uint32_t* out, int n, const Walk& w, uint32_t u, uint32_t v) {
    const __m128i zero = _mm_setzero_si128(), lowByte = _mm_set1_epi32(255),
                  stride = _mm_set1_epi32(w.stride);
    const uint32_t du = uint32_t(w.du), dv = uint32_t(w.dv);
    // Tap positions are half a texel up and left of the sample point.
    u -= 0x8000u;
    v -= 0x8000u;
    __m128i uu = _mm_set_epi32(int(u + 3 * du), int(u + 2 * du), int(u + du), int(u));
    __m128i vv = _mm_set_epi32(int(v + 3 * dv), int(v + 2 * dv), int(v + dv), int(v));
    const __m128i du4 = _mm_set1_epi32(int(4 * du)), dv4 = _mm_set1_epi32(int(4 * dv));
    const uint32_t* t = w.texels;
    const ptrdiff_t s = w.stride;
    alignas(16) int32_t o[4];
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i x = _mm_srai_epi32(uu, 16), y = _mm_srai_epi32(vv, 16);
        _mm_store_si128(reinterpret_cast<__m128i*>(o), _mm_add_epi32(_mm_madd_epi16(y, stride), x));
        // Each pixel's weight in both halves of a 32-bit lane, spread over its
        // four channels by one 32-bit shuffle.
        __m128i wx = _mm_and_si128(_mm_srli_epi32(uu, 8), lowByte),
                wy = _mm_and_si128(_mm_srli_epi32(vv, 8), lowByte);
        wx = _mm_packs_epi32(wx, wx);
        wy = _mm_packs_epi32(wy, wy);
        wx = _mm_unpacklo_epi16(wx, wx);
        wy = _mm_unpacklo_epi16(wy, wy);
        __m128i top01 = texelPairs(t + o[0], t + o[1]), bot01 = texelPairs(t + o[0] + s, t + o[1] + s);
        __m128i top23 = texelPairs(t + o[2], t + o[3]), bot23 = texelPairs(t + o[2] + s, t + o[3] + s);
        // Down the columns first, then across, rounding at each step.
        __m128i c0 = lerp16(_mm_unpacklo_epi8(top01, zero), _mm_unpacklo_epi8(bot01, zero),
                            _mm_shuffle_epi32(wy, 0x00));
        __m128i c1 = lerp16(_mm_unpackhi_epi8(top01, zero), _mm_unpackhi_epi8(bot01, zero),
                            _mm_shuffle_epi32(wy, 0x55));
        __m128i c2 = lerp16(_mm_unpacklo_epi8(top23, zero), _mm_unpacklo_epi8(bot23, zero),
                            _mm_shuffle_epi32(wy, 0xAA));
        __m128i c3 = lerp16(_mm_unpackhi_epi8(top23, zero), _mm_unpackhi_epi8(bot23, zero),
                            _mm_shuffle_epi32(wy, 0xFF));
        __m128i m01 =
            lerp16(_mm_unpacklo_epi64(c0, c1), _mm_unpackhi_epi64(c0, c1), _mm_shuffle_epi32(wx, 0x50));
        __m128i m23 =
            lerp16(_mm_unpacklo_epi64(c2, c3), _mm_unpackhi_epi64(c2, c3), _mm_shuffle_epi32(wx, 0xFA));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(m01, m23));
        uu = _mm_add_epi32(uu, du4);
        vv = _mm_add_epi32(vv, dv4);
    }
    return i;
}

#endif

}  // namespace

bool setSimd(bool on) {
    return setSimdLevel(on ? SimdLevel::Avx2 : SimdLevel::Plain) != SimdLevel::Plain;
}
bool simdEnabled() {
    return useSimd();
}
SimdLevel setSimdLevel(SimdLevel level) {
    return g_level.exchange(std::min(level, bestLevel()));
}
SimdLevel simdLevel() {
    return g_level.load(std::memory_order_relaxed);
}
SimdLevel bestSimdLevel() {
    return bestLevel();
}

namespace {

// The pixels [first, last) of a run whose taps all lie inside the clamp
// rectangle along one axis: lo <= ((p + i*dp - 0x8000) >> 16) < hi.
void insideRange(int64_t p, int64_t dp, int lo, int hi, int n, int& first, int& last) {
    // Wanted: A <= p + i*dp < B with A = lo*65536 + 0x8000, B = hi*65536 + 0x8000.
    int64_t A = int64_t(lo) * 65536 + 0x8000 - p, B = int64_t(hi) * 65536 + 0x8000 - p;
    int64_t f = 0, l = n;  // i in [f, l)
    if (dp == 0) {
        if (A > 0 || B <= 0) f = l = 0;
    } else if (dp > 0) {
        f = std::max<int64_t>(f, A <= 0 ? 0 : (A + dp - 1) / dp);
        l = std::min<int64_t>(l, B <= 0 ? 0 : (B + dp - 1) / dp);
    } else {
        int64_t d = -dp;  // A <= -i*d + 0 ... : i*d <= -A and i*d > -B
        l = std::min<int64_t>(l, -A < 0 ? 0 : (-A) / d + 1);
        f = std::max<int64_t>(f, -B < 0 ? 0 : (-B) / d + 1);
    }
    first = std::max(first, int(std::min<int64_t>(f, n)));
    last = std::min(last, int(std::max<int64_t>(l, 0)));
}

}  // namespace

#if VX_HAVE_SSE2
namespace {
// Pixels i..i+3 of `rows` runs: pixel i+k reads p[k * step + r * rowStep] for
// row r, and rowStep is ±1, so each pixel's texels lie side by side in memory.
void transposeColumns(uint32_t* out, int outStride, int rows, const uint32_t* p, ptrdiff_t step,
                      ptrdiff_t rowStep, int i) {
    int r = 0;
    for (; r + 4 <= rows; r += 4) {
        __m128i c[4];
        for (int k = 0; k < 4; ++k) {
            const uint32_t* q = p + k * step + r * rowStep;
            c[k] = rowStep == 1
                       ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(q))
                       : _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q - 3)), 0x1B);
        }
        __m128i t0 = _mm_unpacklo_epi32(c[0], c[1]), t1 = _mm_unpacklo_epi32(c[2], c[3]);
        __m128i t2 = _mm_unpackhi_epi32(c[0], c[1]), t3 = _mm_unpackhi_epi32(c[2], c[3]);
        uint32_t* o = out + ptrdiff_t(r) * outStride + i;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi64(t0, t1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + outStride), _mm_unpackhi_epi64(t0, t1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 2 * outStride), _mm_unpacklo_epi64(t2, t3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 3 * outStride), _mm_unpackhi_epi64(t2, t3));
    }
    for (; r < rows; ++r)
        for (int k = 0; k < 4; ++k) out[ptrdiff_t(r) * outStride + i + k] = p[k * step + r * rowStep];
}
}  // namespace
#endif

void sampleNearest(uint32_t* out, int n, const Walk& w) {
    uint32_t u = uint32_t(w.u), v = uint32_t(w.v);
    const uint32_t du = uint32_t(w.du), dv = uint32_t(w.dv);
    auto clamped = [&](uint32_t uu, uint32_t vv) {
        int x = std::clamp(int32_t(uu) >> 16, w.minX, w.maxX),
            y = std::clamp(int32_t(vv) >> 16, w.minY, w.maxY);
        return w.texels[ptrdiff_t(y) * w.stride + x];
    };
    // Where the texel is inside the clamp rectangle no clamping is needed.
    int first = 0, last = n, i = 0;
    insideRange(int64_t(w.u) + 0x8000, w.du, w.minX, w.maxX + 1, n, first, last);
    insideRange(int64_t(w.v) + 0x8000, w.dv, w.minY, w.maxY + 1, n, first, last);
    if (first >= last) first = last = n;
    for (; i < first; ++i, u += du, v += dv) out[i] = clamped(u, v);
    if ((w.du & 0xFFFF) == 0 && (w.dv & 0xFFFF) == 0) {
        // Whole texels per pixel (texel-aligned quads): a fixed pointer step.
        const ptrdiff_t step = ptrdiff_t(w.du >> 16) + ptrdiff_t(w.dv >> 16) * w.stride;
        const uint32_t* p = w.texels + ptrdiff_t(int32_t(v) >> 16) * w.stride + (int32_t(u) >> 16);
        for (; i < last; ++i, p += step) out[i] = *p;
        u += du * uint32_t(last - first);
        v += dv * uint32_t(last - first);
    } else {
        for (; i < last; ++i, u += du, v += dv)
            out[i] = w.texels[ptrdiff_t(int32_t(v) >> 16) * w.stride + (int32_t(u) >> 16)];
    }
    for (; i < n; ++i, u += du, v += dv) out[i] = clamped(u, v);
}

void sampleNearestRows(uint32_t* out, int outStride, int rows, int n, const Walk& w, int32_t rowDu,
                       int32_t rowDv) {
    if (rows <= 0 || n <= 0) return;
    auto texelAt = [&](int64_t u, int64_t v, bool& inside) {
        int64_t x = u >> 16, y = v >> 16;
        inside = inside && x >= w.minX && x <= w.maxX && y >= w.minY && y <= w.maxY;
    };
    // Affine in (pixel, row): inside at the four corners means inside everywhere.
    bool inside =
        (w.du & 0xFFFF) == 0 && (w.dv & 0xFFFF) == 0 && (rowDu & 0xFFFF) == 0 && (rowDv & 0xFFFF) == 0;
    for (int r : {0, rows - 1})
        for (int i : {0, n - 1})
            texelAt(int64_t(w.u) + int64_t(i) * w.du + int64_t(r) * rowDu,
                    int64_t(w.v) + int64_t(i) * w.dv + int64_t(r) * rowDv, inside);
    if (!inside) {
        Walk row = w;
        for (int r = 0; r < rows; ++r, row.u += rowDu, row.v += rowDv)
            sampleNearest(out + ptrdiff_t(r) * outStride, n, row);
        return;
    }
    const ptrdiff_t step = ptrdiff_t(w.du >> 16) + ptrdiff_t(w.dv >> 16) * w.stride;
    const ptrdiff_t rowStep = ptrdiff_t(rowDu >> 16) + ptrdiff_t(rowDv >> 16) * w.stride;
    const uint32_t* start = w.texels + ptrdiff_t(w.v >> 16) * w.stride + (w.u >> 16);
    int i = 0;
#if VX_HAVE_SSE2
    // Rows one texel apart: four texels of each of four pixels, turned as a 4×4 block.
    if (useSimd() && (rowStep == 1 || rowStep == -1))
        for (; i + 4 <= n; i += 4) transposeColumns(out, outStride, rows, start + i * step, step, rowStep, i);
#endif
    for (; i < n; ++i) {
        const uint32_t* p = start + i * step;
        for (int r = 0; r < rows; ++r, p += rowStep) out[ptrdiff_t(r) * outStride + i] = *p;
    }
}

void sampleBilinear(uint32_t* out, int n, const Walk& w) {
    // Unsigned steps: the walk may wrap one step past the run's end.
    uint32_t u = uint32_t(w.u), v = uint32_t(w.v);
    int i = 0;
#if VX_HAVE_SSE2
    if (useAvx2() && avx2::canSample(w)) {
        avx2::bilinear(out, n, w, u, v);
        return;
    }
    if (useSimd()) {
        // Inside the clamp rectangle the four taps are two rows of two
        // neighbouring texels, read as 64-bit pairs with no clamping.
        int first = 0, last = n;
        insideRange(w.u, w.du, w.minX, w.maxX, n, first, last);
        insideRange(w.v, w.dv, w.minY, w.maxY, n, first, last);
        if (first >= last) first = last = n;
        for (; i < first; ++i, u += uint32_t(w.du), v += uint32_t(w.dv))
            out[i] = bilinearSimd(bilinearTaps(w, int32_t(u), int32_t(v)));
        const uint32_t du = uint32_t(w.du), dv = uint32_t(w.dv);
        // Texel offsets computed in 32-bit lanes must fit them.
        if (w.minX >= 0 && w.minY >= 0 && w.stride < 32768 && int64_t(w.maxY + 1) * w.stride < INT32_MAX) {
            int done = bilinearInside4(out + i, last - i, w, u, v);
            i += done;
            u += uint32_t(done) * du;
            v += uint32_t(done) * dv;
        }
        for (; i + 2 <= last; i += 2, u += 2 * du, v += 2 * dv) {
            int32_t ua = int32_t(u - 0x8000u), va = int32_t(v - 0x8000u);
            int32_t ub = int32_t(u + du - 0x8000u), vb = int32_t(v + dv - 0x8000u);
            const uint32_t* a0 = w.texels + ptrdiff_t(va >> 16) * w.stride + (ua >> 16);
            const uint32_t* b0 = w.texels + ptrdiff_t(vb >> 16) * w.stride + (ub >> 16);
            bilinearPair(out + i, a0, a0 + w.stride, b0, b0 + w.stride, uint32_t(ua >> 8) & 255,
                         uint32_t(va >> 8) & 255, uint32_t(ub >> 8) & 255, uint32_t(vb >> 8) & 255);
        }
        for (; i < n; ++i, u += du, v += dv) out[i] = bilinearSimd(bilinearTaps(w, int32_t(u), int32_t(v)));
        return;
    }
#endif
    for (; i < n; ++i, u += uint32_t(w.du), v += uint32_t(w.dv))
        out[i] = bilinearScalar(bilinearTaps(w, int32_t(u), int32_t(v)));
}

#if VX_HAVE_SSE2
namespace {
inline __m128i tintFactors(const Tint& t) {
    return _mm_set_epi16(short(t.a), short(t.b), short(t.g), short(t.r), short(t.a), short(t.b), short(t.g),
                         short(t.r));
}
inline __m128i tint4(__m128i s, __m128i f) {
    const __m128i zero = _mm_setzero_si128();
    __m128i lo = div255x16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), f));
    __m128i hi = div255x16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), f));
    return _mm_packus_epi16(lo, hi);
}
}  // namespace
#endif

void tint(uint32_t* out, const uint32_t* src, int n, Tint t) {
    int i = 0;
#if VX_HAVE_SSE2
    if (useSimd()) {
        if (useAvx2()) {
            avx2::tint(out, src, n, t);
            return;
        }
        const __m128i f = tintFactors(t);
        for (; i + 4 <= n; i += 4) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), tint4(s, f));
        }
    }
#endif
    for (; i < n; ++i) out[i] = tintPixel(src[i], t);
}

void tintBlendOver(uint32_t* dst, const uint32_t* src, int n, Tint t) {
    int i = 0;
#if VX_HAVE_SSE2
    if (useSimd()) {
        if (useAvx2()) {
            avx2::tintBlendOver(dst, src, n, t);
            return;
        }
        const __m128i f = tintFactors(t), zero = _mm_setzero_si128();
        for (; i + 4 <= n; i += 4) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            __m128i* d = reinterpret_cast<__m128i*>(dst + i);
            // Clear texels stay clear whatever the tint (glyph and sprite margins).
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) != 0xFFFF)
                _mm_storeu_si128(d, over4(tint4(s, f), _mm_loadu_si128(d)));
        }
    }
#endif
    for (; i < n; ++i) {
        uint32_t s = tintPixel(src[i], t);
        if ((s >> 24) == 255)
            dst[i] = s;
        else if (s)
            dst[i] = overPixel(s, dst[i]);
    }
}

void tintBlendAdd(uint32_t* dst, const uint32_t* src, int n, Tint t) {
    int i = 0;
#if VX_HAVE_SSE2
    if (useSimd()) {
        if (useAvx2()) {
            avx2::tintBlendAdd(dst, src, n, t);
            return;
        }
        const __m128i f = tintFactors(t);
        for (; i + 4 <= n; i += 4) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            __m128i* d = reinterpret_cast<__m128i*>(dst + i);
            _mm_storeu_si128(d, _mm_adds_epu8(tint4(s, f), _mm_loadu_si128(d)));
        }
    }
#endif
    for (; i < n; ++i) dst[i] = addPixel(tintPixel(src[i], t), dst[i]);
}

void stencilMask(uint32_t* src, const uint8_t* stencil, int n, uint8_t mask, uint8_t ref) {
    int i = 0;
#if VX_HAVE_SSE2
    if (useSimd()) {
        const __m128i zero = _mm_setzero_si128(), m = _mm_set1_epi32(mask), r = _mm_set1_epi32(ref);
        for (; i + 4 <= n; i += 4) {
            int32_t four;
            std::memcpy(&four, stencil + i, 4);
            __m128i st = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero), zero);
            __m128i pass = _mm_cmpeq_epi32(_mm_and_si128(st, m), r);
            __m128i* p = reinterpret_cast<__m128i*>(src + i);
            _mm_storeu_si128(p, _mm_and_si128(_mm_loadu_si128(p), pass));
        }
    }
#endif
    for (; i < n; ++i)
        if ((stencil[i] & mask) != ref) src[i] = 0;
}

void stencilWrite(uint8_t* stencil, const uint32_t* src, int n, uint8_t bit, uint32_t minAlpha, uint8_t mask,
                  uint8_t ref) {
    for (int i = 0; i < n; ++i)
        if ((src[i] >> 24) >= minAlpha && (stencil[i] & mask) == ref) stencil[i] |= bit;
}

void blendOver(uint32_t* dst, const uint32_t* src, int n) {
    int i = 0;
#if VX_HAVE_SSE2
    if (useSimd()) {
        if (useAvx2()) {
            avx2::blendOver(dst, src, n);
            return;
        }
        const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(int(0xFF000000u));
        for (; i + 4 <= n; i += 4) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            __m128i* d = reinterpret_cast<__m128i*>(dst + i);
            int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), alpha));
            if (opaque == 0xFFFF) {
                _mm_storeu_si128(d, s);
            } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) != 0xFFFF) {
                _mm_storeu_si128(d, over4(s, _mm_loadu_si128(d)));
            }
        }
    }
#endif
    for (; i < n; ++i) {
        uint32_t s = src[i];
        if ((s >> 24) == 255)
            dst[i] = s;
        else if (s)
            dst[i] = overPixel(s, dst[i]);
    }
}

void blendAdd(uint32_t* dst, const uint32_t* src, int n) {
    int i = 0;
#if VX_HAVE_SSE2
    if (useSimd()) {
        if (useAvx2()) {
            avx2::blendAdd(dst, src, n);
            return;
        }
        for (; i + 4 <= n; i += 4) {
            __m128i* d = reinterpret_cast<__m128i*>(dst + i);
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            _mm_storeu_si128(d, _mm_adds_epu8(s, _mm_loadu_si128(d)));
        }
    }
#endif
    for (; i < n; ++i) dst[i] = addPixel(src[i], dst[i]);
}

void blendOverSolid(uint32_t* dst, uint32_t color, int n) {
    if ((color >> 24) == 255) {
        std::fill(dst, dst + n, color);
        return;
    }
    if (color == 0) return;
    int i = 0;
#if VX_HAVE_SSE2
    if (useSimd()) {
        if (useAvx2()) {
            avx2::blendOverSolid(dst, color, n);
            return;
        }
        const __m128i s = _mm_set1_epi32(int(color));
        for (; i + 4 <= n; i += 4) {
            __m128i* d = reinterpret_cast<__m128i*>(dst + i);
            _mm_storeu_si128(d, over4(s, _mm_loadu_si128(d)));
        }
    }
#endif
    for (; i < n; ++i) dst[i] = overPixel(color, dst[i]);
}

void blendAddSolid(uint32_t* dst, uint32_t color, int n) {
    int i = 0;
#if VX_HAVE_SSE2
    if (useSimd()) {
        if (useAvx2()) {
            avx2::blendAddSolid(dst, color, n);
            return;
        }
        const __m128i s = _mm_set1_epi32(int(color));
        for (; i + 4 <= n; i += 4) {
            __m128i* d = reinterpret_cast<__m128i*>(dst + i);
            _mm_storeu_si128(d, _mm_adds_epu8(s, _mm_loadu_si128(d)));
        }
    }
#endif
    for (; i < n; ++i) dst[i] = addPixel(color, dst[i]);
}

}  // namespace vx::span
