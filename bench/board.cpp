// The board rules at speed: the hint search over a full 9 x 9 board next to
// one plain line scan of it (the baseline), a whole move resolved by the
// model next to copying the board (the baseline for it), and bot games.
#include <benchmark/benchmark.h>

#include <string>

#include "board/board_bot.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace {

std::string level9x9(int moves) {
    std::string rows;
    for (int y = 0; y < 9; ++y) {
        rows += y ? ",[" : "[";
        for (int x = 0; x < 9; ++x) rows += std::string(x ? "," : "") + "\"@\"";
        rows += "]";
    }
    std::string tiles;
    for (int y = 0; y < 9; ++y)
        tiles += std::string(y ? "," : "") + "[\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"]";
    return "{\"visibleSize\":{\"width\":9,\"height\":9},\"tiles\":[" + tiles + "],\"pieces\":[" + rows +
           "],\"randNodeType\":[0,1,2,3,4,5],\"levelMasteryScore1\":100000,\"moveLimit\":" +
           std::to_string(moves) + ",\"mapType\":1}";
}

vx::RefPtr<GameMap> board(long seed) {
    vx::setLogQuiet(true);
    vx::randomSeed(seed);
    static const std::string text = level9x9(30);
    return vx::RefPtr<GameMap>(GameMap::createFromJson(text));
}

void BM_LineScan9x9(benchmark::State& state) {
    auto map = board(1);
    for (auto _ : state) benchmark::DoNotOptimize(map->hasAnyLine());
}
BENCHMARK(BM_LineScan9x9);

void BM_HintSearch9x9(benchmark::State& state) {
    auto map = board(1);
    for (auto _ : state) benchmark::DoNotOptimize(map->getHintMoveNodeArray().size());
}
BENCHMARK(BM_HintSearch9x9);

void BM_CopyBoard9x9(benchmark::State& state) {
    auto map = board(2);
    for (auto _ : state) {
        vx::RefPtr<GameMap> copy(map->cloneForSimulation());
        benchmark::DoNotOptimize(copy.get());
        vx::AutoreleasePool::current().drain();
    }
}
BENCHMARK(BM_CopyBoard9x9);

// Copy, then one valid swap with its clears, specials, settling and cascades.
void BM_ResolveMove9x9(benchmark::State& state) {
    auto map = board(2);
    BoardMoveList moves = map->getValidSwaps();
    size_t k = 0;
    for (auto _ : state) {
        vx::RefPtr<GameMap> copy(map->cloneForSimulation());
        BoardResolver resolver(copy.get());
        benchmark::DoNotOptimize(resolver.play(moves[k++ % moves.size()]).combo);
        vx::AutoreleasePool::current().drain();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_ResolveMove9x9);

void BM_BotGame(benchmark::State& state) {
    vx::setLogQuiet(true);
    const std::string text = level9x9(30);
    BotOptions opt;
    opt.greedy = state.range(0) != 0;
    long seed = 1;
    for (auto _ : state) {
        opt.seed = seed++;
        benchmark::DoNotOptimize(runBotGames(text, opt).moves);
        vx::AutoreleasePool::current().drain();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_BotGame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
