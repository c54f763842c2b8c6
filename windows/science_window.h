// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The science viewer: the science points and the list of inventions.

#include "rules/game.h"
#include "ui/game_window.h"

class QLabel;
class QListWidget;
class QPushButton;

class ScienceWindow : public GameWindow {
    Q_OBJECT
public:
    ScienceWindow(Game& game, WindowHost& host);

    void sciencePointsShown(std::int32_t points);
    void inventionMade(std::string_view name);

    QLabel* inventionsLabel() const { return inventionsLabel_; }
    QLabel* sciencePointsLabel() const { return sciencePointsLabel_; }
    QListWidget* inventionsList() const { return inventionsList_; }
    QPushButton* okButton() const { return okButton_; }

private:
    QLabel* inventionsLabel_;
    QLabel* sciencePointsLabel_;
    QListWidget* inventionsList_;
    QPushButton* okButton_;
};
