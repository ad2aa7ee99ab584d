// The level map's data files and the tutorial's guide steps: the shapes the map
// and the guide read, and steps that the level or dialog they belong to can play.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "asset_tree.h"
#include "timeline_check.h"

namespace {

// A missing or malformed file is recorded as a failure but does not stop the test: the caller gets
// whatever was parsed, a null value if the file could not be read.
Json::Value load(const std::string& root, const std::string& rel) {
    std::string text;
    Json::Value v;
    EXPECT_TRUE(at::readFile(root + "/" + rel, text) && at::parseJson(text, v)) << rel;
    return v;
}

// What the guide may ask of the pre-level dialog and the level's tools (chapter 1).
bool boosterSlotOpen(int level, int levelType, int slot) {
    // The third slot holds booster 4 when levelType is 1, otherwise booster 3. Slot must be 0 to
    // 2, which the caller tests first.
    int tags[3] = {1, 2, levelType == 1 ? 4 : 3};
    int booster = tags[slot];
    // The number is the last level on which the booster is still locked. Booster 1 opens at level
    // 5, booster 2 at 6 and booster 3 at 8; booster 4 gets 0 and is open from level 1.
    int lockedUpTo = booster == 1 ? 4 : booster == 2 ? 5 : booster == 3 ? 7 : 0;
    return level > lockedUpTo;
}
bool toolOpen(int level, int tool) {
    // Indexed by tool number, with entry 0 as filler; tool 1 opens at level 6 and tool 5 at level
    // 11. The range test in the return comes before the lookup and keeps the index inside the
    // array.
    const int lockedUpTo[6] = {0, 5, 7, 8, 9, 10};
    return tool >= 1 && tool <= 5 && level > lockedUpTo[tool];
}

// A level's grid with y counted upwards from the bottom row, while the file stores the top row
// first. With h = 9, y = 0 reads pieces[8] and y = 8 reads pieces[0].
struct Board {
    int w = 0, h = 0;
    Json::Value pieces;
    std::string at(int x, int y) const { return pieces[h - 1 - y][x].asString(); }
    bool on(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
};

// Returns one message per problem, and an empty list when the steps are fine. The enter flag
// selects the step types for the dialog before a level instead of those for play. A null levelFile
// means there is no board, so a step that names cells is then reported.
std::vector<std::string> checkSteps(const Json::Value& steps, bool enter, int level,
                                    const Json::Value* levelFile, const Json::Value& dialogDoc) {
    std::vector<std::string> e;
    if (!steps.isArray() || steps.empty()) return {"not a non-empty array of steps"};
    Board b;
    if (levelFile) {
        b.w = (*levelFile)["visibleSize"]["width"].asInt();
        // The rows hidden below the visible board count towards the height, so y = 0 is the lowest
        // hidden row and not the lowest visible one.
        b.h = (*levelFile)["visibleSize"]["height"].asInt() +
              (*levelFile)["numberOfRowsUnderVisibleBoard"].asInt();
        b.pieces = (*levelFile)["pieces"];
    }
    int levelType = levelFile && levelFile->isMember("mapType") ? (*levelFile)["mapType"].asInt() : 1;
    for (auto& s : steps) {
        // The types are verified before any value is read because the conversions below throw on a
        // mismatch, for example asInt on a string. A step that fails is left out of the other
        // checks.
        if (!s["type"].isInt() || !s["isNeedButton"].isBool() || !s["dialog"].isString() ||
            !s["role"].isInt() || !s["node"].isArray() || !s["index"].isInt()) {
            e.push_back("step lacks one of type, isNeedButton, dialog, role, node, index");
            continue;
        }
        int type = s["type"].asInt(), index = s["index"].asInt();
        std::set<int> allowed = enter ? std::set<int>{1, 7, 8, 9} : std::set<int>{1, 2, 3, 4, 6};
        if (!allowed.count(type)) e.push_back("step type " + std::to_string(type) + " does not belong here");
        // Only a step that shows text needs a speaker, so role is not looked up when dialog is
        // empty.
        if (!s["dialog"].asString().empty() && !tc::hasTag(dialogDoc, s["role"].asInt()))
            e.push_back("role " + std::to_string(s["role"].asInt()) + " has no node in NewLeading.json");
        if ((type == 1 || type == 6) && s["dialog"].asString().empty())
            e.push_back("a dialog step without text");
        // The range test must stay first: boosterSlotOpen uses index directly as an array
        // subscript.
        if ((type == 7 || type == 8) && (index < 0 || index > 2 || !boosterSlotOpen(level, levelType, index)))
            e.push_back("the guide points at a booster slot that is locked on this level");
        if ((type == 3 || type == 4) && !toolOpen(level, index))
            e.push_back("the guide points at a locked tool");
        for (auto& c : s["node"])
            if (!levelFile || !b.on(c[0].asInt(), c[1].asInt())) e.push_back("a guide cell off the board");
        if (type == 2) {
            const Json::Value& n = s["node"];
            // One cell to swap from, plus at least three that form the match, makes four. Without
            // a level file there are no pieces to compare.
            if (n.size() < 4 || !levelFile) {
                e.push_back("a swap step needs the two swapped cells and the cells it matches");
                continue;
            }
            // After the swap, node[1] and the rest must be one fixed colour in a straight run.
            std::string colour = b.at(n[0][0].asInt(), n[0][1].asInt());
            std::vector<std::pair<int, int>> run;
            for (Json::ArrayIndex i = 1; i < n.size(); ++i) {
                run.push_back({n[i][0].asInt(), n[i][1].asInt()});
                // node[1] is exempt because before the swap it still holds the other piece.
                if (i > 1 && b.at(run.back().first, run.back().second) != colour)
                    e.push_back("the swap makes no match");
            }
            if (colour == "@" || colour.size() != 1)
                e.push_back("the swapped bird must be fixed in the level file");
            // Sorting by x and then y lets the cells be listed in any order. The example above
            // becomes (1,5), (2,5), (3,5): y stays equal and x grows by one, so it is a row. A gap
            // or a repeated cell breaks both tests.
            std::sort(run.begin(), run.end());
            bool row = true, col = true;
            for (size_t i = 1; i < run.size(); ++i) {
                row = row && run[i].second == run[0].second && run[i].first == run[i - 1].first + 1;
                col = col && run[i].first == run[0].first && run[i].second == run[i - 1].second + 1;
            }
            if (!row && !col) e.push_back("the matched cells are not a line");
        }
    }
    return e;
}

}  // namespace

TEST(MapData, PlacesAndKindsOfEveryChapter) {
    AT_NEED_TREE();
    std::string root = at::assetRoot();
    for (int c = 1; c <= 3; ++c) {
        Json::Value pos = load(root, "mapData/level" + std::to_string(c) + "/levelPos")["levelData"];
        Json::Value types = load(root, "mapData/data" + std::to_string(c) + "/levelData")["levelData"];
        // Asserted, not expected, because the loop below indexes thirty entries in both arrays.
        ASSERT_EQ(pos.size(), 30u) << "chapter " << c;
        ASSERT_EQ(types.size(), 30u) << "chapter " << c;
        // Starting below zero lets the first level sit at 0; after that each posY must be strictly
        // greater than the one before.
        double lastY = -1;
        for (Json::ArrayIndex i = 0; i < 30; ++i) {
            ASSERT_TRUE(pos[i]["posX"].isNumeric() && pos[i]["posY"].isNumeric());
            EXPECT_GE(pos[i]["posX"].asDouble(), 0);
            EXPECT_LE(pos[i]["posX"].asDouble(), 768);
            EXPECT_GT(pos[i]["posY"].asDouble(), lastY) << "the road climbs the map level by level";
            lastY = pos[i]["posY"].asDouble();
            ASSERT_TRUE(types[i]["type"].isInt());
            // Comparing the two conditions checks both directions: the thirtieth entry must have
            // type 100 and the other twenty-nine must not.
            EXPECT_EQ(types[i]["type"].asInt() == 100, i == 29)
                << "only the chapter's last level is its boss";
        }
    }
}

TEST(GuideData, StepsFitTheirLevelAndDialog) {
    AT_NEED_TREE();
    namespace fs = std::filesystem;
    std::string root = at::assetRoot();
    Json::Value dialog = load(root, "jsonFile/NewLeading.json");
    int files = 0;
    for (auto& f : fs::directory_iterator(root + "/mapData/data1")) {
        std::string name = f.path().filename().string();
        // "guideDataEnter_" does not begin with "guideData_", so the three name forms do not
        // overlap. Other files in the directory are ignored.
        bool enter = name.rfind("guideDataEnter_", 0) == 0, boss = name == "guideDataBoss";
        if (!enter && !boss && name.rfind("guideData_", 0) != 0) continue;
        // The boss file has no number in its name and stands for level 30. For the others stoi
        // reads the digits after the underscore, so "guideDataEnter_6" gives 6.
        int level = boss ? 30 : std::stoi(name.substr(name.find('_') + 1));
        Json::Value levelFile;
        std::string text;
        bool haveLevel =
            at::readFile(at::sourcePath("assets/levels/data1/level_" + std::to_string(level) + ".json"),
                         text) &&
            at::parseJson(text, levelFile);
        // The boss guide may lack a level file, but checkSteps then gets a null pointer and
        // reports any cell its steps name.
        EXPECT_TRUE(haveLevel || boss) << name << " belongs to no starter level";
        for (auto& e : checkSteps(load(root, "mapData/data1/" + name), enter, level,
                                  haveLevel ? &levelFile : nullptr, dialog))
            ADD_FAILURE() << name << ": " << e;
        ++files;
    }
    // Guards against the test passing because the directory held no guide files at all.
    EXPECT_GE(files, 3);
}
