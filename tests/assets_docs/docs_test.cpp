// The animation documents of the built asset tree: each loads as the timeline
// runtime reads it, carries the tags and names the code looks up, and finishes
// (or loops) the way its caller relies on.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "asset_tree.h"
#include "timeline_check.h"

namespace {

// Meant for JSON written in the tests themselves, so a parse failure prints the whole text.
Json::Value parse(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(at::parseJson(text, v)) << text;
    return v;
}

// Reports nothing itself, so one test can fail on a missing document while another skips it.
bool loadDoc(const std::string& rel, Json::Value& doc) {
    std::string text;
    return at::readFile(at::assetRoot() + "/" + rel, text) && at::parseJson(text, doc);
}

}  // namespace

// The checker itself, on small documents whose behaviour the runtime's rules fix.
TEST(TimelineCheck, CompletionFollowsTheRuntimeRules) {
    // Builds the fields of a valid sprite layer. The extra comments are pasted inside the open
    // array, so they must begin with a comma, as in ,"loop:-1,0".
    auto spriteWith = [](const std::string& comments) {
        return R"("comment":["type:0")" + comments + R"(],"filename":"a.png","width":10,"height":10,
        "propertyInit":{"Position":{"startpos":{"x":0,"y":0}},"AnchorPoint":[0.5,0.5],"Rotate":0,"Camerax":0,
        "Cameraz":0,"Scale":[100,100],"Opacity":100})";
    };
    const std::string sprite = spriteWith("");
    // A position track with two keys, d1 and d2 being their durations, that moves x from 0 to 9.
    // The cases use 0 for the first, so the second is the length of the whole track.
    auto pos = [](double d1, double d2) {
        std::ostringstream s;
        s << R"("position":[{"duration":)" << d1
          << R"(,"value":{"startpos":{"x":0,"y":0},"cp1":{"x":0,"y":0},"cp2":{"x":0,"y":0}}},{"duration":)"
          << d2 << R"(,"value":{"startpos":{"x":9,"y":0},"cp1":{"x":9,"y":0},"cp2":{"x":9,"y":0}}}])";
        return s.str();
    };
    // The expected times are worked out by hand. In the nested case the outer track lasts 3, its
    // child's 0.5 and the second layer's 1, and the answer is 1: the outer track is not waited
    // for. In the sound case an out point of 0.5 played 3 times gives 1.5.
    struct Case {
        const char* what;
        std::string doc;
        double finish;  // -1: never
    } cases[] = {
        {"an endless position track never finishes",
         R"([{"index":1,"parent":-1,"inpoint":0,"outpoint":1,)" + spriteWith(R"(,"loop:-1,0")") + "," +
             pos(0, 1) + "}]",
         -1},
        {"a layer without tracks ending with the document completes at once",
         R"([{"index":1,"parent":-1,"inpoint":0,"outpoint":2,)" + sprite + "}]", 0},
        {"a shorter layer completes at its out point",
         R"([{"index":1,"parent":-1,"inpoint":0,"outpoint":2,)" + sprite + "," + pos(0, 2) +
             R"(},{"index":2,"parent":-1,"inpoint":0,"outpoint":1.5,)" + sprite + "}]",
         2},
        {"a nested layer that completes first brings the finish forward",
         R"([{"index":1,"parent":-1,"inpoint":0,"outpoint":3,)" + sprite + "," + pos(0, 3) +
             R"(,"children":[{"index":1,"parent":-1,"inpoint":0,"outpoint":3,)" + sprite + "," + pos(0, 0.5) +
             R"(}]},{"index":2,"parent":-1,"inpoint":0,"outpoint":3,)" + sprite + "," + pos(0, 1) + "}]",
         1},
        {"a sound completes after its loops",
         R"([{"index":1,"parent":-1,"inpoint":0,"outpoint":0.5,"comment":["type:3","loop:3"]}])", 1.5},
    };
    for (auto& c : cases) {
        Json::Value doc = parse(c.doc);
        EXPECT_TRUE(tc::validate(doc).empty()) << c.what;
        auto t = tc::finishTime(doc);
        if (c.finish < 0)
            EXPECT_FALSE(t.has_value()) << c.what;
        else
            EXPECT_NEAR(t.value_or(-100), c.finish, 1e-6) << c.what;
    }
    // The cases above only show that good documents are accepted; this one shows that validate can
    // also refuse.
    EXPECT_FALSE(
        tc::validate(parse(R"([{"index":1,"parent":-1,"inpoint":0,"outpoint":1,"comment":["type:0"]}])"))
            .empty())
        << "a sprite without propertyInit must be refused";
}

TEST(AnimationDocs, EveryDocumentLoadsAndIsListed) {
    AT_NEED_TREE();
    // Filled while the required documents are checked, then used for the reverse check: a file in
    // the two directories that is not on the list fails too. A document therefore has to be added
    // to or removed from the tree and the list together.
    std::set<std::string> listed;
    for (auto& r : at::loadRequired()) {
        if (r.kind != "doc") continue;
        listed.insert(r.path);
        Json::Value doc;
        ASSERT_TRUE(loadDoc(r.path, doc)) << r.path << " is missing or not JSON (is the asset tree built?)";
        for (auto& e : tc::validate(doc)) ADD_FAILURE() << r.path << ": " << e;
    }
    // Every document the builder writes is one the code looks up.
    namespace fs = std::filesystem;
    for (const char* dir : {"aniFile", "jsonFile"})
        for (auto& f : fs::recursive_directory_iterator(at::assetRoot() + "/" + dir))
            if (f.is_regular_file()) {
                // The path is made relative to the asset root because that is how the list writes
                // it. The extension is not looked at, so any stray file is reported.
                EXPECT_TRUE(listed.count(fs::relative(f.path(), at::assetRoot()).string()))
                    << f.path() << " is not in assets/docs/required.txt";
            }
}

TEST(AnimationDocs, LookupsAndFinishMatchTheirCallers) {
    AT_NEED_TREE();
    for (auto& r : at::loadRequired()) {
        if (r.kind != "doc") continue;
        Json::Value doc;
        if (!loadDoc(r.path, doc)) continue;  // reported by the test above
        auto finish = tc::finishTime(doc);
        for (auto& q : r.reqs) {
            if (q == "finish") {
                // Must be an assertion, since the lines below dereference the optional.
                ASSERT_TRUE(finish.has_value()) << r.path << " never finishes";
                // The caller deletes the object when it finishes: nothing may still be playing.
                EXPECT_NEAR(*finish, tc::duration(doc), 0.011) << r.path;
                // Catches what the duration check lets through: a document whose whole length is
                // close to zero finishes on time and still shows nothing.
                EXPECT_GT(*finish, 0.05) << r.path << " finishes at once";
            } else if (q == "loop") {
                EXPECT_FALSE(finish.has_value()) << r.path << " finishes although it should loop";
            } else if (q.rfind("tag:", 0) == 0) {
                // The text after the prefix has to be a number, as in "tag:12", because stoi
                // throws otherwise.
                EXPECT_TRUE(tc::hasTag(doc, std::stoi(q.substr(4)))) << r.path << " lacks " << q;
            } else if (q.rfind("name:", 0) == 0) {
                EXPECT_TRUE(tc::hasName(doc, q.substr(5))) << r.path << " lacks " << q;
            } else if (q.rfind("screen:", 0) != 0) {
                ADD_FAILURE() << r.path << ": unknown requirement " << q;
            }
        }
    }
}

namespace {

// One row of the frame list: the size the documents expect and the sheets that may hold the
// picture.
struct FrameInfo {
    int w = 0, h = 0;
    std::vector<std::string> sheets;  // relative to the resolution folder
};

std::map<std::string, FrameInfo> frameTable() {
    std::map<std::string, FrameInfo> t;
    std::string text;
    // The result is not tested here: an unreadable file leaves an empty table, which the caller
    // asserts against.
    at::readFile(at::sourcePath("assets/docs/frames.txt"), text);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ss(line);
        std::string name, sheets;
        FrameInfo f;
        // A row reads name, width, height and a comma list of sheets without spaces. Incomplete
        // rows are skipped, and a repeated name keeps the last row.
        if (!(ss >> name) || name[0] == '#' || !(ss >> f.w >> f.h >> sheets)) continue;
        std::istringstream list(sheets);
        std::string one;
        while (std::getline(list, one, ',')) f.sheets.push_back(one);
        t[name] = f;
    }
    return t;
}

// The size a built sheet gives a frame ("sourceSize"), or false when it lacks it.
bool sheetFrameSize(const std::string& plist, const std::string& name, int& w, int& h) {
    // Finds the size by plain text search: the frame's key, the first sourceSize key after it,
    // then the next brace. "{64,32}" gives w = 64 and h = 32. Matching the full key element keeps
    // one name from hitting a longer one.
    size_t k = plist.find("<key>" + name + "</key>");
    if (k == std::string::npos) return false;
    size_t s = plist.find("<key>sourceSize</key>", k);
    size_t b = plist.find('{', s);
    // A failed search carries npos along to this point, and both positions are tested before b is
    // used as an offset.
    return s != std::string::npos && b != std::string::npos &&
           std::sscanf(plist.c_str() + b, "{%d,%d}", &w, &h) == 2;
}

std::string sheetName(const std::string& path) {
    // With no slash, rfind gives npos and adding 1 wraps to 0, so the whole string is kept.
    // "ui/topUI.plist" becomes "topUI", the form used in the screen table.
    std::string base = path.substr(path.rfind('/') + 1);
    return base.substr(0, base.find('.'));
}

// The sprite sheets each screen has loaded while it plays its documents.
const std::map<std::string, std::set<std::string>>& screenSheets() {
    // Built once on the first call and returned by reference, so an iterator from one call can be
    // compared with end() from another. The sets hold bare sheet names, without folder or
    // extension.
    static const std::map<std::string, std::set<std::string>> s = {
        {"level",
         {"specialEffect", "getItem",       "egypt",          "super",  "guardAni", "light",    "Bird",
          "tip",           "addSteps",      "buyDiamondItem", "boss",   "bottom",   "topUI",    "BirdAni",
          "specialBird1",  "specialBird2",  "specialBird3",   "time",   "tiles",    "fail",     "win",
          "cannon",        "coinItemGrass", "coinItemScore",  "shop",   "gold",     "lessFive", "playLevel",
          "shell",         "guide",         "level1",         "level2", "level3",   "shop_new"}},
        {"map",
         {"mapImage", "levelAni", "coin", "shop", "tip", "noHearts", "gift", "enter", "guide", "signIn",
          "shop_new", "Bird", "challenge", "propItem"}},
        {"menu", {"main", "Bird"}},
        {"loading", {"loadingS"}},
    };
    return s;
}

}  // namespace

TEST(AnimationDocs, FramesComeFromTheSheetsTheirScreenLoads) {
    AT_NEED_TREE();
    auto table = frameTable();
    ASSERT_FALSE(table.empty());
    std::string requests;
    ASSERT_TRUE(at::readFile(at::sourcePath("assets/frames-extra-requests.txt"), requests));
    // The sizes the documents were scaled for are the sizes the pictures have.
    for (auto& [name, f] : table) {
        // The newline before and the space after tie the match to a complete name at the start of
        // a line, so part of a longer name does not count.
        bool requested = requests.find("\n" + name + " ") != std::string::npos;
        for (auto& sheet : f.sheets) {
            std::string plist;
            int w = 0, h = 0;
            // A sheet that cannot be read is treated like one that lacks the frame. Either is
            // accepted only if the picture has been requested; a frame that is present must have
            // exactly the listed size.
            bool drawn = at::readFile(at::assetRoot() + "/iphone-hd/" + sheet, plist) &&
                         sheetFrameSize(plist, name, w, h);
            if (!drawn) {
                EXPECT_TRUE(requested) << name << " is neither in " << sheet << " nor requested";
                continue;
            }
            EXPECT_EQ(w, f.w) << name << " in " << sheet;
            EXPECT_EQ(h, f.h) << name << " in " << sheet;
        }
    }
    for (auto& r : at::loadRequired()) {
        Json::Value doc;
        // Documents that fail to load are passed over here because EveryDocumentLoadsAndIsListed
        // already fails on them.
        if (r.kind != "doc" || !loadDoc(r.path, doc)) continue;
        std::vector<std::string> frames;
        tc::spriteFrames(doc, frames);
        for (auto& q : r.reqs) {
            // A document can name several screens, and its frames are then checked against each of
            // them separately.
            if (q.rfind("screen:", 0) != 0) continue;
            auto screen = screenSheets().find(q.substr(7));
            ASSERT_NE(screen, screenSheets().end()) << r.path << ": unknown " << q;
            for (auto& frame : frames) {
                auto it = table.find(frame);
                if (it == table.end()) {
                    ADD_FAILURE() << r.path << " uses " << frame << ", which assets/docs/frames.txt lacks";
                    continue;
                }
                // One loaded sheet is enough. A frame listed in both boss and shop passes on the
                // map screen through shop, although boss belongs to the level screen alone.
                bool loaded = false;
                for (auto& sheet : it->second.sheets)
                    loaded = loaded || screen->second.count(sheetName(sheet));
                EXPECT_TRUE(loaded) << r.path << ": " << frame << " is in no sheet the " << screen->first
                                    << " screen loads";
            }
        }
    }
}
