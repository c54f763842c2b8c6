// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// A whole game: the state, the rules' private bookkeeping beside it, and the GameUi, its
// interface to the screen. Nothing else holds game data, so every test starts a fresh game in
// one line.

#include "rules/game_state.h"
#include "rules/game_ui.h"
#include "rules/invention_flags.h"
#include "rules/mission_counters.h"
#include "rules/story_flags.h"

struct Game {
    explicit Game(GameUi& gameUi) : ui(gameUi) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameUi& ui;
    GameState state;
    MissionCounters missions;
    InventionFlags inventions;
    StoryFlags story;

    // startGame has run: the first colony has its starting values, and a second start would
    // take them back.
    bool started = false;
    // Held for the whole of a turn; a turn that finds it held is skipped.
    bool turnInProgress = false;
    // Message boxes open now, whoever opened them: a turn that finds one open is skipped too.
    int boxesOpen = 0;
};

// Held by the GameUi's side of the game for as long as a message box is open. A modal box
// runs the clock's ticks inside its own event loop, and none of them may start a turn behind
// a refusal, a question or a report.
class OpenBox {
public:
    explicit OpenBox(Game& game) : game_(game) { ++game_.boxesOpen; }
    ~OpenBox() { --game_.boxesOpen; }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;

private:
    Game& game_;
};
