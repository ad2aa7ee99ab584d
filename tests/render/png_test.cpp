// PNG output: straight alpha on disk, read back equal within rounding.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/render/png_writer.h"
#include "render_support.h"
#include "support/paths.h"

namespace {

TEST(Png, UnpremultipliesOnTheWayOut) {
    struct Case {
        uint32_t premultiplied;
        vx::Color4B straight;
    };
    // Each row pairs a stored pixel with the straight colour it must give, with halves rounding
    // up. In the second, 64 at alpha 128 is 64 * 255 / 128 = 127.5 and must come out as 128.
    const Case cases[] = {
        {vx::packPixel(0, 0, 0, 0), {0, 0, 0, 0}},
        {vx::packPixel(128, 64, 0, 128), {255, 128, 0, 128}},
        {vx::packPixel(10, 20, 30, 255), {10, 20, 30, 255}},
        {vx::packPixel(1, 0, 1, 2), {128, 0, 128, 2}},
        {vx::packPixel(200, 0, 0, 100), {255, 0, 0, 100}},  // invalid input clamps, no wrap-around
        {vx::packPixel(50, 50, 50, 0), {0, 0, 0, 0}},       // additive light on nothing: no colour to keep
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> s = vx::unpremultiply(&c.premultiplied, 1);
        EXPECT_EQ((vx::Color4B{s[0], s[1], s[2], s[3]}), c.straight) << std::hex << c.premultiplied;
    }
}

TEST(Png, WritesAndReadsBack) {
    // Unequal sides let a swap of width and height show up, and alpha falls from 255 to 75 across
    // a row.
    vx::Framebuffer fb(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            fb.row(y)[x] = vx::premultiply({uint8_t(x * 36), uint8_t(y * 60), 200, uint8_t(255 - x * 30)});
    std::string path = vt::makeTempDir("png") + "/shot.png";
    ASSERT_TRUE(vx::writePng(path, fb));
    rt::Image img;
    ASSERT_TRUE(rt::readPng(path, img));
    ASSERT_EQ(img.width, 7);
    ASSERT_EQ(img.height, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const uint8_t* p = &img.rgba[(y * 7 + x) * 4];
            // Compared after premultiplying again, because straight values needn't survive the
            // trip: 200 at alpha 75 is stored as 59, which reads back as 201, yet both premultiply
            // to 59.
            uint32_t back = vx::premultiply({p[0], p[1], p[2], p[3]});
            for (int sh = 0; sh < 32; sh += 8)
                EXPECT_NEAR(int((back >> sh) & 255), int((fb.pixel(x, y) >> sh) & 255), 1);
        }
}

TEST(Png, FailuresAreValues) {
    std::vector<std::string> lines;
    // The sink writes into the local vector by reference, so the old one has to be back before
    // this test returns. The checks in between are EXPECTs, which carry on after a failure and so
    // reach the restore.
    vx::LogSink old = vx::setLogSink([&](const std::string& l) { lines.push_back(l); });
    vx::Framebuffer empty;
    EXPECT_FALSE(vx::writePng(vt::makeTempDir("png") + "/empty.png", empty));
    vx::Framebuffer fb(2, 2);
    // A folder can't be made under a plain file.
    EXPECT_FALSE(vx::writePng("/dev/null/shot.png", fb));
    vx::setLogSink(old);
    EXPECT_GE(lines.size(), 2u);
}

}  // namespace
