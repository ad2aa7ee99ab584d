// Turns a level's JSON text into the board: floors, pieces, spawn colours,
// the removal of initial matches, limits, targets, props, boss values,
// portals, prop exits and ice.
//
// A level file comes from the game's assets or from a download, so nothing in
// it is trusted: a value of the wrong JSON type reads as absent, an entry that
// names no cell of the board is skipped, and a file without a usable size or
// cell table builds no map at all. Each of these leaves a line in the log.
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "board/game_map.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace {

// Larger boards than this are not levels but broken or hostile files.
constexpr int kMaxBoardSide = 64;
// Rows shown at once; taller boards start scrolled to their top rows.
constexpr int kVisibleRows = 9;

const Json::Value& member(const Json::Value& obj, const char* name) {
    static const Json::Value kNull;
    return obj.isObject() ? obj[name] : kNull;
}

const Json::Value& element(const Json::Value& arr, int i) {
    static const Json::Value kNull;
    if (!arr.isArray() || i < 0 || static_cast<Json::ArrayIndex>(i) >= arr.size()) return kNull;
    return arr[static_cast<Json::ArrayIndex>(i)];
}

int arraySize(const Json::Value& arr) {
    return arr.isArray() ? static_cast<int>(arr.size()) : 0;
}

// A number as the game reads it (fractions truncated); `fallback` when the
// value is absent, not a number or outside the int range.
int intOf(const Json::Value& v, int fallback = 0) {
    if (v.isInt()) return v.asInt();
    if (v.isBool()) return v.asBool() ? 1 : 0;
    if (v.isDouble()) {
        double d = v.asDouble();
        if (std::isfinite(d) && d > std::numeric_limits<int>::min() - 1.0 &&
            d < std::numeric_limits<int>::max() + 1.0)
            return static_cast<int>(d);
    }
    return fallback;
}

std::string stringOf(const Json::Value& v) {
    return v.isString() ? v.asString() : std::string();
}

// An [x, y] entry; false when it is not a pair of numbers.
bool coordinateOf(const Json::Value& v, MapCoordinate& out) {
    if (!v.isArray() || v.size() < 2 || !v[0].isNumeric() || !v[1].isNumeric()) return false;
    out = {intOf(v[0], -1), intOf(v[1], -1)};
    return true;
}

bool parseDocument(const std::string& text, Json::Value& root) {
    // The reader throws on documents nested deeper than its stack limit.
    try {
        Json::Reader reader;
        return reader.parse(text, root, false);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

TilesType GameMap::initTiles(const std::string& code) {
    if (code == "E") return TilesType::Hole;
    if (code == "S") return TilesType::Stone;
    if (code == "J" || code == "J1") return TilesType::Sludge1;
    if (code == "J2") return TilesType::Sludge2;
    if (code == "J3") return TilesType::Sludge3;
    return TilesType::Normal;
}

namespace {

// The kind a piece string names, or false for a string no level uses.
bool pieceTypeOfCode(std::string code, NodeType& type, bool& random) {
    random = false;
    if (!code.empty() && code.back() == 'M') code.pop_back();
    if (code.size() == 3) code.resize(1);
    if (code.size() == 2 && code[0] == 'D' && code[1] >= '1' && code[1] <= '3') {
        type = NodeType::Guard;
        return true;
    }
    if (code == "D") {
        type = NodeType::Guard;
        return true;
    }
    if (code.size() == 2 && code[0] == 'T' && code[1] >= '1' && code[1] <= '3') {
        type = static_cast<NodeType>(static_cast<int>(NodeType::Mus1) + (code[1] - '1'));
        return true;
    }
    if (code == "T") {
        type = NodeType::Mus1;
        return true;
    }
    if (code == "@") {
        random = true;
        return true;
    }
    if (code.size() != 1) return false;
    switch (code[0]) {
        case 'G':
            type = NodeType::Bird0;
            return true;
        case 'Y':
            type = NodeType::Bird1;
            return true;
        case 'P':
            type = NodeType::Bird2;
            return true;
        case 'R':
            type = NodeType::Bird3;
            return true;
        case 'B':
            type = NodeType::Bird4;
            return true;
        case 'I':
            type = NodeType::Bird5;
            return true;
        case 'O':
            type = NodeType::Bird6;
            return true;
        case ' ':
            type = NodeType::Empty;
            return true;
        case 'K':
            type = NodeType::Shell;
            return true;
        case 'H':
            type = NodeType::Bullion;
            return true;
        case 'F':
            type = NodeType::Egypt;
            return true;
        case 'U':
            type = NodeType::CannonTop;
            return true;
        case 'V':
            type = NodeType::CannonBottom;
            return true;
        case 'A':
            type = NodeType::GuardFish;
            return true;
        case 'E':
            type = NodeType::GuardHat;
            return true;
        default:
            return false;
    }
}

}  // namespace

GameNode* GameMap::initNodes(const std::string& code, const MapCoordinate& cell) {
    NodeType type = NodeType::Empty;
    bool random = false;
    if (!pieceTypeOfCode(code, type, random)) {
        // Every cell must hold a piece object, or the table would fall out of
        // step with the cells: an unknown code becomes an empty cell.
        vx::log("level: unknown piece code at (%d, %d), cell left empty", cell.x, cell.y);
        type = NodeType::Empty;
    }
    if (random) {
        int n = static_cast<int>(mRandNodeType.size());
        type = n > 0 ? mRandNodeType[vx::randomBelow(n)] : NodeType::Empty;
    }
    GameNode* node = GameNode::create(type, cell);
    if (random) randomNodeArray.push_back(node);
    if (type == NodeType::GuardFish || type == NodeType::GuardHat) specialGuardArray.push_back(node);
    return node;
}

void GameMap::randomNodesCheck() {
    auto typeAt = [this](int x, int y) {
        GameNode* n = getNode({x, y});
        return n ? n->getNodeType() : NodeType::Empty;
    };
    const int w = mSize.width, h = mSize.height;
    for (const auto& node : randomNodeArray) {
        const int x = node->getMapPosition().x, y = node->getMapPosition().y;
        std::vector<NodeType> forbidden;
        if (x - 2 >= 0 && typeAt(x - 2, y) == typeAt(x - 1, y)) forbidden.push_back(typeAt(x - 1, y));
        if (x - 1 >= 0 && x + 1 < w && typeAt(x - 1, y) == typeAt(x + 1, y))
            forbidden.push_back(typeAt(x - 1, y));
        if (x + 2 < w && typeAt(x + 2, y) == typeAt(x + 1, y)) forbidden.push_back(typeAt(x + 1, y));
        if (y - 2 >= 0 && typeAt(x, y - 2) == typeAt(x, y - 1)) forbidden.push_back(typeAt(x, y - 1));
        if (y - 1 >= 0 && y + 1 < h && typeAt(x, y - 1) == typeAt(x, y + 1))
            forbidden.push_back(typeAt(x, y - 1));
        if (y + 2 < h && typeAt(x, y + 2) == typeAt(x, y + 1)) forbidden.push_back(typeAt(x, y + 1));

        std::vector<NodeType> candidates;
        for (NodeType t : mRandNodeType)
            if (std::find(forbidden.begin(), forbidden.end(), t) == forbidden.end()) candidates.push_back(t);
        // With every spawn colour forbidden there is nothing to draw from:
        // the piece keeps its first colour.
        if (candidates.empty()) continue;
        node->setNodeType(candidates[vx::randomBelow(static_cast<int>(candidates.size()))]);
    }
    randomNodeArray.clear();
}

bool GameMap::parseLevelJson(const std::string& json) {
    Json::Value root;
    if (!parseDocument(json, root) || !root.isObject()) {
        vx::log("level: the level file is not a JSON object");
        return false;
    }

    // Size, checked before anything is drawn or allocated.
    const Json::Value& visible = member(root, "visibleSize");
    long long width = intOf(member(visible, "width"));
    long long height = static_cast<long long>(intOf(member(visible, "height"))) +
                       intOf(member(root, "numberOfRowsUnderVisibleBoard"));
    if (width <= 0 || height <= 0 || width > kMaxBoardSide || height > kMaxBoardSide) {
        vx::log("level: board size %lld x %lld is not a playable board", width, height);
        return false;
    }
    const Json::Value& tiles = member(root, "tiles");
    const Json::Value& pieces = member(root, "pieces");
    if (!tiles.isArray() || !pieces.isArray()) {
        vx::log("level: the level has no \"tiles\" or no \"pieces\" table");
        return false;
    }
    mSize = {static_cast<int32_t>(width), static_cast<int32_t>(height)};

    // Spawn colours: fixed ones in file order, then one random pick from the
    // colours left for each 7.
    std::vector<NodeType> pool;
    for (int c = 0; c < kBirdColourCount; ++c) pool.push_back(static_cast<NodeType>(c));
    mRandNodeType.clear();
    const Json::Value& rand = member(root, "randNodeType");
    if (!rand.isArray()) {
        if (!rand.isNull()) vx::log("level: \"randNodeType\" is not a list, all colours spawn");
        mRandNodeType = pool;
    } else {
        int picks = 0;
        for (int i = 0; i < arraySize(rand); ++i) {
            int v = intOf(element(rand, i), -1);
            if (v == kRandomColourCode) {
                ++picks;
            } else if (v >= 0 && v < kBirdColourCount) {
                mRandNodeType.push_back(static_cast<NodeType>(v));
                auto it = std::find(pool.begin(), pool.end(), static_cast<NodeType>(v));
                if (it != pool.end()) pool.erase(it);
            } else {
                vx::log("level: spawn colour entry %d is not a bird colour, skipped", i);
            }
        }
        for (int i = 0; i < picks; ++i) {
            if (pool.empty()) {
                vx::log("level: more random colours asked for than colours left, %d not drawn", picks - i);
                break;
            }
            int at = vx::randomBelow(static_cast<int>(pool.size()));
            mRandNodeType.push_back(pool[at]);
            pool.erase(pool.begin() + at);
        }
    }
    if (mRandNodeType.empty()) {
        // Random pieces and the refill would have no colour to draw from.
        vx::log("level: the level spawns no bird colour");
        return false;
    }

    // Cells, bottom row first; the file lists the top row first. Cells that a
    // short row or a missing row leaves out read as plain floor, no piece.
    mTileArray.clear();
    mNodeArray.clear();
    specialGuardArray.clear();
    randomNodeArray.clear();
    mTileArray.reserve(static_cast<size_t>(width * height));
    mNodeArray.reserve(static_cast<size_t>(width * height));
    bool ragged = false;
    for (int y = 0; y < mSize.height; ++y) {
        const Json::Value& tileRow = element(tiles, mSize.height - 1 - y);
        const Json::Value& pieceRow = element(pieces, mSize.height - 1 - y);
        if (arraySize(tileRow) != mSize.width || arraySize(pieceRow) != mSize.width) ragged = true;
        for (int x = 0; x < mSize.width; ++x) {
            const Json::Value& tile = element(tileRow, x);
            const Json::Value& piece = element(pieceRow, x);
            mTileArray.push_back(initTiles(stringOf(tile)));
            mNodeArray.push_back(piece.isString() ? initNodes(piece.asString(), {x, y})
                                                  : GameNode::create(NodeType::Empty, {x, y}));
        }
    }
    if (ragged || arraySize(tiles) != mSize.height || arraySize(pieces) != mSize.height)
        vx::log("level: the cell tables do not match the %d x %d board; missing cells are empty", mSize.width,
                mSize.height);

    randomNodesCheck();

    if (mSize.height > kVisibleRows) {
        mStartPosRow = mSize.height - kVisibleRows;
        mIsNeedScroll = true;
    } else {
        mStartPosRow = 0;
        mIsNeedScroll = false;
    }

    mScore1 = intOf(member(root, "levelMasteryScore1"));
    mScore2 = intOf(member(root, "levelMasteryScore2"));
    mScore3 = intOf(member(root, "levelMasteryScore3"));
    mLine = intOf(member(root, "moveLimit"));
    mTime = intOf(member(root, "timeLimit"));
    mMapType = static_cast<MapType>(intOf(member(root, "mapType"), 1));

    mTargetTypeArray.clear();
    mTargetCountArray.clear();
    mCurTargetCountArray.clear();
    mBossHitTypeArray.clear();
    if (mMapType == MapType::Target) {
        for (int n = 1; n <= 4; ++n) {
            int type = intOf(member(root, ("targetType" + std::to_string(n)).c_str()));
            if (type == 0) continue;
            int count = intOf(member(root, ("targetCount" + std::to_string(n)).c_str()));
            mTargetTypeArray.push_back(static_cast<MapTargetType>(type));
            mTargetCountArray.push_back(count);
            mCurTargetCountArray.push_back(count);
        }
        if (mTargetTypeArray.size() == 1 && mTargetTypeArray[0] == MapTargetType::Sludge)
            mMapType = MapType::SludgeTarget;
        if (!mTargetTypeArray.empty()) {
            MapTargetType first = mTargetTypeArray[0];
            if (first == MapTargetType::Guard || first == MapTargetType::GuardFish ||
                first == MapTargetType::GuardHat)
                mMapType = MapType::GuardTarget;
        }
    } else if (mMapType == MapType::Prop) {
        mPropType = intOf(member(root, "propType"));
        mPropCount = intOf(member(root, "propCount"));
        mpropAppear = intOf(member(root, "propAppear"));
        mCurPropCount = 0;
    } else if (mMapType == MapType::Boss) {
        mBossHp = intOf(member(root, "bossHp"));
        mBossHitMin = intOf(member(root, "bossHitMin"));
        mBossHitMax = intOf(member(root, "bossHitMax"));
        mCurBossHp = mBossHp;
        for (int n = 1; n <= 3; ++n) {
            int type = intOf(member(root, ("bossHitType" + std::to_string(n)).c_str()));
            if (type != 0) mBossHitTypeArray.push_back(type);
        }
    }

    // Portals pair up by position; a pair with a cell off the board, or
    // without a partner, is skipped.
    mCrossEnter.clear();
    mCrossExit.clear();
    const Json::Value& enters = member(root, "crossEnter");
    const Json::Value& exits = member(root, "crossExit");
    if (arraySize(enters) != arraySize(exits))
        vx::log("level: %d portal entrances but %d exits, unpaired ones skipped", arraySize(enters),
                arraySize(exits));
    for (int k = 0; k < std::min(arraySize(enters), arraySize(exits)); ++k) {
        MapCoordinate in, out;
        if (!coordinateOf(element(enters, k), in) || !coordinateOf(element(exits, k), out) ||
            !isOnBoard(in) || !isOnBoard(out)) {
            vx::log("level: portal %d names no cell of the board, skipped", k);
            continue;
        }
        mCrossEnter.push_back(in);
        mCrossExit.push_back(out);
    }

    mHintVector.clear();
    const Json::Value& hints = member(root, "hint");
    for (int k = 0; k < arraySize(hints); ++k) {
        MapCoordinate c;
        if (!coordinateOf(element(hints, k), c) || !isOnBoard(c)) {
            vx::log("level: prop exit %d names no cell of the board, skipped", k);
            continue;
        }
        mHintVector.push_back(c);
    }

    // Ice: entry j of "icePos" takes the cover of entry j of "iceType"; an
    // entry without a cover, off the board or with an unknown cover is skipped.
    const Json::Value& icePos = member(root, "icePos");
    const Json::Value& iceType = member(root, "iceType");
    for (int j = 0; j < arraySize(icePos); ++j) {
        MapCoordinate c;
        int cover = intOf(element(iceType, j), -2);
        if (j >= arraySize(iceType) || !coordinateOf(element(icePos, j), c) || !isOnBoard(c) || cover < -1 ||
            cover > 2) {
            vx::log("level: ice entry %d is not a cover of a cell of the board, skipped", j);
            continue;
        }
        getNode(c)->setCoverType(static_cast<CoverType>(cover));
    }
    return true;
}
