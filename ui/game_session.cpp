// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/game_session.h"

#include <cstdlib>

namespace {

// A notice reaches the windows by its signal first, then the screen's side.
template <class... Params, class... Args>
void pass(GameSession& session, void (GameSession::*signal)(Params...), GameUi& screen,
          void (GameNotices::*notice)(Params...), const Args&... args) {
    (session.*signal)(args...);
    (screen.*notice)(args...);
}

} // namespace

GameSession::GameSession(GameUi& screen) : seam_(*this, screen), game_(seam_) {}

bool GameSession::Seam::message(MessageKind kind, std::string_view text) {
    bool yes = false;
    {
        // Every box of the game opens here, whoever asks for it: no tick starts a turn behind it.
        const OpenBox open(session_.game_);
        yes = screen_.message(kind, text);
    }
    emit session_.boxClosed();
    return yes;
}

void GameSession::Seam::beep() {
    screen_.beep();
}

void GameSession::Seam::endProgram() {
    screen_.endProgram();
    // Every screen's end is [[noreturn]]; the compiler cannot see that through the call.
    std::abort();
}

void GameSession::Seam::turnShown(std::int32_t t) {
    pass(session_, &GameSession::turnShown, screen_, &GameNotices::turnShown, t);
}
void GameSession::Seam::clockIntervalApplied(std::int16_t ms) {
    pass(session_, &GameSession::clockIntervalApplied, screen_, &GameNotices::clockIntervalApplied, ms);
}
void GameSession::Seam::sciencePointsShown(std::int32_t p) {
    pass(session_, &GameSession::sciencePointsShown, screen_, &GameNotices::sciencePointsShown, p);
}
void GameSession::Seam::colonyUpdated(const ColonyUpdateReport& r) {
    pass(session_, &GameSession::colonyUpdated, screen_, &GameNotices::colonyUpdated, r);
}
void GameSession::Seam::buildingCountChanged(BuildingKind k) {
    pass(session_, &GameSession::buildingCountChanged, screen_, &GameNotices::buildingCountChanged, k);
}
void GameSession::Seam::stocksChanged() {
    pass(session_, &GameSession::stocksChanged, screen_, &GameNotices::stocksChanged);
}
void GameSession::Seam::colonyChosen(std::string_view n) {
    pass(session_, &GameSession::colonyChosen, screen_, &GameNotices::colonyChosen, n);
}
void GameSession::Seam::colonyFounded(std::string_view n) {
    pass(session_, &GameSession::colonyFounded, screen_, &GameNotices::colonyFounded, n);
}
void GameSession::Seam::planetExplorable(Planet p) {
    pass(session_, &GameSession::planetExplorable, screen_, &GameNotices::planetExplorable, p);
}
void GameSession::Seam::criusOpened() {
    pass(session_, &GameSession::criusOpened, screen_, &GameNotices::criusOpened);
}
void GameSession::Seam::inventionMade(std::string_view n) {
    pass(session_, &GameSession::inventionMade, screen_, &GameNotices::inventionMade, n);
}
