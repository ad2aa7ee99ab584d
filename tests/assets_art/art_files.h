// Readers for the built pictures: PNG pages and property-list atlases, kept
// independent of the engine so the art is checked by its file formats alone.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace art_test {

// The resolution folder of the built asset tree.
std::string assetRoot();

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> px;  // straight RGBA
    uint8_t alpha(int x, int y) const { return px[(size_t(y) * w + x) * 4 + 3]; }
};
bool readPng(const std::string& path, Picture& out);

struct AtlasFrame {
    int x = 0, y = 0, w = 0, h = 0;
    bool rotated = false;
    int sourceW = 0, sourceH = 0;
};
struct Atlas {
    int format = 0;
    std::string texture;
    int pageW = 0, pageH = 0;
    std::vector<std::string> order;
    std::map<std::string, AtlasFrame> frames;
    bool hasFrames = false;  // particle lists and other plists have none
};
// False when the file is not a readable property list; `error` says why.
bool readAtlas(const std::string& path, Atlas& out, std::string& error);

// Every file under the root with this extension, as paths relative to the root.
std::vector<std::string> filesWith(const std::string& ext);

}  // namespace art_test
