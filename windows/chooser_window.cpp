// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "windows/chooser_window.h"

#include "rules/choose_colony.h"
#include "ui/layout.h"
#include "ui/list_selection.h"
#include "ui/spoken_result.h"
#include "windows/colony_lists.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// Lets the player pick one of the founded colonies. OK and a double click both run choose, which
// passes the selected text to chooseColony and then dismisses the window; Cancel just dismisses
// it. The list is filled from the game's founded colonies on construction, and again at each call
// of colonyFounded.
constexpr WindowDesign chooserDesign{"Form5", "Other Colonies", 2460, 948, 3132, 5400};

constexpr ControlRow chooserControls[] = {
    {Control::SortedList, "List1", "", 90, 90, 2892, 4248},
    {Control::Button, "Command2", "OK", 360, 4488, 2355, 375},
    {Control::Button, "Command1", "Cancel", 360, 4944, 2355, 375},
};

constexpr AccessibleName chooserNames[] = {
    {"List1", "Colonies"},
};

} // namespace

ChooserWindow::ChooserWindow(Game& game, WindowHost& host) : GameWindow(chooserDesign, host), game_(game) {
    const Controls c = buildControls(this, chooserControls, chooserNames);
    for (QListWidget* list : findChildren<QListWidget*>())
        chooseWithKeys(list);
    // These names must match the ones in chooserControls, which is also how chooserNames finds the
    // list to name.
    coloniesList_ = c.get<QListWidget>("List1");
    okButton_ = c.get<QPushButton>("Command2");
    cancelButton_ = c.get<QPushButton>("Command1");
    setDefaultButton(okButton_);
    setCancelButton(cancelButton_);

    showFoundedColonies(coloniesList_, game_.state.founded);

    connect(okButton_, &QPushButton::clicked, this, &ChooserWindow::choose);
    connect(coloniesList_, &QListWidget::itemDoubleClicked, this, &ChooserWindow::choose);
    connect(cancelButton_, &QPushButton::clicked, this, &GameWindow::dismiss);
}

void ChooserWindow::colonyFounded() {
    showFoundedColonies(coloniesList_, game_.state.founded);
}

void ChooserWindow::choose() {
    // A reader hears the colony now shown and the figures that differ from the last one's.
    const SpokenResult result(this);
    // The result above lives until the function returns, so captions noted during either call are
    // told together at the end.
    chooseColony(game_, selectedText(coloniesList_));
    dismiss();
}
