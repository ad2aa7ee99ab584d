// A picture in memory: premultiplied RGBA pixels, row 0 at the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace vx {

class Texture : public Ref {
public:
    // Takes premultiplied RGBA (0xAABBGGRR in memory order r,g,b,a).
    static Texture* create(int width, int height, std::vector<uint32_t> pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    const uint32_t* pixels() const { return pixels_.data(); }
    uint32_t* mutablePixels() { return pixels_.data(); }
    uint32_t pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    Size sizeInPixels() const { return {float(width_), float(height_)}; }

    // Where the texture came from (a full path, or a name for generated ones).
    const std::string& key() const { return key_; }
    void setKey(std::string k) { key_ = std::move(k); }

    bool init(int width, int height, std::vector<uint32_t> pixels);

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    std::string key_;
};

}  // namespace vx
