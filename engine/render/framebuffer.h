// The picture the rasterizer draws into: premultiplied RGBA pixels (row 0 at
// the top, same layout as a Texture) and an 8-bit stencil for clipping.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/color.h"

namespace vx {

class Framebuffer {
  public:
    Framebuffer() = default;
    Framebuffer(int width, int height) { resize(width, height); }

    // Negative sizes give an empty framebuffer.
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    uint32_t* pixels() { return pixels_.data(); }
    const uint32_t* pixels() const { return pixels_.data(); }
    uint32_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const uint32_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    uint32_t pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    // The stored channels of a pixel (premultiplied).
    Color4B color(int x, int y) const;

    uint8_t* stencil() { return stencil_.data(); }
    const uint8_t* stencil() const { return stencil_.data(); }
    uint8_t* stencilRow(int y) { return stencil_.data() + static_cast<size_t>(y) * width_; }
    uint8_t stencilAt(int x, int y) const { return stencil_[static_cast<size_t>(y) * width_ + x]; }

    // Fills every pixel with the colour (given straight, stored premultiplied).
    void clear(Color4B c = {0, 0, 0, 0});
    void clearStencil();

  private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    std::vector<uint8_t> stencil_;
};

// Packs premultiplied channels into the pixel layout (memory order r, g, b, a).
constexpr uint32_t packPixel(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}
// x * y / 255, rounded to nearest, for 8-bit x and y.
constexpr uint32_t mul255(uint32_t x, uint32_t y) {
    uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}
// A straight colour in the premultiplied pixel layout.
constexpr uint32_t premultiply(Color4B c) {
    return packPixel(mul255(c.r, c.a), mul255(c.g, c.a), mul255(c.b, c.a), c.a);
}

}  // namespace vx
