// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "rules/build.h"

#include "rules/buildings.h"
#include "rules/resources.h"

namespace {

bool canAfford(const Colony& colony) {
    for (const ResourceRow& row : resourceTable)
        if (stock(colony, row.resource) < buildingCost) return false;
    return true;
}

} // namespace

void buildNew(Game& game, BuildingKind kind) {
    Colony* colony = colonyByKey(game.state, game.state.currentColony);
    if (colony == nullptr) return;
    std::int16_t& count = buildingCount(*colony, kind);
    // The limit is tested first: a full kind says so even in a colony with nothing.
    if (count >= maxBuildingsPerKind) {
        report(game.ui, tooManyBuildingsText);
        return;
    }
    if (!canAfford(*colony)) {
        report(game.ui, notEnoughResourcesText);
        return;
    }
    count += 1;
    game.ui.buildingCountChanged(kind);
    for (const ResourceRow& row : resourceTable)
        stock(*colony, row.resource) -= buildingCost;
    game.ui.stocksChanged();
}
