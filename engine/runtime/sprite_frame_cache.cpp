/*
 * Turns sprite sheet lists into named SpriteFrame objects and keeps them for lookup. addSheet
 * finds the list file and its texture, then hands the bytes to addSheetData, which parses them,
 * checks the frames against the texture and files them by name. frames_ maps a name to a frame and
 * the sheet it came from, while sheets_ records which sheets count as loaded. Both have to change
 * together, or hasSheet would skip a sheet whose frames are gone.
 */
#include "engine/runtime/sprite_frame_cache.h"

#include <cmath>
#include <map>

#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/sprite_sheet.h"
#include "engine/runtime/texture_cache.h"

namespace vx {
namespace {

// Keeps the trailing slash, so a file name can be appended directly: "a/b.plist" gives "a/" and
// "b.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// "a/b.plist" → "a/b.png": the texture of a list that names none.
std::string siblingPng(const std::string& plist) {
    size_t dot = plist.find_last_of('.');
    size_t slash = plist.find_last_of('/');
    // A dot before the last slash belongs to a folder, not to an extension: "v1.2/list" becomes
    // "v1.2/list.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return plist + ".png";
    return plist.substr(0, dot) + ".png";
}

// True when the frame's pixels lie inside the texture (a rotated frame
// occupies its height across and its width down).
bool insideTexture(const SheetFrame& f, const Texture* tex) {
    // The rect stores the unrotated size, so a rotated 30 by 50 frame covers 50 pixels across and
    // 30 down.
    float w = f.rotated ? f.rect.size.height : f.rect.size.width;
    float h = f.rotated ? f.rect.size.width : f.rect.size.height;
    const float slack = 0.001f;
    return f.rect.origin.x >= -slack && f.rect.origin.y >= -slack &&
           f.rect.origin.x + w <= tex->width() + slack && f.rect.origin.y + h <= tex->height() + slack;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // The purge handler keeps the raw pointer, which stays valid because the cache is not deleted.
    static SpriteFrameCache* cache = [] {
        auto* c = new SpriteFrameCache();  // lives for the process, like the director that purges it
        // Frames hold their textures, so frames go first and textures after.
        Director::instance().addPurgeHandler([c] {
            c->removeUnused();
            TextureCache::instance().removeUnused();
        });
        return c;
    }();
    return *cache;
}

bool SpriteFrameCache::addSheet(const std::string& plistName) {
    return addSheet(plistName, nullptr);
}

bool SpriteFrameCache::addSheet(const std::string& plistName, Texture* texture) {
    // Sheets are known by the exact name passed in. A loaded sheet returns true here even when a
    // different texture is given.
    if (hasSheet(plistName)) return true;
    Files& files = Files::instance();
    std::string path = files.fullPath(plistName);
    std::vector<uint8_t> bytes;
    if (path.empty() || !Files::readFile(path, bytes)) {
        log("sprite frames: sheet %s not found", plistName.c_str());
        return false;
    }
    if (!texture) {
        // Peek at the list for its texture's name before committing to anything.
        SpriteSheet sheet;
        if (!parseSpriteSheet(reinterpret_cast<const char*>(bytes.data()), bytes.size(), sheet)) {
            log("sprite frames: %s is not a sprite sheet", path.c_str());
            return false;
        }
        // Only the file part of the list's name is used for the fallback, since the folder is put
        // in front below: "ui/menu.plist" gives "menu.png".
        std::string texName = sheet.textureFile.empty()
                                  ? siblingPng(plistName.substr(folderOf(plistName).size()))
                                  : sheet.textureFile;
        std::string besideList = folderOf(path) + texName;
        auto& textures = TextureCache::instance();
        // The picture next to the list file wins; otherwise the bare texture name is passed to the
        // texture cache.
        texture = Files::fileExists(besideList) ? textures.addImage(besideList) : textures.addImage(texName);
        if (!texture) {
            log("sprite frames: texture %s of %s not found", texName.c_str(), plistName.c_str());
            return false;
        }
    }
    // The list is parsed a second time in there; the first parse served only to find the texture.
    return addSheetData(plistName, reinterpret_cast<const char*>(bytes.data()), bytes.size(), texture);
}

bool SpriteFrameCache::addSheetData(const std::string& sheetKey, const char* data, size_t size,
                                    Texture* texture) {
    if (!texture) {
        log("sprite frames: sheet %s has no texture", sheetKey.c_str());
        return false;
    }
    SpriteSheet sheet;
    if (!parseSpriteSheet(data, size, sheet)) return false;
    // Frames are gathered here first and enter frames_ only after all of them have passed, so a
    // failing sheet leaves the cache as it was.
    std::vector<std::pair<std::string, RefPtr<SpriteFrame>>> made;
    for (const SheetFrame& f : sheet.frames) {
        if (!insideTexture(f, texture)) {
            log("sprite frames: frame %s of %s reaches outside its %dx%d texture", f.name.c_str(),
                sheetKey.c_str(), texture->width(), texture->height());
            return false;
        }
        SpriteFrame* sf = SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.originalSize);
        if (!sf) return false;
        sf->setName(f.name);
        made.emplace_back(f.name, sf);
        // An alias shares the same SpriteFrame object, whose own name stays the main one.
        // removeUnused has to allow for this when it counts references.
        for (const auto& alias : f.aliases) made.emplace_back(alias, sf);
    }
    // A name already in the cache is taken over along with its sheet key, so removing the older
    // sheet later leaves the new frame in place.
    for (auto& [name, sf] : made) frames_[name] = Entry{sf, sheetKey};
    sheets_.insert(sheetKey);
    return true;
}

// The pointer is borrowed: a caller that keeps it needs its own reference, because removing the
// entry releases the cache's.
SpriteFrame* SpriteFrameCache::frame(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        log("sprite frames: no frame named %s", name.c_str());
        return nullptr;
    }
    return it->second.frame.get();
}

void SpriteFrameCache::addFrame(const std::string& name, SpriteFrame* frame) {
    if (name.empty() || !frame) {
        log("sprite frames: addFrame needs a name and a frame");
        return;
    }
    // Only an unnamed frame takes the name, so a frame can be filed under a name other than its
    // own.
    if (frame->name().empty()) frame->setName(name);
    frames_[name] = Entry{frame, std::string()};
}

void SpriteFrameCache::removeFrame(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::removeSheet(const std::string& plistName) {
    // A sheet not counted as loaded ends here without a walk through the frames. That includes one
    // removeUnused has thinned, whose remaining frames stay.
    if (!sheets_.erase(plistName)) return;
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->second.sheet == plistName)
            it = frames_.erase(it);
        else
            ++it;
    }
}

void SpriteFrameCache::removeUnused() {
    // Aliases make the cache hold one frame under several names.
    std::map<const SpriteFrame*, unsigned> held;
    // Counts how many of a frame's references belong to the cache. A frame with one alias counts
    // 2: with a refCount of 2 nobody else holds it and it goes, with 3 it stays.
    for (const auto& [name, e] : frames_) ++held[e.frame.get()];
    std::set<std::string> thinned;
    for (auto it = frames_.begin(); it != frames_.end();) {
        // The counts are not lowered as entries are erased. Once the first name of an unused frame
        // is gone its refCount falls to 1, still within the 2 counted, so its other name goes too.
        if (it->second.frame->refCount() <= held[it->second.frame.get()]) {
            thinned.insert(it->second.sheet);
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
    // A sheet that lost any of its frames counts as not loaded, so adding it
    // again brings every frame back (the ones still in use are replaced by
    // equal frames of the same texture).
    for (const auto& sheet : thinned) sheets_.erase(sheet);
}

// Frames referenced from elsewhere live on; the cache just no longer finds them.
void SpriteFrameCache::removeAll() {
    frames_.clear();
    sheets_.clear();
}

}  // namespace vx
