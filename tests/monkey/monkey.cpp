// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The monkey's game: the GameUi it is to the game, and its loop of actions, each followed by
// the checks of checks.cpp.

#include "monkey.h"

#include "kit/game_invariants.h"

#include "windows/colony_window.h"
#include "windows/watch_window.h"

#include <QCoreApplication>
#include <QTest>

#include <cstdlib>

namespace monkey {

namespace {

// Now and then the windows settle fully, layouts and paints included.
constexpr int settleEvery = 25;
// The actions the log keeps, to show what led to a fault.
constexpr std::size_t loggedActions = 40;

} // namespace

bool MonkeyUi::message(MessageKind kind, std::string_view boxText) {
    storyStruck_ |= invariants::strikesStocks(boxText);
    // Behind a modal box the clock goes on ticking, but no tick starts a turn while the box is
    // open; the player can do nothing else.
    if (timer_ != nullptr && timer_->isActive() && dice_.oneIn(3)) tick(true);
    lastBox_ = std::string(boxText);
    if (kind != MessageKind::Question) return false;
    lastAnswerYes_ = dice_.oneIn(2);
    log_.push_back("  asked \"" + lastBox_.substr(0, 60) + "\": " + (lastAnswerYes_ ? "Yes" : "No"));
    return lastAnswerYes_;
}

void MonkeyUi::endProgram() {
    const auto ending = invariants::endingAfter(lastBox_, lastAnswerYes_);
    if (!ending) fault("the game ended after the box \"" + lastBox_ + "\"");
    if (faulted_) std::exit(1);
    say("ended|" + std::to_string(done_ + 1) + "|" + invariants::endingName(*ending) + "|" +
        std::to_string(state().turnNumber));
    std::exit(0);
}

int MonkeyUi::play() {
    // The session hands every notice on to the monkey, its screen, once the windows have it.
    GameSession session(*this);
    MainWindow window(session);
    window_ = &window;
    timer_ = window.watchWindow()->clock();
    timer_->installEventFilter(this);
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) say("log|the main window never became active");
    window.startUp();
    checkFresh();
    for (QLabel* label : window.colonyWindow()->findChildren<QLabel*>())
        if (!label->objectName().startsWith("Image")) shadow_[label] = label->text();
    if (faulted_) return 1;
    say("fresh");

    for (done_ = 0; done_ < actions_; ++done_) {
        const Action action = pickAction();
        const Before was = before();
        expectedTurns_ = 0;
        turnsShown_ = 0;
        storyStruck_ = false;
        lastAction_ = action.name;
        log_.push_back(std::to_string(done_) + ": " + lastAction_);
        if (trace_) say("action|" + log_.back());
        while (log_.size() > loggedActions)
            log_.pop_front();

        action.run();
        // The windows that their OK destroyed go at once; now and then the windows settle
        // fully, layouts and paints included (painting every action would triple the time).
        if (done_ % settleEvery == 0) QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        checkAfterAction(was);
        if (faulted_) return 1;
    }
    say("finished|" + std::to_string(actions_) + "|" + std::to_string(state().turnNumber));
    window_ = nullptr;
    return 0;
}

} // namespace monkey
