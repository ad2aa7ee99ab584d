/*
 * Writes JSON data files below an output folder: level places read from a text table, level types
 * worked out from the level number, and a folder of JSON files rewritten in compact form. All
 * three go through compact() and writeJson(). Level numbers run on across chapters, while each
 * output array holds one chapter's levels in order. The first failure ends the call, and files
 * written before it stay in place.
 */
#include "tools/assetdocs/data_files.h"

#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/base/log.h"

namespace fs = std::filesystem;

namespace datafiles {

namespace {

constexpr int kChapters = 3;
constexpr int kLevelsPerChapter = 30;

std::string compact(const Json::Value& v) {
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    return Json::writeString(b, v);
}

}  // namespace

bool writeJson(const std::string& path, const std::string& text) {
    std::error_code ec;
    // The error is not checked here: a bare file name has no parent folder to create, and a folder
    // that could not be made shows up when the stream fails to open.
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::string tmp = path + ".tmp";
    {
        // The inner block closes the stream, and so flushes its buffer, before the file is
        // renamed.
        std::ofstream out(tmp, std::ios::binary);
        out << text;
        if (!out.good()) {
            vx::log("assetdocs: cannot write %s", path.c_str());
            return false;
        }
    }
    // Moving a finished file over the old one means a reader of `path` does not meet a
    // half-written file. The call also overwrites whatever create_directories left in `ec`.
    fs::rename(tmp, path, ec);
    if (ec) vx::log("assetdocs: cannot move %s into place", path.c_str());
    return !ec;
}

int levelType(int level) {
    // Gives the place within the chapter, counted from 1: level 30 stays 30, 31 becomes 1 and 40
    // becomes 10. So level 40 has type 3 and level 60 has type 100. Levels are expected to start
    // at 1.
    int inChapter = (level - 1) % kLevelsPerChapter + 1;
    if (inChapter == kLevelsPerChapter) return 100;
    if (inChapter == 10 || inChapter == 20) return 3;
    return 1;
}

bool writeLevelPositions(const std::string& positionsFile, const std::string& outRoot) {
    std::ifstream in(positionsFile);
    if (!in) {
        vx::log("assetdocs: cannot read %s", positionsFile.c_str());
        return false;
    }
    // Ordered by level, so the lines of the table may come in any order.
    std::map<int, std::map<int, std::pair<double, double>>> byChapter;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ss(line);
        int chapter = 0, level = 0;
        double x = 0, y = 0;
        // The chapter must agree with the running level number: level 31 gives (31 - 1) / 30 + 1 =
        // 2, so listing it under chapter 1 is refused.
        if (!(ss >> chapter >> level >> x >> y) || chapter < 1 || chapter > kChapters ||
            (level - 1) / kLevelsPerChapter + 1 != chapter) {
            vx::log("assetdocs: %s:%d: expected 'chapter level posX posY'", positionsFile.c_str(), lineNo);
            return false;
        }
        // A repeated level replaces the earlier place and does not raise the count, so a level
        // listed twice instead of another leaves 29 and fails the check below.
        byChapter[chapter][level] = {x, y};
    }
    for (int c = 1; c <= kChapters; ++c) {
        // Indexing creates an empty entry for a chapter the table never mentioned, which then
        // fails with a count of 0.
        if (byChapter[c].size() != kLevelsPerChapter) {
            vx::log("assetdocs: chapter %d has %zu level places, expected %d", c, byChapter[c].size(),
                    kLevelsPerChapter);
            return false;
        }
        Json::Value root(Json::objectValue), arr(Json::arrayValue);
        // The level number itself is not written; an entry's position in the array stands for it,
        // so the ascending order of the map matters.
        for (auto& [level, p] : byChapter[c]) {
            Json::Value e(Json::objectValue);
            e["posX"] = p.first;
            e["posY"] = p.second;
            arr.append(e);
        }
        root["levelData"] = arr;
        if (!writeJson(outRoot + "/mapData/level" + std::to_string(c) + "/levelPos", compact(root)))
            return false;
    }
    return true;
}

bool writeLevelTypes(const std::string& outRoot) {
    for (int c = 1; c <= kChapters; ++c) {
        Json::Value root(Json::objectValue), arr(Json::arrayValue);
        for (int i = 1; i <= kLevelsPerChapter; ++i) {
            Json::Value e(Json::objectValue);
            // Turns the place in the chapter back into a running number: chapter 2, place 10 is (2
            // - 1) * 30 + 10 = 40.
            e["type"] = levelType((c - 1) * kLevelsPerChapter + i);
            arr.append(e);
        }
        root["levelData"] = arr;
        if (!writeJson(outRoot + "/mapData/data" + std::to_string(c) + "/levelData", compact(root)))
            return false;
    }
    return true;
}

bool copyJsonTree(const std::string& srcDir, const std::string& outRoot) {
    std::error_code ec;
    if (!fs::is_directory(srcDir, ec)) {
        vx::log("assetdocs: no folder %s", srcDir.c_str());
        return false;
    }
    for (auto& entry : fs::recursive_directory_iterator(srcDir, ec)) {
        // File extensions are not looked at: each regular file in the tree has to parse as JSON,
        // or the copy stops there.
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        Json::CharReaderBuilder b;
        Json::Value v;
        std::string errs;
        std::istringstream text(ss.str());
        if (!Json::parseFromStream(b, text, &v, &errs)) {
            vx::log("assetdocs: %s is not valid JSON: %s", entry.path().c_str(), errs.c_str());
            return false;
        }
        // Keeps the folder layout, so srcDir/a/b ends up as outRoot/a/b; writeJson creates the
        // folders in between.
        std::string rel = fs::relative(entry.path(), srcDir).string();
        if (!writeJson(outRoot + "/" + rel, compact(v))) return false;
    }
    // If the walk could not be started, the loop ran zero times and `ec` is what tells that apart
    // from an empty folder.
    return !ec;
}

}  // namespace datafiles
