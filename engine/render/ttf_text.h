// TrueType text for system-font labels: a UTF-8 string drawn with FreeType into
// a texture of white glyphs in premultiplied alpha, so a label's tint colours it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace vx {

enum class TextHAlign : uint8_t { Left, Center, Right };

struct TtfTextLayout {
    int width = 0, height = 0;  // texture size in pixels
    int lines = 0;
    int lineHeight = 0, ascender = 0;
};

// Renders `utf8` with the font file (a .ttf/.ttc/.otf path; "" or a file that
// cannot be opened means the system font) at `pixelSize` pixels per em.
// wrapWidth > 0: lines wrap to that many pixels (between words, or between
// any two Chinese characters) and the texture is that wide. Lines are aligned
// inside the texture. Empty text gives a transparent texture one line high.
// Null (and a log line) when no font can be loaded or the size is not usable.
Texture* renderTtfText(const std::string& utf8, const std::string& fontFile, float pixelSize,
                       TextHAlign align = TextHAlign::Left, int wrapWidth = 0,
                       TtfTextLayout* layout = nullptr);

// The font that shows the game's Latin and Chinese texts: WenQuanYi Micro Hei,
// else DejaVu Sans (logged: Chinese then shows as boxes), else "".
const std::string& systemFontFile();
// The first existing file of the list; a log line when that is not the first.
std::string chooseSystemFont(const std::vector<std::string>& candidates);

// How many characters of `utf8` the font has no glyph for (they would show as boxes).
int countMissingGlyphs(const std::string& utf8, const std::string& fontFile);

// Code points of a UTF-8 string; malformed bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& utf8);

}  // namespace vx
