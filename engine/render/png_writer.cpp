/*
 * Encodes the whole picture in memory before the file write starts, so a failed encode leaves the
 * file at that path alone.
 */
#include "engine/render/png_writer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/framebuffer.h"
#include "engine/runtime/files.h"
#include "engine/runtime/image.h"

namespace vx {

std::vector<uint8_t> unpremultiply(const uint32_t* pixels, size_t count) {
    std::vector<uint8_t> out(count * 4, 0);
    for (size_t i = 0; i < count; ++i) {
        uint32_t p = pixels[i], a = p >> 24;
        // Skipping alpha 0 avoids a division by zero and keeps the zeros already in out.
        if (a == 0) continue;
        uint8_t* o = &out[i * 4];
        // Divide by alpha with rounding: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap
        // holds a channel larger than its alpha to 255.
        for (int c = 0; c < 3; ++c)
            o[c] = uint8_t(std::min(255u, (((p >> (8 * c)) & 255) * 255 + a / 2) / a));
        o[3] = uint8_t(a);
    }
    return out;
}

bool writePng(const std::string& path, int width, int height, const uint32_t* pixels) {
    std::vector<uint8_t> bytes;
    if (!encodePng(width, height, pixels, bytes)) {
        vx::log("png: cannot write a %dx%d picture to %s", width, height, path.c_str());
        return false;
    }
    if (!Files::writeAtomic(path, bytes.data(), bytes.size())) {
        vx::log("png: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

bool writePng(const std::string& path, const Framebuffer& fb) {
    return writePng(path, fb.width(), fb.height(), fb.pixels());
}

}  // namespace vx
