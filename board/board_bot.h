// A player for the board model: loads a level file, plays whole games with a
// random or a greedy policy through BoardResolver, and checks the board's
// invariants after every move. Used by `vexa bot`, `vexa level check` and
// the tests.
#pragma once

#include <string>

#include "board/board_resolver.h"

// The level's text, decoded unless `plain`; empty (with `error`) on failure.
std::string readLevelText(const std::string& path, bool plain, std::string& error);

// What must hold whenever the board is at rest: every cell holds its own
// piece once, no line of three is left, no target below 0. Empty when all hold.
std::string checkBoardInvariants(GameMap& map);

struct BotOptions {
    int games = 1;
    long seed = 1;
    bool greedy = false;
    // A timed score level spends this many seconds per move.
    double secondsPerMove = 3.0;
    // Stops a game that would never end by its own limits.
    int maxMoves = 400;
    // Check the invariants after every move (costs time).
    bool checkInvariants = false;
};

struct BotStats {
    int games = 0;
    int wins = 0;
    double meanStars = 0;
    double meanScore = 0;
    double meanMovesLeft = 0;
    double movesPerSecond = 0;
    long moves = 0;
    int deadBoards = 0;
    // The first broken invariant, with the game and move it broke at.
    std::string problem;
};

// One move for the board as it stands; false when no swap is possible.
bool chooseBotMove(BoardResolver& resolver, bool greedy, BoardMove& out);
// Game g is seeded with seed + g right before the level is read.
BotStats runBotGames(const std::string& levelJson, const BotOptions& options);
