/*
 * Points the engine's process-wide file, frame, texture and font singletons at a given asset tree
 * and asks them whether names load, answering with an empty string for success or a reason for
 * failure. The constructor redirects the search paths and the log; the destructor restores the
 * paths and empties the caches, so two checkers alive at once would disturb each other. Sheets
 * must go through loadSheet first, because resolve and sheetsWithFrame know only the frames it has
 * registered. checkDoc hands back kind and name pairs in the form resolve takes.
 */
#include "asset_check.h"

#include <algorithm>
#include <cstring>

#include "app/win_resolution_util.h"
#include "engine/base/log.h"
#include "engine/runtime/bmfont.h"
#include "engine/runtime/files.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/runtime/sprite_sheet.h"
#include "engine/runtime/texture_cache.h"
#include "engine/scene/particle_system.h"
#include "support/paths.h"
#include "timeline/aa_object.h"
#include "timeline/aa_timeline_maker.h"
#include "timeline/json_fields.h"

namespace ac {
namespace {

// The file kinds of a timeline layer's "filename".
void collectLayerAssets(const Json::Value& layer, const std::string& doc,
                        std::vector<std::pair<std::string, std::string>>& out, int depth) {
    // Top-level layers enter at depth 0, so nesting is followed through kMaxDepth and anything
    // deeper is dropped without a report.
    if (depth > AATimeLine::kMaxDepth || !layer.isObject()) return;
    const Json::Value* name = aa::member(layer, "filename");
    if (name && name->isString() && !name->asString().empty()) {
        // A sprite's name may be a sheet frame or a picture file, hence "any". Other layer kinds
        // add nothing even when they carry a filename.
        switch (AATimeLineMaker::kindOf(layer)) {
            case AATimeLine::kSprite:
                out.push_back({"any", name->asString()});
                break;
            case AATimeLine::kSound:
                out.push_back({"sound", name->asString()});
                break;
            case AATimeLine::kBMFont:
                out.push_back({"font", name->asString()});
                break;
            default:
                break;
        }
    }
    // Children are walked even when the layer itself has no usable filename, since a plain
    // container can still hold sprites.
    if (const Json::Value* children = aa::member(layer, "children"); children && children->isArray())
        for (const Json::Value& child : *children) collectLayerAssets(child, doc, out, depth + 1);
}

// Accepts an ID3 tag or an MPEG frame sync, which is eleven set bits: FF FB passes because FB & E0
// is E0, while FF 1B fails. The size tests keep short files from being read past their end.
bool looksLikeMp3(const std::vector<uint8_t>& b) {
    if (b.size() >= 3 && std::memcmp(b.data(), "ID3", 3) == 0) return true;
    return b.size() >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0;
}

}  // namespace

AssetCheck::AssetCheck(const std::string& assetRoot, const std::vector<std::string>& extraPaths) {
    auto& files = vx::Files::instance();
    // Saved before anything below changes them, as the destructor restores from these copies.
    savedPaths_ = files.searchPaths();
    savedRoot_ = files.assetRoot();
    // The sink captures this object, so it has to be removed before the object goes.
    vx::setLogSink([this](const std::string& line) { logged_ += "  " + line + "\n"; });
    files.setAssetRoot(assetRoot);
    // Downloaded copies live in a writable folder of our own, empty: only the built tree counts.
    std::vector<std::string> paths = WinResolutionUtil::searchPathList(vt::makeTempDir("assetcheck") + "/");
    paths.insert(paths.end(), extraPaths.begin(), extraPaths.end());
    files.setSearchPaths(paths);
}

AssetCheck::~AssetCheck() {
    vx::SpriteFrameCache::instance().removeAll();
    vx::BMFontCache::instance().removeAll();
    vx::TextureCache::instance().removeAll();
    vx::Files::instance().setAssetRoot(savedRoot_);
    vx::Files::instance().setSearchPaths(savedPaths_);
    // Detached last, so lines logged during the clean-up above still land in logged_, which lives
    // until this body ends.
    vx::setLogSink({});
}

std::string AssetCheck::takeLog() {
    std::string s;
    // The swap empties logged_ as it hands the text over, so calling this and dropping the result
    // clears old lines before a load.
    s.swap(logged_);
    return s;
}

std::string AssetCheck::fullPath(const std::string& name) const {
    return vx::Files::instance().fullPath(name);
}

std::string AssetCheck::loadSheet(const std::string& plist) {
    if (fullPath(plist).empty()) return "no such sheet list";
    if (!vx::SpriteFrameCache::instance().addSheet(plist)) return "does not load (or its texture is missing)";
    // The cache keeps one frame per name; which sheets hold it is read from the lists.
    std::vector<uint8_t> bytes;
    vx::SpriteSheet sheet;
    if (vx::Files::instance().readBytes(plist, bytes) &&
        vx::parseSpriteSheet(reinterpret_cast<const char*>(bytes.data()), bytes.size(), sheet)) {
        for (const vx::SheetFrame& f : sheet.frames) {
            std::vector<std::string>& holders = frameSheets_[f.name];
            // A shared checker may load the same sheet several times; the search keeps it from
            // being listed twice.
            if (std::find(holders.begin(), holders.end(), plist) == holders.end()) holders.push_back(plist);
        }
    }
    return "";
}

std::vector<std::string> AssetCheck::sheetsWithFrame(const std::string& frame) const {
    auto it = frameSheets_.find(frame);
    return it == frameSheets_.end() ? std::vector<std::string>{} : it->second;
}

// Kinds the caches can answer return early. The rest share one lookup and a non-empty read, then
// get a test of their own kind.
std::string AssetCheck::resolve(const std::string& kind, const std::string& name) const {
    auto& frames = vx::SpriteFrameCache::instance();
    if (kind == "frame") return frames.hasFrame(name) ? "" : "no loaded sheet has this frame";
    if (kind == "any") {
        // A frame wins over a file of the same name, so the file is then not opened.
        if (frames.hasFrame(name)) return "";
        if (fullPath(name).empty()) return "neither a frame of a loaded sheet nor a file";
        return vx::TextureCache::instance().addImage(name) ? "" : "not a readable picture";
    }
    if (kind == "sheet") return frames.hasSheet(name) ? "" : "sheet not loaded";
    std::string path = fullPath(name);
    if (path.empty()) return "not found through the search paths";
    std::vector<uint8_t> bytes;
    if (!vx::Files::readFile(path, bytes) || bytes.empty()) return "empty or unreadable";
    if (kind == "file") {
        // For names under four characters size() - 4 would wrap round and compare would throw. The
        // match is case-sensitive.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0 &&
            !vx::TextureCache::instance().addImage(path))
            return "not a readable picture";
        return "";
    }
    if (kind == "sound") return looksLikeMp3(bytes) ? "" : "not an MP3 file";
    if (kind == "font") return vx::BMFontCache::instance().font(name) ? "" : "does not load with its page";
    if (kind == "particle") {
        vx::ParticleConfig config;
        if (!config.parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
            return "not a particle list";
        if (config.textureFile.empty()) return "";
        // "fx/a.plist" gives "fx/". Without a slash, npos + 1 wraps to 0 and dir is empty.
        std::string dir = path.substr(0, path.find_last_of('/') + 1);
        if (vx::Files::fileExists(dir + config.textureFile) || !fullPath(config.textureFile).empty())
            return "";
        return "its texture " + config.textureFile + " is missing";
    }
    return "";  // doc, data, level: present and not empty
}

std::string AssetCheck::checkDoc(const std::string& path, const DocNeeds& needs,
                                 std::vector<std::pair<std::string, std::string>>& layerAssets) const {
    std::string text;
    {
        // The inner scope frees the raw bytes once text holds its copy.
        std::vector<uint8_t> bytes;
        if (!vx::Files::readFile(path, bytes)) return "unreadable";
        text.assign(bytes.begin(), bytes.end());
    }
    Json::Value root;
    if (!aa::parseDocument(text, root) || !root.isArray()) return "not a document (an array of layers)";
    AAObject object;
    if (!object.initWithRootAndSheetFileSoundFolderDelegate(root, "", nullptr))
        return "does not load as a timeline";
    std::string missing;
    for (int tag : needs.tags)
        if (!object.getTimeLineByTag(tag)) missing += " tag " + std::to_string(tag) + ";";
    for (const std::string& n : needs.nodeNames)
        if (!object.getTimeLineByName(n)) missing += " node \"" + n + "\";";
    // Runs even when tags or names are missing, so the caller can still check the layers' files.
    // Pairs are appended and the list is never cleared here.
    for (const Json::Value& layer : root) collectLayerAssets(layer, path, layerAssets, 0);
    return missing.empty() ? "" : "lacks" + missing;
}

std::string AssetCheck::checkGlyphs(const std::string& font, const std::u32string& chars) const {
    const vx::BMFontData* data = vx::BMFontCache::instance().font(font);
    if (!data) return "does not load with its page";
    std::string missing;
    for (char32_t c : chars) {
        const vx::BMGlyph* g = data->glyph(c);
        // A glyph with no advance or no width counts as missing too, since a label would show
        // nothing for it.
        if (!g || g->xadvance <= 0 || g->rect.size.width <= 0) {
            char buf[16];
            // At least four hex digits, so U"×" gives " U+00D7". Even eight digits need only 12
            // bytes with the terminator.
            std::snprintf(buf, sizeof buf, " U+%04X", static_cast<unsigned>(c));
            missing += buf;
        }
    }
    return missing.empty() ? "" : "no glyph for" + missing;
}

}  // namespace ac
