#pragma once
// The colony economy: every tenth turn a colony produces, pays upkeep and grows or shrinks.

#include "core/game.h"

#include <string_view>

// One colony's update. Unforced, it runs only when the colony's countdown says so; forced,
// it runs at once and leaves the countdown alone. Refreshes the colony window through the
// seam when the colony is the current one.
void updateColony(Game& game, std::string_view key, bool force);
