// Bitmap fonts in the text .fnt format: each glyph rendered through FreeType,
// outlined and filled with a gradient, packed onto one page.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/assetgen/registry.h"

namespace art {

namespace {
// Decodes UTF-8 and keeps each code point once, in order of first appearance, so a repeated
// character does not produce a second glyph.
std::vector<uint32_t> codepoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        uint32_t cp = c;
        // The lead byte tells how many continuation bytes follow, and the shifted mask strips its
        // length bits. For C3 A9, n is 1, the lead gives 3, and (3 << 6) | 0x29 is 0xE9. A
        // sequence cut short ends with the string.
        int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (n) cp = c & (0x3F >> n);
        ++i;
        for (int k = 0; k < n && i < s.size(); ++k, ++i) cp = (cp << 6) | (s[i] & 63);
        bool seen = false;
        for (uint32_t o : out) seen = seen || o == cp;
        if (!seen) out.push_back(cp);
    }
    return out;
}
}  // namespace

bool writeFont(const FontStyle& f, const std::string& root) {
    std::string dir = root + "/fonts/";
    if (!makeDirs(dir)) return false;
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    // The || stops at the first failure, so the face is opened only once the library is ready.
    if (FT_Init_FreeType(&lib) || FT_New_Face(lib, f.ttf.c_str(), 0, &face)) {
        std::fprintf(stderr, "assetgen: cannot open font %s\n", f.ttf.c_str());
        if (lib) FT_Done_FreeType(lib);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(std::lround(f.size)));
    // FreeType gives these metrics in 1/64 pixel, so shifting by 6 yields whole pixels.
    int ascender = int(face->size->metrics.ascender >> 6);
    int lineHeight = int(face->size->metrics.height >> 6) + int(f.outlineWidth * 2);
    int pad = int(std::ceil(f.outlineWidth)) + 2;  // room for outline and shadow

    struct Glyph {
        uint32_t id;
        Canvas pic;
        int xoff, yoff, adv;
    };
    std::vector<Glyph> glyphs;
    for (uint32_t cp : codepoints(f.chars)) {
        // A character that fails to load is skipped; the rest of the font is still written.
        if (FT_Load_Char(face, cp, FT_LOAD_RENDER)) continue;
        FT_GlyphSlot g = face->glyph;
        int bw = int(g->bitmap.width), bh = int(g->bitmap.rows);
        int adv = int(std::lround(g->advance.x / 64.0f + f.outlineWidth));
        if (bw == 0 || bh == 0) {  // a space
            glyphs.push_back({cp, Canvas(1, 1), 0, 0, adv});
            continue;
        }
        Mask m;
        m.x = pad, m.y = pad, m.w = bw, m.h = bh;
        m.a.resize(size_t(bw) * bh);
        // Rows are stepped by pitch, which may exceed the width in bytes.
        for (int r = 0; r < bh; ++r)
            for (int c = 0; c < bw; ++c)
                m.a[size_t(r) * bw + c] = g->bitmap.buffer[r * g->bitmap.pitch + c] / 255.0f;
        // The extra row takes the shadow, which is the outline moved down by 1 px.
        Canvas pic(bw + 2 * pad, bh + 2 * pad + 1);
        // The gradient runs over the em box so every glyph shares the same colours by height.
        float baseline = float(pad + g->bitmap_top);
        // Paint clamps outside its range: above 0.8 of the ascender stays f.top, and descenders
        // below the baseline stay f.bottom.
        Paint fill = vgrad(baseline - ascender * 0.8f, baseline, f.top, f.bottom);
        if (f.outlineWidth > 0) {
            Mask o = dilate(m, f.outlineWidth);
            pic.fillMask(shift(o, 0, 1), solid(withAlpha(darker(f.outline, 0.4f), 0.6f)));
            pic.fillMask(o, solid(f.outline));
        }
        pic.fillMask(m, fill);
        // Offsets are for the padded picture, hence the subtracted pad. With ascender 40,
        // bitmap_top 30 and pad 5, yoff is 5 and the ink starts 10 px below the line top.
        glyphs.push_back({cp, std::move(pic), g->bitmap_left - pad, ascender - g->bitmap_top - pad, adv});
    }
    // Everything needed from the face has been copied into the glyphs by now.
    FT_Done_Face(face);
    FT_Done_FreeType(lib);

    std::vector<PackItem> items;
    for (auto& g : glyphs) items.push_back({g.pic.width(), g.pic.height()});
    int W = 0, H = 0;
    // From here glyphs[i] and items[i] belong together, so neither list may be reordered or
    // filtered alone.
    if (!pack(items, 2, 2048, W, H)) return false;
    Canvas page(W, H);
    for (size_t i = 0; i < glyphs.size(); ++i) page.draw(glyphs[i].pic, items[i].x, items[i].y);
    std::string png = f.name + "_0.png";
    std::ostringstream o;
    o << "info face=\"" << f.name << "\" size=" << int(f.size)
      << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n";
    o << "common lineHeight=" << lineHeight << " base=" << ascender << " scaleW=" << W << " scaleH=" << H
      << " pages=1 packed=0\n";
    o << "page id=0 file=\"" << png << "\"\n";
    o << "chars count=" << glyphs.size() << "\n";
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        // Blanks are written with zero size but keep their advance, so a space moves the cursor
        // and draws nothing.
        bool blank = g.pic.width() == 1;
        o << "char id=" << g.id << " x=" << items[i].x << " y=" << items[i].y
          << " width=" << (blank ? 0 : g.pic.width()) << " height=" << (blank ? 0 : g.pic.height())
          << " xoffset=" << g.xoff << " yoffset=" << g.yoff << " xadvance=" << g.adv << " page=0 chnl=15\n";
    }
    o << "kernings count=0\n";
    std::ofstream out(dir + f.name + ".fnt");
    out << o.str();
    return writePng(dir + png, W, H, page.rgba8()) && bool(out);
}

}  // namespace art
