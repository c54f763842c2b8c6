// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The help viewer: the game's manual, one topic at a time. Its OK unloads it;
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

    QLabel* topicsLabel;
    QLabel* informationLabel;
    QPushButton* coloniesButton;
    QPushButton* vehiclesButton;
    QPushButton* exploreButton;
    QPushButton* scienceButton;
    QPushButton* speedButton;
    QPushButton* commandCenterButton;
    QPushButton* strategiesButton;
    QPushButton* eventsButton;
    QPushButton* okButton;
    QPlainTextEdit* topicText;
};
