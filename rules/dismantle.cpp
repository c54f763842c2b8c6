// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "rules/dismantle.h"

#include "rules/buildings.h"
#include "rules/resources.h"

#include <limits>

namespace {

// Production can leave a stock a few hundred above 32000, and refunds come on top of that;
// a refund that would not fit is refused rather than wrapped to a negative stock.
bool refundFits(const Colony& colony) {
    constexpr int room = std::numeric_limits<std::int16_t>::max() - buildingCost;
    for (const ResourceRow& row : resourceTable)
        if (stock(colony, row.resource) > room) return false;
    return true;
}

} // namespace

void dismantle(Game& game, BuildingKind kind) {
    Colony* colony = colonyByKey(game.state, game.state.currentColony);
    if (colony == nullptr) return;
    std::int16_t& count = buildingCount(*colony, kind);
    if (count <= 0 || !refundFits(*colony)) {
        game.ui.beep();
        return;
    }
    count -= 1;
    game.ui.buildingCountChanged(kind);
    for (const ResourceRow& row : resourceTable)
        stock(*colony, row.resource) += buildingCost;
    game.ui.stocksChanged();
}
