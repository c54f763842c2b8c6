#pragma once
// Form5, the colony chooser: the colonies the player has, sorted.

#include "core/game.h"
#include "ui/game_window.h"

class ChooserWindow : public GameWindow {
    Q_OBJECT
public:
    ChooserWindow(Game& game, WindowHost& host);

private:
    Game& game_;
};
