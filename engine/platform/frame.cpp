/*
 * Produces a frame in two stages: the director fills a draw list, then the rasterizer paints it
 * into a framebuffer that is reused between calls.
 */
#include "engine/platform/frame.h"

#include "engine/base/log.h"
#include "engine/render/png_writer.h"
#include "engine/runtime/director.h"

namespace vx {

const Framebuffer& FrameRenderer::render() {
    Size s = Director::instance().getFrameSize();
    return render(int(s.width), int(s.height));
}

const Framebuffer& FrameRenderer::render(int width, int height) {
    // Reallocates only on a size change; the returned reference shows the latest frame, so the
    // next render overwrites it.
    if (fb_.width() != width || fb_.height() != height) fb_.resize(width, height);
    fb_.clear({0, 0, 0, 255});
    list_.clear();
    Director::instance().render(list_);
    raster_.draw(list_, Director::instance().getDesignToPixel(), fb_);
    return fb_;
}

bool FrameRenderer::saveShot(const std::string& path) {
    const Framebuffer& fb = render();
    if (!writePng(path, fb)) {
        log("screenshot: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace vx
