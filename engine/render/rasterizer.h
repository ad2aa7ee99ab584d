// Draws a frame's DrawList into a Framebuffer on the CPU. Quads cover the
// pixels whose centres lie inside them (top-left rule, so neighbours that
// share an edge neither leave a crack nor draw the seam twice). The same
// commands give the same pixels on every run and with or without SSE2.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/framebuffer.h"
#include "engine/render/quad_geometry.h"

namespace vx {

class Rasterizer {
  public:
    // Stencil scopes deeper than this are not clipped (each level owns a stencil bit).
    static constexpr int kMaxStencilDepth = 8;

    // designToPixel maps design points (y up) to framebuffer pixels (row 0 at
    // the top). The framebuffer is drawn over, not cleared; its stencil is
    // reset when the list uses one.
    void draw(const DrawList& list, const Affine& designToPixel, Framebuffer& fb);
    // One quad outside any stencil scope.
    void drawQuad(const QuadCommand& q, const Affine& designToPixel, Framebuffer& fb);

    // How the quads of the last draw were filled (tests and benchmarks): copied
    // rows, solid colour, texel-aligned (turned by quarter turns, no scaling),
    // sampled, or dropped.
    struct Stats {
        int quads = 0, blits = 0, solids = 0, aligned = 0, sampled = 0, culled = 0;
    };
    const Stats& stats() const { return stats_; }

  private:
    // What a stencil scope changes, saved on entry and put back on exit.
    struct State {
        uint8_t mask = 0, ref = 0;  // pixels drawn only where (stencil & mask) == ref
        bool writing = false;       // quads mark the stencil instead of drawing colour
        bool dropping = false;      // marking a stencil past the depth limit: draw nothing
        uint8_t writeBit = 0;
        uint32_t writeMinAlpha = 0;
    };
    struct Scope {
        State saved;
        int level = -1;  // stencil bit index; -1 past the depth limit
        bool inverted = false;
    };
    struct Box {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
    };
    void quad(const QuadCommand& q, const Affine& designToPixel, Framebuffer& fb);
    void beginStencil(const DrawCommand& c);
    void stencilContent();
    void endStencil(Framebuffer& fb);
    void resetState();

    State st_;
    std::vector<Scope> scopes_;
    Box dirty_[kMaxStencilDepth];  // where each stencil bit may be set
    bool warnedDepth_ = false;
    static constexpr int kBlockRows = 16;
    std::vector<uint32_t> scratch_, block_;
    std::vector<RowSpan> spans_;
    Stats stats_;
};

}  // namespace vx
