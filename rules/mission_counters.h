// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// What the missions count between turns. Apart from the missions' rules, so that a game can
// hold it without seeing them.

#include "rules/game_state.h"

#include <array>
#include <cstdint>

// Turns counted for each mission under way; 0 means counting has not started.
struct MissionCounters {
    std::array<std::int16_t, planetCount> probeTurns{};
    std::array<std::int16_t, hemisphereFlagCount> explorationTurns{};
    // Crius is explored as a whole, on one counter.
    std::int16_t criusTurns = 0;
};
