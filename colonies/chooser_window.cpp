/*
 * Gives the chooser its title and geometry, and keeps the game by reference.
 */
#include "colonies/chooser_window.h"

namespace {
constexpr WindowSpec chooserSpec{"Form5", "Other Colonies", 2460, 948, 3132, 5400};
}

ChooserWindow::ChooserWindow(Game& game, WindowHost& host) : GameWindow(chooserSpec, host), game_(game) {}
