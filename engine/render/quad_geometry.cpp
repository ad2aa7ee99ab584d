#include "engine/render/quad_geometry.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

int64_t floorDiv(int64_t n, int64_t d) {
    int64_t q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0))) --q;
    return q;
}
int64_t ceilDiv(int64_t n, int64_t d) {
    return -floorDiv(-n, d);
}

}  // namespace

bool QuadEdges::init(const double x[4], const double y[4]) {
    int64_t X[4], Y[4];
    for (int i = 0; i < 4; ++i) {
        if (!(std::fabs(x[i]) < kMaxCoord && std::fabs(y[i]) < kMaxCoord)) return false;  // also NaN
        X[i] = std::llround(x[i] * 256.0);
        Y[i] = std::llround(y[i] * 256.0);
    }
    int64_t area2 = 0;
    for (int i = 0; i < 4; ++i) area2 += X[i] * Y[(i + 1) & 3] - X[(i + 1) & 3] * Y[i];
    if (area2 == 0) return false;
    int64_t ymin = Y[0], ymax = Y[0];
    for (int i = 0; i < 4; ++i) {
        // Walk the corners so that the inside is on the positive side of every edge.
        int from = area2 > 0 ? i : (4 - i) & 3, to = area2 > 0 ? (i + 1) & 3 : (3 - i) & 3;
        int64_t dx = X[to] - X[from], dy = Y[to] - Y[from];
        a_[i] = -dy;
        b_[i] = dx;
        c_[i] = dy * X[from] - dx * Y[from];
        // Top-left rule: a centre exactly on an edge belongs to one side only.
        bool topLeft = a_[i] > 0 || (a_[i] == 0 && b_[i] > 0);
        min_[i] = topLeft ? 0 : 1;
        ymin = std::min(ymin, Y[i]);
        ymax = std::max(ymax, Y[i]);
    }
    lo_ = INT32_MIN;
    hi_ = INT32_MAX;
    for (int i = 0; i < 4; ++i) {
        slanted_[i] = a_[i] != 0 && b_[i] != 0;
        if (b_[i] != 0 || a_[i] == 0) continue;
        int64_t rhs = min_[i] - a_[i] * 128 - c_[i];
        if (a_[i] > 0)
            lo_ = std::max(lo_, ceilDiv(rhs, a_[i] * 256));
        else
            hi_ = std::min(hi_, floorDiv(rhs, a_[i] * 256));
    }
    rowMin_ = int(ceilDiv(ymin - 128, 256));
    rowMax_ = int(floorDiv(ymax - 128, 256));
    return rowMin_ <= rowMax_;
}

bool QuadEdges::span(int y, int& x0, int& x1) const {
    const int64_t Y = int64_t(y) * 256 + 128;
    int64_t lo = lo_, hi = hi_;
    for (int i = 0; i < 4; ++i) {
        if (a_[i] == 0) {
            if (b_[i] * Y + c_[i] < min_[i]) return false;  // above or below the quad
        } else if (slanted_[i]) {
            // a * (256 x + 128) + b * Y + c >= min, solved for the integer x.
            int64_t rhs = min_[i] - a_[i] * 128 - b_[i] * Y - c_[i];
            if (a_[i] > 0)
                lo = std::max(lo, ceilDiv(rhs, a_[i] * 256));
            else
                hi = std::min(hi, floorDiv(rhs, a_[i] * 256));
        }
    }
    if (lo > hi) return false;
    x0 = int(lo);
    x1 = int(hi);
    return true;
}

namespace {

// floor(m / d) for d > 0 as m moves by a fixed step each row: quotient and
// remainder carried along, so a row costs two additions and a compare.
struct EdgeStepper {
    int64_t q = 0, r = 0, dq = 0, dr = 0, d = 1;
    void start(int64_t m, int64_t step, int64_t divisor) {
        d = divisor;
        q = floorDiv(m, d);
        r = m - q * d;
        dq = floorDiv(step, d);
        dr = step - dq * d;
    }
    void next() {
        q += dq;
        r += dr;
        if (r >= d) {
            r -= d;
            ++q;
        }
    }
};

}  // namespace

void QuadEdges::rowSpans(int y0, int y1, std::vector<RowSpan>& out) const {
    out.assign(y1 >= y0 ? size_t(y1 - y0 + 1) : 0, RowSpan());
    if (out.empty()) return;
    const int64_t Y0 = int64_t(y0) * 256 + 128;
    EdgeStepper lower[4], upper[4];
    int nLower = 0, nUpper = 0, nLevel = 0;
    int64_t level[4], levelStep[4], levelMin[4];  // edges along rows: inside while level >= min
    for (int i = 0; i < 4; ++i) {
        if (a_[i] == 0) {
            level[nLevel] = b_[i] * Y0 + c_[i];
            levelStep[nLevel] = b_[i] * 256;
            levelMin[nLevel++] = min_[i];
        } else if (slanted_[i]) {
            // As in span(): x >= ceil(rhs / A) for A > 0, x <= floor(rhs / A) for A < 0.
            const int64_t A = a_[i] * 256, rhs = min_[i] - a_[i] * 128 - b_[i] * Y0 - c_[i],
                          step = -b_[i] * 256;
            if (A > 0)
                lower[nLower++].start(rhs + A - 1, step, A);
            else
                upper[nUpper++].start(-rhs, -step, -A);
        }
    }
    for (RowSpan& row : out) {
        bool inside = true;
        for (int j = 0; j < nLevel; ++j) {
            inside = inside && level[j] >= levelMin[j];
            level[j] += levelStep[j];
        }
        int64_t lo = lo_, hi = hi_;
        for (int j = 0; j < nLower; ++j) {
            lo = std::max(lo, lower[j].q);
            lower[j].next();
        }
        for (int j = 0; j < nUpper; ++j) {
            hi = std::min(hi, upper[j].q);
            upper[j].next();
        }
        if (inside && lo <= hi) row = {int(lo), int(hi)};
    }
}

PixelMap PixelMap::compose(const Affine& D, const Affine& T) {
    PixelMap m;
    m.a = double(D.a) * T.a + double(D.c) * T.b;
    m.b = double(D.b) * T.a + double(D.d) * T.b;
    m.c = double(D.a) * T.c + double(D.c) * T.d;
    m.d = double(D.b) * T.c + double(D.d) * T.d;
    m.tx = double(D.a) * T.tx + double(D.c) * T.ty + D.tx;
    m.ty = double(D.b) * T.tx + double(D.d) * T.ty + D.ty;
    return m;
}

bool texelMapFor(const PixelMap& m, float w, float h, const Rect& r, bool rotated, TexelMap& out) {
    double det = m.a * m.d - m.b * m.c;
    if (!(std::fabs(det) > 1e-12) || !std::isfinite(det)) return false;
    // pixel → local point
    double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
    double itx = -(ia * m.tx + ic * m.ty), ity = -(ib * m.tx + id * m.ty);
    // local point → texel; local y runs up, texel rows run down.
    double la, lb, lc, ld, ltx, lty;
    double sx = double(r.size.width) / w, sy = double(r.size.height) / h;
    if (!rotated) {
        la = sx, lc = 0, ltx = r.origin.x;
        lb = 0, ld = -sy, lty = double(r.origin.y) + r.size.height;
    } else {
        // Stored turned clockwise: the picture's left column is the region's top row.
        la = 0, lc = sy, ltx = r.origin.x;
        lb = sx, ld = 0, lty = r.origin.y;
    }
    out.g00 = la * ia + lc * ib;
    out.g01 = la * ic + lc * id;
    out.g02 = la * itx + lc * ity + ltx;
    out.g10 = lb * ia + ld * ib;
    out.g11 = lb * ic + ld * id;
    out.g12 = lb * itx + ld * ity + lty;
    return std::isfinite(out.g02) && std::isfinite(out.g12);
}

}  // namespace vx
