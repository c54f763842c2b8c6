// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/game_session.h"

#include <cstdlib>

namespace {

// A notice reaches the windows by its signal first, then the screen's side.
template <class... Params, class... Args>
void pass(GameSession& session, void (GameSession::*signal)(Params...), GameUi& ui,
          void (GameNotices::*notice)(Params...), const Args&... args) {
    (session.*signal)(args...);
    (ui.*notice)(args...);
}

} // namespace

GameSession::GameSession(GameUi& ui) : ui_(*this, ui), game_(ui_) {}

bool GameSession::SessionUi::message(MessageKind kind, std::string_view text) {
    bool yes = false;
    {
        // Every box of the game opens here, whoever asks for it: no tick starts a turn behind it.
        const OpenBox open(session_.game_);
        yes = ui_.message(kind, text);
    }
    emit session_.boxClosed();
    return yes;
}

void GameSession::SessionUi::beep() {
    ui_.beep();
}

void GameSession::SessionUi::endProgram() {
    ui_.endProgram();
    // Every screen's end is [[noreturn]]; the compiler cannot see that through the call.
    std::abort();
}

void GameSession::SessionUi::turnShown(std::int32_t t) {
    pass(session_, &GameSession::turnShown, ui_, &GameNotices::turnShown, t);
}
void GameSession::SessionUi::clockIntervalApplied(std::int16_t ms) {
    pass(session_, &GameSession::clockIntervalApplied, ui_, &GameNotices::clockIntervalApplied, ms);
}
void GameSession::SessionUi::sciencePointsShown(std::int32_t p) {
    pass(session_, &GameSession::sciencePointsShown, ui_, &GameNotices::sciencePointsShown, p);
}
void GameSession::SessionUi::colonyUpdated(const ColonyUpdateReport& r) {
    pass(session_, &GameSession::colonyUpdated, ui_, &GameNotices::colonyUpdated, r);
}
void GameSession::SessionUi::buildingCountChanged(BuildingKind k) {
    pass(session_, &GameSession::buildingCountChanged, ui_, &GameNotices::buildingCountChanged, k);
}
void GameSession::SessionUi::stocksChanged() {
    pass(session_, &GameSession::stocksChanged, ui_, &GameNotices::stocksChanged);
}
void GameSession::SessionUi::colonyChosen(std::string_view n) {
    pass(session_, &GameSession::colonyChosen, ui_, &GameNotices::colonyChosen, n);
}
void GameSession::SessionUi::colonyFounded(std::string_view n) {
    pass(session_, &GameSession::colonyFounded, ui_, &GameNotices::colonyFounded, n);
}
void GameSession::SessionUi::planetExplorable(Planet p) {
    pass(session_, &GameSession::planetExplorable, ui_, &GameNotices::planetExplorable, p);
}
void GameSession::SessionUi::criusOpened() {
    pass(session_, &GameSession::criusOpened, ui_, &GameNotices::criusOpened);
}
void GameSession::SessionUi::inventionMade(std::string_view n) {
    pass(session_, &GameSession::inventionMade, ui_, &GameNotices::inventionMade, n);
}
