// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The colony economy: every tenth turn a colony produces, pays upkeep and grows or shrinks.

#include "rules/game.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Upkeep of each of ore, power and life support per building and update.
inline constexpr int upkeepPerBuilding = 5;
// Ore per mine, power per power plant, life support per house, per update.
inline constexpr int productionPerBuilding = 25;
inline constexpr int sciencePointsPerLab = 2;
inline constexpr int humansPerHouse = 250;
// Humans lost per update when the houses cannot hold them all.
inline constexpr int overcrowdingLoss = 10;
// Growth is 3 % of the population, at most 99 humans per update.
inline constexpr int growthPercent = 3;
inline constexpr int maxGrowth = 99;
// A stock at this level (or above) gets no more production.
inline constexpr std::int16_t productionCap = 32000;

// One colony's update. Unforced, it runs only when the colony's countdown says so; forced,
// it runs at once and leaves the countdown alone. Reports what it found through the GameUi when
// the colony is the current one.
void updateColony(Game& game, std::string_view key, bool force);
// The same for the colony at this place of the colony table (GameState::colonies), for the
// turn update, which visits every colony on every turn and has no need to look keys up.
void updateColony(Game& game, std::size_t colonyIndex, bool force);
