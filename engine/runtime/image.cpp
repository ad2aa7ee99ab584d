/*
 * Converts pictures between PNG bytes in memory and premultiplied 32-bit pixels, with libpng doing
 * the format work. On the way in, decodePng checks the signature, decodeInto has libpng fill a
 * ReadState with straight-alpha bytes, and premultiply packs them into the caller's vector. On the
 * way out, encodePng undoes the premultiplication into a WriteState and encodeFrom writes it as
 * PNG. libpng errors, including the ones raised here with png_error, go through onError, which
 * logs and jumps back to the setjmp of the running decodeInto or encodeFrom; that function then
 * frees the libpng structs and returns false.
 */
#include "engine/runtime/image.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/base/log.h"

namespace vx {
namespace {

// Everything the decoder touches after setjmp lives here, behind a pointer,
// so a longjmp out of libpng leaves it in a defined state.
struct ReadState {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    std::vector<uint8_t> rgba;
    std::vector<png_bytep> rows;
};

// libpng does not allow an error handler to return, so this one leaves by the jump. The code after
// a failing libpng call is not reached.
void onError(png_structp png, png_const_charp msg) {
    log("image: bad PNG: %s", msg ? msg : "unknown error");
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* st = static_cast<ReadState*>(png_get_io_ptr(png));
    // pos stays at or below size, so the subtraction cannot wrap, whereas testing pos + length >
    // size could overflow for a huge length.
    if (length > st->size - st->pos) png_error(png, "the file ends early");
    std::memcpy(out, st->data + st->pos, length);
    st->pos += length;
}

// Adding 127 before dividing rounds to nearest: c = 200 with a = 128 gives (25600 + 127) / 255 =
// 100. No channel can come out above a. Red lands in the lowest byte and alpha in the highest, the
// layout encodePng takes apart again.
uint32_t premultiply(const uint8_t* p) {
    uint32_t a = p[3];
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return mul(p[0]) | (mul(p[1]) << 8) | (mul(p[2]) << 16) | (a << 24);
}

// Returns false (after libpng has logged) on any decoding error.
bool decodeInto(ReadState* st, png_uint_32* outW, png_uint_32* outH) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // setjmp returns a second time, with a non-zero value, when onError jumps here. The jump runs
    // no destructors, so the vectors belong to the caller through st and must not become locals of
    // this function.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, st, readFromMemory);
    // With these limits png_read_info fails on an oversized header, before rgba is sized below.
    // The largest picture let through takes 8192 * 8192 * 4 bytes, which is 256 MiB.
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_read_info(png, info);

    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);

    // Whatever the file holds, ask libpng for 8-bit RGBA.
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    // Turns a transparent colour or palette transparency into a real alpha channel. The filler
    // below then adds opaque alpha only to pictures that still have none.
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Applies the transformations requested above to info, so the row size checked next is that of
    // the converted rows and not of the file's own.
    png_read_update_info(png, info);

    // The row pointers below are spaced w * 4 bytes apart, 12 bytes for a width of 3, so a longer
    // row would run into the next one and past the end of rgba.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "unexpected row layout");
    st->rgba.resize(static_cast<size_t>(w) * h * 4);
    st->rows.resize(h);
    // The rows point into rgba, so it must not be resized again until libpng has finished reading.
    for (png_uint_32 y = 0; y < h; ++y) st->rows[y] = st->rgba.data() + static_cast<size_t>(y) * w * 4;
    png_read_image(png, st->rows.data());
    // Reads on to the closing chunk, so a file cut off after its pixel data still counts as an
    // error.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    *outW = w;
    *outH = h;
    return true;
}

// The encoder's counterpart of ReadState. out is the caller's vector and is only borrowed; rgba
// owns the straight-alpha bytes that rows points into.
struct WriteState {
    std::vector<uint8_t>* out;
    std::vector<uint8_t> rgba;
    std::vector<png_bytep> rows;
};

void writeToMemory(png_structp png, png_bytep data, png_size_t length) {
    auto* st = static_cast<WriteState*>(png_get_io_ptr(png));
    st->out->insert(st->out->end(), data, data + length);
}

// Has to be given although it does nothing: with a null flush function libpng falls back on its
// stdio one, which would take the WriteState for a FILE.
void flushNothing(png_structp) {}

// Expects st->rows to hold h rows of w * 4 bytes. On failure part of the PNG may already be in
// st->out, which encodePng then clears.
bool encodeFrom(WriteState* st, png_uint_32 w, png_uint_32 h) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, st, writeToMemory, flushNothing);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, st->rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool decodePng(const uint8_t* data, size_t size, int& width, int& height,
               std::vector<uint32_t>& premultipliedRGBA) {
    // The outputs are reset first, so a failed decode leaves an empty vector and a size of 0 by 0.
    premultipliedRGBA.clear();
    width = height = 0;
    // The length test comes first because png_sig_cmp reads 8 bytes.
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        log("image: not a PNG (%zu bytes)", size);
        return false;
    }
    ReadState st;
    st.data = data;
    st.size = size;
    png_uint_32 w = 0, h = 0;
    if (!decodeInto(&st, &w, &h)) return false;
    if (w == 0 || h == 0) {
        log("image: empty PNG");
        return false;
    }
    premultipliedRGBA.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < premultipliedRGBA.size(); ++i) premultipliedRGBA[i] = premultiply(&st.rgba[i * 4]);
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool encodePng(int width, int height, const uint32_t* pixels, std::vector<uint8_t>& out) {
    out.clear();
    if (!pixels || width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        log("image: cannot encode a %dx%d picture", width, height);
        return false;
    }
    WriteState st;
    st.out = &out;
    size_t n = static_cast<size_t>(width) * height;
    st.rgba.resize(n * 4);
    for (size_t i = 0; i < n; ++i) {
        uint32_t p = pixels[i];
        uint32_t a = p >> 24;
        uint8_t* d = &st.rgba[i * 4];
        for (int c = 0; c < 3; ++c) {
            uint32_t v = (p >> (8 * c)) & 0xFF;
            // Divides alpha back out, rounding to nearest: v = 100 with a = 128 gives (25500 + 64)
            // / 128 = 199. A round trip is therefore not exact, since premultiply makes that 100
            // out of 200. Zero alpha is handled apart to avoid dividing by zero, and a channel at
            // or above alpha becomes 255 so the result fits a byte.
            d[c] = a == 0 ? 0 : static_cast<uint8_t>(v >= a ? 255 : (v * 255 + a / 2) / a);
        }
        d[3] = static_cast<uint8_t>(a);
    }
    st.rows.resize(height);
    for (int y = 0; y < height; ++y) st.rows[y] = st.rgba.data() + static_cast<size_t>(y) * width * 4;
    if (!encodeFrom(&st, width, height)) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace vx
