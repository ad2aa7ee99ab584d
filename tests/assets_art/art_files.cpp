/*
 * Loads built art through libpng and pugixml: PNG pages into RGBA buffers and property lists into
 * frame tables, plus a listing of files by extension. readAtlas finds values with valueOf and
 * takes geometry apart with numbers. A list without frames is a success with hasFrames left false,
 * while a malformed one returns false with the reason in error. Entries are added to the Atlas
 * passed in, so callers hand over an empty one.
 */
#include "art_files.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>

namespace art_test {

std::string assetRoot() {
    return std::string(VEXA_BINARY_DIR) + "/assets/iphone-hd";
}

bool readPng(const std::string& path, Picture& out) {
    png_image img;
    // The simplified libpng API requires a zeroed structure with its version set before reading
    // begins.
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    // The format has to be chosen before PNG_IMAGE_SIZE, which depends on it, and makes libpng
    // convert other pixel layouts to four bytes per pixel.
    img.format = PNG_FORMAT_RGBA;
    out.w = int(img.width), out.h = int(img.height);
    out.px.resize(PNG_IMAGE_SIZE(img));
    // A row stride of 0 means tightly packed rows, as Picture::alpha expects.
    bool ok = png_image_finish_read(&img, nullptr, out.px.data(), 0, nullptr) != 0;
    png_image_free(&img);
    return ok;
}

namespace {
// Keys and values are siblings in a plist dict, so the value is the element after its key. A
// missing key gives an empty node, whose text reads as "" or 0.
pugi::xml_node valueOf(pugi::xml_node dict, const char* key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::strcmp(k.text().get(), key) == 0) return k.next_sibling();
    return {};
}
// Picks the integers out of nested braces: "{{2,3},{40,50}}" becomes 2, 3, 40, 50.
std::vector<int> numbers(const char* s) {
    std::vector<int> v;
    while (*s) {
        if ((*s >= '0' && *s <= '9') || *s == '-') {
            char* end = nullptr;
            v.push_back(int(std::strtol(s, &end, 10)));
            s = end;
        } else {
            ++s;
        }
    }
    return v;
}
}  // namespace

bool readAtlas(const std::string& path, Atlas& out, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_file(path.c_str());
    if (!r) {
        error = r.description();
        return false;
    }
    pugi::xml_node root = doc.child("plist").child("dict");
    if (!root) {
        error = "no plist dict";
        return false;
    }
    pugi::xml_node frames = valueOf(root, "frames"), meta = valueOf(root, "metadata");
    if (!frames) return true;
    out.hasFrames = true;
    if (!meta) {
        error = "frames without metadata";
        return false;
    }
    out.format = valueOf(meta, "format").text().as_int();
    out.texture = valueOf(meta, "textureFileName").text().get();
    std::vector<int> size = numbers(valueOf(meta, "size").text().get());
    if (size.size() == 2) out.pageW = size[0], out.pageH = size[1];
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        pugi::xml_node d = k.next_sibling("dict");
        std::vector<int> fr = numbers(valueOf(d, "frame").text().get());
        std::vector<int> src = numbers(valueOf(d, "sourceSize").text().get());
        if (fr.size() != 4 || src.size() != 2) {
            error = std::string("bad frame entry ") + k.text().get();
            return false;
        }
        // Plist booleans are elements named true or false, so the answer is in the tag name and
        // not in its text.
        AtlasFrame f{fr[0],  fr[1], fr[2], fr[3], std::strcmp(valueOf(d, "rotated").name(), "true") == 0,
                     src[0], src[1]};
        // Tested before the insertion, because the map would silently replace the earlier entry.
        if (out.frames.count(k.text().get())) {
            error = std::string("frame listed twice: ") + k.text().get();
            return false;
        }
        out.order.push_back(k.text().get());
        out.frames[k.text().get()] = f;
    }
    return true;
}

std::vector<std::string> filesWith(const std::string& ext) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    // With an error code, a missing root gives an empty list instead of an exception.
    std::error_code ec;
    for (auto& e : fs::recursive_directory_iterator(assetRoot(), ec))
        if (e.path().extension() == ext) out.push_back(fs::relative(e.path(), assetRoot()).string());
    // Directory order is unspecified; sorting keeps runs comparable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace art_test
