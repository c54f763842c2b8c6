#pragma once
// Probes and explorations: the launches from the Explore window and the two completion
// passes that the turn update runs.

#include <array>
#include <cstdint>

#include "core/game_state.h"

struct Game;

// Turns counted for each mission under way; 0 means counting has not started.
struct MissionCounters {
    std::array<std::int16_t, planetCount> probeTurns{};
    std::array<std::int16_t, hemisphereFlagCount> explorationTurns{};
    // Crius is explored as a whole, on one counter.
    std::int16_t criusTurns = 0;
};

void checkExplorations(Game& game);
void checkProbes(Game& game);
