#include "core/colony_update.h"

// The production, upkeep and population steps are not in the game yet: for now only the
// ten-turn countdown runs, so the turn pass already visits every colony in its order.
void updateColony(Game& game, std::string_view key, bool force) {
    Colony* colony = colonyByKey(game.state, key);
    if (colony == nullptr || force) return;
    if (colony->updateCountdown == 0) colony->updateCountdown = updateCycleTurns;
    colony->updateCountdown -= 1;
}
