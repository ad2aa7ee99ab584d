// Runs, clear groups, their shapes and the marks that place a new special.
#include <gtest/gtest.h>

#include <set>

#include "rules_support.h"

using bt::build;
using bt::level;

namespace {

// Rows are listed top first while y counts upward, so the last string is row 0 and {0, 0} is its
// first letter. groupSize covers both arms of a crossing and counts the shared cell once.
struct ShapeCase {
    const char* name;
    std::vector<std::string> rows;  // top row first
    MapCoordinate start;
    ClearType type;
    size_t groupSize;
    MapCoordinate centre;  // where the special goes (checked for types 2 to 4)
};

}  // namespace

// A run of five decides the type even when a column crosses it: 5 + 2 = 7 pieces, still Five. Four
// or three crossed by three gives Cross instead, with 4 + 2 = 6 or 3 + 2 = 5 pieces.
TEST(Matching, ShapesOfGroupsFromAnyPiece) {
    const ShapeCase cases[] = {
        {"three", {"YPR", "GGG"}, {0, 0}, ClearType::Three, 3, {}},
        {"four in a row", {"YPRY", "GGGG"}, {2, 0}, ClearType::Four, 4, {2, 0}},
        {"five in a row", {"YPRYP", "GGGGG"}, {4, 0}, ClearType::Five, 5, {4, 0}},
        {"five crossed by three stays five", {"YPGYP", "RYGPR", "GGGGG"}, {0, 0}, ClearType::Five, 7, {0, 0}},
        {"four crossed by three is a cross", {"YPGY", "RYGP", "GGGG"}, {2, 0}, ClearType::Cross, 6, {2, 0}},
        {"L from its arm end reports the crossing",
         {"GYP", "GRY", "GGG"},
         {2, 0},
         ClearType::Cross,
         5,
         {0, 0}},
        {"T from its stem reports the crossing", {"YGP", "RGY", "GGG"}, {1, 2}, ClearType::Cross, 5, {1, 0}},
    };
    for (const auto& c : cases) {
        auto map = build(level(c.rows));
        ASSERT_TRUE(map) << c.name;
        GameNode* start = map->getNode(c.start);
        // The start piece carries the move's mark, as after a swap.
        start->setIsClearCenter(true);
        GameNodeList group;
        // Passing true lets the search move marks. Started from the arm end of the L at (2,0), the
        // mark has to end up on the crossing at (0,0); from the top of the T at (1,2) it has to
        // end up on (1,0).
        EXPECT_EQ(map->getClearGroupWithNode(start, group, true), c.type) << c.name;
        EXPECT_EQ(group.size(), c.groupSize) << c.name;
        if (c.type == ClearType::Three) continue;
        // The first marked piece of the group is where the special goes.
        GameNode* centre = GameMap::getCenterNode(group);
        ASSERT_NE(centre, nullptr) << c.name;
        EXPECT_EQ(centre->getMapPosition(), c.centre) << c.name;
    }
}

// The Y at (3,0) parts the Gs in columns 0 to 2 from those in columns 4 to 6. Each search starts
// at the outer end of its run, so it must stop at the gap to return exactly three.
TEST(Matching, TwoLinesOneCellApartAreTwoGroups) {
    auto map = build(level({"YPRGYPR", "GGGYGGG"}));
    GameNodeList left, right;
    EXPECT_EQ(map->getAllSameNodeArray(map->getNode({0, 0}), left, false), ClearType::Three);
    EXPECT_EQ(map->getAllSameNodeArray(map->getNode({6, 0}), right, false), ClearType::Three);
    ASSERT_EQ(left.size(), 3u);
    ASSERT_EQ(right.size(), 3u);
    for (const auto& l : left)
        for (const auto& r : right) EXPECT_NE(l.get(), r.get());
    // The scan clears one, then finds the other on the board that lacks it.
    GameNodeList first;
    ClearType type;
    ASSERT_TRUE(map->findClearGroup(first, type));
    map->clearGroup(first, type);
    GameNodeList second;
    ASSERT_TRUE(map->findClearGroup(second, type));
    // Columns 0 to 2 are already empty, so the second group has to lie at x 4 to 6. The test never
    // calls fixMap between the clears, so no refill can add a line and the last scan must come
    // back false.
    EXPECT_EQ(second.front()->getMapPosition().x >= 4, true);
    map->clearGroup(second, type);
    EXPECT_FALSE(map->findClearGroup(second, type));
}

TEST(Matching, MovingBirdAndSuperBirdBreakRuns) {
    auto map = build(level({"YPRYP", "GGGGG"}));
    GameNodeList group;
    // Taking the middle piece out of play leaves two runs of two, and neither reaches the three
    // that a line needs.
    map->getNode({2, 0})->setIsMoving(true);
    EXPECT_EQ(map->getAllSameNodeArray(map->getNode({0, 0}), group, false), ClearType::None);
    map->getNode({2, 0})->setIsMoving(false);
    map->getNode({2, 0})->setNodeType(NodeType::SuperBird);
    EXPECT_EQ(map->getAllSameNodeArray(map->getNode({0, 0}), group, false), ClearType::None);
    EXPECT_EQ(map->getAllSameNodeArray(map->getNode({2, 0}), group, false), ClearType::None);
    // A search that finds no line must also hand back no pieces, because callers such as the line
    // test below judge by an empty list.
    EXPECT_TRUE(group.empty());
    // Effect and ice do not break a run; only the kind counts.
    map->getNode({2, 0})->setNodeType(NodeType::Bird0);
    map->getNode({1, 0})->setEffectType(NodeEffectType::Row);
    map->getNode({3, 0})->setCoverType(CoverType::Ice2);
    EXPECT_EQ(map->getAllSameNodeArray(map->getNode({0, 0}), group, false), ClearType::Five);
}

TEST(Matching, MarkFalseChangesNoMark) {
    for (const auto& rows : std::vector<std::vector<std::string>>{
             {"YPR", "GGG"}, {"YPRY", "GGGG"}, {"GYP", "GRY", "GGG"}, {"YPRYP", "GGGGG"}}) {
        auto map = build(level(rows));
        std::vector<bool> before;
        int i = 0;
        for (const auto& n : map->getNodeArray()) {
            // Indexes 1, 4, 7 and so on get a mark, so marked and plain pieces are mixed and both
            // a lost mark and an added one would show up in the comparison.
            n->setIsClearCenter(i++ % 3 == 1);
            before.push_back(n->getIsClearCenter());
        }
        GameNodeList group;
        for (const auto& n : map->getNodeArray()) map->getClearGroupWithNode(n.get(), group, false);
        map->hasAnyLine();
        // The comparison relies on walking the node array in the same order as when the marks were
        // recorded, so the index starts again from 0.
        i = 0;
        for (const auto& n : map->getNodeArray()) EXPECT_EQ(n->getIsClearCenter(), before[i++]);
    }
}

TEST(Matching, PlainFourGetsOneRandomMarkAndAMarkedFourKeepsItsOwn) {
    std::set<int> chosen;
    for (long seed = 1; seed <= 40; ++seed) {
        auto map = build(level({"YPRY", "GGGG"}), seed);
        GameNodeList group;
        // No piece is marked beforehand and the start piece is the same for every seed, so the
        // search itself has to choose where the mark goes.
        ASSERT_EQ(map->getAllSameNodeArray(map->getNode({0, 0}), group, true), ClearType::Four);
        int marked = 0;
        for (const auto& n : group)
            if (n->getIsClearCenter()) {
                ++marked;
                chosen.insert(n->getMapPosition().x);
            }
        EXPECT_EQ(marked, 1);
    }
    // The set holds the x of each marked piece over 40 seeds. A fixed choice, such as the start
    // piece, would leave just one value in it.
    EXPECT_GT(chosen.size(), 1u) << "the mark should land on different pieces for different seeds";

    auto map = build(level({"YPRY", "GGGG"}));
    map->getNode({1, 0})->setIsClearCenter(true);
    // With marks at x 1 and x 3 in the same four, the search keeps the first and removes the
    // second, so that one special at most can come from the group.
    map->getNode({3, 0})->setIsClearCenter(true);
    GameNodeList group;
    map->getAllSameNodeArray(map->getNode({0, 0}), group, true);
    EXPECT_TRUE(map->getNode({1, 0})->getIsClearCenter());
    EXPECT_FALSE(map->getNode({3, 0})->getIsClearCenter());
}

// Other tests lay their own pieces over this pattern and check which cells empty, so a line
// already in it would disturb their results.
TEST(Matching, NoLinePatternHasNoLine) {
    auto map = build(level(rt::noLineRows(9, 9)));
    EXPECT_FALSE(map->hasAnyLine());
}

TEST(Matching, QuickLineTestAgreesWithTheClearGroup) {
    // Random boards of three colours hold many lines and near-lines.
    std::vector<std::string> rows(8, std::string(8, '@'));
    Json::Value l = level(rows);
    l["randNodeType"] = bt::ints({0, 1, 2});
    for (long seed = 1; seed <= 20; ++seed) {
        auto map = build(l, seed);
        // Scramble further so initial lines exist too.
        for (int k = 0; k < 30; ++k) map->swapMapCoordinate(vx::randomBelow(64), vx::randomBelow(64));
        // A moving piece cannot be part of a line, so both ways of testing must treat this cell
        // alike, including for the runs it interrupts.
        map->getNode({3, 3})->setIsMoving(true);
        for (const auto& n : map->getNodeArray()) {
            GameNodeList group;
            // The search passes false so that visiting all 64 cells leaves no marks behind for the
            // next one. A non-empty group is then the slow answer that isInLine must match.
            map->getClearGroupWithNode(n.get(), group, false);
            EXPECT_EQ(map->isInLine(n.get()), !group.empty());
        }
    }
}
