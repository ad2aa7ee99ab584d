// Text masks through FreeType, and the PNG writer.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "tools/assetgen/canvas.h"

namespace art {

namespace {

// FreeType starts on the first call and the handle is kept in a static. A failed start leaves it
// null and is not tried again, so the message appears once and face() then fails for every font.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l)) std::fprintf(stderr, "assetgen: FreeType did not start\n");
        return l;
    }();
    return lib;
}

// Opens each font file once and keeps the face under its path. A failure is stored as null too, so
// a missing font is reported once and callers must test the result. The face is shared between
// styles, which is why its users set the pixel size before they load glyphs.
FT_Face face(const std::string& path) {
    static std::map<std::string, FT_Face> faces;
    auto it = faces.find(path);
    if (it != faces.end()) return it->second;
    FT_Face f = nullptr;
    if (!library() || FT_New_Face(library(), path.c_str(), 0, &f)) {
        std::fprintf(stderr, "assetgen: cannot open font %s\n", path.c_str());
        f = nullptr;
    }
    faces[path] = f;
    return f;
}

// Turns UTF-8 into code points: the lead byte tells how many bytes follow, and each of those adds
// six bits. The bytes C3 A9 give 0xC3 & 31 = 3, then (3 << 6) | 41 = 233. A sequence cut off by
// the end of the string yields what was gathered so far.
std::vector<uint32_t> decode(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        uint32_t cp = c;
        int n = 0;
        if (c >= 0xF0)
            cp = c & 7, n = 3;
        else if (c >= 0xE0)
            cp = c & 15, n = 2;
        else if (c >= 0xC0)
            cp = c & 31, n = 1;
        ++i;
        for (int k = 0; k < n && i < s.size(); ++k, ++i) cp = (cp << 6) | (s[i] & 63);
        out.push_back(cp);
    }
    return out;
}

}  // namespace

float textWidth(const std::string& utf8, const TextStyle& st) {
    FT_Face f = face(st.font);
    if (!f) return 0;
    FT_Set_Pixel_Sizes(f, 0, FT_UInt(std::lround(st.size)));
    float w = 0;
    for (uint32_t cp : decode(utf8)) {
        if (FT_Load_Char(f, cp, FT_LOAD_DEFAULT)) continue;
        // FreeType advances are in 1/64 pixel. Tracking is added after every glyph and taken off
        // once at the end, so advances of 640 and 512 with tracking 1 give 10 + 1 + 8 + 1 - 1 =
        // 19.
        w += f->glyph->advance.x / 64.0f + st.tracking;
    }
    return w - st.tracking;
}

Mask textMask(const std::string& utf8, const TextStyle& st, float x, float y) {
    Mask m;
    FT_Face f = face(st.font);
    if (!f) return m;
    FT_Set_Pixel_Sizes(f, 0, FT_UInt(std::lround(st.size)));
    // The descender is negative, and the shift rounds it down, so the depth rounds up: -130
    // becomes -3, hence 3 rows.
    int asc = int(f->size->metrics.ascender >> 6), desc = int(-(f->size->metrics.descender >> 6));
    float width = textWidth(utf8, st);
    // m.x and m.y are the canvas position of the mask's first cell. The margins leave room for
    // glyphs that reach past their advance.
    m.x = int(std::floor(x)) - 4, m.y = int(std::floor(y)) - asc - 4;
    m.w = int(width) + 12 + int(st.size / 3), m.h = asc + desc + 8;
    m.a.assign(size_t(m.w) * m.h, 0);
    float pen = x;
    for (uint32_t cp : decode(utf8)) {
        if (FT_Load_Char(f, cp, FT_LOAD_RENDER)) continue;
        FT_GlyphSlot g = f->glyph;
        int gx = int(std::lround(pen)) + g->bitmap_left - m.x, gy = int(std::lround(y)) - g->bitmap_top - m.y;
        for (unsigned r = 0; r < g->bitmap.rows; ++r)
            for (unsigned c = 0; c < g->bitmap.width; ++c) {
                int tx = gx + int(c), ty = gy + int(r);
                if (tx < 0 || ty < 0 || tx >= m.w || ty >= m.h) continue;
                float v = g->bitmap.buffer[r * g->bitmap.pitch + c] / 255.0f;
                float& t = m.a[size_t(ty) * m.w + tx];
                // Neighbouring glyph boxes can overlap; keeping the larger coverage stops a later
                // glyph's empty pixels from erasing ink.
                t = std::max(t, v);
            }
        pen += g->advance.x / 64.0f + st.tracking;
    }
    return m;
}

void label(Canvas& c, const std::string& utf8, float cx, float cy, float size, Color top, Color bottom,
           Color outline, float ow, const std::string& font) {
    TextStyle st;
    st.size = size;
    if (!font.empty()) st.font = font;
    float w = textWidth(utf8, st);
    // Cap height is about 0.72 em for the fonts we use: centre on that.
    float bx = cx - w / 2, by = cy + size * 0.36f;
    Mask m = textMask(utf8, st, bx, by);
    Mask o = dilate(m, ow);
    // Painted from back to front: shadow, outline, letters. With ow = 4 the shadow sits
    // lround(3.2) + 1 = 4 pixels lower.
    c.fillMask(shift(o, 0, int(std::lround(ow * 0.8f)) + 1), solid(withAlpha(darker(outline, 0.35f), 0.55f)));
    c.fillMask(o, solid(outline));
    c.fillMask(m, vgrad(by - size * 0.75f, by, top, bottom));
}

bool writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports later errors by jumping back to this setjmp, so the one block cleans up after
    // a failed setup and after a failed write.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(fp);
        return false;
    }
    png_init_io(png, fp);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, const_cast<png_bytep>(&rgba[size_t(y) * w * 4]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only here, so a failing close counts as a failed write.
    return std::fclose(fp) == 0;
}

}  // namespace art
