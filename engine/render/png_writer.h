// Saves premultiplied pixels (screenshots, golden images) as an 8-bit RGBA PNG
// with straight alpha, the way image viewers expect it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vx {

class Framebuffer;

// False (with a log line) when the size is bad or the file cannot be written;
// the file is replaced only once the whole picture is written.
bool writePng(const std::string& path, int width, int height, const uint32_t* premultipliedPixels);
bool writePng(const std::string& path, const Framebuffer& fb);

// Straight RGBA bytes of premultiplied pixels (fully transparent stays 0,0,0,0).
std::vector<uint8_t> unpremultiply(const uint32_t* pixels, size_t count);

}  // namespace vx
