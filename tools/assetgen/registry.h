// What the asset builder makes: sprite sheets (frames packed into one page and
// listed in a property-list atlas), loose pictures and bitmap fonts, declared by
// the art groups and written on request one group at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace art {

using DrawFn = std::function<void(Canvas&)>;

struct Frame {
    std::string name;
    int w = 0, h = 0;
    DrawFn draw;
    bool loose = false;  // also written as a file of its own name next to the sheet
};

struct Sheet {
    std::string dir;   // relative to the resolution folder, e.g. "game/Bird"
    std::string name;  // "Bird" gives Bird.plist and Bird.png
    std::vector<Frame> frames;
    Sheet& add(std::string name, int w, int h, DrawFn fn, bool loose = false);
};

struct Image {
    std::string path;  // relative to the resolution folder, e.g. "level1/smallBg.png"
    int w = 0, h = 0;
    DrawFn draw;
};

struct FontStyle {
    std::string name;  // "fenshu" gives fonts/fenshu.fnt and fonts/fenshu_0.png
    float size = 32;
    Color top, bottom, outline;
    float outlineWidth = 3;
    std::string ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string chars;  // UTF-8; every glyph the labels in this font show
};

struct Build {
    std::vector<Sheet> sheets;
    std::vector<Image> images;
    std::vector<FontStyle> fonts;
    std::vector<std::pair<std::string, std::string>> texts;  // path, content
    Sheet& sheet(std::string dir, std::string name);
    void image(std::string path, int w, int h, DrawFn fn);
};

using GroupFn = std::function<void(Build&)>;
struct Group {
    std::string name;
    GroupFn fn;
};
std::vector<Group>& groups();
struct GroupRegistration {
    GroupRegistration(std::string name, GroupFn fn);
};

// Packing of rectangles onto one page: shelf packing over a few page widths,
// keeping the smallest page. Returns false if nothing fits in maxSide.
struct PackItem {
    int w = 0, h = 0;
    int x = 0, y = 0;
};
bool pack(std::vector<PackItem>& items, int padding, int maxSide, int& pageW, int& pageH);

// Writers; each returns false (after a message) on failure.
bool writeSheet(const Sheet& s, const std::string& root);
bool writeImage(const Image& im, const std::string& root);
bool writeFont(const FontStyle& f, const std::string& root);
bool writeText(const std::string& path, const std::string& content, const std::string& root);
bool makeDirs(const std::string& path);

}  // namespace art
