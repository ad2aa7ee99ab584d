// Moves as text: "x1,y1:x2,y2" for a swap, the tool's name before its cells.
#include "board/board_move.h"

#include <cstdio>
#include <utility>

namespace {

// Reads "x,y" and accepts nothing after it. The %n stores how many characters were used without
// adding to sscanf's result, so "3,4" gives 2 values with used at 3, while "3,4x" also stops at 3
// but has size 4 and fails. The numbers are not held against a board, so "-1,50" passes.
bool parseCell(const std::string& s, MapCoordinate& c) {
    int x = 0, y = 0, used = 0;
    if (std::sscanf(s.c_str(), "%d,%d%n", &x, &y, &used) != 2 || used != static_cast<int>(s.size()))
        return false;
    c = {x, y};
    return true;
}

}  // namespace

bool parseBoardMove(const std::string& text, BoardMove& out) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t colon = text.find(':', start);
        // Without a further colon the length is far too large and substr stops at the end of the
        // text, which takes the last part whole. Even empty text yields one part, so parts[0]
        // below exists.
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    static const std::pair<const char*, BoardMove::Kind> kTools[] = {{"hammer", BoardMove::Kind::Hammer},
                                                                     {"nine", BoardMove::Kind::Nine},
                                                                     {"change", BoardMove::Kind::Change},
                                                                     {"super", BoardMove::Kind::Super},
                                                                     {"refresh", BoardMove::Kind::Refresh}};
    BoardMove m;
    size_t first = 0;
    // An unknown word leaves the kind at Swap: "bomb:3,4" has the two parts of a swap and fails
    // when "bomb" is read as a cell.
    for (const auto& [name, kind] : kTools) {
        if (parts[0] == name) {
            m.kind = kind;
            first = 1;
        }
    }
    size_t cells = parts.size() - first;
    size_t want = m.kind == BoardMove::Kind::Refresh                                       ? 0
                  : (m.kind == BoardMove::Kind::Swap || m.kind == BoardMove::Kind::Change) ? 2
                                                                                           : 1;
    if (cells != want) return false;
    if (want >= 1 && !parseCell(parts[first], m.a)) return false;
    if (want == 2 && !parseCell(parts[first + 1], m.b)) return false;
    out = m;
    return true;
}

// Must stay in step with parseBoardMove, which reads this text back into an equal move for the
// kinds listed.
std::string boardMoveText(const BoardMove& m) {
    auto cell = [](const MapCoordinate& c) { return std::to_string(c.x) + "," + std::to_string(c.y); };
    switch (m.kind) {
        case BoardMove::Kind::Swap:
            return cell(m.a) + ":" + cell(m.b);
        case BoardMove::Kind::Hammer:
            return "hammer:" + cell(m.a);
        case BoardMove::Kind::Nine:
            return "nine:" + cell(m.a);
        case BoardMove::Kind::Change:
            return "change:" + cell(m.a) + ":" + cell(m.b);
        case BoardMove::Kind::Super:
            return "super:" + cell(m.a);
        case BoardMove::Kind::Refresh:
            return "refresh";
    }
    return "";
}
