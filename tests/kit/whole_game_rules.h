// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// One whole game through the rules alone, from start-up to victory: the route of
// whole_game_route.h, which the whole-game test plays through the real windows, each move done by the rule
// its button calls, every question answered Yes, the turns run one by one as the clock runs
// them. No Qt: the end of the game is the GameUi's endProgram, which throws
// ProgramEnded here.

#include "kit/program_ended.h"

#include "rules/game_ui.h"

#include <cstdint>
#include <string>
#include <string_view>

// The GameUi of a whole game: Yes to every question, no cost for a notice, and just enough
// memory to tell a victory from any other end: the last box.
class WholeGameUi : public GameUi {
public:
    WholeGameUi();

    bool message(MessageKind kind, std::string_view text) override;
    void beep() override { ++beeps; }
    [[noreturn]] void endProgram() override { throw ProgramEnded{}; }

    // Forgets the last game.
    void clear();
    // The last box was the victory's warning.
    bool lastBoxIsVictory() const;

    int boxes = 0;
    int beeps = 0;
    MessageKind lastKind = MessageKind::Report;
    // Kept in a buffer reserved once, so a box costs no allocation.
    std::string lastText;
};

struct WholeGameResult {
    bool won = false;
    std::int32_t turn = 0;
    // Empty when the game was won; otherwise what went wrong, and at which turn.
    std::string failure;
};

// Plays one fresh game with this GameUi, from start-up to its end.
WholeGameResult playWholeGame(WholeGameUi& ui);
