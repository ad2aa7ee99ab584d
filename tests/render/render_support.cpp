/*
 * Builds quads for the tests' draw lists and judges the framebuffers drawn from them, against
 * stored PNGs or against each other. matchesGolden finds the golden under the source tree, then
 * either rewrites it from the frame or decodes it through readPng into an Image and walks both
 * pixel by pixel. PNG colours are straight and framebuffer pixels premultiplied, so the golden's
 * are converted before they are compared. Both comparisons measure a pixel by its worst 8-bit
 * channel.
 */
#include "render_support.h"

#include <png.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/render/png_writer.h"
#include "support/paths.h"

namespace rt {

vx::QuadCommand quadAt(vx::Texture* tex, float x, float y, float w, float h, vx::Color4B color) {
    vx::QuadCommand q;
    q.texture = tex;
    if (tex) q.texRect = vx::Rect(0, 0, float(tex->width()), float(tex->height()));
    q.transform = vx::Affine::translation(x, y);
    q.size = {w, h};
    q.color = color;
    return q;
}

bool readPng(const std::string& path, Image& out) {
    png_image image;
    // libpng wants the struct zeroed and the version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Set before the buffer is sized, since PNG_IMAGE_SIZE depends on the format: at four bytes a
    // pixel, 7x5 takes 140.
    image.format = PNG_FORMAT_RGBA;
    out.width = int(image.width);
    out.height = int(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    bool ok = png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    // When decoding fails, out already has its new size and perhaps part of the pixels, so callers
    // must check the result first.
    return ok;
}

::testing::AssertionResult matchesGolden(const vx::Framebuffer& fb, const std::string& name, int tolerance) {
    std::string path = vt::sourceDir() + "/tests/golden/render/" + name + ".png";
    const char* update = std::getenv("VEXA_UPDATE_GOLDEN");
    // Only the exact value "1" rewrites. Such a run passes without comparing anything.
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (!vx::writePng(path, fb)) return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess() << "rewrote " << path;
    }
    Image img;
    if (!readPng(path, img))
        return ::testing::AssertionFailure() << "no golden " << path << " (run with VEXA_UPDATE_GOLDEN=1)";
    if (img.width != fb.width() || img.height != fb.height())
        return ::testing::AssertionFailure() << "golden is " << img.width << "x" << img.height
                                             << ", frame is " << fb.width() << "x" << fb.height();
    int bad = 0, worst = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x) {
            const uint8_t* g = &img.rgba[(size_t(y) * fb.width() + x) * 4];
            vx::Color4B gc{g[0], g[1], g[2], g[3]};
            uint32_t want = vx::premultiply(gc), got = fb.pixel(x, y);
            int diff = 0;
            for (int sh = 0; sh < 32; sh += 8)
                diff = std::max(diff, std::abs(int((want >> sh) & 255) - int((got >> sh) & 255)));
            // Counts pixels, not channels, and remembers the first bad one in row order for the
            // message.
            if (diff > tolerance) {
                if (bad++ == 0) firstX = x, firstY = y;
            }
            worst = std::max(worst, diff);
        }
    if (bad)
        return ::testing::AssertionFailure()
               << bad << " pixels of " << name << " differ by more than " << tolerance << " (worst " << worst
               << ", first at " << firstX << "," << firstY << ")";
    return ::testing::AssertionSuccess();
}

int maxDifference(const vx::Framebuffer& a, const vx::Framebuffer& b) {
    // One more than two 8-bit channels can differ by, so frames of different sizes fail whatever
    // bound the caller sets.
    if (a.width() != b.width() || a.height() != b.height()) return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
            for (int sh = 0; sh < 32; sh += 8)
                worst = std::max(worst, std::abs(int((p >> sh) & 255) - int((q >> sh) & 255)));
        }
    return worst;
}

}  // namespace rt
