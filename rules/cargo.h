// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Shuttle cargo: one shuttle carries up to 100 of each resource from one colony to another,
// all at once, and is used up by the trip.

#include "rules/game_state.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

struct Game;

// A cargo bar runs from 0 (thumb at the top) to 100 (thumb at the bottom).
inline constexpr int cargoBarMaximum = 100;
inline constexpr int cargoTotalMaximum = cargoBarMaximum * static_cast<int>(resourceCount);

// The amount of each Resource, indexed by resourceIndex (rules/resources.h).
using CargoAmounts = std::array<int, resourceCount>;

// The amount a bar sets: it grows as the thumb moves up, so a bar at its start (100) carries 0.
int cargoAmount(int barValue);
// "37/100".
std::string cargoAmountText(int amount);
int cargoTotal(const CargoAmounts& amounts);
// "37/400".
std::string cargoTotalText(int total);

// The Launch button. The three checks in order, each refusing with the beep and its report;
// then a cargo that would carry a stock out of its 16-bit range is refused the same way. A
// launch that passes takes one shuttle of the origin, moves the whole cargo and says nothing.
// True when the cargo went.
bool launchCargo(Game& game, std::string_view originText, std::string_view destinationText,
                 const CargoAmounts& amounts);
