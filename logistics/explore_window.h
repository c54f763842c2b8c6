#pragma once
// Form4, the explore window: probes and explorations.

#include "core/game.h"
#include "ui/game_window.h"

class ExploreWindow : public GameWindow {
    Q_OBJECT
public:
    ExploreWindow(Game& game, WindowHost& host);

private:
    Game& game_;
};
