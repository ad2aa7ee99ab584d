/*
 * Checks PNG decoding and encoding against pictures built in memory. The decode tests get a file
 * and its expected pixels from iot::makePng, then decode it as it is, or damage a copy or shorten
 * its length first. A good file must give exactly the expected pixels, and a bad one must be
 * refused. The encode test needs no reference file, since it feeds the encoder's output back into
 * the decoder.
 */
#include "engine/runtime/image.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include "io_util.h"

namespace {

struct PngCase {
    const char* label;
    int colourType;
    int depth;
    // For a palette picture this gives the entries their own alpha; for plain grey it makes grey 0
    // see-through. makePng ignores it for the other colour types.
    bool trns;
    bool interlaced;
};

const PngCase kCases[] = {
    {"grey 1-bit", PNG_COLOR_TYPE_GRAY, 1, false, false},
    {"grey 2-bit", PNG_COLOR_TYPE_GRAY, 2, false, false},
    {"grey 4-bit", PNG_COLOR_TYPE_GRAY, 4, false, false},
    {"grey 8-bit", PNG_COLOR_TYPE_GRAY, 8, false, false},
    {"grey 16-bit", PNG_COLOR_TYPE_GRAY, 16, false, false},
    {"grey with a transparent key", PNG_COLOR_TYPE_GRAY, 8, true, false},
    {"grey + alpha 8-bit", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
    {"grey + alpha 16-bit", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, false},
    {"RGB 8-bit", PNG_COLOR_TYPE_RGB, 8, false, false},
    {"RGB 16-bit", PNG_COLOR_TYPE_RGB, 16, false, false},
    {"RGBA 8-bit", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false},
    {"RGBA 16-bit", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
    {"RGBA interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, true},
    {"palette 1-bit", PNG_COLOR_TYPE_PALETTE, 1, false, false},
    {"palette 2-bit", PNG_COLOR_TYPE_PALETTE, 2, false, false},
    {"palette 4-bit", PNG_COLOR_TYPE_PALETTE, 4, false, false},
    {"palette 8-bit", PNG_COLOR_TYPE_PALETTE, 8, false, false},
    {"palette with alpha", PNG_COLOR_TYPE_PALETTE, 8, true, false},
    {"palette with alpha, interlaced", PNG_COLOR_TYPE_PALETTE, 4, true, true},
};

TEST(DecodePng, EveryColourTypeBecomesPremultipliedRGBA) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        std::vector<uint32_t> expected;
        // A width of 7 leaves unused bits at the end of each row at depths below 8: 7 samples of 2
        // bits are 14 bits in 2 bytes. A decoder that read on through the padding would shift the
        // rows that follow.
        std::vector<uint8_t> file = iot::makePng(7, 5, c.colourType, c.depth, c.trns, c.interlaced, expected);
        ASSERT_FALSE(file.empty());
        int w = 0, h = 0;
        std::vector<uint32_t> pixels;
        ASSERT_TRUE(vx::decodePng(file.data(), file.size(), w, h, pixels));
        EXPECT_EQ(w, 7);
        EXPECT_EQ(h, 5);
        EXPECT_EQ(pixels, expected);
    }
}

// Rewrites the IHDR width and fixes its checksum, so only the size is wrong.
void setWidth(std::vector<uint8_t>& file, uint32_t width) {
    uint8_t* ihdr = file.data() + 8;  // length(4) "IHDR"(4) data(13) crc(4)
    ihdr[8] = width >> 24;
    ihdr[9] = (width >> 16) & 0xFF;
    ihdr[10] = (width >> 8) & 0xFF;
    ihdr[11] = width & 0xFF;
    // The checksum covers the chunk's type and data but not its length: 4 + 13 = 17 bytes from
    // offset 4. It is stored right behind them, at 21, high byte first.
    uint32_t crc = crc32(0, ihdr + 4, 17);
    for (int i = 0; i < 4; ++i) ihdr[21 + i] = (crc >> (24 - 8 * i)) & 0xFF;
}

TEST(DecodePng, MalformedFilesFailWithALogLine) {
    std::vector<uint32_t> expected;
    const std::vector<uint8_t> good = iot::makePng(9, 9, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, expected);
    auto badCrc = good;
    // The end chunk takes the last 12 bytes and the image data's checksum the 4 before it, so this
    // byte lies 4 bytes ahead of that checksum.
    badCrc[good.size() - 20] ^= 0x55;  // inside the image data
    auto badSignature = good;
    badSignature[1] = 'Q';
    auto tooWide = good;
    setWidth(tooWide, vx::kMaxImageSide + 1);
    auto zeroWide = good;
    setWidth(zeroWide, 0);
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};

    struct Bad {
        const char* label;
        const std::vector<uint8_t>* bytes;
    } cases[] = {{"damaged data", &badCrc},
                 {"bad signature", &badSignature},
                 {"wider than allowed", &tooWide},
                 {"zero width", &zeroWide},
                 {"not a picture", &text}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        iot::LogCapture log;
        int w = -1, h = -1;
        // Starts with one element so that the emptiness check proves a failed decode clears the
        // caller's vector.
        std::vector<uint32_t> pixels{1};
        EXPECT_FALSE(vx::decodePng(c.bytes->data(), c.bytes->size(), w, h, pixels));
        EXPECT_TRUE(pixels.empty());
        EXPECT_FALSE(log.lines().empty());
    }
    int w, h;
    std::vector<uint32_t> pixels;
    EXPECT_FALSE(vx::decodePng(nullptr, 0, w, h, pixels));
}

TEST(DecodePng, EveryTruncationFails) {
    std::vector<uint32_t> expected;
    const std::vector<uint8_t> good = iot::makePng(6, 4, PNG_COLOR_TYPE_PALETTE, 8, true, false, expected);
    iot::LogCapture log;
    // The end chunk carries nothing; every shorter prefix lacks image data.
    for (size_t n = 0; n + 12 < good.size(); ++n) {
        // The longest prefix tried is 13 bytes short of the file, which cuts off just the final
        // byte of the image data's checksum.
        int w, h;
        std::vector<uint32_t> pixels;
        EXPECT_FALSE(vx::decodePng(good.data(), n, w, h, pixels)) << "prefix of " << n << " bytes";
    }
}

TEST(EncodePng, RoundTripsPremultipliedPixels) {
    // PNG stores straight colour, so the premultiplication has to be undone on writing and redone
    // on reading without drift. The half-transparent pixel is 64, 32, 128 at alpha 128 here, and
    // the fully transparent one must come back as plain 0.
    const std::vector<uint32_t> pixels = {iot::premul(255, 0, 0, 255),    0,
                                          iot::premul(128, 64, 255, 128), iot::premul(1, 2, 3, 255),
                                          iot::premul(0, 0, 0, 255),      iot::premul(255, 255, 255, 255)};
    std::vector<uint8_t> file;
    ASSERT_TRUE(vx::encodePng(3, 2, pixels.data(), file));
    int w, h;
    std::vector<uint32_t> back;
    ASSERT_TRUE(vx::decodePng(file.data(), file.size(), w, h, back));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(back, pixels);
    iot::LogCapture log;
    EXPECT_FALSE(vx::encodePng(0, 2, pixels.data(), file));
    EXPECT_FALSE(vx::encodePng(3, 2, nullptr, file));
}

}  // namespace
