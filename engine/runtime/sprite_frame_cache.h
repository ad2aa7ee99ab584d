// Named pictures from sprite sheets: each list's frames over its texture,
// found by name, kept until their sheet is removed or nothing uses them.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/ref.h"
#include "engine/render/sprite_frame.h"

namespace vx {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Reads a sheet list through the search paths; its texture is taken from
    // the list's own folder first, then through the search paths. A sheet
    // already added is not read again. False with a log line on any fault.
    bool addSheet(const std::string& plistName);
    // The same with the texture given (e.g. one generated in memory).
    bool addSheet(const std::string& plistName, Texture* texture);
    // Adds the frames of a list held in memory under `sheetKey` (a name of the
    // caller's choosing, used by removeSheet). Frames that reach outside the
    // texture make the whole sheet fail.
    bool addSheetData(const std::string& sheetKey, const char* data, size_t size, Texture* texture);
    bool hasSheet(const std::string& plistName) const { return sheets_.count(plistName) != 0; }

    // Null with a log line when no sheet has the frame.
    SpriteFrame* frame(const std::string& name) const;
    bool hasFrame(const std::string& name) const { return frames_.count(name) != 0; }
    void addFrame(const std::string& name, SpriteFrame* frame);
    void removeFrame(const std::string& name);
    void removeSheet(const std::string& plistName);
    // Drops every frame that only the cache holds (sheets forget those frames).
    void removeUnused();
    void removeAll();
    size_t size() const { return frames_.size(); }

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string sheet;  // the sheet that added it ("" for addFrame)
    };
    std::map<std::string, Entry> frames_;
    std::set<std::string> sheets_;
};

}  // namespace vx
