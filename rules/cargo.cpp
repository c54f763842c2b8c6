// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "rules/cargo.h"

#include "rules/game.h"
#include "rules/resources.h"
#include "rules/shuttles.h"

#include <cstdint>
#include <limits>

namespace {

// Held as int so that fitsAStock judges the full sum, not one already cut to 16 bits.
constexpr int stockMaximum = std::numeric_limits<std::int16_t>::max();
constexpr int stockMinimum = std::numeric_limits<std::int16_t>::min();

bool fitsAStock(int value) {
    return value >= stockMinimum && value <= stockMaximum;
}

// Runs before launchCargo changes a stock, so a cargo goes whole or not at all. The sums are made
// in int and cannot wrap at 16 bits: a destination stock of 32700 can take 67, reaching 32767, but
// 68 would give 32768 and the launch is refused.
bool staysInRange(const Colony& origin, const Colony& destination, const CargoAmounts& amounts) {
    for (const ResourceRow& row : resourceTable) {
        const int amount = amounts[resourceIndex(row.resource)];
        if (!fitsAStock(stock(destination, row.resource) + amount) ||
            !fitsAStock(stock(origin, row.resource) - amount))
            return false;
    }
    return true;
}

} // namespace

// A bar at 63 gives 100 - 63 = 37. Nothing is clamped here, so the bar value must already lie
// within 0 to 100.
int cargoAmount(int barValue) {
    return cargoBarMaximum - barValue;
}

std::string cargoAmountText(int amount) {
    return std::to_string(amount) + "/" + std::to_string(cargoBarMaximum);
}

int cargoTotal(const CargoAmounts& amounts) {
    int total = 0;
    for (int amount : amounts)
        total += amount;
    return total;
}

std::string cargoTotalText(int total) {
    return std::to_string(total) + "/" + std::to_string(cargoTotalMaximum);
}

bool launchCargo(Game& game, std::string_view originText, std::string_view destinationText,
                 const CargoAmounts& amounts) {
    GameState& state = game.state;
    Colony* origin = colonyByShownName(state, originText);
    Colony* destination = colonyByShownName(state, destinationText);
    // The lists hold nothing but colony names, so any other text counts as no choice.
    if (origin == nullptr || destination == nullptr)
        return refuseLaunch(game, "Choose a Origin or Destination colony.");
    // Shown names are unique in the colony table, so equal texts mean the same colony; past this
    // line the two pointers lead to different records.
    if (originText == destinationText)
        return refuseLaunch(game, "Choose different Origin and Destination colonies.");
    if (!hasShuttle(*origin)) return refuseLaunch(game, "Insufficient shuttles at specified colony.");
    // Stocks are 16-bit: a cargo that would carry one past its limit does not fly at all.
    if (!staysInRange(*origin, *destination, amounts))
        return refuseLaunch(game, "That cargo would carry a stock past its limit.");

    // Stocks change only from here on, after the last refusal; the 16-bit sums below rely on
    // staysInRange having passed.
    takeShuttle(*origin);
    for (const ResourceRow& row : resourceTable)
        stock(*destination, row.resource) += static_cast<std::int16_t>(amounts[resourceIndex(row.resource)]);
    for (const ResourceRow& row : resourceTable)
        stock(*origin, row.resource) -= static_cast<std::int16_t>(amounts[resourceIndex(row.resource)]);
    return true;
}
