// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The four stocks of a colony, once: ore, power, life support and humans, what a building costs
// and Dismantle gives back and what a shuttle's cargo carries. Build New, Dismantle, the cargo,
// the colony update and the windows all read this one table. The shuttles are counted and read
// like a stock, but no building costs one and no cargo carries one.

#include "rules/game_state.h"
#include "rules/game_ui.h"
#include "rules/keyed_table.h"
#include "rules/label_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A stock of a colony, how its amount reads, and how its change over the last update reads.
struct StockRow {
    std::int16_t Colony::*amount;
    std::string_view text;
    int ColonyUpdateReport::*surplus;
    std::string_view surplusText;
};

struct ResourceRow {
    Resource resource;
    StockRow stock;
};

// Indexed by Resource, in the order the update writes them.
inline constexpr std::array<ResourceRow, resourceCount> resourceTable{{
    {Resource::Ore, {&Colony::ore, " Ore", &ColonyUpdateReport::surplusOre, " Surplus Ore"}},
    {Resource::Power, {&Colony::power, " Power", &ColonyUpdateReport::surplusPower, " Surplus Power"}},
    {Resource::LifeSupport,
     {&Colony::lifeSupport, " Life Support", &ColonyUpdateReport::surplusLifeSupport, " Surplus Life"}},
    {Resource::Humans, {&Colony::humans, " Humans", &ColonyUpdateReport::surplusHumans, " Surplus Humans"}},
}};
static_assert(indexedBy(resourceTable, &ResourceRow::resource));

// Written after the four.
inline constexpr StockRow shuttleStock{&Colony::shuttles, " Shuttles", &ColonyUpdateReport::surplusShuttles,
                                       " Surplus Shuttles"};

// Every stock a colony reports, in the order its window writes them: the four, then the shuttles.
inline constexpr std::size_t colonyStockCount = resourceCount + 1;
inline constexpr std::array<const StockRow*, colonyStockCount> colonyStocks{
    &resourceTable[0].stock, &resourceTable[1].stock, &resourceTable[2].stock, &resourceTable[3].stock,
    &shuttleStock};

inline constexpr std::size_t resourceIndex(Resource resource) {
    return static_cast<std::size_t>(resource);
}

inline constexpr const StockRow& stockOf(Resource resource) {
    return resourceTable[resourceIndex(resource)].stock;
}

inline std::int16_t& stock(Colony& colony, Resource resource) {
    return colony.*stockOf(resource).amount;
}
inline std::int16_t stock(const Colony& colony, Resource resource) {
    return colony.*stockOf(resource).amount;
}

// "250 Ore" and "-15 Surplus Ore".
inline std::string stockText(const StockRow& row, const Colony& colony) {
    return numberWithText(colony.*row.amount, row.text);
}
inline std::string surplusText(const StockRow& row, const ColonyUpdateReport& report) {
    return numberWithText(report.*row.surplus, row.surplusText);
}
inline std::string stockText(Resource resource, const Colony& colony) {
    return stockText(stockOf(resource), colony);
}
inline std::string surplusText(Resource resource, const ColonyUpdateReport& report) {
    return surplusText(stockOf(resource), report);
}
