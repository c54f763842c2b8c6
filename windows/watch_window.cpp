// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "windows/watch_window.h"

#include "rules/turn_clock.h"
#include "ui/layout.h"
#include "ui/spoken_result.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr double speedPoints = 7.8;
constexpr double stepPoints = 15.6;
constexpr double labelPoints = 12;

// Designed where start-up puts it: to the right of the colony window.
constexpr WindowDesign watchDesign{"Form2", "Watch", 9800, 40, 2232, 4332, true};

constexpr ControlRow watchControls[] = {
    {Control::Shape, "Shape99", "", 0, 0, 2232, 4332},
    {Control::Button, "Command5", "Slow", 96, 96, 2028, 396, nullptr, speedPoints},
    {Control::Button, "Command4", "Med. Slow", 96, 576, 2028, 396, nullptr, speedPoints},
    {Control::Button, "Command3", "Medium", 96, 1056, 2028, 396, nullptr, speedPoints},
    {Control::Button, "Command2", "Med. Fast", 96, 1536, 2028, 396, nullptr, speedPoints},
    {Control::Button, "Command1", "Fast", 96, 2016, 2028, 396, nullptr, speedPoints},
    {Control::Button, "Command7", "Pause", 96, 2496, 2028, 396, nullptr, speedPoints},
    {Control::Button, "Command6", ">", 96, 2976, 972, 432, nullptr, stepPoints},
    {Control::Button, "Command8", ">>", 1152, 2976, 972, 432, nullptr, stepPoints},
    {Control::Label, "Label3", "Speed: Medium", 96, 3552, 2220, 348, nullptr, labelPoints, look::AutoSize},
    {Control::Label, "Label1", "Turn:", 96, 3936, 744, 348, nullptr, labelPoints, look::AutoSize},
    {Control::Label, "Label2", "0", 1248, 3936, 180, 348, nullptr, labelPoints, look::AutoSize},
};

// The speed buttons are read as speeds and the two step buttons by what they do. The speed
// label says what it shows by itself; the turn is read "Turn: 10", its caption passed over.
constexpr AccessibleName watchNames[] = {
    {"Command5", "Slow speed"},
    {"Command4", "Medium slow speed"},
    {"Command3", "Medium speed"},
    {"Command2", "Medium fast speed"},
    {"Command1", "Fast speed"},
    {"Command6", "Next turn"},
    {"Command8", "Next five turns"},
    {"Label1", ""},
    {"Label2", "Turn"},
};

} // namespace

WatchWindow::WatchWindow(Game& game, WindowHost& host) : GameWindow(watchDesign, host), game_(game) {
    const Controls c = buildControls(this, watchControls, watchNames);
    fastButton_ = c.get<QPushButton>("Command1");
    medFastButton_ = c.get<QPushButton>("Command2");
    mediumButton_ = c.get<QPushButton>("Command3");
    medSlowButton_ = c.get<QPushButton>("Command4");
    slowButton_ = c.get<QPushButton>("Command5");
    nextTurnButton_ = c.get<QPushButton>("Command6");
    pauseButton_ = c.get<QPushButton>("Command7");
    nextFiveTurnsButton_ = c.get<QPushButton>("Command8");
    turnCaptionLabel_ = c.get<QLabel>("Label1");
    turnLabel_ = c.get<QLabel>("Label2");
    speedLabel_ = c.get<QLabel>("Label3");

    clock_ = new QTimer(this);
    clock_->setObjectName(QStringLiteral("Timer1"));
    clock_->setInterval(game_.state.speedInterval);
    connect(clock_, &QTimer::timeout, this, &WatchWindow::tick);

    const std::pair<QPushButton*, const Speed*> speedButtons[] = {
        {fastButton_, &fastSpeed},       {medFastButton_, &medFastSpeed}, {mediumButton_, &mediumSpeed},
        {medSlowButton_, &medSlowSpeed}, {slowButton_, &slowSpeed},       {pauseButton_, &pauseSpeed},
    };
    for (const auto& [button, speed] : speedButtons) {
        connect(button, &QPushButton::clicked, this, [this, speed = speed] {
            SpokenResult result(this);
            result.alwaysSay(speedLabel_);
            setSpeed(game_, *speed);
            setCaption(speedLabel_, speed->caption);
        });
    }
    // A reader hears the turn each step ends on, and what the colony shown made of it.
    connect(nextTurnButton_, &QPushButton::clicked, this, [this] {
        SpokenResult result(this);
        result.alwaysSay(turnLabel_);
        advanceTurn(game_);
    });
    connect(nextFiveTurnsButton_, &QPushButton::clicked, this, [this] {
        SpokenResult result(this);
        result.alwaysSay(turnLabel_);
        advanceFiveTurns(game_);
    });

    stretchFrame();
}

void WatchWindow::tick() {
    // At Medium and slower a colony updates at most once in 50 s, and a reader hears what the
    // colony shown made of it, the turn alone being no news. Faster, the news would talk over
    // the player every few seconds: every figure is there to read at any moment instead.
    if (game_.state.speedInterval < mediumSpeed.interval) {
        advanceTurn(game_);
        return;
    }
    SpokenResult result(this);
    result.quietIfOnly(turnLabel_);
    advanceTurn(game_);
}

void WatchWindow::turnShown(std::int32_t turnNumber) {
    setCaption(turnLabel_, turnText(turnNumber));
}

void WatchWindow::clockIntervalApplied(std::int16_t milliseconds) {
    // An interval of 0 stops the clock (a zero-interval QTimer would fire continuously), and
    // re-applying the same interval must not restart the waiting period.
    if (milliseconds <= 0) {
        clock_->stop();
        return;
    }
    if (clock_->isActive() && clock_->interval() == milliseconds) return;
    clock_->start(milliseconds);
}

void WatchWindow::startClock() {
    clockIntervalApplied(game_.state.speedInterval);
}
