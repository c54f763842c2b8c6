// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "rules/shuttles.h"

Colony* colonyByShownName(GameState& state, std::string_view shownName) {
    const auto index = colonyIndexByShownName(shownName);
    return index ? &state.colonies[*index] : nullptr;
}

bool hasShuttle(const Colony& colony) {
    // At least one, not merely "not none": a count below zero must never fly and wrap.
    return colony.shuttles >= 1;
}

void takeShuttle(Colony& colony) {
    colony.shuttles -= 1;
}

bool refuseLaunch(Game& game, std::string_view message) {
    game.ui.beep();
    report(game.ui, message);
    return false;
}
