// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The GameUi that shows nothing: every box is answered at once (questions with Yes, unless told
// otherwise), the beep is silent, and no notice costs anything. A reference game starts on it,
// and a measurement sees the game's own work, not a fake's bookkeeping.

#include "rules/game_ui.h"

#include <cstdio>
#include <cstdlib>

class SilentUi : public GameUi {
public:
    explicit SilentUi(bool yes = true) : yes_(yes) {}

    int boxes = 0;

    bool message(MessageKind kind, std::string_view) override {
        ++boxes;
        return kind == MessageKind::Question && yes_;
    }
    void beep() override {}
    [[noreturn]] void endProgram() override {
        // A game that ends where nothing should end it (in the middle of a measurement, say)
        // has shown nothing worth keeping: say so and stop.
        std::fputs("the game ended in the middle of a measurement\n", stderr);
        std::_Exit(3);
    }

private:
    bool yes_;
};
