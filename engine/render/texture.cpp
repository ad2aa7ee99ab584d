/*
 * Takes over a pixel vector whose length matches its positive dimensions.
 */
#include "engine/render/texture.h"

namespace vx {

bool Texture::init(int width, int height, std::vector<uint32_t> pixels) {
    // Widening width first keeps the product out of int arithmetic.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return false;
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    return true;
}

Texture* Texture::create(int width, int height, std::vector<uint32_t> pixels) {
    return createAuto<Texture>(width, height, std::move(pixels));
}

}  // namespace vx
