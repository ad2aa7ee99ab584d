// Whole games by the bot on the starter levels and on boards with every
// obstacle: the board's invariants after every move, and seeds that replay.
#include <gtest/gtest.h>

#include "board/board_bot.h"
#include "engine/base/random.h"
#include "support/paths.h"

namespace {

// Reads level files as text and plays them in one of two ways: runBotGames plays a batch and
// returns its totals, or a test asks chooseBotMove for moves and feeds them to a BoardResolver. A
// game driven by hand seeds the shared random source first, then creates the map, then calls
// startPlay before the first move. The list holds ten numbered levels followed by four fixtures,
// and its order matters to the replay test, which picks a level by index.
std::vector<std::string> levelFiles() {
    std::vector<std::string> files;
    for (int n = 1; n <= 10; ++n)
        files.push_back(vt::sourceDir() + "/assets/levels/data1/level_" + std::to_string(n) + ".json");
    for (const char* f : {"obstacles.json", "portals.json", "props.json", "timed9x9.json"})
        files.push_back(vt::fixture(std::string("board_rules/") + f));
    return files;
}

// A failed read is recorded as a test failure but does not stop the caller, which goes on with
// whatever text came back.
std::string textOf(const std::string& path) {
    std::string error;
    std::string text = readLevelText(path, true, error);
    EXPECT_TRUE(error.empty()) << error;
    return text;
}

// Everything a game leaves behind, to compare two runs.
std::string fingerprint(GameMap& map) {
    std::string s = std::to_string(map.getCurScore()) + "/" + std::to_string(map.getLine()) + "/" +
                    std::to_string(map.getCurPropCount()) + ":";
    // The separators keep neighbouring numbers apart: type 1 with effect 12 gives 1.12, type 11
    // with effect 2 gives 11.2.
    for (const auto& n : map.getNodeArray())
        s += std::to_string(static_cast<int>(n->getNodeType())) + "." +
             std::to_string(static_cast<int>(n->getEffectType())) + "." +
             std::to_string(static_cast<int>(n->getCoverType())) + ",";
    for (TilesType t : map.getTileArray()) s += std::to_string(static_cast<int>(t));
    for (int left : map.getCurTargetCountArray()) s += "|" + std::to_string(left);
    return s;
}

std::string playOut(const std::string& text, long seed, int moves) {
    // Seeding comes before the map is created, so random draws made while loading are repeatable
    // as well as those made in play.
    vx::randomSeed(seed);
    vx::RefPtr<GameMap> map(GameMap::createFromJson(text));
    BoardResolver resolver(map.get());
    resolver.startPlay();
    for (int i = 0; i < moves; ++i) {
        BoardMove m;
        // A game that runs out of moves early is not an error; its fingerprint is taken from the
        // board as it stands.
        if (!chooseBotMove(resolver, false, m)) break;
        resolver.play(m);
    }
    return fingerprint(*map);
}

}  // namespace

TEST(BotGames, InvariantsHoldAfterEveryMoveOnEveryBoard) {
    for (const auto& file : levelFiles()) {
        std::string text = textOf(file);
        for (bool greedy : {false, true}) {
            BotOptions opt;
            // With fourteen files this makes 14 * (6 + 1) = 98 games in all.
            opt.games = greedy ? 1 : 6;
            opt.seed = 11;
            opt.greedy = greedy;
            opt.checkInvariants = true;
            BotStats s = runBotGames(text, opt);
            EXPECT_EQ(s.games, opt.games) << file;
            EXPECT_TRUE(s.problem.empty()) << file << ": " << s.problem;
            EXPECT_GT(s.moves, 0) << file;
        }
    }
}

TEST(BotGames, BlockersAndTargetsOnlyEverGoDown) {
    std::string text = textOf(vt::fixture("board_rules/obstacles.json"));
    for (long seed = 1; seed <= 5; ++seed) {
        vx::randomSeed(seed);
        vx::RefPtr<GameMap> map(GameMap::createFromJson(text));
        BoardResolver resolver(map.get());
        resolver.startPlay();
        // Sums layers rather than pieces, so wearing a blocker down without removing it still
        // lowers the total. The checks are independent, and a piece that passes two of them counts
        // for both.
        auto blockers = [&] {
            int layers = 0;
            for (const auto& n : map->getNodeArray()) {
                if (n->isMus())
                    layers += static_cast<int>(n->getNodeType()) - static_cast<int>(NodeType::Mus1) + 1;
                if (n->isIce()) layers += static_cast<int>(n->getCoverType()) + 1;
                if (n->isGuard()) layers += 1;
            }
            for (TilesType t : map->getTileArray())
                if (t >= TilesType::Sludge1) layers += static_cast<int>(t) - 3;
            return layers;
        };
        // Both baselines are taken after startPlay, so anything it changes on the board is not
        // blamed on the first move.
        int before = blockers();
        std::vector<int> targets = map->getCurTargetCountArray();
        for (int i = 0; i < 30 && !resolver.isGameWin() && !resolver.isGameFail(); ++i) {
            BoardMove m;
            if (!chooseBotMove(resolver, false, m)) break;
            ASSERT_TRUE(resolver.play(m).valid);
            int now = blockers();
            EXPECT_LE(now, before);
            // Each move is compared with the one before it, not with the start: totals of 9, 7, 8
            // fail at the 8 although it is below 9.
            before = now;
            for (size_t t = 0; t < targets.size(); ++t) {
                EXPECT_LE(map->getCurTargetCountArray()[t], targets[t]);
                EXPECT_GE(map->getCurTargetCountArray()[t], 0);
            }
            targets = map->getCurTargetCountArray();
        }
    }
}

TEST(BotGames, SameSeedSameGameOtherSeedOtherGame) {
    for (const auto& file : levelFiles()) {
        std::string text = textOf(file);
        // Both runs share one process, so state leaking from one game into the next would show up
        // as a difference here.
        EXPECT_EQ(playOut(text, 5, 12), playOut(text, 5, 12)) << file;
        EXPECT_NE(playOut(text, 5, 12), playOut(text, 6, 12)) << file;
    }
    // The whole-game figures repeat too, greedy trials included.
    BotOptions opt;
    opt.games = 3;
    opt.seed = 2;
    opt.greedy = true;
    // Index 3 is level_4.json, because the list starts at level 1.
    std::string text = textOf(levelFiles()[3]);
    BotStats a = runBotGames(text, opt), b = runBotGames(text, opt);
    EXPECT_EQ(a.wins, b.wins);
    EXPECT_EQ(a.moves, b.moves);
    EXPECT_DOUBLE_EQ(a.meanScore, b.meanScore);
}

TEST(BotGames, StarterLevelsAreWonSometimes) {
    for (const auto& file : levelFiles()) {
        std::string text = textOf(file);
        // Greedy games one at a time until one is won: most levels need one.
        int wins = 0, dead = 0;
        for (long seed = 1; seed <= 4 && wins == 0; ++seed) {
            BotOptions opt;
            opt.seed = seed;
            opt.greedy = true;
            BotStats s = runBotGames(text, opt);
            wins += s.wins;
            // Dead boards add up over lost games too, so one met on an early seed still fails the
            // file after a later seed wins.
            dead += s.deadBoards;
        }
        EXPECT_GT(wins, 0) << file;
        EXPECT_EQ(dead, 0) << file;
    }
}
