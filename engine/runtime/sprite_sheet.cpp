/*
 * Reads a sprite sheet's XML property list into a SpriteSheet. parseSpriteSheet loads the XML,
 * takes the format number and texture name from the metadata, then passes each entry of the frames
 * dict to the reader for that format. The readers look values up with dictValue and convert them
 * with the small typed helpers, which report a wrong element or number by returning false. One
 * malformed frame fails the whole sheet. Only the list is examined here; whether frames fit their
 * texture is left to the caller.
 */
#include "engine/runtime/sprite_sheet.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>

#include "engine/base/log.h"

namespace vx {
namespace {

// Larger than any texture we accept; keeps nonsense numbers out of the frames.
constexpr float kMaxCoord = 65536.0f;

// Infinity and NaN are refused as well, so later arithmetic and casts work on bounded values.
bool sane(float v) {
    return std::isfinite(v) && std::fabs(v) <= kMaxCoord;
}

// Reads exactly `n` numbers out of text like "{{1,2},{3,4}}".
bool parseNumbers(const char* text, float* out, int n) {
    const char* p = text;
    const char* end = text + std::strlen(text);
    int got = 0;
    while (p < end) {
        char c = *p;
        // Braces, commas and blanks all count as separators, so only the numbers and their count
        // matter.
        if (c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++p;
            continue;
        }
        // Stops before a surplus number could be written past the end of out.
        if (got == n) return false;
        // std::from_chars does not accept a leading plus sign. It also ignores the locale, so the
        // decimal point is a dot everywhere.
        if (c == '+') ++p;
        float v = 0;
        auto r = std::from_chars(p, end, v);
        if (r.ec != std::errc() || !sane(v)) return false;
        out[got++] = v;
        p = r.ptr;
    }
    return got == n;
}

// The value that follows <key>name</key> in a <dict>, or an empty node.
pugi::xml_node dictValue(pugi::xml_node dict, const char* name) {
    // Keys and values are siblings in a property list, so the value is the node right after its
    // key. When a key occurs twice the first one wins. An empty node has an empty name, so the
    // helpers' name checks also refuse a missing value.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        if (std::strcmp(k.child_value(), name) == 0) return k.next_sibling();
    }
    return {};
}

bool readRect(pugi::xml_node v, Rect& r) {
    float n[4];
    if (std::strcmp(v.name(), "string") != 0 || !parseNumbers(v.child_value(), n, 4)) return false;
    // A negative size is refused, while a negative origin passes.
    if (n[2] < 0 || n[3] < 0) return false;
    r = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

bool readPair(pugi::xml_node v, float& a, float& b) {
    float n[2];
    if (std::strcmp(v.name(), "string") != 0 || !parseNumbers(v.child_value(), n, 2)) return false;
    a = n[0];
    b = n[1];
    return true;
}

// A property list writes a flag as an empty true or false element, so the element's name is the
// value. Any other element is an error and not a silent false.
bool readBool(pugi::xml_node v, bool& out) {
    if (!v) {
        out = false;  // an absent flag is off
        return true;
    }
    if (std::strcmp(v.name(), "true") == 0) return out = true, true;
    if (std::strcmp(v.name(), "false") == 0) return out = false, true;
    return false;
}

bool readNumber(pugi::xml_node v, float& out) {
    if (std::strcmp(v.name(), "real") != 0 && std::strcmp(v.name(), "integer") != 0) return false;
    return parseNumbers(v.child_value(), &out, 1);
}

bool readFormat0(pugi::xml_node d, SheetFrame& f) {
    float x, y, w, h, ox = 0, oy = 0, ow, oh;
    if (!readNumber(dictValue(d, "x"), x) || !readNumber(dictValue(d, "y"), y) ||
        !readNumber(dictValue(d, "width"), w) || !readNumber(dictValue(d, "height"), h))
        return false;
    // An absent offset stays 0, but one that is present and unreadable fails the frame.
    if (dictValue(d, "offsetX") && !readNumber(dictValue(d, "offsetX"), ox)) return false;
    if (dictValue(d, "offsetY") && !readNumber(dictValue(d, "offsetY"), oy)) return false;
    // Unlike the offsets, an original size that is missing or unreadable falls back to the frame's
    // own size.
    if (!readNumber(dictValue(d, "originalWidth"), ow)) ow = w;
    if (!readNumber(dictValue(d, "originalHeight"), oh)) oh = h;
    if (w < 0 || h < 0) return false;
    f.rect = Rect(x, y, w, h);
    f.offset = Vec2(ox, oy);
    // The sign of the original size is dropped, so -64 is read as 64.
    f.originalSize = Size(std::fabs(ow), std::fabs(oh));
    return true;
}

// Serves formats 1 and 2. An absent rotated key reads as false, so one reader covers lists with
// and without it.
bool readFormat2(pugi::xml_node d, SheetFrame& f) {
    if (!readRect(dictValue(d, "frame"), f.rect)) return false;
    pugi::xml_node off = dictValue(d, "offset");
    if (off && !readPair(off, f.offset.x, f.offset.y)) return false;
    if (!readBool(dictValue(d, "rotated"), f.rotated)) return false;
    pugi::xml_node src = dictValue(d, "sourceSize");
    // Set first as the default for a frame without a sourceSize, meaning nothing was trimmed from
    // it.
    f.originalSize = f.rect.size;
    if (src && !readPair(src, f.originalSize.width, f.originalSize.height)) return false;
    return true;
}

// Carries the same facts as readFormat2 under other key names, and adds the aliases. Empty alias
// strings are skipped.
bool readFormat3(pugi::xml_node d, SheetFrame& f) {
    if (!readRect(dictValue(d, "textureRect"), f.rect)) return false;
    pugi::xml_node off = dictValue(d, "spriteOffset");
    if (off && !readPair(off, f.offset.x, f.offset.y)) return false;
    if (!readBool(dictValue(d, "textureRotated"), f.rotated)) return false;
    pugi::xml_node src = dictValue(d, "spriteSourceSize");
    f.originalSize = f.rect.size;
    if (src && !readPair(src, f.originalSize.width, f.originalSize.height)) return false;
    pugi::xml_node aliases = dictValue(d, "aliases");
    if (aliases) {
        if (std::strcmp(aliases.name(), "array") != 0) return false;
        for (pugi::xml_node a = aliases.child("string"); a; a = a.next_sibling("string"))
            if (*a.child_value()) f.aliases.emplace_back(a.child_value());
    }
    return true;
}

}  // namespace

bool parseSpriteSheet(const char* data, size_t size, SpriteSheet& out) {
    out = SpriteSheet();
    pugi::xml_document doc;
    // The length is passed along, so data needs no terminating zero. load_buffer parses a copy,
    // which leaves the caller's bytes unchanged.
    pugi::xml_parse_result res = doc.load_buffer(data, size, pugi::parse_default, pugi::encoding_utf8);
    if (!res) {
        log("sprite sheet: not XML (%s at byte %td)", res.description(), res.offset);
        return false;
    }
    // Asking an empty node for a child gives another empty node, so this single test covers both a
    // missing plist and a missing dict.
    pugi::xml_node root = doc.child("plist").child("dict");
    if (!root) {
        log("sprite sheet: no property list");
        return false;
    }
    pugi::xml_node frames = dictValue(root, "frames");
    if (std::strcmp(frames.name(), "dict") != 0) {
        log("sprite sheet: no frames");
        return false;
    }
    pugi::xml_node meta = dictValue(root, "metadata");
    // Format 0 applies when the metadata or its format key is absent.
    int format = 0;
    if (meta) {
        if (std::strcmp(meta.name(), "dict") != 0) {
            log("sprite sheet: metadata is not a dict");
            return false;
        }
        pugi::xml_node fmt = dictValue(meta, "format");
        float fv = 0;
        // A fraction such as 2.5 is refused. readNumber has already bounded the value, so the cast
        // to int below cannot overflow.
        if (fmt && (!readNumber(fmt, fv) || fv != std::floor(fv))) {
            log("sprite sheet: bad format number");
            return false;
        }
        format = static_cast<int>(fv);
        // The first key with a non-empty string wins, so realTextureFileName is used only when
        // textureFileName gives nothing.
        for (const char* key : {"textureFileName", "realTextureFileName"}) {
            pugi::xml_node t = dictValue(meta, key);
            if (out.textureFile.empty() && std::strcmp(t.name(), "string") == 0)
                out.textureFile = t.child_value();
        }
    }
    if (format < 0 || format > 3) {
        log("sprite sheet: unknown format %d", format);
        return false;
    }
    // Frames are collected in a local sheet, and out receives them only once the last one has been
    // read.
    SpriteSheet sheet;
    sheet.format = format;
    sheet.textureFile = out.textureFile;
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        SheetFrame f;
        f.name = k.child_value();
        pugi::xml_node d = k.next_sibling();
        // Tests the name and the node type first, so the format readers are given only dict nodes.
        bool ok = !f.name.empty() && std::strcmp(d.name(), "dict") == 0;
        if (ok) {
            if (format == 0)
                ok = readFormat0(d, f);
            else if (format == 3)
                ok = readFormat3(d, f);
            else
                ok = readFormat2(d, f);
        }
        if (!ok) {
            log("sprite sheet: frame \"%s\" is malformed", f.name.c_str());
            out = SpriteSheet();
            return false;
        }
        sheet.frames.push_back(std::move(f));
    }
    out = std::move(sheet);
    return true;
}

}  // namespace vx
