// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Build New: one more building of a kind in the current colony, paid at once from its stocks.

#include "rules/game.h"

#include <string_view>

inline constexpr std::string_view tooManyBuildingsText =
    "You can't have more than 20 of one kind of building.";
inline constexpr std::string_view notEnoughResourcesText = "You don't have enough resources.";

// Refused with a report when the kind is at its limit or any of the four stocks is short.
void buildNew(Game& game, BuildingKind kind);
