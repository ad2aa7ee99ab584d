// The board's vocabulary: cell addresses, board sizes and the enumerations
// shared by the map, its rules, the level controller and the level files.
// The numbers are fixed: level files and saved data store them.
#pragma once

#include <cstdint>
#include <vector>

struct MapSize {
    int32_t width = 0;   // columns
    int32_t height = 0;  // rows, including the rows under the visible board
    constexpr bool operator==(const MapSize&) const = default;
};

// x = column from the left, y = row from the bottom.
struct MapCoordinate {
    int32_t x = 0;
    int32_t y = 0;
    constexpr bool operator==(const MapCoordinate&) const = default;
};
using MapCoordinateList = std::vector<MapCoordinate>;

// The kind of a piece. Values 0..6 are the bird colours.
enum class NodeType : int32_t {
    Empty = -1,
    Bird0 = 0,
    Bird1 = 1,
    Bird2 = 2,
    Bird3 = 3,
    Bird4 = 4,
    Bird5 = 5,
    Bird6 = 6,
    SuperBird = 7,
    Mus1 = 8,
    Mus2 = 9,
    Mus3 = 10,
    Guard = 11,
    Shell = 12,
    Bullion = 13,
    Egypt = 14,
    CannonTop = 15,
    CannonBottom = 16,
    GuardFish = 17,
    GuardHat = 18,
};
constexpr int kBirdColourCount = 7;
// In a level's "randNodeType" this value asks for one more colour drawn at random.
constexpr int kRandomColourCode = 7;

// The floor of a cell.
enum class TilesType : int32_t {
    Normal = 0,
    Hole = 2,
    Stone = 3,
    Sludge1 = 4,
    Sludge2 = 5,
    Sludge3 = 6,
};
// What GameMap::getTile answers for a cell off the board.
constexpr TilesType kTileOffBoard = static_cast<TilesType>(-1);

// Ice over a piece; the number is the layers left minus one.
enum class CoverType : int32_t {
    None = -1,
    Ice1 = 0,
    Ice2 = 1,
    Ice3 = 2,
};

enum class NodeEffectType : int32_t {
    None = 0,
    Row = 1,    // clears its row
    Col = 2,    // clears its column
    Nine = 3,   // clears the 3 x 3 block around it
    Super = 4,  // turns into a super bird
};

// Shape of a found match.
enum class ClearType : int32_t {
    None = 0,
    Three = 1,  // a line of exactly three
    Four = 2,   // a line of exactly four
    Five = 3,   // a line of five or more
    Cross = 4,  // a row and a column of three or four crossing at the piece
};

// Level targets ("targetType1".."targetType4").
enum class MapTargetType : int32_t {
    Sludge = 2,
    Guard = 3,
    Bird0 = 7,
    Bird1 = 8,
    Bird2 = 9,
    Bird3 = 10,
    Bird4 = 11,
    GuardFish = 12,
    GuardHat = 13,
    Bird5 = 14,
    Bird6 = 15,
    Ice = 16,
    SpecialBird = 17,
};

enum class MapType : int32_t {
    Score = 1,
    Target = 2,
    Prop = 3,
    Boss = 4,
    SludgeTarget = 5,  // a Target level whose only target is Sludge
    GuardTarget = 6,   // a Target level whose first target is a guard
};

// What a super bird was swapped with.
enum class BallMoveOverType : int32_t {
    Bird = 0,
    ColBird = 1,
    RowBird = 2,
    NineBird = 3,
};

// How Grid places its origin in the window.
enum class GridAlignType : int32_t {
    CenterX = 0,     // centred horizontally, vertical origin given
    CenterY = 1,     // horizontal origin given, centred vertically
    CenterBoth = 2,  // centred both ways
    Origin = 3,      // the given point is the origin
};
