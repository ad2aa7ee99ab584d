// Reader of sprite-sheet lists: the XML property-list atlas that names every
// picture packed into one texture (formats 0 to 3).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace vx {

struct SheetFrame {
    std::string name;
    Rect rect;             // in the texture, top-left origin; unrotated width and height
    bool rotated = false;  // stored turned 90° clockwise
    Vec2 offset;           // trimmed centre relative to the original centre, y up
    Size originalSize;
    std::vector<std::string> aliases;
};

struct SpriteSheet {
    int format = 0;
    std::string textureFile;  // metadata's texture name ("" when the list names none)
    std::vector<SheetFrame> frames;
};

// Parses a whole list from memory. False with a log line for anything that is
// not a well-formed sheet; `out` is then empty.
bool parseSpriteSheet(const char* data, size_t size, SpriteSheet& out);

}  // namespace vx
