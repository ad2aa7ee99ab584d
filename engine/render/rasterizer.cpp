#include "engine/render/rasterizer.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/base/log.h"
#include "engine/render/quad_geometry.h"
#include "engine/render/span_ops.h"

namespace vx {
namespace {

constexpr int kMaxTextureSide = 16384;  // keeps 16.16 texel positions inside 32 bits

// v in 16.16, rounded half away from zero and kept within ±2^30. Done by hand:
// it runs twice a row and the library call is most of its cost.
int32_t toFixed(double v) {
    const double f = v * 65536.0;
    if (!(f > double(INT32_MIN / 2))) return INT32_MIN / 2;  // also NaN
    if (f > double(INT32_MAX / 2)) return INT32_MAX / 2;
    int64_t t = int64_t(f);  // toward zero; f - t is exact
    const double frac = f - double(t);
    if (frac >= 0.5)
        ++t;
    else if (frac <= -0.5)
        --t;
    return int32_t(t);
}

// Close enough that 16.16 sampling could not tell the difference at a pixel centre.
bool near(double v, double target) {
    return std::fabs(v - target) < 4e-6;
}

// Alpha a stencil pixel needs: above the threshold, or anything covered
// when the threshold is 1 or more (no alpha test).
uint32_t minAlphaFor(float threshold) {
    if (!(threshold < 1.0f) || threshold < 0.0f) return 0;
    return uint32_t(std::floor(threshold * 255.0f)) + 1;
}

// One texel per pixel along quarter turns and mirrors, with texel centres on
// pixel centres (atlas frames stored turned): bilinear sampling would land
// exactly on texels, so the nearest texel gives the same pixels faster.
bool texelAligned(const TexelMap& g) {
    auto unit = [](double v) { return near(v, 0) || near(std::fabs(v), 1); };
    if (!unit(g.g00) || !unit(g.g01) || !unit(g.g10) || !unit(g.g11)) return false;
    bool swapped = near(g.g00, 0);
    if (swapped ? !(near(g.g11, 0) && !near(g.g01, 0) && !near(g.g10, 0))
                : !near(g.g01, 0) || !near(g.g10, 0) || near(g.g11, 0))
        return false;
    // texel at a pixel centre = integer + (g00 + g01) / 2 + g02: must be k + 0.5
    double fu = (g.g00 + g.g01) * 0.5 + g.g02 - 0.5, fv = (g.g10 + g.g11) * 0.5 + g.g12 - 0.5;
    return near(fu, std::round(fu)) && near(fv, std::round(fv));
}

}  // namespace

void Rasterizer::resetState() {
    st_ = State();
    scopes_.clear();
}

void Rasterizer::draw(const DrawList& list, const Affine& designToPixel, Framebuffer& fb) {
    stats_ = {};
    resetState();
    warnedDepth_ = false;
    if (fb.empty()) return;
    bool usesStencil = std::any_of(list.commands().begin(), list.commands().end(),
                                   [](const DrawCommand& c) { return c.kind == CommandKind::StencilBegin; });
    if (usesStencil) {
        fb.clearStencil();
        for (auto& d : dirty_) d = Box();
    }
    for (const DrawCommand& c : list.commands()) {
        switch (c.kind) {
            case CommandKind::Quad:
                quad(c.quad, designToPixel, fb);
                break;
            case CommandKind::StencilBegin:
                beginStencil(c);
                break;
            case CommandKind::StencilContent:
                stencilContent();
                break;
            case CommandKind::StencilEnd:
                endStencil(fb);
                break;
        }
    }
    if (!scopes_.empty())
        vx::log("render: %zu stencil scope(s) left open at the end of the frame", scopes_.size());
    resetState();
}

void Rasterizer::drawQuad(const QuadCommand& q, const Affine& designToPixel, Framebuffer& fb) {
    resetState();
    if (!fb.empty()) quad(q, designToPixel, fb);
}

void Rasterizer::beginStencil(const DrawCommand& c) {
    Scope s;
    s.saved = st_;
    s.inverted = c.inverted;
    int used = 0;
    for (const Scope& o : scopes_)
        if (o.level >= 0) ++used;
    if (used < kMaxStencilDepth && !st_.dropping) {
        s.level = used;
        st_.writing = true;
        st_.writeBit = uint8_t(1u << used);
        st_.writeMinAlpha = minAlphaFor(c.alphaThreshold);
    } else {
        if (!warnedDepth_ && !st_.dropping)
            vx::log("render: clipping nested deeper than %d levels is not clipped", kMaxStencilDepth);
        warnedDepth_ = true;
        st_.dropping = true;
    }
    scopes_.push_back(s);
}

void Rasterizer::stencilContent() {
    if (scopes_.empty()) {
        vx::log("render: stencil content without a stencil scope, ignored");
        return;
    }
    const Scope& s = scopes_.back();
    // The content is drawn the way the enclosing scope draws (which may itself
    // be marking a stencil), now also clipped by this scope's bit.
    st_ = s.saved;
    if (s.level >= 0) {
        uint8_t bit = uint8_t(1u << s.level);
        st_.mask |= bit;
        if (!s.inverted) st_.ref |= bit;
    }
}

void Rasterizer::endStencil(Framebuffer& fb) {
    if (scopes_.empty()) {
        vx::log("render: stencil end without a stencil scope, ignored");
        return;
    }
    Scope s = scopes_.back();
    scopes_.pop_back();
    st_ = s.saved;
    if (s.level < 0) return;
    // Leave the bit clean for the next scope at this level.
    Box& b = dirty_[s.level];
    uint8_t keep = uint8_t(~(1u << s.level));
    for (int y = b.y0; y <= b.y1; ++y) {
        uint8_t* row = fb.stencilRow(y);
        for (int x = b.x0; x <= b.x1; ++x) row[x] &= keep;
    }
    b = Box();
}

void Rasterizer::quad(const QuadCommand& q, const Affine& designToPixel, Framebuffer& fb) {
    ++stats_.quads;
    const float w = q.size.width, h = q.size.height;
    if (st_.dropping || !(w > 0 && h > 0) || (!st_.writing && q.color.a == 0)) {
        ++stats_.culled;
        return;
    }
    const PixelMap m = PixelMap::compose(designToPixel, q.transform);
    const double cx[4] = {m.x(0, 0), m.x(w, 0), m.x(w, h), m.x(0, h)};
    const double cy[4] = {m.y(0, 0), m.y(w, 0), m.y(w, h), m.y(0, h)};
    QuadEdges edges;
    if (!edges.init(cx, cy)) {
        ++stats_.culled;
        return;
    }
    const int y0 = std::max(edges.firstRow(), 0), y1 = std::min(edges.lastRow(), fb.height() - 1);
    if (y0 > y1) {
        ++stats_.culled;
        return;
    }

    const Texture* tex = q.texture.get();
    const uint32_t a = q.color.a;
    span::Walk walk;
    TexelMap g;
    bool blit = false, aligned = false;
    int ox = 0, oy = 0;
    if (tex) {
        if (tex->width() > kMaxTextureSide || tex->height() > kMaxTextureSide) {
            vx::log("render: texture %dx%d is too large to draw", tex->width(), tex->height());
            ++stats_.culled;
            return;
        }
        // An empty source rectangle means the whole texture.
        Rect r = q.texRect;
        if (!(r.size.width > 0 && r.size.height > 0)) {
            r = Rect(0, 0, float(tex->width()), float(tex->height()));
            if (q.rotated) std::swap(r.size.width, r.size.height);
        }
        float regionW = q.rotated ? r.size.height : r.size.width;
        float regionH = q.rotated ? r.size.width : r.size.height;
        walk.texels = tex->pixels();
        walk.stride = tex->width();
        walk.minX = std::max(0, int(std::floor(r.origin.x)));
        walk.minY = std::max(0, int(std::floor(r.origin.y)));
        walk.maxX = std::min(tex->width() - 1, int(std::ceil(r.origin.x + regionW)) - 1);
        walk.maxY = std::min(tex->height() - 1, int(std::ceil(r.origin.y + regionH)) - 1);
        if (walk.minX > walk.maxX || walk.minY > walk.maxY || !texelMapFor(m, w, h, r, q.rotated, g)) {
            ++stats_.culled;
            return;
        }
        walk.du = toFixed(g.g00);
        walk.dv = toFixed(g.g10);
        // One texel per pixel, texel centres on pixel centres: both filters
        // reduce to a copy of the texture's rows.
        if (near(g.g00, 1) && near(g.g11, 1) && near(g.g01, 0) && near(g.g10, 0) &&
            near(g.g02, std::round(g.g02)) && near(g.g12, std::round(g.g12))) {
            blit = true;
            ox = int(std::lround(g.g02));
            oy = int(std::lround(g.g12));
        } else {
            aligned = texelAligned(g);
        }
    }
    if (!tex)
        ++stats_.solids;
    else if (blit)
        ++stats_.blits;
    else if (aligned)
        ++stats_.aligned;
    else
        ++stats_.sampled;

    const span::Tint tint{mul255(q.color.r, a), mul255(q.color.g, a), mul255(q.color.b, a), a};
    const uint32_t solid = premultiply(q.color);
    const bool masked = st_.mask != 0;
    const bool tinted = !tint.identity();
    const bool direct = !masked && !st_.writing;  // runs go straight into the framebuffer
    if (scratch_.size() < size_t(fb.width())) scratch_.resize(fb.width());
    uint32_t* scratch = scratch_.data();
    Box touched{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    // Texel-aligned quads that walk down texture columns sample a few rows at a time.
    const bool columnWalk = aligned && walk.dv != 0;
    uint32_t* block = nullptr;
    int blockY = 0, blockRows = 0, blockX0 = 0, blockN = 0;
    if (columnWalk) {
        if (block_.size() < size_t(fb.width()) * kBlockRows) block_.resize(size_t(fb.width()) * kBlockRows);
        block = block_.data();
    }

    edges.rowSpans(y0, y1, spans_);
    for (int y = y0; y <= y1; ++y) {
        int x0 = spans_[y - y0].x0, x1 = spans_[y - y0].x1;
        if (x0 > x1) continue;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, fb.width() - 1);
        if (blit) {
            // Rounding at the edges may reach one texel past the source; stay inside it.
            int ty = y + oy;
            if (ty < walk.minY || ty > walk.maxY) continue;
            x0 = std::max(x0, walk.minX - ox);
            x1 = std::min(x1, walk.maxX - ox);
        }
        if (x0 > x1) continue;
        const int n = x1 - x0 + 1;
        uint32_t* dst = fb.row(y) + x0;
        // Framebuffer rows are far apart in memory: start fetching the next one
        // early (the hardware follows a row once it has begun).
        if (y < y1) {
            __builtin_prefetch(dst + fb.width(), 1);
            __builtin_prefetch(dst + fb.width() + 16, 1);
        }
        uint8_t* stencil = fb.stencilRow(y) + x0;

        // The source run: a constant, a texture row, or sampled texels.
        const uint32_t* src = scratch;
        if (!tex) {
            if (direct) {
                if (q.blend == BlendMode::Additive)
                    span::blendAddSolid(dst, solid, n);
                else
                    span::blendOverSolid(dst, solid, n);
                continue;
            }
            std::fill(scratch, scratch + n, solid);
        } else if (blit || columnWalk) {
            const uint32_t* row;
            if (blit) {
                row = walk.texels + ptrdiff_t(y + oy) * walk.stride + (x0 + ox);
            } else {
                if (y >= blockY + blockRows || x0 != blockX0 || n != blockN) {
                    // Sample the next rows that share this run together.
                    blockY = y, blockX0 = x0, blockN = n, blockRows = 1;
                    for (int ny = y + 1; ny <= y1 && blockRows < kBlockRows; ++ny, ++blockRows) {
                        const RowSpan& next = spans_[ny - y0];
                        if (next.x0 > next.x1 || std::max(next.x0, 0) != x0 ||
                            std::min(next.x1, fb.width() - 1) != x1)
                            break;
                    }
                    walk.u = toFixed(g.g00 * (x0 + 0.5) + g.g01 * (y + 0.5) + g.g02);
                    walk.v = toFixed(g.g10 * (x0 + 0.5) + g.g11 * (y + 0.5) + g.g12);
                    span::sampleNearestRows(block, fb.width(), blockRows, n, walk, toFixed(g.g01),
                                            toFixed(g.g11));
                }
                row = block + ptrdiff_t(y - blockY) * fb.width();
            }
            if (direct)
                src = row;  // tinted, if at all, as it is blended
            else if (tinted)
                span::tint(scratch, row, n, tint);
            else
                std::memcpy(scratch, row, size_t(n) * 4);
        } else {
            walk.u = toFixed(g.g00 * (x0 + 0.5) + g.g01 * (y + 0.5) + g.g02);
            walk.v = toFixed(g.g10 * (x0 + 0.5) + g.g11 * (y + 0.5) + g.g12);
            if (q.filter == Filter::Nearest || aligned)
                span::sampleNearest(scratch, n, walk);
            else
                span::sampleBilinear(scratch, n, walk);
            if (tinted && !direct) span::tint(scratch, scratch, n, tint);
        }

        if (st_.writing) {
            span::stencilWrite(stencil, src, n, st_.writeBit, st_.writeMinAlpha, st_.mask, st_.ref);
            touched = {std::min(touched.x0, x0), std::min(touched.y0, y), std::max(touched.x1, x1),
                       std::max(touched.y1, y)};
            continue;
        }
        if (masked) span::stencilMask(scratch, stencil, n, st_.mask, st_.ref);
        if (direct && tinted) {
            // One pass instead of a tinted copy and a blend.
            if (q.blend == BlendMode::Additive)
                span::tintBlendAdd(dst, src, n, tint);
            else
                span::tintBlendOver(dst, src, n, tint);
        } else if (q.blend == BlendMode::Additive) {
            span::blendAdd(dst, src, n);
        } else {
            span::blendOver(dst, src, n);
        }
    }

    if (st_.writing && touched.x0 <= touched.x1) {
        int level = std::countr_zero(unsigned(st_.writeBit));
        Box& b = dirty_[level];
        if (b.x1 < b.x0)
            b = touched;
        else
            b = {std::min(b.x0, touched.x0), std::min(b.y0, touched.y0), std::max(b.x1, touched.x1),
                 std::max(b.y1, touched.y1)};
    }
}

}  // namespace vx
