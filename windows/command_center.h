// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Form1, the command center: the row of buttons that bring up the other windows, and Quit.

#include "rules/game.h"
#include "ui/game_window.h"

class QLabel;
class QPushButton;

class CommandCenter : public GameWindow {
    Q_OBJECT
public:
    CommandCenter(Game& game, WindowHost& host);

    // Command4, "Quit": "Return to reality?", and Yes ends the program.
    void askToQuit();

    QPushButton* Command2;
    QPushButton* Command7;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command4;
    QLabel* Label3;

private:
    Game& game_;
};
