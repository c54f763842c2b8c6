#include "logistics/missions.h"

#include "core/game.h"

// Missions cannot be launched yet, so there is nothing to count.
void checkExplorations(Game&) {}
void checkProbes(Game&) {}
