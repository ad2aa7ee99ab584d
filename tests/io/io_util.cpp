/*
 * Supports the I/O tests with log capture, private folders per test, small file helpers and a PNG
 * writer. LogCapture installs itself as the log sink and hands the old sink back when it ends;
 * FilesTest does the same with the asset root and search paths of the shared Files object. makePng
 * fills the samples of a picture and, in the same loop, the pixels a decoder should return, using
 * premul for the colour arithmetic.
 */
#include "io_util.h"

#include <png.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/paths.h"

namespace iot {

LogCapture::LogCapture() {
    // The sink holds this object's address, so the object must stay where it is until its
    // destructor puts the old sink back. Nested captures have to end in reverse order, or the sink
    // of one already gone would be installed again.
    previous_ = vx::setLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    vx::setLogSink(std::move(previous_));
}

bool LogCapture::contains(const std::string& part) const {
    for (const auto& l : lines_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

void FilesTest::SetUp() {
    auto& f = vx::Files::instance();
    savedRoot_ = f.assetRoot();
    savedPaths_ = f.searchPaths();
    // The trailing slash matters: put() and the tests join folder and file name by plain
    // concatenation.
    root_ = vt::makeTempDir("io-root") + "/";
    writable_ = vt::makeTempDir("io-data") + "/data/";
    f.setAssetRoot(root_);
    f.setSearchPaths({});
    f.setWritableDir(writable_);
}

void FilesTest::TearDown() {
    auto& f = vx::Files::instance();
    f.setAssetRoot(savedRoot_);
    f.setSearchPaths(savedPaths_);
    // The writable folder stays the test's own: asking for the default one would
    // create the user's real data folder.
}

void FilesTest::put(const std::string& rel, const std::string& text) {
    std::filesystem::path p(root_ + rel);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::string readAll(const std::string& path) {
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

uint32_t premul(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 is (25600 + 127) / 255 = 100. Alpha
    // 255 leaves a component unchanged and alpha 0 turns the whole pixel into 0. Inputs must stay
    // within 0 to 255, or they spill into the neighbouring byte.
    auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
    return m(r) | (m(g) << 8) | (m(b) << 16) | (a << 24);
}

namespace {
void appendBytes(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
// Passed instead of null, because libpng would then use its own flush, which takes the io pointer
// for a FILE*.
void noFlush(png_structp) {}

// Packs samples of `depth` bits (< 8) into bytes, most significant first.
void packSamples(std::vector<uint8_t>& row, const std::vector<int>& samples, int depth) {
    row.assign((samples.size() * depth + 7) / 8, 0);
    for (size_t i = 0; i < samples.size(); ++i) {
        size_t bit = i * depth;
        // Depths 1, 2 and 4 divide 8, so no sample crosses a byte. At depth 2, sample 5 starts at
        // bit 10, which is byte 1 with a left shift of 8 - 2 - 2 = 4. The OR relies on the row
        // having been zeroed.
        row[bit / 8] |= static_cast<uint8_t>(samples[i] << (8 - depth - bit % 8));
    }
}
}  // namespace

std::vector<uint8_t> makePng(int w, int h, int colourType, int depth, bool withTrns, bool interlaced,
                             std::vector<uint32_t>& expected) {
    std::vector<uint8_t> out;
    expected.assign(static_cast<size_t>(w) * h, 0);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, where the test is marked as failed
    // and an empty file returned.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write the test picture";
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, w, h, depth, colourType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const int levels = depth >= 8 ? 256 : (1 << depth);
    png_color palette[4] = {{10, 20, 30}, {200, 0, 0}, {0, 200, 0}, {0, 0, 200}};
    png_byte paletteAlpha[4] = {255, 0, 128, 255};
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette, std::min(4, levels));
        if (withTrns) png_set_tRNS(png, info, paletteAlpha, std::min(4, levels), nullptr);
    } else if (withTrns && colourType == PNG_COLOR_TYPE_GRAY) {
        png_color_16 key{};
        key.gray = 0;  // grey 0 is see-through
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);

    std::vector<std::vector<uint8_t>> rows(h);
    for (int y = 0; y < h; ++y) {
        std::vector<int> samples;
        for (int x = 0; x < w; ++x) {
            uint32_t& e = expected[static_cast<size_t>(y) * w + x];
            int v = (x * 37 + y * 11) % levels;  // a sample at the file's depth
            // Stretches a low-depth sample over the full byte range, so the top level becomes 255:
            // at depth 2 the values 0 to 3 turn into 0, 85, 170 and 255.
            int v8 = depth >= 8 ? v : v * 255 / (levels - 1);
            switch (colourType) {
                case PNG_COLOR_TYPE_GRAY:
                    samples.push_back(v);
                    e = (withTrns && v == 0) ? 0 : premul(v8, v8, v8, 255);
                    break;
                case PNG_COLOR_TYPE_GRAY_ALPHA:
                    samples.insert(samples.end(), {v, 128});
                    e = premul(v8, v8, v8, 128);
                    break;
                case PNG_COLOR_TYPE_RGB:
                    samples.insert(samples.end(), {v, (v + 50) % 256, 7});
                    e = premul(v, (v + 50) % 256, 7, 255);
                    break;
                case PNG_COLOR_TYPE_RGB_ALPHA:
                    samples.insert(samples.end(), {200, 100, 50, v});
                    e = premul(200, 100, 50, v);
                    break;
                case PNG_COLOR_TYPE_PALETTE: {
                    // Depths 4 and 8 could hold indices above 3, but the palette has just four
                    // entries.
                    int i = v % std::min(4, levels);
                    samples.push_back(i);
                    e = premul(palette[i].red, palette[i].green, palette[i].blue,
                               withTrns ? paletteAlpha[i] : 255);
                    break;
                }
            }
        }
        // At 16 bits the expected pixel is the high byte as it stands. Sample 0 is written as
        // 0x00FF, which a decoder that rounds to the nearest 8-bit value would turn into 1.
        if (depth < 8) {
            packSamples(rows[y], samples, depth);
        } else if (depth == 16) {
            // The low byte differs from the high one so that a decoder that
            // keeps the wrong byte is caught.
            for (int s : samples)
                rows[y].insert(rows[y].end(), {static_cast<uint8_t>(s), static_cast<uint8_t>(255 - s)});
        } else {
            for (int s : samples) rows[y].push_back(static_cast<uint8_t>(s));
        }
    }
    std::vector<png_bytep> ptrs(h);
    for (int y = 0; y < h; ++y) ptrs[y] = rows[y].data();
    // png_write_image goes through the Adam7 passes itself, so an interlaced picture needs no more
    // than these full rows.
    png_write_image(png, ptrs.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace iot
