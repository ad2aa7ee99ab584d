// Builds level JSON texts for the board tests: rows are given top row first,
// as level files list them, one character per cell unless split by commas.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

#include "board/game_map.h"
#include "engine/base/random.h"

namespace bt {

// "GYP" -> ["G","Y","P"]; "T2,@,D3" -> ["T2","@","D3"].
inline Json::Value row(const std::string& cells) {
    Json::Value r(Json::arrayValue);
    if (cells.find(',') != std::string::npos) {
        size_t start = 0;
        while (true) {
            size_t comma = cells.find(',', start);
            r.append(cells.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    } else {
        for (char c : cells) r.append(std::string(1, c));
    }
    return r;
}

inline Json::Value rows(const std::vector<std::string>& lines) {
    Json::Value t(Json::arrayValue);
    for (const auto& l : lines) t.append(row(l));
    return t;
}

// A level with the given pieces, plain floors and the given extra fields.
inline Json::Value level(const std::vector<std::string>& pieces, Json::Value extra = Json::Value()) {
    Json::Value root(Json::objectValue);
    Json::Value p = rows(pieces);
    int width = p.empty() ? 0 : static_cast<int>(p[0].size());
    root["visibleSize"]["width"] = width;
    root["visibleSize"]["height"] = static_cast<int>(p.size());
    Json::Value tiles(Json::arrayValue);
    for (Json::ArrayIndex y = 0; y < p.size(); ++y) {
        Json::Value r(Json::arrayValue);
        for (int x = 0; x < width; ++x) r.append("0");
        tiles.append(r);
    }
    root["tiles"] = tiles;
    root["pieces"] = p;
    root["moveLimit"] = 20;
    if (extra.isObject())
        for (const auto& name : extra.getMemberNames()) root[name] = extra[name];
    return root;
}

inline std::string text(const Json::Value& v) {
    return Json::FastWriter().write(v);
}

// Builds the map under a fixed seed; the pointer is autoreleased, so hold it.
inline vx::RefPtr<GameMap> build(const Json::Value& v, long seed = 1) {
    vx::randomSeed(seed);
    return vx::RefPtr<GameMap>(GameMap::createFromJson(text(v)));
}

inline Json::Value ints(std::initializer_list<int> values) {
    Json::Value a(Json::arrayValue);
    for (int v : values) a.append(v);
    return a;
}

inline Json::Value cells(std::initializer_list<std::pair<int, int>> values) {
    Json::Value a(Json::arrayValue);
    for (auto [x, y] : values) a.append(ints({x, y}));
    return a;
}

inline int typeAt(const GameMap& map, int x, int y) {
    GameNode* n = map.getNode({x, y});
    return n ? static_cast<int>(n->getNodeType()) : -100;
}

}  // namespace bt
