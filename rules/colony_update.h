#pragma once
// The colony economy: every tenth turn a colony produces, pays upkeep and grows or shrinks.

#include "rules/game.h"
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

// One of the five stocks as the colony window shows it: the stock label, and the label of its
// change over the last update.
struct StockLabel {
    std::int16_t Colony::*stock;
    const char* label;
    std::string_view text;
    int ColonyUpdateReport::*surplus;
    const char* surplusLabel;
    std::string_view surplusText;
};

// In the order the update writes them. The first four are the ones Build New and Dismantle
// rewrite; shuttles change only in an update.
inline constexpr std::array<StockLabel, 5> stockLabels{{
    {&Colony::ore, "Label7", " Ore", &ColonyUpdateReport::surplusOre, "Label12", " Surplus Ore"},
    {&Colony::power, "Label8", " Power", &ColonyUpdateReport::surplusPower, "Label15", " Surplus Power"},
    {&Colony::lifeSupport, "Label9", " Life Support", &ColonyUpdateReport::surplusLifeSupport, "Label14",
     " Surplus Life"},
    {&Colony::humans, "Label10", " Humans", &ColonyUpdateReport::surplusHumans, "Label13", " Surplus Humans"},
    {&Colony::shuttles, "Label11", " Shuttles", &ColonyUpdateReport::surplusShuttles, "Label17",
     " Surplus Shuttles"},
}};
inline constexpr std::size_t resourceLabelCount = 4;

// "250 Ore" and "-15 Surplus Ore".
inline std::string stockLabelText(const StockLabel& row, const Colony& colony) {
    return numberWithText(colony.*row.stock, row.text);
}
inline std::string surplusLabelText(const StockLabel& row, const ColonyUpdateReport& report) {
    return numberWithText(report.*row.surplus, row.surplusText);
}

// One colony's update. Unforced, it runs only when the colony's countdown says so; forced,
// it runs at once and leaves the countdown alone. Refreshes the colony window through the
// seam when the colony is the current one.
void updateColony(Game& game, std::string_view key, bool force);
// The same for the colony at this place of the colony table (GameState::colonies), for the
// turn update, which visits every colony on every turn and has no need to look keys up.
void updateColony(Game& game, std::size_t colonyIndex, bool force);
