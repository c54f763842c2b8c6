// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The colony chooser: the colonies the player has, sorted.

#include "rules/game.h"
#include "ui/game_window.h"

class QListWidget;
class QPushButton;

class ChooserWindow : public GameWindow {
    Q_OBJECT
public:
    ChooserWindow(Game& game, WindowHost& host);

    // A probe or exploration founded a colony: it joins the list.
    void colonyFounded();

    QListWidget* coloniesList() const { return coloniesList_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    // OK and double-click: the selected colony becomes current, then the chooser hides.
    void choose();

    Game& game_;
    QListWidget* coloniesList_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};
