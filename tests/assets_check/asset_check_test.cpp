// The asset check: every name the game refers to — written in the code, built from
// pieces, or looked up in a document — exists in the built asset tree and loads
// the way the game loads it. A name the tree lacks fails with the whole list.
#include "asset_check.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "registry.h"
#include "source_scan.h"

namespace {

using ac::AssetName;

const std::string kSourceRoot = VEXA_SOURCE_DIR;
const std::string kAssetRoot = std::string(VEXA_BINARY_DIR) + "/assets";
const std::vector<std::string> kGameDirs = {"app", "board",   "timeline", "level", "progress",
                                            "net", "screens", "store",    "host"};

struct Problem {
    std::string what;
    bool pending = false;
};

// Everything the check needs, gathered once for the suite.
struct World {
    ac::Registry reg;
    std::vector<ac::CodeName> code;
    std::unique_ptr<ac::AssetCheck> check;
    std::vector<AssetName> names;              // deduplicated, sheets first
    std::map<std::string, ac::DocNeeds> docs;  // full path -> what it must hold
    std::set<std::string> pendingNames;
};

std::string joinNotes(const std::string& a, const std::string& b) {
    if (a.empty() || a == b) return b;
    if (b.empty() || a.find(b) != std::string::npos) return a;
    return a + "; " + b;
}

// assets/docs/required.txt: PATH KIND [tag:N] [name:FRAME] ...
void addRequired(World& w) {
    std::ifstream in(kSourceRoot + "/assets/docs/required.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ss(line);
        std::string path, kind, word;
        if (!(ss >> path) || path[0] == '#' || !(ss >> kind)) continue;
        std::string full = kAssetRoot + "/" + path;
        if (kind != "doc") {
            w.names.push_back({kind == "level"   ? "level"
                               : kind == "sound" ? "sound"
                                                 : "data",
                               full,
                               "assets/docs/required.txt",
                               false,
                               {}});
            continue;
        }
        ac::DocNeeds& needs = w.docs[full];
        needs.note = joinNotes(needs.note, "assets/docs/required.txt");
        while (ss >> word) {
            if (word.rfind("tag:", 0) == 0) needs.tags.push_back(std::atoi(word.c_str() + 4));
            if (word.rfind("name:", 0) == 0) needs.nodeNames.push_back(word.substr(5));
        }
    }
}

// Level buttons show the frame "levelBack" + type for each type the map data gives;
// the boss level (100) has a picture of its own.
void addLevelBackTypes(World& w) {
    for (int chapter = 1; chapter <= 3; ++chapter) {
        std::string path = w.check->fullPath("data" + std::to_string(chapter) + "/levelData");
        std::ifstream in(path);
        Json::Value root;
        Json::CharReaderBuilder b;
        std::string errs;
        if (!in || !Json::parseFromStream(b, in, &root, &errs) || !root["levelData"].isArray()) continue;
        for (const Json::Value& level : root["levelData"]) {
            int type = level["type"].isInt() ? level["type"].asInt() : -1;
            if (type != 100)
                w.names.push_back({"frame",
                                   "levelBack" + std::to_string(type) + ".png",
                                   "level map button of a level of type " + std::to_string(type),
                                   false,
                                   {"map"}});
        }
    }
}

// Built on first use, dropped when the suite ends (before the engine's caches go).
std::unique_ptr<World> made;

World& world() {
    if (made) return *made;
    made = std::make_unique<World>();
    World& w = *made;
    w.reg = ac::loadRegistry(kSourceRoot + "/assets/asset-registry.txt");
    w.code = ac::scanSources(kSourceRoot, kGameDirs);
    w.check = std::make_unique<ac::AssetCheck>(kAssetRoot, w.reg.paths);

    std::set<std::string> ignored(w.reg.ignored.begin(), w.reg.ignored.end());
    std::map<std::string, std::string> kindOf;  // the registry's word on a name
    for (const AssetName& n : w.reg.names) {
        kindOf.emplace(n.name, n.kind);
        if (n.pending) w.pendingNames.insert(n.name);
    }
    std::vector<AssetName> all = w.reg.names;
    for (const ac::CodeName& c : w.code) {
        if (c.joined || c.format || ignored.count(c.text)) continue;
        // How the code loads it decides; else the registry's word; else the extension.
        std::string kind = ac::kindFromCall(c.callee);
        if (kind.empty()) {
            auto k = kindOf.find(c.text);
            kind = k != kindOf.end() ? k->second : ac::kindFromExtension(c.text);
        }
        // Names written in a screen's own files are shown on that screen.
        std::vector<std::string> screens;
        for (const auto& [prefix, on] : w.reg.codeScreens)
            if (c.where.rfind(prefix, 0) == 0) screens = on;
        all.push_back({kind, c.text, c.where, false, screens});
    }
    w.names = all;
    addRequired(w);
    addLevelBackTypes(w);

    // One entry per name and kind, sheets first: frames resolve against them.
    std::map<std::pair<std::string, std::string>, AssetName> unique;
    for (const AssetName& n : w.names) {
        auto [it, fresh] = unique.emplace(std::make_pair(n.kind, n.name), n);
        if (!fresh) it->second.note = joinNotes(it->second.note, n.note);
        for (const std::string& screen : n.screens)
            if (std::find(it->second.screens.begin(), it->second.screens.end(), screen) ==
                it->second.screens.end())
                it->second.screens.push_back(screen);
        it->second.pending = w.pendingNames.count(n.name) != 0;
    }
    w.names.clear();
    for (auto& [key, n] : unique)
        if (n.kind == "sheet") w.names.push_back(n);
    for (auto& [key, n] : unique)
        if (n.kind != "sheet") w.names.push_back(n);
    return w;
}

// Prints warnings, fails on the rest, and keeps the list in the build folder.
void report(const std::string& title, const std::vector<Problem>& problems, const std::string& hint = "") {
    std::string failing, warning;
    for (const Problem& p : problems) (p.pending ? warning : failing) += "  " + p.what + "\n";
    if (!warning.empty())
        std::printf("[ warning ] %s, not yet built (assets/asset-registry.txt):\n%s", title.c_str(),
                    warning.c_str());
    std::ofstream(std::string(VEXA_BINARY_DIR) + "/assets-check-" + title + ".txt") << failing << warning;
    EXPECT_TRUE(failing.empty()) << title << ":\n" << failing << hint;
}

class AssetCheckTest : public testing::Test {
  protected:
    static void TearDownTestSuite() { made.reset(); }
    void SetUp() override {
        if (!std::filesystem::is_directory(kAssetRoot + "/aniFile"))
            GTEST_FAIL() << "no built asset tree at " << kAssetRoot << " (build the `assets` target)";
    }
};

TEST_F(AssetCheckTest, RegistryReadsCleanly) {
    World& w = world();
    std::string errors;
    for (const std::string& e : w.reg.errors) errors += "  " + e + "\n";
    EXPECT_TRUE(errors.empty()) << errors;
    EXPECT_GT(w.reg.names.size(), 300u);
    EXPECT_GT(w.code.size(), 20u) << "the scan of the game's sources found almost nothing";

    // The builders read what is missing in assets/missing-assets.txt: it names every one.
    std::set<std::string> listed;
    std::ifstream in(kSourceRoot + "/assets/missing-assets.txt");
    for (std::string line; std::getline(in, line);) {
        std::string first;
        if (std::istringstream(line) >> first && first[0] != '#') listed.insert(first);
    }
    for (const std::string& name : w.pendingNames)
        EXPECT_TRUE(listed.count(name)) << name << " is not yet built but missing-assets.txt does not say so";
}

TEST_F(AssetCheckTest, SheetsLoadWithTheirTextures) {
    World& w = world();
    std::vector<Problem> problems;
    int loaded = 0;
    for (const AssetName& n : w.names) {
        if (n.kind != "sheet") continue;
        w.check->takeLog();
        std::string why = w.check->loadSheet(n.name);
        if (why.empty()) {
            ++loaded;
            continue;
        }
        problems.push_back({n.name + " (" + n.note + "): " + why + "\n" + w.check->takeLog(), n.pending});
    }
    report("sheets", problems);
    EXPECT_GT(loaded, 30);
}

TEST_F(AssetCheckTest, EveryNameTheGameUsesResolves) {
    World& w = world();
    for (const AssetName& n : w.names)
        if (n.kind == "sheet") w.check->loadSheet(n.name);
    std::vector<Problem> problems;
    for (const AssetName& n : w.names) {
        if (n.kind == "sheet") continue;
        std::string why = w.check->resolve(n.kind, n.name);
        if (!why.empty())
            problems.push_back({n.kind + " " + n.name + " (" + n.note + "): " + why, n.pending});
        else if (n.pending)
            std::printf("[ note    ] %s is built now: move it out of the registry's not-yet-built section\n",
                        n.name.c_str());
    }
    w.check->takeLog();
    report("names", problems);
}

TEST_F(AssetCheckTest, DocumentsLoadAndHoldWhatTheCodeLooksUp) {
    World& w = world();
    for (const AssetName& n : w.names)
        if (n.kind == "sheet") w.check->loadSheet(n.name);
    std::map<std::string, ac::DocNeeds> docs = w.docs;
    std::map<std::string, bool> pending;
    for (const AssetName& n : w.names) {
        if (n.kind != "doc") continue;
        std::string full = w.check->fullPath(n.name);
        if (full.empty()) continue;  // reported with the names
        docs[full].note = joinNotes(docs[full].note, n.name + " " + n.note);
        pending[full] = n.pending;
    }
    std::vector<Problem> problems;
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& [path, needs] : docs) {
        std::string shown = path.rfind(kAssetRoot, 0) == 0 ? path.substr(kAssetRoot.size() + 1) : path;
        std::vector<std::pair<std::string, std::string>> layerAssets;
        std::string why = w.check->checkDoc(path, needs, layerAssets);
        if (!why.empty()) problems.push_back({shown + " (" + needs.note + "): " + why, pending[path]});
        for (const auto& [kind, name] : layerAssets) {
            if (!seen.insert({kind, name}).second) continue;
            std::string bad = w.check->resolve(kind, name);
            if (!bad.empty()) problems.push_back({kind + " " + name + " (a layer of " + shown + "): " + bad});
        }
    }
    w.check->takeLog();
    report("documents", problems);
    EXPECT_GT(docs.size(), 140u);
}

TEST_F(AssetCheckTest, EveryFontHasTheGlyphsItsLabelsShow) {
    World& w = world();
    std::vector<Problem> problems;
    for (const AssetName& n : w.names)
        if (n.kind == "font" && !w.reg.glyphs.count(n.name))
            problems.push_back({n.name + " (" + n.note + "): no glyphs entry says what its labels show"});
    for (const auto& [font, chars] : w.reg.glyphs) {
        std::string why = w.check->checkGlyphs(font, chars);
        if (!why.empty())
            problems.push_back(
                {font + " (" + w.reg.glyphNotes[font] + "): " + why, w.pendingNames.count(font) != 0});
    }
    w.check->takeLog();
    report("fonts", problems);
}

// A frame is only there for a screen that has loaded a sheet holding it.
TEST_F(AssetCheckTest, FramesAreInSheetsTheirScreensLoad) {
    World& w = world();
    for (const AssetName& n : w.names)
        if (n.kind == "sheet") w.check->loadSheet(n.name);
    std::vector<Problem> problems;
    int checked = 0;
    for (const AssetName& n : w.names) {
        if ((n.kind != "any" && n.kind != "frame") || n.screens.empty()) continue;
        std::vector<std::string> holders = w.check->sheetsWithFrame(n.name);
        // A picture loaded from its own file needs no sheet; a missing one is reported with the names.
        if (holders.empty()) continue;
        for (const std::string& screen : n.screens) {
            auto sheets = w.reg.screens.find(screen);
            if (sheets == w.reg.screens.end()) {
                problems.push_back({n.name + ": no screen \"" + screen + "\" in the registry"});
                continue;
            }
            bool shown = false;
            for (const std::string& h : holders)
                shown = shown ||
                        std::find(sheets->second.begin(), sheets->second.end(), h) != sheets->second.end();
            ++checked;
            if (!shown) {
                std::string in;
                for (const std::string& h : holders) in += " " + h;
                problems.push_back({n.name + " (" + n.note + "): the " + screen +
                                        " screen loads no sheet holding it;" + " it is in" + in,
                                    n.pending});
            }
        }
    }
    w.check->takeLog();
    report(
        "screens", problems,
        "(a source file shown on another screen than its folder's gets a \"code\" line in the registry)\n");
    EXPECT_GT(checked, 100);
}

// A name the code builds from pieces can only be checked through its pattern:
// every piece and format string in the code must have one in the registry.
TEST_F(AssetCheckTest, EveryNameBuiltInTheCodeHasARegistryPattern) {
    World& w = world();
    std::set<std::string> ignored(w.reg.ignored.begin(), w.reg.ignored.end());
    std::vector<Problem> problems;
    for (const ac::CodeName& c : w.code) {
        if (!(c.joined || c.format) || ignored.count(c.text)) continue;
        bool covered = false;
        for (const std::string& t : w.reg.templates)
            covered = covered || ac::templateCovers(t, c.text, c.format);
        // "/smallBg.png" of "level" + N + "/smallBg.png" is a piece of an expanded name.
        for (const std::string& n : w.reg.builtNames)
            covered = covered || (!c.format && n.find(c.text) != std::string::npos);
        if (!covered) problems.push_back({"\"" + c.text + "\" at " + c.where});
    }
    report("patterns", problems);
}

}  // namespace
