// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Form10, the science viewer: the science points and the list of inventions.

#include "rules/game.h"
#include "ui/game_window.h"

class QLabel;
class QListWidget;
class QPushButton;

class ScienceWindow : public GameWindow {
    Q_OBJECT
public:
    ScienceWindow(Game& game, WindowHost& host);

    void sciencePointsShown(std::int32_t points) override;
    void inventionMade(std::string_view name) override;

    QLabel* Label1;
    QLabel* Label2;
    QListWidget* List1;
    QPushButton* Command19;
};
