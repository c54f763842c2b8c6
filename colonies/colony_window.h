#pragma once
// Form3, the colony window: the current colony, its buildings and its stocks.

#include "core/game.h"
#include "ui/game_window.h"

class QLabel;

class ColonyWindow : public GameWindow {
    Q_OBJECT
public:
    ColonyWindow(Game& game, WindowHost& host);

    QLabel* Label16;

private:
    Game& game_;
};
