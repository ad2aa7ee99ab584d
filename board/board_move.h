// One player action on the board as a small record: a swap of two cells or a
// diamond tool applied to a cell. The hint, the bot, replays and tests all
// speak it.
#pragma once

#include <string>
#include <vector>

#include "board/board_types.h"

struct BoardMove {
    // The tool values are the diamond tools' numbers (1 hammer .. 5 refresh).
    enum class Kind : int32_t { Swap = 0, Hammer = 1, Nine = 2, Change = 3, Super = 4, Refresh = 5 };
    Kind kind = Kind::Swap;
    MapCoordinate a;  // the first cell (the tool's cell)
    MapCoordinate b;  // the partner of a swap or of the swap tool
    constexpr bool operator==(const BoardMove&) const = default;

    static BoardMove swap(MapCoordinate from, MapCoordinate to) { return {Kind::Swap, from, to}; }
    static BoardMove tool(Kind k, MapCoordinate at, MapCoordinate partner = {}) { return {k, at, partner}; }
};
using BoardMoveList = std::vector<BoardMove>;

// What a swap sets off, first rule that fits (the order matters: two line
// birds fire together before a super bird is looked at).
enum class SwapKind : int32_t {
    None = -1,  // the pair cannot be swapped at all
    RowAndCol = 1,
    SuperAndSuper = 2,
    SuperAndRow = 3,
    SuperAndCol = 4,
    SuperAndNine = 5,
    SuperAndBird = 6,
    NineAndNine = 7,
    NineAndRow = 8,
    NineAndCol = 9,
    Normal = 10,
};

// "x1,y1:x2,y2" for a swap; "hammer:x,y", "nine:x,y", "change:x1,y1:x2,y2",
// "super:x,y", "refresh" for the tools. False on anything else.
bool parseBoardMove(const std::string& text, BoardMove& out);
std::string boardMoveText(const BoardMove& move);
