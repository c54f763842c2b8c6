/*
 * Builds the colony window from a table of controls, then seeds the first colony, so constructing
 * the window also changes the game.
 */
#include "colonies/colony_window.h"

#include "core/start_up.h"
#include "ui/layout.h"

#include <QLabel>

namespace {

constexpr double headingPoints = 18;

constexpr WindowSpec colonySpec{"Form3", "Colonies - Themis 1", 40, 40, 9600, 6912, true};

// Shape99 repeats the window's 9600 by 6912, so the two sizes change together.
constexpr ControlSpec colonyControls[] = {
    {Control::Shape, "Shape99", "", 0, 0, 9600, 6912},
    {Control::Label, "Label16", "Colony - Themis 1", 2688, 180, 3192, 432, nullptr, headingPoints,
     look::AutoSize},
};

} // namespace

ColonyWindow::ColonyWindow(Game& game, WindowHost& host) : GameWindow(colonySpec, host), game_(game) {
    const Controls c = buildControls(this, colonyControls);
    // The lookup goes by the name in colonyControls; rename both together.
    Label16 = c.get<QLabel>("Label16");
    setWatchClick(WatchClick::OnRelease);
    // The window's first load gives the first colony its starting values.
    seedFirstColony(game_);
    stretchFrame();
}
