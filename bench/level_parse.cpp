// Reading a level file into a board, next to parsing the same text with the
// JSON reader alone (the baseline), and the whole path from an encoded file.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <string>

#include "board/game_map.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "progress/crypto_utility.h"

namespace {

// A level of the given height, 9 wide, mostly random pieces as shipped levels are.
std::string level(int height) {
    const char* pieces[] = {"@", "@",  "@", "G", "@", "@",   "P", "D2",
                            "@", "T1", "@", "@", "@", "R12", "@", "GM"};
    const char* tiles[] = {"0", "0", "J", "0", "J2", "0", "S", "0", "0", "0", "E"};
    std::string t = "{\"visibleSize\":{\"width\":9,\"height\":9},\"numberOfRowsUnderVisibleBoard\":" +
                    std::to_string(height - 9) + ",\"tiles\":[",
                p = "\"pieces\":[";
    for (int y = 0; y < height; ++y) {
        t += y ? ",[" : "[";
        p += y ? ",[" : "[";
        for (int x = 0; x < 9; ++x) {
            t += std::string(x ? "," : "") + "\"" + tiles[(x * 7 + y * 3) % 11] + "\"";
            p += std::string(x ? "," : "") + "\"" + pieces[(x * 5 + y * 11) % 16] + "\"";
        }
        t += "]";
        p += "]";
    }
    return t + "]," + p +
           "],\"randNodeType\":[0,1,2,3,7],\"levelMasteryScore1\":3000,\"moveLimit\":30,\"mapType\":2,"
           "\"targetType1\":2,\"targetCount1\":12,\"crossEnter\":[[1,5],[2,5]],\"crossExit\":[[1,0],[2,0]],"
           "\"icePos\":[[1,1],[2,2],[3,3]],\"iceType\":[0,1,2]}";
}

const std::string& text(int height) {
    static const std::string nine = level(9), tall = level(20);
    return height == 9 ? nine : tall;
}

void BM_ParseLevel(benchmark::State& state) {
    vx::setLogQuiet(true);
    const std::string& json = text(static_cast<int>(state.range(0)));
    vx::randomSeed(1);
    for (auto _ : state) {
        GameMap* map = GameMap::createFromJson(json);
        benchmark::DoNotOptimize(map);
        vx::AutoreleasePool::current().drain();
    }
}

void BM_JsonOnly(benchmark::State& state) {
    const std::string& json = text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Json::Value root;
        Json::Reader reader;
        benchmark::DoNotOptimize(reader.parse(json, root, false));
    }
}

void BM_DecodeAndParseLevel(benchmark::State& state) {
    vx::setLogQuiet(true);
    const std::string encoded =
        CryptoUtility::encodeData(text(static_cast<int>(state.range(0))), CryptoUtility::gameKey());
    vx::randomSeed(1);
    for (auto _ : state) {
        GameMap* map =
            GameMap::createFromJson(CryptoUtility::decodeData(encoded, CryptoUtility::gameKey(), 0));
        benchmark::DoNotOptimize(map);
        vx::AutoreleasePool::current().drain();
    }
}

}  // namespace

// Argument: board height (9 visible rows, or 20 with rows under the board).
BENCHMARK(BM_ParseLevel)->Arg(9)->Arg(20);
BENCHMARK(BM_JsonOnly)->Arg(9)->Arg(20);
BENCHMARK(BM_DecodeAndParseLevel)->Arg(9)->Arg(20);
