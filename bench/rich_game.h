// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// A game deep into its middle, for measuring the turn pass at its busiest: every colony
// founded, 20 of each building everywhere, stocks just under the caps, the story behind the
// Crius and Thea threads and not yet at the Akius one, and an exploration under way on
// every hemisphere that holds no colony.

#include "rules/game.h"

// After the Thea events (turn 5000 on), before the Akius ones (turn 9000 on).
inline constexpr std::int32_t richTurn = 6000;
// Measured turns run the turn number up to here at most, then start again from richTurn,
// so however many turns are measured no later story event fires.
inline constexpr std::int32_t richTurnLimit = richTurn + 1000;

// Starts the game if it is not started yet, then sets its fields directly, as no player could
// in a few minutes. No window hears of it: their lists stay as they were.
void makeRich(Game& game);

// Keeps a measured game as makeRich left it, when called before each turn: the explorations
// (flags and counters) are put back, so they stay under way, and the turn number is kept
// below richTurnLimit. The economy needs no help: near the caps it holds itself there.
struct KeepRich {
    explicit KeepRich(const Game& game) : underway(game.state.explorationUnderway), counters(game.missions) {}
    void restore(Game& game) const {
        game.state.explorationUnderway = underway;
        game.missions = counters;
        if (game.state.turnNumber >= richTurnLimit) game.state.turnNumber = richTurn;
    }
    std::array<bool, hemisphereFlagCount> underway;
    MissionCounters counters;
};
