// Turns the running scene into pixels at the frame size: the same picture in
// the window and headless (screenshots, golden images).
#pragma once

#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/framebuffer.h"
#include "engine/render/rasterizer.h"

namespace vx {

class FrameRenderer {
public:
    // Draws the running scene over black into a framebuffer of the director's frame size.
    const Framebuffer& render();
    const Framebuffer& render(int width, int height);
    // render() and write it as a PNG; false if it can't be written.
    bool saveShot(const std::string& path);
    const Framebuffer& framebuffer() const { return fb_; }
    const DrawList& lastCommands() const { return list_; }

private:
    Framebuffer fb_;
    Rasterizer raster_;
    DrawList list_;
};

}  // namespace vx
