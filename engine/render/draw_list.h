// What the node tree hands the renderer each frame: textured quads in drawing
// order and stencil scopes for clipping nodes. Coordinates are design points;
// the renderer maps them to pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace vx {

enum class BlendMode : uint8_t { Normal, Additive };
enum class Filter : uint8_t { Nearest, Linear };

struct QuadCommand {
    RefPtr<Texture> texture;  // null = a solid quad of `color`
    Rect texRect;             // source rectangle in texture pixels (top-left origin); empty = whole texture
    bool rotated = false;     // source stored turned 90° clockwise (atlas frames); texRect keeps the
                              // upright width and height, the stored region is height × width
    Affine transform;         // maps the quad's local points (0..size) to world points
    Size size;                // quad size in points; local (0,0) is its bottom-left
    Color4B color;            // tint (rgb) and opacity (a), not premultiplied
    BlendMode blend = BlendMode::Normal;
    Filter filter = Filter::Linear;
};

enum class CommandKind : uint8_t {
    Quad,
    StencilBegin,    // following quads write the stencil (see alphaThreshold)
    StencilContent,  // stencil done: following quads are clipped by it
    StencilEnd,      // scope closed: the previous stencil applies again
};

struct DrawCommand {
    CommandKind kind = CommandKind::Quad;
    QuadCommand quad;
    float alphaThreshold = 1.0f;  // StencilBegin: pixels with alpha above it mark the stencil
    bool inverted = false;        // StencilBegin: clip to the outside of the stencil
};

class DrawList {
public:
    void addQuad(QuadCommand q) { commands_.push_back({CommandKind::Quad, std::move(q)}); }
    void beginStencil(float alphaThreshold, bool inverted) {
        DrawCommand c;
        c.kind = CommandKind::StencilBegin;
        c.alphaThreshold = alphaThreshold;
        c.inverted = inverted;
        commands_.push_back(std::move(c));
    }
    void stencilContent() { commands_.push_back({CommandKind::StencilContent, {}}); }
    void endStencil() { commands_.push_back({CommandKind::StencilEnd, {}}); }

    const std::vector<DrawCommand>& commands() const { return commands_; }
    void clear() { commands_.clear(); }
    size_t size() const { return commands_.size(); }

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace vx
