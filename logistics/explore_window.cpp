/*
 * Hands a fixed spec to GameWindow; the Game is held by reference and must outlive the window.
 */
#include "logistics/explore_window.h"

namespace {
constexpr WindowSpec exploreSpec{"Form4", "Exlpore", 1140, 1284, 9480, 4596};
}

ExploreWindow::ExploreWindow(Game& game, WindowHost& host) : GameWindow(exploreSpec, host), game_(game) {
    setWatchClick(WatchClick::OnPress);
}
