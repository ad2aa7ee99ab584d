/*
 * Sizes and fills the pixel and stencil planes, which share one width by height layout, and
 * unpacks stored pixels into channels.
 */
#include "engine/render/framebuffer.h"

#include <algorithm>

namespace vx {

void Framebuffer::resize(int width, int height) {
    // One bad side zeroes both, so 5 by -1 becomes 0 by 0.
    if (width <= 0 || height <= 0) width = height = 0;
    width_ = width;
    height_ = height;
    size_t n = static_cast<size_t>(width) * height;
    pixels_.assign(n, 0);
    stencil_.assign(n, 0);
}

Color4B Framebuffer::color(int x, int y) const {
    uint32_t p = pixel(x, y);
    return {uint8_t(p), uint8_t(p >> 8), uint8_t(p >> 16), uint8_t(p >> 24)};
}

void Framebuffer::clear(Color4B c) {
    std::fill(pixels_.begin(), pixels_.end(), premultiply(c));
}

void Framebuffer::clearStencil() {
    std::fill(stencil_.begin(), stencil_.end(), uint8_t(0));
}

}  // namespace vx
