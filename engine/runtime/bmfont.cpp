/*
 * Reads text .fnt data into glyph and kerning tables, then uses them to turn strings into
 * positioned quads. BMFontCache::font() drives the loading: it resolves the name, parses the
 * bytes, loads the page textures and keeps the font only if all of that succeeds. layoutText()
 * decodes UTF-8, splits it into paragraphs and wrapped lines, measures them and places the glyphs.
 * It works on a font that is parsed but has no pages loaded; its quads then carry null textures.
 */
#include "engine/runtime/bmfont.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "engine/base/log.h"
#include "engine/runtime/files.h"
#include "engine/runtime/texture_cache.h"

namespace vx {
namespace {

// Page ids stop at 255, so a single line of the file cannot make pageFiles grow beyond 256
// entries.
constexpr int kMaxPages = 256;
constexpr int kMaxPixels = 8192;

// One line of the file: its tag and its key=value pairs (quotes removed).
struct FntLine {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> pairs;

    // If a key is repeated on a line, the first pair wins.
    const std::string* find(const char* key) const {
        for (const auto& [k, v] : pairs)
            if (k == key) return &v;
        return nullptr;
    }
};

// For example, "char id=65 x=10" gives the tag "char" and the pairs id/65 and x/10. A blank line
// succeeds with an empty tag, which parse() ignores. A key without "=" directly after it fails the
// line.
bool splitLine(const char* p, const char* end, FntLine& out) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (p < end && space(*p)) ++p;
    const char* t = p;
    while (p < end && !space(*p)) ++p;
    out.tag.assign(t, p);
    while (p < end) {
        while (p < end && space(*p)) ++p;
        if (p == end) break;
        const char* k = p;
        while (p < end && *p != '=' && !space(*p)) ++p;
        if (p == end || *p != '=') return false;
        std::string key(k, p);
        ++p;
        std::string value;
        if (p < end && *p == '"') {
            // A quoted value may hold spaces, but its closing quote must be on the same line;
            // there is no escape for a quote inside it.
            const char* q = static_cast<const char*>(std::memchr(p + 1, '"', end - p - 1));
            if (!q) return false;
            value.assign(p + 1, q);
            p = q + 1;
        } else {
            const char* v = p;
            while (p < end && !space(*p)) ++p;
            value.assign(v, p);
        }
        out.pairs.emplace_back(std::move(key), std::move(value));
    }
    return true;
}

// An integer key within [lo, hi]; a missing key leaves `out` and counts as
// success unless it is required.
bool readInt(const FntLine& line, const char* key, int& out, int lo, int hi, bool required) {
    const std::string* v = line.find(key);
    if (!v) return !required;
    int n = 0;
    auto r = std::from_chars(v->data(), v->data() + v->size(), n);
    // The whole value must be a number, so "12px" fails, as does one too large for int. On failure
    // `out` keeps its old value.
    if (r.ec != std::errc() || r.ptr != v->data() + v->size() || n < lo || n > hi) return false;
    out = n;
    return true;
}

// Next code point of UTF-8 text, or false at the end. Malformed bytes come out as 0.
bool nextCodepoint(const std::string& s, size_t& i, uint32_t& cp) {
    if (i >= s.size()) return false;
    auto b = static_cast<uint8_t>(s[i]);
    // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot start a
    // character.
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        // Only one byte is skipped, so decoding picks up again at the next valid character instead
        // of swallowing it.
        ++i;
        cp = 0;
        return true;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes. For C3 A9, 0xC3 gives 3, and (3 << 6) | 0x29 is U+00E9.
    uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto cb = static_cast<uint8_t>(s[i + k]);
        if ((cb & 0xC0) != 0x80) {
            ++i;
            cp = 0;
            return true;
        }
        c = (c << 6) | (cb & 0x3F);
    }
    // The smallest value each length may encode; anything lower is an overlong form and comes out
    // as 0, like surrogates and values above 0x10FFFF.
    static const uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    i += extra + 1;
    cp = (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) ? 0 : c;
    return true;
}

}  // namespace

bool BMFontData::parse(const char* text, size_t length) {
    *this = BMFontData();
    bool haveCommon = false;
    int declaredPages = 0;
    const char* p = text;
    const char* end = text + length;
    int lineNo = 0;
    // Empties the object again, so a failed parse leaves no half-read tables behind.
    auto fail = [&](const char* what) {
        log("bitmap font: %s on line %d", what, lineNo);
        *this = BMFontData();
        return false;
    };
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
        // The last line may lack a newline. With CRLF endings the "\r" stays in the line, and
        // splitLine() treats it as a space.
        const char* lineEnd = nl ? nl : end;
        ++lineNo;
        FntLine line;
        if (!splitLine(p, lineEnd, line)) return fail("malformed line");
        p = nl ? nl + 1 : end;
        if (line.tag == "info") {
            if (const std::string* f = line.find("face")) face = *f;
            if (!readInt(line, "size", size, -kMaxPixels, kMaxPixels, false)) return fail("bad info size");
        } else if (line.tag == "common") {
            haveCommon = true;
            if (!readInt(line, "lineHeight", lineHeight, 0, kMaxPixels, true) ||
                !readInt(line, "base", base, -kMaxPixels, kMaxPixels, false) ||
                !readInt(line, "scaleW", scaleW, 0, kMaxPixels, false) ||
                !readInt(line, "scaleH", scaleH, 0, kMaxPixels, false) ||
                !readInt(line, "pages", declaredPages, 0, kMaxPages, false))
                return fail("bad common line");
            // Only ever grows the list, because page lines may have come before this one.
            if (pageFiles.size() < static_cast<size_t>(declaredPages)) pageFiles.resize(declaredPages);
        } else if (line.tag == "page") {
            int id = -1;
            const std::string* file = line.find("file");
            if (!readInt(line, "id", id, 0, kMaxPages - 1, true) || !file || file->empty())
                return fail("bad page line");
            // Pages may come in any order: if id 2 is first, entries 0 and 1 stay empty until
            // their own lines fill them.
            if (pageFiles.size() <= static_cast<size_t>(id)) pageFiles.resize(id + 1);
            pageFiles[id] = *file;
        } else if (line.tag == "char") {
            BMGlyph g;
            int id = 0, x = 0, y = 0, w = 0, h = 0;
            if (!readInt(line, "id", id, 0, 0x10FFFF, true) || !readInt(line, "x", x, 0, kMaxPixels, false) ||
                !readInt(line, "y", y, 0, kMaxPixels, false) ||
                !readInt(line, "width", w, 0, kMaxPixels, false) ||
                !readInt(line, "height", h, 0, kMaxPixels, false) ||
                !readInt(line, "xoffset", g.xoffset, -kMaxPixels, kMaxPixels, false) ||
                !readInt(line, "yoffset", g.yoffset, -kMaxPixels, kMaxPixels, false) ||
                !readInt(line, "xadvance", g.xadvance, -kMaxPixels, kMaxPixels, false) ||
                !readInt(line, "page", g.page, 0, kMaxPages - 1, false) ||
                !readInt(line, "chnl", g.channel, 0, 15, false))
                return fail("bad char line");
            g.id = static_cast<uint32_t>(id);
            g.rect = Rect(float(x), float(y), float(w), float(h));
            // A repeated id replaces the earlier glyph.
            glyphs[g.id] = g;
        } else if (line.tag == "kerning") {
            int first = 0, second = 0, amount = 0;
            if (!readInt(line, "first", first, 0, 0x10FFFF, true) ||
                !readInt(line, "second", second, 0, 0x10FFFF, true) ||
                !readInt(line, "amount", amount, -kMaxPixels, kMaxPixels, true))
                return fail("bad kerning line");
            // Widening before the shift is needed, since shifting a 32-bit value by 32 is
            // undefined.
            kernings[(uint64_t(first) << 32) | uint32_t(second)] = amount;
        }
        // "chars", "kernings" and anything unknown carry nothing we need.
    }
    if (!haveCommon) return fail("no common line");
    if (pageFiles.empty()) return fail("no page");
    // These checks wait for the end because the order of lines is free. They guarantee that each
    // glyph's page is a valid index, which loadPages() relies on.
    for (const auto& f : pageFiles)
        if (f.empty()) return fail("a page without a file");
    for (const auto& [id, g] : glyphs)
        if (static_cast<size_t>(g.page) >= pageFiles.size()) return fail("a glyph on a missing page");
    return true;
}

// Call after a successful parse(). Either every page is loaded or pages_ ends up empty, so
// pageTexture() never serves part of a font.
bool BMFontData::loadPages(const std::string& folder) {
    pages_.clear();
    auto& textures = TextureCache::instance();
    for (const auto& file : pageFiles) {
        // `folder` must end with a slash, as none is added here.
        std::string beside = folder.empty() ? file : folder + file;
        Texture* tex = Files::fileExists(beside) ? textures.addImage(beside) : textures.addImage(file);
        if (!tex) {
            log("bitmap font: page %s not found", file.c_str());
            pages_.clear();
            return false;
        }
        pages_.emplace_back(tex);
    }
    for (const auto& [id, g] : glyphs) {
        const Texture* t = pages_[g.page].get();
        // Checked against the real texture size, not the scaleW and scaleH the file declares.
        if (g.rect.maxX() > t->width() || g.rect.maxY() > t->height()) {
            log("bitmap font: glyph %u reaches outside page %d", id, g.page);
            pages_.clear();
            return false;
        }
    }
    return true;
}

const BMGlyph* BMFontData::glyph(uint32_t codepoint) const {
    auto it = glyphs.find(codepoint);
    return it == glyphs.end() ? nullptr : &it->second;
}

int BMFontData::kerning(uint32_t first, uint32_t second) const {
    // The order of the pair matters: (A, V) and (V, A) are separate entries.
    auto it = kernings.find((uint64_t(first) << 32) | second);
    return it == kernings.end() ? 0 : it->second;
}

Texture* BMFontData::pageTexture(int page) const {
    if (page < 0 || static_cast<size_t>(page) >= pages_.size()) return nullptr;
    return pages_[page].get();
}

namespace {

// Width of a run of code points as it would be laid out.
float measure(const BMFontData& font, const std::vector<uint32_t>& cps) {
    // `right` follows the furthest drawn edge, because a glyph can reach past its advance: with
    // xoffset 1, width 10 and xadvance 8 the pen ends at 8, but the run is 11 wide. The pen steps
    // must match those in layoutText(), or the alignment would be off.
    float pen = 0, right = 0;
    uint32_t prev = 0;
    for (uint32_t cp : cps) {
        const BMGlyph* g = font.glyph(cp);
        if (!g) continue;
        if (prev) pen += font.kerning(prev, cp);
        if (g->rect.size.width > 0) right = std::max(right, pen + g->xoffset + g->rect.size.width);
        pen += g->xadvance;
        prev = cp;
    }
    return std::max(pen, right);
}

// Splits a paragraph into lines no wider than maxWidth, breaking at spaces.
void wrap(const BMFontData& font, const std::vector<uint32_t>& para, float maxWidth,
          std::vector<std::vector<uint32_t>>& lines) {
    if (maxWidth <= 0) {
        lines.push_back(para);
        return;
    }
    std::vector<uint32_t> line, word;
    auto flushWord = [&] {
        std::vector<uint32_t> candidate = line;
        if (!candidate.empty()) candidate.push_back(' ');
        candidate.insert(candidate.end(), word.begin(), word.end());
        // Breaks before the word when it no longer fits: with words 30 and 25 wide, a space of 5
        // and a limit of 50, 60 is too wide. A word that is too wide by itself stays whole on its
        // own line, since an empty line is never pushed out ahead of it.
        if (!line.empty() && measure(font, candidate) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = std::move(candidate);
        }
        word.clear();
    };
    for (uint32_t cp : para) {
        if (cp == ' ')
            flushWord();
        else
            word.push_back(cp);
    }
    // The last word has no space after it to trigger the flush.
    flushWord();
    // An empty paragraph still adds an empty line, so blank lines take up height and empty text
    // counts as one line.
    lines.push_back(line);
}

}  // namespace

TextLayout layoutText(const BMFontData& font, const std::string& utf8, BMFontAlign align, float maxWidth) {
    std::vector<std::vector<uint32_t>> lines;
    std::vector<uint32_t> para;
    size_t i = 0;
    uint32_t cp = 0;
    while (nextCodepoint(utf8, i, cp)) {
        if (cp == '\n') {
            wrap(font, para, maxWidth, lines);
            para.clear();
        } else if (cp != 0 && cp != '\r') {
            para.push_back(cp);
        }
    }
    wrap(font, para, maxWidth, lines);

    TextLayout out;
    out.lines = static_cast<int>(lines.size());
    std::vector<float> widths;
    // Starts at the wrap width, so short text aligns within it, and grows for an unbreakable word
    // that is wider, so shifts do not go negative.
    float blockWidth = maxWidth > 0 ? maxWidth : 0;
    for (const auto& l : lines) {
        widths.push_back(measure(font, l));
        blockWidth = std::max(blockWidth, widths.back());
    }
    for (size_t n = 0; n < lines.size(); ++n) {
        // In a block of 100, a line of 60 is shifted by 20 when centred and by 40 when
        // right-aligned.
        float shift = align == BMFontAlign::Center  ? (blockWidth - widths[n]) * 0.5f
                      : align == BMFontAlign::Right ? blockWidth - widths[n]
                                                    : 0.0f;
        float top = float(n) * font.lineHeight;
        float pen = 0;
        uint32_t prev = 0;
        for (uint32_t c : lines[n]) {
            const BMGlyph* g = font.glyph(c);
            if (!g) continue;
            if (prev) pen += font.kerning(prev, c);
            // A glyph without area, such as a typical space, gets no quad but still moves the pen
            // and takes part in kerning.
            if (g->rect.size.width > 0 && g->rect.size.height > 0) {
                GlyphQuad q;
                q.page = font.pageTexture(g->page);
                q.source = g->rect;
                q.dest =
                    Rect(shift + pen + g->xoffset, top + g->yoffset, g->rect.size.width, g->rect.size.height);
                q.codepoint = c;
                out.quads.push_back(q);
            }
            pen += g->xadvance;
            prev = c;
        }
    }
    out.size = Size(blockWidth, float(out.lines) * font.lineHeight);
    return out;
}

BMFontCache& BMFontCache::instance() {
    static BMFontCache cache;
    return cache;
}

// Cached by resolved path, so different names for the same file share one font. Failures are not
// cached, and the next call tries again. The cache owns the result: remove() and removeAll() end
// the pointer's life.
const BMFontData* BMFontCache::font(const std::string& fntName) {
    std::string path = Files::instance().fullPath(fntName);
    if (path.empty()) {
        log("bitmap font: %s not found", fntName.c_str());
        return nullptr;
    }
    auto it = fonts_.find(path);
    if (it != fonts_.end()) return it->second.get();
    std::vector<uint8_t> bytes;
    if (!Files::readFile(path, bytes)) return nullptr;
    auto data = std::make_unique<BMFontData>();
    if (!data->parse(reinterpret_cast<const char*>(bytes.data()), bytes.size())) {
        log("bitmap font: %s is malformed", path.c_str());
        return nullptr;
    }
    // The + 1 keeps the trailing slash that loadPages() needs; without any slash, npos + 1 wraps
    // to 0 and the folder is empty.
    if (!data->loadPages(path.substr(0, path.find_last_of('/') + 1))) return nullptr;
    return fonts_.emplace(path, std::move(data)).first->second.get();
}

void BMFontCache::remove(const std::string& fntName) {
    std::string path = Files::instance().fullPath(fntName);
    // If the file can no longer be found, the name itself is tried as the key, which matches when
    // the caller passed the resolved path.
    fonts_.erase(path.empty() ? fntName : path);
}

}  // namespace vx
