// PNG pictures in and out of memory: every colour type is decoded to
// premultiplied RGBA8, the form textures keep their pixels in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

// Largest width or height a picture may have; bigger ones are refused before
// any memory is taken for them.
constexpr int kMaxImageSide = 8192;

// Decodes a PNG of any colour type and bit depth. Pixels come out as
// premultiplied RGBA (memory order r, g, b, a), row 0 at the top. False with a
// log line for anything that is not a whole, sane PNG.
bool decodePng(const uint8_t* data, size_t size, int& width, int& height,
               std::vector<uint32_t>& premultipliedRGBA);

// Encodes premultiplied RGBA pixels in memory as an 8-bit RGBA PNG (straight
// alpha, as the format wants). False with a log line on bad arguments.
bool encodePng(int width, int height, const uint32_t* premultipliedRGBA, std::vector<uint8_t>& out);

}  // namespace vx
