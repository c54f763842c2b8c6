/*
 * Built like the explore window, from its own spec, with the watch also acting on press.
 */
#include "logistics/vehicles_window.h"

namespace {
constexpr WindowSpec vehiclesSpec{"Form6", "Vehicles", 936, 1368, 9048, 5376};
}

VehiclesWindow::VehiclesWindow(Game& game, WindowHost& host) : GameWindow(vehiclesSpec, host), game_(game) {
    setWatchClick(WatchClick::OnPress);
}
