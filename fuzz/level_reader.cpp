// Any bytes as a level file's text: the reader must build a board or refuse,
// never crash, hang or read outside its tables.
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/game_map.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (vx::setLogQuiet(true), true);
    (void)quiet;
    vx::randomSeed(1);
    GameMap* map = GameMap::createFromJson(std::string(reinterpret_cast<const char*>(data), size));
    if (map) {
        // Every cell holds a piece and a floor, and the queries stay on the board.
        const MapSize s = map->getSize();
        if (map->getNodeArray().size() != static_cast<size_t>(s.width) * s.height) __builtin_trap();
        if (map->getTileArray().size() != map->getNodeArray().size()) __builtin_trap();
        for (const auto& c : map->getCrossEnter())
            if (!map->getNode(c)) __builtin_trap();
        for (int y = -1; y <= s.height; ++y)
            for (int x = -1; x <= s.width; ++x) map->checkActive({x, y});
        map->checkIsWin();
    }
    vx::AutoreleasePool::current().drain();
    return 0;
}
