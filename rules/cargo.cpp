// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "rules/cargo.h"

#include "rules/game.h"
#include "rules/shuttles.h"

#include <cstdint>
#include <limits>

namespace {

// The stock each cargo amount moves, in the order of Resource.
constexpr std::array<std::int16_t Colony::*, cargoResourceCount> cargoStocks{
    &Colony::ore, &Colony::power, &Colony::lifeSupport, &Colony::humans};

constexpr int stockMaximum = std::numeric_limits<std::int16_t>::max();
constexpr int stockMinimum = std::numeric_limits<std::int16_t>::min();

bool fitsAStock(int value) {
    return value >= stockMinimum && value <= stockMaximum;
}

bool staysInRange(const Colony& origin, const Colony& destination, const CargoAmounts& amounts) {
    for (std::size_t r = 0; r < cargoResourceCount; ++r) {
        const auto stock = cargoStocks[r];
        if (!fitsAStock(destination.*stock + amounts[r]) || !fitsAStock(origin.*stock - amounts[r]))
            return false;
    }
    return true;
}

} // namespace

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
    if (originText == destinationText)
        return refuseLaunch(game, "Choose different Origin and Destination colonies.");
    if (!hasShuttle(*origin)) return refuseLaunch(game, "Insufficient shuttles at specified colony.");
    // Stocks are 16-bit: a cargo that would carry one past its limit does not fly at all.
    if (!staysInRange(*origin, *destination, amounts))
        return refuseLaunch(game, "That cargo would carry a stock past its limit.");

    takeShuttle(*origin);
    for (std::size_t r = 0; r < cargoResourceCount; ++r)
        destination->*cargoStocks[r] += static_cast<std::int16_t>(amounts[r]);
    for (std::size_t r = 0; r < cargoResourceCount; ++r)
        origin->*cargoStocks[r] -= static_cast<std::int16_t>(amounts[r]);
    return true;
}
