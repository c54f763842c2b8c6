// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// What a reader hears of a launch besides where it went: the cargo, and the stocks of the
// colony shown that the launch changed. The screen shows neither: the colony window's figures
// stay as they are until the colony's next update.

#include "rules/cargo.h"
#include "rules/game.h"
#include "rules/resources.h"

#include <QString>

#include <array>

// The cargo as a reader hears it, in the order of the stocks: "10 Ore, 45 Humans", or "nothing".
QString cargoWords(const CargoAmounts& amounts);

// The stocks of the colony shown when it was made, to be told apart from what they are later.
class ShownColonyFigures {
public:
    explicit ShownColonyFigures(Game& game);
    // "Themis 1 now: -43 Humans, 9 Shuttles", the stocks that changed in the order the colony
    // window shows them; empty if none did.
    QString changes() const;

private:
    std::array<QString, colonyStockCount> figures() const;

    Game& game_;
    std::array<QString, colonyStockCount> before_;
};
