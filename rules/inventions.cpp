// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "rules/inventions.h"

#include "rules/game.h"

namespace {

// Makes the inventions that are due, in table order. The two helpers hide that the last row is
// remembered by the decloak stage and the others by flags, so checkInventions treats every row
// alike.
bool alreadyMade(const Game& game, std::size_t row) {
    return row == sensorsRow ? game.state.decloakStage != decloakNothingSeen : game.inventions.done[row];
}

void markMade(Game& game, std::size_t row) {
    if (row == sensorsRow)
        game.state.decloakStage = decloakSensorsInvented;
    else
        game.inventions.done[row] = true;
}

} // namespace

void checkInventions(Game& game) {
    GameState& state = game.state;
    for (std::size_t row = 0; row < inventionTable.size(); ++row) {
        const Invention& invention = inventionTable[row];
        if (state.turnNumber < invention.earliestTurn || state.sciencePoints < invention.cost ||
            alreadyMade(game, row))
            continue;
        report(game.ui, invention.message);
        game.ui.inventionMade(invention.name);
        // Paid at once, so later rows see what is left: at turn 100 with 30 points and nothing
        // made, the first row leaves 25 and the mine takes them.
        state.sciencePoints -= invention.cost;
        markMade(game, row);
    }
}
