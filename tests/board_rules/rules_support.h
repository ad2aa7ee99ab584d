// Boards for the rules tests: level texts built from rows (top row first),
// an event recorder, and a filler pattern that holds no line.
#pragma once

#include <string>
#include <vector>

#include "board/board_events.h"
#include "board/game_map.h"
#include "board/level_text.h"

namespace rt {

// Colour letters G Y P R by (x + 2y) mod 4: neighbours in a row always
// differ and a column alternates two colours, so no line of three exists.
inline std::vector<std::string> noLineRows(int width, int height) {
    static const char kLetters[] = "GYPR";
    std::vector<std::string> rows;
    for (int y = height - 1; y >= 0; --y) {
        std::string r;
        for (int x = 0; x < width; ++x) r += kLetters[(x + 2 * y) % 4];
        rows.push_back(r);
    }
    return rows;
}

// Replaces the letter of cell (x, y) in rows given top row first.
inline void put(std::vector<std::string>& rows, int x, int y, char letter) {
    rows[rows.size() - 1 - static_cast<size_t>(y)][static_cast<size_t>(x)] = letter;
}

inline void setTile(Json::Value& level, int x, int y, const char* code) {
    int h = static_cast<int>(level["pieces"].size());
    level["tiles"][h - 1 - y][x] = code;
}

inline bool isEmpty(const GameMap& map, int x, int y) {
    GameNode* n = map.getNode({x, y});
    return n && n->getNodeType() == NodeType::Empty;
}

struct Recorder : BoardEvents {
    struct Fall {
        GameNode* node;
        MapCoordinate from, to;
        float delay;
    };
    std::vector<Fall> falls;
    std::vector<std::pair<GameNode*, MapCoordinate>> crosses;
    std::vector<NodeEffectType> made, fired;
    std::vector<MapCoordinateList> cannons;
    std::vector<std::pair<MapCoordinate, MapCoordinate>> guardMoves;
    std::vector<bool> shuffles;
    int cleared = 0;
    int props = 0;

    void pushFixMapAction(GameNode* n, const MapCoordinate& from, float delay) override {
        falls.push_back({n, from, n->getMapPosition(), delay});
    }
    void pushCrossAction(GameNode* n, const MapCoordinate& enter, const MapCoordinate&) override {
        crosses.push_back({n, enter});
    }
    void nodeCleared(GameNode*, const MapCoordinate&, ClearType, NodeEffectType) override { ++cleared; }
    void specialBirdMade(GameNode*, NodeEffectType e) override { made.push_back(e); }
    void specialFired(GameNode*, NodeEffectType e, const MapCoordinate&) override { fired.push_back(e); }
    void cannonFired(GameNode*, const MapCoordinateList& targets) override { cannons.push_back(targets); }
    void guardMoved(GameNode*, const MapCoordinate& from, const MapCoordinate& to) override {
        guardMoves.push_back({from, to});
    }
    void shuffleDone(bool ok) override { shuffles.push_back(ok); }
    void propCollected(GameNode*, const MapCoordinate&) override { ++props; }
    int fallsOf(const GameNode* n) const {
        int k = 0;
        for (const auto& f : falls) k += f.node == n;
        return k;
    }
};

}  // namespace rt
