// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The colony economy: every tenth turn a colony produces, pays upkeep and grows or shrinks.

#include "rules/game.h"
#include "rules/keyed_table.h"
#include "rules/label_text.h"

#include <array>
#include <cstdint>
#include <string>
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

// The five stocks of a colony that the game reports: ore, power, life support and humans,
// the four a building costs, then the shuttles.
enum class Stock { Ore, Power, LifeSupport, Humans, Shuttles };
inline constexpr std::size_t stockCount = 5;
// The first four are the ones Build New and Dismantle change; shuttles change only in an update.
inline constexpr std::size_t buildingStockCount = 4;

// One stock, how its amount reads, and how its change over the last update reads.
struct StockRow {
    Stock stock;
    std::int16_t Colony::*amount;
    std::string_view text;
    int ColonyUpdateReport::*surplus;
    std::string_view surplusText;
};

// Indexed by Stock, in the order the update writes them.
inline constexpr std::array<StockRow, stockCount> stockTable{{
    {Stock::Ore, &Colony::ore, " Ore", &ColonyUpdateReport::surplusOre, " Surplus Ore"},
    {Stock::Power, &Colony::power, " Power", &ColonyUpdateReport::surplusPower, " Surplus Power"},
    {Stock::LifeSupport, &Colony::lifeSupport, " Life Support", &ColonyUpdateReport::surplusLifeSupport,
     " Surplus Life"},
    {Stock::Humans, &Colony::humans, " Humans", &ColonyUpdateReport::surplusHumans, " Surplus Humans"},
    {Stock::Shuttles, &Colony::shuttles, " Shuttles", &ColonyUpdateReport::surplusShuttles,
     " Surplus Shuttles"},
}};
static_assert(indexedBy(stockTable, &StockRow::stock));

inline constexpr const StockRow& stockRow(Stock stock) {
    return stockTable[static_cast<std::size_t>(stock)];
}

// "250 Ore" and "-15 Surplus Ore".
inline std::string stockText(Stock stock, const Colony& colony) {
    const StockRow& row = stockRow(stock);
    return numberWithText(colony.*row.amount, row.text);
}
inline std::string surplusText(Stock stock, const ColonyUpdateReport& report) {
    const StockRow& row = stockRow(stock);
    return numberWithText(report.*row.surplus, row.surplusText);
}

// One colony's update. Unforced, it runs only when the colony's countdown says so; forced,
// it runs at once and leaves the countdown alone. Reports what it found through the seam when
// the colony is the current one.
void updateColony(Game& game, std::string_view key, bool force);
// The same for the colony at this place of the colony table (GameState::colonies), for the
// turn update, which visits every colony on every turn and has no need to look keys up.
void updateColony(Game& game, std::size_t colonyIndex, bool force);
