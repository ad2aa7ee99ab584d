/*
 * Plays whole games on a level without any drawing and sums up how they went. Level text becomes a
 * fresh GameMap per game, a BoardResolver carries out the moves on it, and the move picker offers
 * one swap at a time until the game ends. The greedy policy tries its candidates on clones, so
 * only the chosen move touches the real map. The random policy, the greedy trials and the board
 * draw from one shared generator, so the order of draws matters for replaying a seed.
 */
#include "board/board_bot.h"

#include <algorithm>
#include <set>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/runtime/files.h"
#include "progress/crypto_utility.h"

// The error text is written only on failure and is not cleared on success. An empty plain file
// also returns "", so the error, not the empty result, tells a failure apart.
std::string readLevelText(const std::string& path, bool plain, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!vx::Files::readFile(path, bytes)) {
        error = "cannot read " + path;
        return "";
    }
    std::string text(bytes.begin(), bytes.end());
    if (plain) return text;
    std::string decoded;
    if (!CryptoUtility::decode(text, CryptoUtility::gameKey(), 0, decoded)) {
        error = path + " does not decode (plain JSON needs --plain)";
        return "";
    }
    return decoded;
}

std::string checkBoardInvariants(GameMap& map) {
    const MapSize size = map.getSize();
    const auto& nodes = map.getNodeArray();
    if (static_cast<int>(nodes.size()) != size.width * size.height) return "the table lost cells";
    std::set<const GameNode*> seen;
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        // The null test has to come first, since the checks below read through the pointer.
        const GameNode* n = nodes[static_cast<size_t>(i)].get();
        if (!n) return vx::format("cell %d holds no piece object", i);
        if (!seen.insert(n).second) return vx::format("a piece stands in two cells (cell %d)", i);
        MapCoordinate p = n->getMapPosition();
        // The stored position must lead back to the slot the piece was found in. This also guards
        // the getTile call below, which then gets a coordinate on the board.
        if (map.indexOfCoordinate(p) != i || !map.isOnBoard(p))
            return vx::format("the piece of cell %d thinks it is at (%d, %d)", i, p.x, p.y);
        // A hole or stone still has a piece object in its cell, but of type Empty.
        if (!GameMap::isTileCanStand(map.getTile(p)) && n->getNodeType() != NodeType::Empty)
            return vx::format("a piece stands on a hole or stone at (%d, %d)", p.x, p.y);
        if (n->getIsBoom() || n->getIsInActive() || n->getIsZhaDan())
            return vx::format("a clear mark was left on the piece at (%d, %d)", p.x, p.y);
    }
    for (int left : map.getCurTargetCountArray())
        if (left < 0) return "a target count went below 0";
    if (map.hasAnyLine()) return "a line of three was left on the board";
    return "";
}

namespace {

// How good the board is after a move, compared target first, then props, then score.
struct Outcome {
    int targetsLeft = 0;
    int props = 0;
    int score = 0;
    // Less means worse, so the target test is turned round: 2 left with 900 points ranks below 1
    // left with 100 points.
    bool operator<(const Outcome& o) const {
        if (targetsLeft != o.targetsLeft) return targetsLeft > o.targetsLeft;
        if (props != o.props) return props < o.props;
        return score < o.score;
    }
};

Outcome outcomeOf(const GameMap& m) {
    Outcome o;
    // Targets are summed, so 3 and 2 left count as 5 whichever target a move lowers.
    for (int left : m.getCurTargetCountArray()) o.targetsLeft += left;
    o.props = m.getCurPropCount();
    o.score = m.getCurScore();
    return o;
}

}  // namespace

bool chooseBotMove(BoardResolver& resolver, bool greedy, BoardMove& out) {
    GameMap* map = resolver.map();
    BoardMoveList moves = map->getValidSwaps();
    if (moves.empty()) return false;
    if (!greedy) {
        out = moves[static_cast<size_t>(vx::randomBelow(static_cast<int>(moves.size())))];
        return true;
    }
    // Each move is tried on a copy; the copies draw from the same generator,
    // which keeps a seeded game reproducible.
    bool have = false;
    Outcome best;
    for (const auto& move : moves) {
        vx::RefPtr<GameMap> copy(map->cloneForSimulation());
        BoardResolver trial(copy.get());
        if (!trial.play(move).valid) continue;
        Outcome o = outcomeOf(*copy);
        // The flag lets the first valid move in whatever its outcome. A default Outcome has 0
        // targets left and would otherwise beat a real board that still has some. The strict
        // comparison keeps the earliest move on a tie.
        if (!have || best < o) {
            best = o;
            out = move;
            have = true;
        }
    }
    return have;
}

BotStats runBotGames(const std::string& levelJson, const BotOptions& opt) {
    BotStats stats;
    const int64_t started = vx::Clock::nowMillis();
    double stars = 0, score = 0, movesLeft = 0;
    for (int g = 0; g < opt.games; ++g) {
        // Seeding per game lets a single game be replayed alone: game 3 of seed 5 starts like game
        // 0 of seed 8.
        vx::randomSeed(opt.seed + g);
        vx::RefPtr<GameMap> map(GameMap::createFromJson(levelJson));
        if (!map) {
            stats.problem = "the level does not build a board";
            break;
        }
        BoardResolver resolver(map.get());
        resolver.startPlay();
        const bool timed = map->getMapType() == MapType::Score && map->getTime() > 0;
        double seconds = map->getTime();
        int played = 0;
        while (!resolver.isDead() && played < opt.maxMoves) {
            if (resolver.isGameWin() || resolver.isGameFail()) break;
            BoardMove move;
            if (!chooseBotMove(resolver, opt.greedy, move)) break;
            MoveResult r = resolver.play(move);
            if (!r.valid) break;
            ++played;
            if (timed) {
                seconds = std::max(0.0, seconds - opt.secondsPerMove);
                // The fraction is kept in seconds and the map gets it rounded up, so time left
                // over does not show as 0. From 60 with 2.5 per move, 57.5 is set as 58 and then
                // 55 as 55.
                map->setTime(static_cast<int>(seconds + 0.999));
            }
            // Once a problem is recorded the check is skipped for the remaining moves and games,
            // so the first report stays.
            if (opt.checkInvariants && stats.problem.empty() && !resolver.isDead()) {
                std::string broken = checkBoardInvariants(*map);
                if (!broken.empty())
                    stats.problem =
                        vx::format("game %d, move %d (%s): ", g, played, boardMoveText(move).c_str()) +
                        broken;
            }
        }
        stats.moves += played;
        if (resolver.isDead()) ++stats.deadBoards;
        bool won = !resolver.isDead() && resolver.isGameWin();
        // Read before the end bonus is played, so it reflects the board as the last move left it.
        movesLeft += std::max(0, map->getLine());
        if (won) resolver.playEndBonus();
        // A win below every star threshold still counts as a failure.
        if (won && map->getCurScore() < map->getScore1()) won = false;
        if (won) {
            ++stats.wins;
            stars += resolver.stars();
        }
        score += map->getCurScore();
        ++stats.games;
    }
    if (stats.games > 0) {
        // Stars are added for wins only but divided by the games played: two wins of 3 stars in
        // four games give 1.5.
        stats.meanStars = stars / stats.games;
        stats.meanScore = score / stats.games;
        stats.meanMovesLeft = movesLeft / stats.games;
    }
    double secondsTaken = static_cast<double>(vx::Clock::nowMillis() - started) / 1000.0;
    stats.movesPerSecond = secondsTaken > 0 ? static_cast<double>(stats.moves) / secondsTaken : 0.0;
    return stats;
}
