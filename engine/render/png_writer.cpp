#include "engine/render/png_writer.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/base/log.h"
#include "engine/render/framebuffer.h"

namespace vx {

std::vector<uint8_t> unpremultiply(const uint32_t* pixels, size_t count) {
    std::vector<uint8_t> out(count * 4, 0);
    for (size_t i = 0; i < count; ++i) {
        uint32_t p = pixels[i], a = p >> 24;
        if (a == 0) continue;
        uint8_t* o = &out[i * 4];
        for (int c = 0; c < 3; ++c)
            o[c] = uint8_t(std::min(255u, (((p >> (8 * c)) & 255) * 255 + a / 2) / a));
        o[3] = uint8_t(a);
    }
    return out;
}

bool writePng(const std::string& path, int width, int height, const uint32_t* pixels) {
    if (width <= 0 || height <= 0 || !pixels || width > (1 << 16) || height > (1 << 16)) {
        vx::log("png: cannot write a %dx%d picture to %s", width, height, path.c_str());
        return false;
    }
    std::vector<uint8_t> rgba = unpremultiply(pixels, size_t(width) * height);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    std::string tmp = path + ".tmp";
    if (!png_image_write_to_file(&image, tmp.c_str(), 0, rgba.data(), width * 4, nullptr)) {
        vx::log("png: writing %s failed: %s", path.c_str(), image.message);
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        vx::log("png: cannot move %s into place", path.c_str());
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool writePng(const std::string& path, const Framebuffer& fb) {
    return writePng(path, fb.width(), fb.height(), fb.pixels());
}

}  // namespace vx
