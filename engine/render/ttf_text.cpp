/*
 * Turns UTF-8 text into a white, premultiplied texture. renderTtfText decodes the string, measures
 * every character, breaks each paragraph into lines, sizes the image from those lines, then draws
 * glyph coverage into a byte buffer that becomes the pixels. Faces live in one process-wide cache
 * and carry the current size and glyph, so the cache mutex is held from the face lookup until the
 * texture is made. Widths and pen positions are in 26.6 fixed point, 64 units to a pixel.
 */
#include "engine/render/ttf_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/base/log.h"
#include "engine/render/framebuffer.h"

namespace vx {
namespace {

// One FreeType library and one face per font file for the whole process.
struct FontCache {
    std::mutex mutex;
    FT_Library lib = nullptr;
    // Remembers a failed start, so later calls return null without trying or logging again.
    bool libFailed = false;
    std::map<std::string, FT_Face> faces;  // null face: the file failed to load

    // Faces go first: closing the library also destroys its remaining faces, so the reverse order
    // would free them twice.
    ~FontCache() {
        for (auto& [path, face] : faces)
            if (face) FT_Done_Face(face);
        if (lib) FT_Done_FreeType(lib);
    }
    FT_Face face(const std::string& path) {
        if (!lib && !libFailed && FT_Init_FreeType(&lib) != 0) {
            libFailed = true;
            vx::log("text: FreeType cannot start");
        }
        if (!lib || path.empty()) return nullptr;
        auto it = faces.find(path);
        if (it != faces.end()) return it->second;
        FT_Face f = nullptr;
        if (FT_New_Face(lib, path.c_str(), 0, &f) != 0) {
            vx::log("text: cannot load font %s", path.c_str());
            f = nullptr;
        }
        // Failures are stored too, so a bad file is opened and logged once.
        faces[path] = f;
        return f;
    }
};

FontCache& cache() {
    static FontCache c;
    return c;
}

bool fileExists(const std::string& p) {
    struct stat st;
    return !p.empty() && stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The face for a request, falling back to the system font. Caller holds the mutex.
FT_Face faceFor(const std::string& fontFile) {
    FontCache& c = cache();
    if (!fontFile.empty()) {
        if (FT_Face f = c.face(fontFile)) return f;
    }
    return c.face(systemFontFile());
}

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}
// Punctuation that must not start a line.
bool isClosing(char32_t c) {
    // breakParagraph keeps each of these on the same line as the character before it where it can.
    static const char32_t kClosing[] = U",.!?;:)]}%，。！？；：、）》」』】〉”’…";
    // The - 1 leaves out the literal's terminating zero, so U+0000 does not count as punctuation.
    return std::find(std::begin(kClosing), std::end(kClosing) - 1, c) != std::end(kClosing) - 1;
}
bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

struct Line {
    size_t begin, end;  // code point range, trailing spaces excluded from `width`
    long width;         // 26.6 pixels
};

// Greedy line breaking over one paragraph (no newlines inside).
void breakParagraph(const std::u32string& text, const std::vector<long>& adv, size_t p0, size_t p1, long wrap,
                    std::vector<Line>& out) {
    size_t s = p0;
    // A do loop, so an empty paragraph still yields one empty line of width 0.
    do {
        long width = 0;
        size_t i = s, lastBreak = 0;
        for (; i < p1; ++i) {
            // The i > s test puts at least one character on each line, even one wider than wrap,
            // so the loop advances. Spaces may run past the edge. With wrap 100 and advances of
            // 30, "ab cd" stops at c (90 + 30 > 100) and gives "ab" and "cd", each 60 wide.
            if (wrap > 0 && i > s && !isSpace(text[i]) && width + adv[i] > wrap) break;
            width += adv[i];
            bool breakAfter = isSpace(text[i]) || (i + 1 < p1 && (isCjk(text[i]) || isCjk(text[i + 1])) &&
                                                   !isClosing(text[i + 1]));
            if (breakAfter) lastBreak = i + 1;
        }
        // Goes back to the last allowed break; a word with none is cut where it overflowed.
        size_t e = (i < p1 && lastBreak > s) ? lastBreak : i;
        long w = 0;
        size_t inkEnd = e;
        while (inkEnd > s && isSpace(text[inkEnd - 1])) --inkEnd;
        for (size_t k = s; k < inkEnd; ++k) w += adv[k];
        out.push_back({s, inkEnd, w});
        s = e;
        while (s < p1 && isSpace(text[s]) && e < p1) ++s;  // spaces at a wrap do not begin the next line
    } while (s < p1);
}

}  // namespace

std::u32string decodeUtf8(const std::string& utf8) {
    std::u32string out;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    size_t n = utf8.size(), i = 0;
    while (i < n) {
        unsigned char c = p[i];
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // an invalid lead. E4 BD A0 has length 3 and decodes to U+4F60.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = len > 0 && i + len <= n;
        for (int k = 1; ok && k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Smallest code point allowed for each length, which rejects overlong forms: C0 AF would
        // decode to 2F, below 0x80, and becomes two U+FFFD.
        static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips a single byte, so a valid character right after a broken sequence is still
            // decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string chooseSystemFont(const std::vector<std::string>& candidates) {
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (!fileExists(candidates[i])) continue;
        if (i > 0)
            vx::log("text: %s not found, using %s (Chinese text may show as boxes)", candidates[0].c_str(),
                    candidates[i].c_str());
        return candidates[i];
    }
    vx::log("text: no system font found");
    return {};
}

// The choice is made on the first call and kept, so its log lines appear once.
const std::string& systemFontFile() {
    static const std::string path = chooseSystemFont({"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    return path;
}

// Control characters are not counted. With no usable face, every other character is.
int countMissingGlyphs(const std::string& utf8, const std::string& fontFile) {
    std::u32string text = decodeUtf8(utf8);
    std::lock_guard<std::mutex> lock(cache().mutex);
    FT_Face face = faceFor(fontFile);
    int missing = 0;
    for (char32_t c : text)
        if (c >= 0x20 && (!face || FT_Get_Char_Index(face, c) == 0)) ++missing;
    return missing;
}

Texture* renderTtfText(const std::string& utf8, const std::string& fontFile, float pixelSize,
                       TextHAlign align, int wrapWidth, TtfTextLayout* layout) {
    // Written as a negated range so that NaN is refused as well.
    if (!(pixelSize >= 1 && pixelSize <= 1024) || wrapWidth < 0 || wrapWidth > 8192) {
        vx::log("text: cannot render at size %.1f, width %d", pixelSize, wrapWidth);
        return nullptr;
    }
    std::u32string text = decodeUtf8(utf8);
    std::lock_guard<std::mutex> lock(cache().mutex);
    FT_Face face = faceFor(fontFile);
    if (!face) {
        vx::log("text: no font to render \"%s\"", utf8.c_str());
        return nullptr;
    }
    // At 72 dpi a point is a pixel, so 12.5 pixels is passed as 800.
    if (FT_Set_Char_Size(face, 0, FT_F26Dot6(std::lround(pixelSize * 64)), 72, 72) != 0) {
        vx::log("text: font %s cannot be set to size %.1f", face->family_name, pixelSize);
        return nullptr;
    }

    // Advances (with kerning to the next character) in 26.6 pixels.
    std::vector<FT_UInt> glyph(text.size(), 0);
    std::vector<long> adv(text.size(), 0);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i] == '\t' ? U' ' : text[i];
        // Line ends keep glyph 0 and advance 0, which also stops kerning across them.
        if (c == '\n' || c == '\r') continue;
        glyph[i] = FT_Get_Char_Index(face, c);
        if (FT_Load_Glyph(face, glyph[i], FT_LOAD_DEFAULT) == 0) adv[i] = face->glyph->advance.x;
        // Kerning changes the gap before this glyph, so it goes into the previous character's
        // advance.
        if (i > 0 && FT_HAS_KERNING(face) && glyph[i - 1] && glyph[i]) {
            FT_Vector k;
            if (FT_Get_Kerning(face, glyph[i - 1], glyph[i], FT_KERNING_DEFAULT, &k) == 0) adv[i - 1] += k.x;
        }
    }

    std::vector<Line> lines;
    size_t p0 = 0;
    // Runs one step past the end to close the last paragraph; empty text therefore gives one line,
    // and a final newline adds an empty one.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n') continue;
        // Drops the \r of a \r\n pair: "a\r\nb" gives the ranges 0..1 and 3..4.
        size_t p1 = (i > p0 && text[i - 1] == '\r') ? i - 1 : i;
        breakParagraph(text, adv, p0, p1, long(wrapWidth) * 64, lines);
        p0 = i + 1;
    }

    const FT_Size_Metrics& sm = face->size->metrics;
    // Adding 63 rounds a positive value up to whole pixels: 65 units become 2.
    int ascender = int((sm.ascender + 63) / 64);
    int lineHeight = std::max(1, int((sm.height + 63) / 64));
    long widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    int width = wrapWidth > 0 ? wrapWidth : std::max(1, int((widest + 63) / 64));
    int height = lineHeight * int(lines.size());
    // Caps the image at 2^26 pixels before any buffer is allocated.
    if (size_t(width) * height > (size_t(1) << 26)) {
        vx::log("text: \"%.40s\" is too large to render", utf8.c_str());
        return nullptr;
    }

    std::vector<uint8_t> cover(size_t(width) * height, 0);
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        long pen = 0;  // 26.6
        long room = long(width) * 64 - l.width;
        // Centring snaps to a whole pixel: room 150 gives 75, then 64. A line wider than the image
        // has negative room and starts at 0.
        if (align == TextHAlign::Center) pen = std::max(0L, room / 2) & ~63L;
        if (align == TextHAlign::Right) pen = std::max(0L, room);
        int baseline = int(li) * lineHeight + ascender;
        for (size_t i = l.begin; i < l.end; ++i) {
            if (!isSpace(text[i]) && FT_Load_Glyph(face, glyph[i], FT_LOAD_RENDER) == 0) {
                const FT_Bitmap& bm = face->glyph->bitmap;
                // Rounds the pen to the nearest pixel: 95 gives 1, 96 gives 2.
                int gx = int((pen + 32) >> 6) + face->glyph->bitmap_left;
                int gy = baseline - face->glyph->bitmap_top;
                for (unsigned r = 0; r < bm.rows; ++r) {
                    int y = gy + int(r);
                    if (y < 0 || y >= height) continue;
                    // pitch is the signed byte step between rows and can differ from the width.
                    const unsigned char* src = bm.buffer + ptrdiff_t(r) * bm.pitch;
                    for (unsigned k = 0; k < bm.width; ++k) {
                        int x = gx + int(k);
                        if (x < 0 || x >= width) continue;
                        // Mono bitmaps pack eight pixels to a byte, leftmost in the high bit: k =
                        // 10 is bit 5 of byte 1.
                        uint8_t v = bm.pixel_mode == FT_PIXEL_MODE_MONO
                                        ? ((src[k >> 3] >> (7 - (k & 7))) & 1) * 255
                                        : src[k];
                        uint8_t& dst = cover[size_t(y) * width + x];
                        // Keeps the stronger coverage where neighbouring glyph boxes overlap, so
                        // an empty corner does not erase ink already drawn.
                        dst = std::max(dst, v);
                    }
                }
            }
            pen += adv[i];
        }
    }

    std::vector<uint32_t> pixels(cover.size());
    // Equal values in all four channels are white premultiplied by the coverage, ready for
    // tinting.
    for (size_t i = 0; i < cover.size(); ++i) pixels[i] = packPixel(cover[i], cover[i], cover[i], cover[i]);
    Texture* tex = Texture::create(width, height, std::move(pixels));
    if (tex) tex->setKey("text:" + utf8.substr(0, 64));
    // Reached after a full render; the earlier null returns leave layout untouched.
    if (layout) *layout = {width, height, int(lines.size()), lineHeight, ascender};
    return tex;
}

}  // namespace vx
