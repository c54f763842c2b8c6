// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "rules/colony_update.h"

#include "rules/buildings.h"
#include "rules/resources.h"

#include <algorithm>
#include <limits>

namespace {

// The kinds that feed a stock, in the order the update serves them.
struct Producer {
    BuildingKind kind;
    std::int16_t Colony::*stock;
};
constexpr Producer producers[] = {
    {BuildingKind::Mine, &Colony::ore},
    {BuildingKind::PowerPlant, &Colony::power},
    {BuildingKind::House, &Colony::lifeSupport},
};

// Production stops at the cap, so no stock can run past 16 bits, even with every kind at its
// limit; the same holds for the factories' shuttles.
static_assert(productionCap + productionPerBuilding * maxBuildingsPerKind <=
              std::numeric_limits<std::int16_t>::max());
static_assert(productionCap + maxBuildingsPerKind <= std::numeric_limits<std::int16_t>::max());

std::int16_t narrow(int value) {
    return static_cast<std::int16_t>(value);
}

// Nine calls count down, the tenth runs the update.
bool updateFallsDue(Colony& colony) {
    if (colony.updateCountdown == 0) colony.updateCountdown = updateCycleTurns;
    colony.updateCountdown = narrow(colony.updateCountdown - 1);
    return colony.updateCountdown == 0;
}

// A kind keeps running only while ore, power and life support are each above its upkeep;
// that way upkeep never takes a stock to 0 or below.
bool isOnline(const Colony& colony, int count) {
    const int upkeep = upkeepPerBuilding * count;
    return colony.ore > upkeep && colony.power > upkeep && colony.lifeSupport > upkeep;
}

void payUpkeep(Colony& colony, int count) {
    const int upkeep = upkeepPerBuilding * count;
    colony.ore = narrow(colony.ore - upkeep);
    colony.power = narrow(colony.power - upkeep);
    colony.lifeSupport = narrow(colony.lifeSupport - upkeep);
}

constexpr std::size_t firstColonyIndex = *colonyIndexByKey(firstColonyKey);

// The first colony's mines keep digging at exactly 32000; everything else stops there.
bool capReached(std::size_t colonyIndex, BuildingKind kind, std::int16_t stock) {
    if (kind == BuildingKind::Mine && colonyIndex == firstColonyIndex) return stock > productionCap;
    return stock >= productionCap;
}

void runProducers(Colony& colony, std::size_t colonyIndex, ColonyUpdateReport& report) {
    for (const Producer& producer : producers) {
        const int count = buildingCount(colony, producer.kind);
        const bool online = isOnline(colony, count);
        report.online[kindIndex(producer.kind)] = online;
        if (!online || capReached(colonyIndex, producer.kind, colony.*producer.stock)) continue;
        colony.*producer.stock = narrow(colony.*producer.stock + productionPerBuilding * count);
        payUpkeep(colony, count);
    }
}

// 3 % of the people, whole humans only, at most 99. A population that has fallen below zero
// has nobody left to grow it.
int growth(int humans) {
    if (humans <= 0) return 0;
    return std::min(growthPercent * humans / 100, maxGrowth);
}

// Every house counts for the capacity, online or not.
void updatePopulation(Colony& colony) {
    const int capacity = humansPerHouse * colony.houses;
    if (capacity < colony.humans)
        colony.humans = narrow(colony.humans - overcrowdingLoss);
    else if (capacity > colony.humans)
        colony.humans = narrow(colony.humans + growth(colony.humans));
}

// Factories bring their shuttles on every second cycle they run, and pay upkeep on each.
void runFactories(Colony& colony, ColonyUpdateReport& report) {
    const int count = colony.factories;
    const bool online = isOnline(colony, count);
    report.online[kindIndex(BuildingKind::Factory)] = online;
    if (!online || colony.shuttles >= productionCap) return;
    colony.factoryPhase = colony.factoryPhase == 2 ? 1 : 2;
    if (colony.factoryPhase == 1) colony.shuttles = narrow(colony.shuttles + count);
    payUpkeep(colony, count);
}

void runLabs(Colony& colony, std::int32_t& sciencePoints, ColonyUpdateReport& report) {
    const int count = colony.labs;
    const bool online = isOnline(colony, count);
    report.online[kindIndex(BuildingKind::Lab)] = online;
    if (!online) return;
    sciencePoints += sciencePointsPerLab * count;
    payUpkeep(colony, count);
}

// Rec. centers only cost their upkeep.
void runRecCenters(Colony& colony, ColonyUpdateReport& report) {
    const int count = colony.recCenters;
    const bool online = isOnline(colony, count);
    report.online[kindIndex(BuildingKind::RecCenter)] = online;
    if (online) payUpkeep(colony, count);
}

} // namespace

void updateColony(Game& game, std::string_view key, bool force) {
    if (const auto index = colonyIndexByKey(key)) updateColony(game, *index, force);
}

void updateColony(Game& game, std::size_t colonyIndex, bool force) {
    Colony& colony = game.state.colonies[colonyIndex];
    const Colony noted = colony;
    if (!force && !updateFallsDue(colony)) return;

    ColonyUpdateReport report;
    runProducers(colony, colonyIndex, report);
    updatePopulation(colony);
    runFactories(colony, report);
    runLabs(colony, game.state.sciencePoints, report);
    runRecCenters(colony, report);
    for (const ResourceRow& row : resourceTable)
        report.*row.stock.surplus = colony.*row.stock.amount - noted.*row.stock.amount;
    report.*shuttleStock.surplus = colony.*shuttleStock.amount - noted.*shuttleStock.amount;

    if (game.state.currentColony == colonyTable[colonyIndex].key) game.ui.colonyUpdated(report);
}
