// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The turn pass through the rules alone, no Qt: the average turn and the busiest turn of a
// rich game, one whole turn with its notices, and a whole game from start-up to victory.
// Every benchmark reports the heap allocations it made per iteration (the target is 0 for a
// turn of the rich game).

#include "bench/counting_allocator.h"
#include "bench/rich_game.h"
#include "kit/silent_ui.h"
#include "kit/whole_game_rules.h"

#include "rules/turn_clock.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void reportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/iter"] =
        benchmark::Counter(double(allocationCount() - before), benchmark::Counter::kAvgIterations);
}

// Nine turns in ten only count down; the tenth updates every colony. Timed over whole
// cycles, this is the cost of the turn the player waits for on average.
void BM_RunTurnUpdate_AverageTurn(benchmark::State& state) {
    SilentUi ui;
    Game game(ui);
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
    SilentUi ui;
    Game game(ui);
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
    SilentUi ui;
    Game game(ui);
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

// The whole game, from start-up to victory: the whole-game test's route played through the
// rules, every question answered Yes, about ten thousand turns. A game that does not end in
// the victory has timed a wrong path: the run fails and the program ends with status 1.
bool wholeGameFailed = false;

void BM_WholeGame(benchmark::State& state) {
    WholeGameUi ui;
    WholeGameResult result;
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        result = playWholeGame(ui);
        if (!result.won) break;
        benchmark::DoNotOptimize(result);
    }
    if (!result.won) {
        std::fprintf(stderr, "the whole game was not won: %s\n", result.failure.c_str());
        wholeGameFailed = true;
        state.SkipWithError("the whole game was not won");
        return;
    }
    reportAllocations(state, before);
    state.counters["turns"] = result.turn;
    state.counters["boxes"] = ui.boxes;
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return wholeGameFailed ? 1 : 0;
}
