// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "windows/science_window.h"

#include "rules/turn_clock.h"
#include "ui/layout.h"
#include "ui/list_selection.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Lays out a small viewer from a control table and afterwards only shows what it is told: one call
// replaces the text of the points label, the other adds an invention's name to the list. Controls
// are found by their table names, so the table has to be built before the lookups.
constexpr double labelPoints = 12;

constexpr WindowDesign scienceDesign{"Form10", "Science Viewer", 1260, 2148, 5880, 2796};

constexpr ControlRow scienceControls[] = {
    {Control::Label, "Label1", "Inventions:", 96, 96, 1536, 360, nullptr, labelPoints},
    {Control::Label, "Label2", "Science Points - 10 ", 2976, 96, 2820, 360, nullptr, labelPoints},
    {Control::List, "List1", "", 96, 444, 5688, 1776},
    {Control::Button, "Command19", "OK", 1920, 2304, 2000, 375},
};

// The science points label says what it shows by itself.
constexpr AccessibleName scienceNames[] = {
    {"List1", "Inventions"},
};

} // namespace

// The game is accepted but neither read nor kept, so the points label shows its table caption,
// with the figure 10, until sciencePointsShown() is first called.
ScienceWindow::ScienceWindow(Game&, WindowHost& host) : GameWindow(scienceDesign, host) {
    const Controls c = buildControls(this, scienceControls, scienceNames);
    for (QListWidget* list : findChildren<QListWidget*>())
        chooseWithKeys(list);
    inventionsLabel_ = c.get<QLabel>("Label1");
    sciencePointsLabel_ = c.get<QLabel>("Label2");
    inventionsList_ = c.get<QListWidget>("List1");
    okButton_ = c.get<QPushButton>("Command19");
    setWatchClick(WatchClick::OnPress);
    connect(okButton_, &QPushButton::clicked, this, &GameWindow::dismiss);
}

void ScienceWindow::sciencePointsShown(std::int32_t points) {
    setCaption(sciencePointsLabel_, sciencePointsText(points));
}

void ScienceWindow::inventionMade(std::string_view name) {
    appendEntry(inventionsList_, name);
}
