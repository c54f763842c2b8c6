// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "rules/choose_colony.h"

#include "rules/colony_update.h"

bool chooseColony(Game& game, std::string_view selectedText) {
    const auto index = colonyIndexByShownName(selectedText);
    if (!index) return false;
    const ColonySite& site = colonyTable[*index];
    game.state.currentColony = std::string(site.key);
    // A whole update, outside the colony's ten-turn cycle: choosing a colony twice runs two.
    updateColony(game, site.key, true);
    game.ui.colonyChosen(site.shownName);
    return true;
}

std::string colonyHeadingText(std::string_view shownName) {
    return "Colony - " + std::string(shownName);
}
