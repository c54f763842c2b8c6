#pragma once
// Form6, the vehicles window: shuttle cargo from one colony to another.

#include "core/game.h"
#include "ui/game_window.h"

class VehiclesWindow : public GameWindow {
    Q_OBJECT
public:
    VehiclesWindow(Game& game, WindowHost& host);

private:
    Game& game_;
};
