// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The whole game through the rules alone: the route that the whole-game test plays through
// the real windows, each move done by the rule its button calls, turn by turn to the victory.
// A rule that breaks the route (a cost, a story turn, a founding, a refusal) shows here in
// milliseconds, without a window.

#include "kit/whole_game_rules.h"

#include <QTest>

class WholeGameTest : public QObject {
    Q_OBJECT
private slots:
    void theRouteIsWonAtTurn10001() {
        WholeGameUi ui;
        const WholeGameResult result = playWholeGame(ui);
        QVERIFY2(result.won, result.failure.c_str());
        QCOMPARE(result.turn, 10001);
        QCOMPARE(ui.beeps, 0);
    }
};

QTEST_APPLESS_MAIN(WholeGameTest)
#include "test_whole_game.moc"
