#pragma once
// QuenHelp, the help viewer: the game's manual, one topic at a time.

#include "core/game.h"
#include "ui/game_window.h"

class HelpWindow : public GameWindow {
    Q_OBJECT
public:
    HelpWindow(Game& game, WindowHost& host);
};
