// The turn pass through the rules alone, no Qt: the average turn and the busiest turn of a
// rich game, one whole turn with its notices, and ten thousand turns from start-up. Every
// benchmark reports the heap allocations it made per iteration (the target is 0).

#include "bench/counting_allocator.h"
#include "bench/rich_game.h"
#include "bench/silent_seam.h"

#include "core/start_up.h"
#include "core/turn_clock.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

constexpr int turnsOfAWholeGame = 10000;

void reportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/iter"] =
        benchmark::Counter(double(allocationCount() - before), benchmark::Counter::kAvgIterations);
}

// Nine turns in ten only count down; the tenth updates every colony. Timed over whole
// cycles, this is the cost of the turn the player waits for on average.
void BM_RunTurnUpdate_AverageTurn(benchmark::State& state) {
    SilentSeam seam;
    Game game(seam);
    makeRich(game);
    const KeepRich rich(game);
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        rich.restore(game);
        runTurnUpdate(game);
        benchmark::DoNotOptimize(game.state);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_RunTurnUpdate_AverageTurn);

// The tenth turn: every colony's countdown falls due, so all fourteen run their update.
void BM_RunTurnUpdate_UpdateTurn(benchmark::State& state) {
    SilentSeam seam;
    Game game(seam);
    makeRich(game);
    const KeepRich rich(game);
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        rich.restore(game);
        for (Colony& colony : game.state.colonies)
            colony.updateCountdown = 1;
        runTurnUpdate(game);
        benchmark::DoNotOptimize(game.state);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_RunTurnUpdate_UpdateTurn);

// One whole turn as ">" runs it, without the window: the turn number, the notices for the
// turn, clock and science displays, then the pass.
void BM_AdvanceTurn(benchmark::State& state) {
    SilentSeam seam;
    Game game(seam);
    makeRich(game);
    const KeepRich rich(game);
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        rich.restore(game);
        advanceTurn(game);
        benchmark::DoNotOptimize(game.state);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_AdvanceTurn);

// Ten thousand turns from a fresh start, every question answered Yes. Until the story and
// the building rules are in, this stands in for the whole game from start-up to victory.
void BM_TenThousandTurnsFromStartUp(benchmark::State& state) {
    SilentSeam seam(true, true);
    std::int32_t lastTurn = 0;
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        std::optional<Game> game;
        game.emplace(seam);
        seedFirstColony(*game);
        beginGame(*game);
        try {
            tellOpeningStory(*game);
            for (int turn = 0; turn < turnsOfAWholeGame; ++turn)
                advanceTurn(*game);
        } catch (const GameEnded&) {
        }
        lastTurn = game->state.turnNumber;
        benchmark::DoNotOptimize(game->state);
    }
    reportAllocations(state, before);
    state.counters["turns"] = lastTurn;
    state.counters["boxes/iter"] = benchmark::Counter(seam.boxes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TenThousandTurnsFromStartUp)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
