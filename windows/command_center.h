// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The command center: the row of buttons that bring up the other windows, and Quit.

#include "rules/game.h"
#include "ui/game_window.h"

class QLabel;
class QPushButton;

class CommandCenter : public GameWindow {
    Q_OBJECT
public:
    CommandCenter(Game& game, WindowHost& host);

    // Quit: "Return to reality?", and Yes ends the program.
    void askToQuit();

    QPushButton* vehiclesButton() const { return vehiclesButton_; }
    QPushButton* exploreButton() const { return exploreButton_; }
    QPushButton* scienceButton() const { return scienceButton_; }
    QPushButton* helpButton() const { return helpButton_; }
    QPushButton* quitButton() const { return quitButton_; }
    QLabel* noticeLabel() const { return noticeLabel_; }

private:
    Game& game_;
    QPushButton* vehiclesButton_;
    QPushButton* exploreButton_;
    QPushButton* scienceButton_;
    QPushButton* helpButton_;
    QPushButton* quitButton_;
    QLabel* noticeLabel_;
};
