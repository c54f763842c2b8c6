// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The watch window: the turn clock, its six speeds, ">" and ">>", and the turn display.

#include "rules/game.h"
#include "ui/game_window.h"

class QLabel;
class QPushButton;
class QTimer;

class WatchWindow : public GameWindow {
    Q_OBJECT
public:
    WatchWindow(Game& game, WindowHost& host);

    void turnShown(std::int32_t turnNumber);
    void clockIntervalApplied(std::int16_t milliseconds);

    // Starts the clock at the game's interval.
    void startClock();

    QPushButton* fastButton() const { return fastButton_; }
    QPushButton* medFastButton() const { return medFastButton_; }
    QPushButton* mediumButton() const { return mediumButton_; }
    QPushButton* medSlowButton() const { return medSlowButton_; }
    QPushButton* slowButton() const { return slowButton_; }
    QPushButton* nextTurnButton() const { return nextTurnButton_; }
    QPushButton* pauseButton() const { return pauseButton_; }
    QPushButton* nextFiveTurnsButton() const { return nextFiveTurnsButton_; }
    QLabel* turnCaptionLabel() const { return turnCaptionLabel_; }
    QLabel* turnLabel() const { return turnLabel_; }
    QLabel* speedLabel() const { return speedLabel_; }
    QTimer* clock() const { return clock_; }

private:
    // One tick of the turn clock.
    void tick();
    Game& game_;
    QPushButton* fastButton_;
    QPushButton* medFastButton_;
    QPushButton* mediumButton_;
    QPushButton* medSlowButton_;
    QPushButton* slowButton_;
    QPushButton* nextTurnButton_;
    QPushButton* pauseButton_;
    QPushButton* nextFiveTurnsButton_;
    QLabel* turnCaptionLabel_;
    QLabel* turnLabel_;
    QLabel* speedLabel_;
    QTimer* clock_;
};
