// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The turn clock: one turn raises the turn number, refreshes the turn and science displays
// and runs the turn update. No turn ever starts while another is in progress, nor while a
// message box is open.

#include "rules/game.h"

#include <array>
#include <string>
#include <string_view>

struct Speed {
    std::int16_t interval; // milliseconds; 0 pauses the clock
    std::string_view caption;
};

inline constexpr Speed fastSpeed{100, "Speed: Fast"};
inline constexpr Speed medFastSpeed{500, "Speed: Med. Fast"};
inline constexpr Speed mediumSpeed{5000, "Speed: Medium"};
inline constexpr Speed medSlowSpeed{15000, "Speed: Med. Slow"};
inline constexpr Speed slowSpeed{30000, "Speed: Slow"};
inline constexpr Speed pauseSpeed{0, "Speed: Pause"};

inline constexpr int turnsPerFastForward = 5;

// The colonies in the order the turn update visits them.
inline constexpr std::array<std::string_view, colonyCount> colonyUpdateOrder{
    "Artemis_1", "Thea_1",   "Thea_2",     "Themis_1",    "Themis_2",  "Phoebe_1",  "Phoebe_2",
    "Crius_1",   "SSThea_1", "SSThemis_1", "SSArtemis_1", "SSCrius_1", "SSCoeus_1", "SSPhoebe_1"};

// The same order as places in the colony table, worked out once by the compiler: the turn
// update runs on every turn and need not look the keys up each time.
inline constexpr std::array<std::size_t, colonyCount> colonyUpdateIndices = [] {
    std::array<std::size_t, colonyCount> indices{};
    for (std::size_t i = 0; i < colonyCount; ++i)
        indices[i] = *colonyIndexByKey(colonyUpdateOrder[i]);
    return indices;
}();

// A speed button: sets the interval and applies it to the clock.
void setSpeed(Game& game, const Speed& speed);

// One turn. Returns false, doing nothing, when a turn is already in progress or a message box
// is open.
bool advanceTurn(Game& game);
// The ">>" button: five turns in a row.
void advanceFiveTurns(Game& game);
// The story, invention and discovery checks, then every colony's update.
void runTurnUpdate(Game& game);

// " 12": the turn display carries one leading blank.
std::string turnText(std::int32_t turnNumber);
// "Science Points - 12".
std::string sciencePointsText(std::int32_t points);
