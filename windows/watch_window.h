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

    QPushButton* fastButton;
    QPushButton* medFastButton;
    QPushButton* mediumButton;
    QPushButton* medSlowButton;
    QPushButton* slowButton;
    QPushButton* nextTurnButton;
    QPushButton* pauseButton;
    QPushButton* nextFiveTurnsButton;
    QLabel* turnCaptionLabel;
    QLabel* turnLabel;
    QLabel* speedLabel;
    QTimer* clock;

private:
    // One tick of the turn clock.
    void tick();
    Game& game_;
};
