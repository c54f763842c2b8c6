#pragma once
// The seam for measuring: every box is answered at once (questions with Yes, unless told
// otherwise), the beep is silent, and no notice costs anything. What is measured is the
// game's own work, not a fake's bookkeeping.

#include "rules/game_ui.h"

#include <cstdio>
#include <cstdlib>

// Thrown when the game ends inside a rules benchmark; never thrown through Qt.
struct GameEnded {};

class SilentSeam : public GameUi {
public:
    explicit SilentSeam(bool yes = true, bool throwOnEnd = false) : yes_(yes), throwOnEnd_(throwOnEnd) {}

    int boxes = 0;

    bool message(MessageKind kind, std::string_view) override {
        ++boxes;
        return kind == MessageKind::Question && yes_;
    }
    void beep() override {}
    [[noreturn]] void endProgram() override {
        if (throwOnEnd_) throw GameEnded{};
        // A window benchmark whose game ends has measured nothing: say so and stop.
        std::fputs("the game ended in the middle of a measurement\n", stderr);
        std::_Exit(3);
    }

private:
    bool yes_;
    bool throwOnEnd_;
};
