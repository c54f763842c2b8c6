/*
 * Passes one constant window spec and the caller's host to GameWindow.
 */
#include "story/help_window.h"

namespace {
constexpr WindowSpec helpSpec{"QuenHelp", "Help", 2016, 2172, 6600, 5592, false, CloseMeans::Destroy};
}

HelpWindow::HelpWindow(Game&, WindowHost& host) : GameWindow(helpSpec, host) {}
