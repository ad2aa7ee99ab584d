// Row spans stepped from row to row match the spans found row by row, for
// quads of every slant, size and rounding, including far-out ones.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/quad_geometry.h"

namespace {

double uniform(vx::Rand48& rng, double lo, double hi) {
    return lo + (hi - lo) * double(rng.next() % 1000003) / 1000003.0;
}

void expectSameSpans(const vx::QuadEdges& e, int y0, int y1) {
    std::vector<vx::RowSpan> rows;
    e.rowSpans(y0, y1, rows);
    ASSERT_EQ(rows.size(), size_t(y1 - y0 + 1));
    for (int y = y0; y <= y1; ++y) {
        int x0 = 0, x1 = -1;
        const vx::RowSpan& r = rows[size_t(y - y0)];
        if (e.span(y, x0, x1)) {
            EXPECT_EQ(r.x0, x0) << "row " << y;
            EXPECT_EQ(r.x1, x1) << "row " << y;
        } else {
            EXPECT_LT(r.x1, r.x0) << "row " << y << " should be empty";
        }
    }
}

TEST(RowSpans, SteppedSpansMatchSpansRowByRow) {
    vx::Rand48 rng;
    rng.seed(17);
    for (int k = 0; k < 400; ++k) {
        // A parallelogram: a corner and two sides, some axis-aligned, some on
        // whole or half pixels where the fill rule decides.
        const double scale = k % 7 == 0 ? 3000 : 60;
        double ox = uniform(rng, -20, 120), oy = uniform(rng, -20, 120);
        double ux = uniform(rng, -scale, scale), uy = uniform(rng, -scale, scale);
        double vx = -uy * uniform(rng, 0.2, 1.5), vy = ux * uniform(rng, 0.2, 1.5);
        if (k % 5 == 0) uy = vx = 0;
        if (k % 3 == 0) ox = std::round(ox * 2) / 2, oy = std::round(oy * 2) / 2;
        if (k % 4 == 1) {
            // Slopes of small whole ratios from pixel centres: many centres land
            // exactly on the slanted edges.
            ox = std::floor(ox) + 0.5, oy = std::floor(oy) + 0.5;
            ux = double(int(rng.next() % 9) - 4) * 4, uy = double(int(rng.next() % 9) - 4) * 4;
            vx = -uy * 0.75, vy = ux * 0.75;
        }
        if (k % 4 == 3) {
            // Nearly level sides on the 1/256 grid: the row-to-row remainders
            // cycle through few values and land on every boundary case.
            ox = std::round(ox * 256) / 256, oy = std::round(oy * 256) / 256;
            ux = double(int(rng.next() % 20000) - 10000) / 256, uy = double(int(rng.next() % 7) - 3) / 256;
            vx = double(int(rng.next() % 2000) - 1000) / 256, vy = double(int(rng.next() % 20000) + 256) / 256;
        }
        const double x[4] = {ox, ox + ux, ox + ux + vx, ox + vx};
        const double y[4] = {oy, oy + uy, oy + uy + vy, oy + vy};
        vx::QuadEdges e;
        if (!e.init(x, y)) continue;
        expectSameSpans(e, e.firstRow(), e.lastRow());
        // A window of the rows, as when the framebuffer clips the quad.
        const int w0 = std::max(e.firstRow(), 30), w1 = std::min(e.lastRow(), 70);
        if (w0 <= w1) expectSameSpans(e, w0, w1);
    }
}

TEST(RowSpans, FarOutCornersAndAnEmptyRange) {
    const double x[4] = {-900000.25, 900000.5, 900001.75, -899999.5};
    const double y[4] = {-3.5, 2.25, 40.75, 35};
    vx::QuadEdges e;
    ASSERT_TRUE(e.init(x, y));
    expectSameSpans(e, 0, 20);
    std::vector<vx::RowSpan> rows(3);
    e.rowSpans(5, 4, rows);
    EXPECT_TRUE(rows.empty());
}

}  // namespace
