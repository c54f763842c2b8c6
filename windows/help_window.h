// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// QuenHelp, the help viewer: the game's manual, one topic at a time. Its OK unloads it;
// the main window builds it anew when it is shown again.

#include "rules/game.h"
#include "ui/game_window.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class HelpWindow : public GameWindow {
    Q_OBJECT
public:
    HelpWindow(Game& game, WindowHost& host);

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command7;
    QPushButton* Command8;
    QPushButton* Command9;
    QPlainTextEdit* Text1;
};
