// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The six kinds of building, once: the count each one raises and how its count reads. The
// colony update, Build New, Dismantle and the windows all read this one table.

#include "rules/game_state.h"
#include "rules/keyed_table.h"
#include "rules/label_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What one building costs, of each of ore, power, life support and humans; Dismantle gives the
// same back.
inline constexpr std::int16_t buildingCost = 35;
// The most buildings of one kind that one colony may hold.
inline constexpr std::int16_t maxBuildingsPerKind = 20;

struct BuildingKindRow {
    BuildingKind kind;
    std::int16_t Colony::*count;
    std::string_view onlineText;
    std::string_view offlineText;
};

// Indexed by BuildingKind (Mine, PowerPlant, House, Lab, Factory, RecCenter).
inline constexpr std::array<BuildingKindRow, buildingKindCount> buildingKinds{{
    {BuildingKind::Mine, &Colony::mines, " Mines Online", " Mines Offline"},
    {BuildingKind::PowerPlant, &Colony::powerPlants, " Power Plants Online", " Power Plants Offline"},
    {BuildingKind::House, &Colony::houses, " Houses Online", " Houses Offline"},
    {BuildingKind::Lab, &Colony::labs, " Labs Online", " Labs Offline"},
    {BuildingKind::Factory, &Colony::factories, " Factories Online", " Factories Offline"},
    {BuildingKind::RecCenter, &Colony::recCenters, " Rec. Centers Online", " Rec. Centers Offline"},
}};

inline constexpr std::size_t kindIndex(BuildingKind kind) {
    return static_cast<std::size_t>(kind);
}

inline constexpr const BuildingKindRow& buildingKind(BuildingKind kind) {
    return buildingKinds[kindIndex(kind)];
}

inline std::int16_t& buildingCount(Colony& colony, BuildingKind kind) {
    return colony.*buildingKind(kind).count;
}
inline std::int16_t buildingCount(const Colony& colony, BuildingKind kind) {
    return colony.*buildingKind(kind).count;
}

// "1 Mines Online", "0 Mines Offline".
inline std::string buildingCountText(std::int16_t count, BuildingKind kind, bool online) {
    const BuildingKindRow& row = buildingKind(kind);
    return numberWithText(count, online ? row.onlineText : row.offlineText);
}

static_assert(indexedBy(buildingKinds, &BuildingKindRow::kind));
