// Where a quad lands in the framebuffer: its four edges in 1/256-pixel fixed
// point, cut into row spans by the pixel-centre rule, and the map from pixel
// to texel that drives sampling.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace vx {

// The pixels [x0, x1] of one row; none when x1 < x0.
struct RowSpan {
    int x0 = 0, x1 = -1;
};

// A parallelogram (any affine image of a rectangle) in pixels.
class QuadEdges {
  public:
    static constexpr double kMaxCoord = 1 << 20;  // pixels; beyond this the quad is dropped

    // Corners in order around the quad; false when degenerate, not finite or too far out.
    bool init(const double x[4], const double y[4]);
    int firstRow() const { return rowMin_; }
    int lastRow() const { return rowMax_; }
    // The pixels [x0, x1] of row y whose centres are inside; false when none.
    bool span(int y, int& x0, int& x1) const;
    // The spans of rows y0..y1 into out (resized), the same as span() row by
    // row but stepping each edge from row to row instead of dividing.
    void rowSpans(int y0, int y1, std::vector<RowSpan>& out) const;

  private:
    int64_t a_[4], b_[4], c_[4], min_[4];  // inside: a*X + b*Y + c >= min
    bool slanted_[4];                      // edges that bound x differently on every row
    int64_t lo_ = 0, hi_ = 0;              // the bounds of the vertical edges, the same on every row
    int rowMin_ = 0, rowMax_ = -1;
};

// texel = (g00 x + g01 y + g02, g10 x + g11 y + g12) for a pixel position (x, y).
struct TexelMap {
    double g00 = 1, g01 = 0, g02 = 0, g10 = 0, g11 = 1, g12 = 0;
};

// The composite of design-to-pixel and a quad's transform, in double.
struct PixelMap {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static PixelMap compose(const Affine& designToPixel, const Affine& local);
    double x(double lx, double ly) const { return a * lx + c * ly + tx; }
    double y(double lx, double ly) const { return b * lx + d * ly + ty; }
};

// Pixel → texel for a quad of size (w, h) showing texRect (rotated: stored
// turned 90° clockwise, texRect giving the upright width and height). False
// when the map cannot be inverted.
bool texelMapFor(const PixelMap& m, float w, float h, const Rect& texRect, bool rotated, TexelMap& out);

}  // namespace vx
