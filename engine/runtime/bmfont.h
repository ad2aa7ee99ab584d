// Bitmap fonts in the text .fnt format: glyph rectangles on page textures,
// kerning pairs, and the layout of a UTF-8 string into glyph quads that a
// label draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace vx {

struct BMGlyph {
    uint32_t id = 0;
    Rect rect;  // on its page, pixels, top-left origin
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int page = 0;
    int channel = 15;
};

class BMFontData {
public:
    // Reads the text of a .fnt file; false with a log line when malformed.
    // Page textures are not loaded (see loadPages).
    bool parse(const char* text, size_t length);
    // Loads every page through the texture cache, from `folder` first and
    // then through the search paths; checks that each glyph fits its page.
    bool loadPages(const std::string& folder);

    const BMGlyph* glyph(uint32_t codepoint) const;
    int kerning(uint32_t first, uint32_t second) const;
    Texture* pageTexture(int page) const;

    std::string face;
    int size = 0;
    int lineHeight = 0;
    int base = 0;
    int scaleW = 0, scaleH = 0;
    std::vector<std::string> pageFiles;  // by page id
    std::unordered_map<uint32_t, BMGlyph> glyphs;
    std::unordered_map<uint64_t, int> kernings;  // (first << 32 | second) → amount

private:
    std::vector<RefPtr<Texture>> pages_;
};

enum class BMFontAlign { Left, Center, Right };

struct GlyphQuad {
    Texture* page = nullptr;  // null while the font's pages are not loaded
    Rect source;              // on the page, pixels, top-left origin
    Rect dest;                // in the text block, font pixels, top-left origin, y down
    uint32_t codepoint = 0;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    Size size;  // the text block in font pixels: widest line (or the width asked for) × lines · lineHeight
    int lines = 0;
};

// Lays out `utf8` line by line ('\n' breaks; with maxWidth > 0 lines also
// break at spaces to stay within it, and align within that width). Characters
// the font lacks are skipped; bytes that are not UTF-8 are skipped too.
TextLayout layoutText(const BMFontData& font, const std::string& utf8, BMFontAlign align = BMFontAlign::Left,
                      float maxWidth = 0);

// Fonts by file name, each read and its pages loaded once.
class BMFontCache {
public:
    static BMFontCache& instance();
    // Null with a log line when the file is missing or malformed.
    const BMFontData* font(const std::string& fntName);
    void remove(const std::string& fntName);
    void removeAll() { fonts_.clear(); }

private:
    std::map<std::string, std::unique_ptr<BMFontData>> fonts_;
};

}  // namespace vx
