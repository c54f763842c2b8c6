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

    QLabel* inventionsLabel;
    QLabel* sciencePointsLabel;
    QListWidget* inventionsList;
    QPushButton* okButton;
};
