// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// One game on the desktop: the game itself, the guard that keeps every turn out from behind its
// message boxes, and its notices as Qt signals that the windows connect to. The boxes, the beep
// and the end of the program go on to the screen's side it is given: Qt's own on the desktop
// (DesktopUi), a scripted one in the tests. That side also hears every notice, after every
// window connected to it has followed it.

#include "rules/game.h"

#include <QObject>

#include <cstdint>
#include <string_view>

class GameSession : public QObject {
    Q_OBJECT
public:
    explicit GameSession(GameUi& ui);

    Game& game() { return game_; }
    const Game& game() const { return game_; }

signals:
    // The notices of the rules' GameNotices, one signal each; a window follows a notice by
    // connecting to it, and windows connected earlier follow it first.
    void turnShown(std::int32_t turnNumber);
    void clockIntervalApplied(std::int16_t milliseconds);
    void sciencePointsShown(std::int32_t points);
    void colonyUpdated(const ColonyUpdateReport& report);
    void buildingCountChanged(BuildingKind kind);
    void stocksChanged();
    void colonyChosen(std::string_view shownName);
    void colonyFounded(std::string_view shownName);
    void planetExplorable(Planet planet);
    void criusOpened();
    void inventionMade(std::string_view name);

    // A message box of the game has just closed, and no turn is held back by it any more.
    void boxClosed();

private:
    // The session as the rules see it.
    class SessionUi final : public GameUi {
    public:
        SessionUi(GameSession& session, GameUi& ui) : session_(session), ui_(ui) {}

        bool message(MessageKind kind, std::string_view text) override;
        void beep() override;
        [[noreturn]] void endProgram() override;

        void turnShown(std::int32_t t) override;
        void clockIntervalApplied(std::int16_t ms) override;
        void sciencePointsShown(std::int32_t p) override;
        void colonyUpdated(const ColonyUpdateReport& r) override;
        void buildingCountChanged(BuildingKind k) override;
        void stocksChanged() override;
        void colonyChosen(std::string_view n) override;
        void colonyFounded(std::string_view n) override;
        void planetExplorable(Planet p) override;
        void criusOpened() override;
        void inventionMade(std::string_view n) override;

    private:
        GameSession& session_;
        GameUi& ui_;
    };

    SessionUi ui_;
    Game game_;
};
