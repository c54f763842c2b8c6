#pragma once
// A whole game: the state, the rules' private bookkeeping beside it, and the seam to the
// player. Nothing else holds game data, so every test starts a fresh game in one line.

#include "rules/game_state.h"
#include "rules/game_ui.h"
#include "rules/inventions.h"
#include "rules/missions.h"
#include "rules/storyline.h"

struct Game {
    explicit Game(GameUi& player) : ui(player) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameUi& ui;
    GameState state;
    MissionCounters missions;
    InventionFlags inventions;
    StoryFlags story;

    // The colony window's own flag: 0 until "Themis_1" has had its starting values, then -1.
    std::int16_t startValuesSet = 0;
    // Held for the whole of a turn; a turn that finds it held is skipped.
    bool turnInProgress = false;
};
