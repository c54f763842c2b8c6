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

    QLabel* topicsLabel() const { return topicsLabel_; }
    QLabel* informationLabel() const { return informationLabel_; }
    QPushButton* coloniesButton() const { return coloniesButton_; }
    QPushButton* vehiclesButton() const { return vehiclesButton_; }
    QPushButton* exploreButton() const { return exploreButton_; }
    QPushButton* scienceButton() const { return scienceButton_; }
    QPushButton* speedButton() const { return speedButton_; }
    QPushButton* commandCenterButton() const { return commandCenterButton_; }
    QPushButton* strategiesButton() const { return strategiesButton_; }
    QPushButton* eventsButton() const { return eventsButton_; }
    QPushButton* okButton() const { return okButton_; }
    QPlainTextEdit* topicText() const { return topicText_; }

private:
    QLabel* topicsLabel_;
    QLabel* informationLabel_;
    QPushButton* coloniesButton_;
    QPushButton* vehiclesButton_;
    QPushButton* exploreButton_;
    QPushButton* scienceButton_;
    QPushButton* speedButton_;
    QPushButton* commandCenterButton_;
    QPushButton* strategiesButton_;
    QPushButton* eventsButton_;
    QPushButton* okButton_;
    QPlainTextEdit* topicText_;
};
