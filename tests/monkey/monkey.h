// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The monkey: one game in a child process, played through the real windows by random player
// actions, the game's invariants checked after every one. It is the game's GameUi (every box
// answered at random, the clock ticking behind it) and hears each notice after every
// window. Its parts: monkey.cpp plays (the GameUi and the loop of actions), actions.cpp knows
// what a player can do, checks.cpp what must hold after it; harness.cpp runs the games.

#include "dice.h"

#include "rules/game.h"
#include "ui/game_window.h"
#include "windows/main_window.h"

#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace monkey {

// One line to the parent, flushed at once so that nothing is lost at std::exit.
inline void say(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

inline std::string text(const QString& s) {
    return s.toStdString();
}

class MonkeyUi : public GameUi, public QObject {
public:
    MonkeyUi(quint64 seed, int actions) : dice_(seed), actions_(actions) {}

    // Plays the game; 0 when the actions ran out with nothing wrong. An end of the game
    // leaves the process from endProgram.
    int play();

    // The GameUi: boxes answered at random, the clock ticking behind them.
    bool message(MessageKind kind, std::string_view boxText) override;
    void beep() override {}
    [[noreturn]] void endProgram() override;

    // Notices, heard after every window has written its own.
    void turnShown(std::int32_t) override { ++turnsShown_; }
    void colonyUpdated(const ColonyUpdateReport& report) override;
    void buildingCountChanged(BuildingKind kind) override;
    void stocksChanged() override;
    void colonyChosen(std::string_view shownName) override;
    void inventionMade(std::string_view name) override;

protected:
    // Holds back the clock's real timer events: a tick comes only from the dice.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == timer_ && event->type() == QEvent::Timer && !ticking_) return true;
        return QObject::eventFilter(watched, event);
    }

private:
    struct Action {
        std::string name;
        int weight;
        std::function<void()> run;
    };

    // The game as an action found it, for the checks after the action.
    struct Before {
        std::int32_t turn;
        std::string colony;
        Colony record;
        std::set<std::size_t> touchable;
        std::array<Colony, colonyCount> colonies;
    };

    Game& game() { return window_->game(); }
    GameState& state() { return window_->game().state; }
    const Colony& current() { return *colonyByKey(state(), state().currentColony); }

    // actions.cpp: what the player can do now, and the dice's pick among it.
    Action pickAction();
    std::vector<Action> candidates();
    void addWindowActions(std::vector<Action>& out, QMdiSubWindow* sub, GameWindow* w);
    // What a window offers, kind by kind of control, in the order the dice count them.
    void addButtonActions(std::vector<Action>& out, GameWindow* w, const std::string& wname);
    void addOptionActions(std::vector<Action>& out, GameWindow* w, const std::string& wname);
    void addListActions(std::vector<Action>& out, GameWindow* w, const std::string& wname);
    void addScrollBarActions(std::vector<Action>& out, GameWindow* w, const std::string& wname);
    void addBackgroundActions(std::vector<Action>& out, GameWindow* w, const std::string& wname);
    void addPictureActions(std::vector<Action>& out);
    void addTitleBarActions(std::vector<Action>& out, QMdiSubWindow* sub, GameWindow* w,
                            const std::string& wname);
    void addKeyActions(std::vector<Action>& out, GameWindow* w);
    // The ways a turn starts, each counted as the turns it must start. A tick behind a message
    // box must start none.
    void pressTurnButton(QPushButton* button, int turns);
    void tick(bool behindABox = false);
    void clickButton(QPushButton* button);

    // checks.cpp: what must hold, and the first fault found with the actions that led to it.
    void fault(const std::string& what);
    Before before();
    void checkAfterAction(const Before& before);
    void checkInvariants();
    std::set<std::size_t> touchable(const std::string& colonyBefore, std::set<std::size_t> also);
    void checkOnlyTouched(const std::array<Colony, colonyCount>& before,
                          const std::set<std::size_t>& touchable);
    void checkPromisedLabels(const std::string& colonyBefore, const Colony& recordBefore);
    void checkFresh();
    void checkWindows();
    void checkLabels(const char* when);
    void checkClock();
    void checkLists();
    void remember(QLabel* label, const std::string& shown) { shadow_[label] = QString::fromStdString(shown); }

    Dice dice_;
    int actions_;
    MainWindow* window_ = nullptr;
    QTimer* timer_ = nullptr;
    bool ticking_ = false;

    int done_ = 0;
    std::string lastAction_;
    std::deque<std::string> log_;
    std::string lastBox_;
    bool lastAnswerYes_ = false;
    bool storyStruck_ = false;
    bool faulted_ = false;
    // QUENVARRA_MONKEY_TRACE=1 prints every action as it is played, to follow a replay.
    const bool trace_ = qEnvironmentVariableIntValue("QUENVARRA_MONKEY_TRACE") != 0;

    // Turn accounting, by the monkey's own count: how many turns this action must start, and
    // whether a turn of ours is running now.
    int expectedTurns_ = 0;
    int turnDepth_ = 0;
    int turnsShown_ = 0;

    // What the colony window's labels must show: what the game last said it wrote.
    std::map<QLabel*, QString> shadow_;
    std::vector<std::string> inventions_;
};

} // namespace monkey
