// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The turn clock's rules: what one turn does and in which order, the speeds, ">>", and the
// guard that keeps a turn from starting inside another.

#include "kit/scripted_ui.h"

#include "rules/turn_clock.h"
#include "ui/qt_text.h"

#include <QTest>

#include <algorithm>

// Drives the turn functions directly on a started game, with a scripted interface that records
// each display refresh as a line of text and each message box as an entry. Tests set up the state,
// advance one or five turns, then compare the state with the recorded lines. The guard tests use
// two conditions that block a turn: one already in progress, and an open box.
class TurnClockTest : public QObject {
    Q_OBJECT
private slots:
    void oneTurnRefreshesDisplaysBeforeTheUpdate() {
        StartedGame g;
        QVERIFY(advanceTurn(g.game));
        QCOMPARE(g.game.state.turnNumber, 1);
        // The whole list is compared, so a missing, extra or reordered refresh fails.
        const std::vector<std::string> expected{"turn 1", "interval 5000", "science 10"};
        QCOMPARE(g.ui.notices, expected);
    }

    void scienceDisplayShowsPointsAsTheTurnBegins() {
        StartedGame g;
        g.game.state.sciencePoints = 42;
        advanceTurn(g.game);
        QCOMPARE(g.ui.notices.back(), std::string("science 42"));
    }

    void speedsSetAndApplyTheirInterval_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("caption");
        // Rows are matched by position with the captions here and the speeds in the test body: row
        // 3 is 15000, Med. Slow and medSlowSpeed. Reorder all three together.
        const int intervals[] = {100, 500, 5000, 15000, 30000, 0};
        const char* captions[] = {"Speed: Fast",      "Speed: Med. Fast", "Speed: Medium",
                                  "Speed: Med. Slow", "Speed: Slow",      "Speed: Pause"};
        for (int i = 0; i < 6; ++i)
            QTest::newRow(captions[i]) << i << intervals[i] << QString::fromLatin1(captions[i]);
    }
    void speedsSetAndApplyTheirInterval() {
        QFETCH(int, row);
        QFETCH(int, interval);
        QFETCH(QString, caption);
        const Speed* speeds[] = {&fastSpeed,    &medFastSpeed, &mediumSpeed,
                                 &medSlowSpeed, &slowSpeed,    &pauseSpeed};
        const Speed& speed = *speeds[row];
        QCOMPARE(int(speed.interval), interval);
        QCOMPARE(qtText(speed.caption), caption);
        StartedGame g;
        setSpeed(g.game, speed);
        QCOMPARE(int(g.game.state.speedInterval), interval);
        // One notice and no turn line: setting a speed applies the interval once and does not
        // advance the game.
        QCOMPARE(g.ui.notices, std::vector<std::string>{"interval " + std::to_string(interval)});
    }

    void turnsWhilePausedKeepTheClockStopped() {
        StartedGame g;
        setSpeed(g.game, pauseSpeed);
        // Setting the speed has already recorded an interval line; without clearing it the count
        // below would be 6.
        g.ui.notices.clear();
        advanceFiveTurns(g.game);
        QCOMPARE(g.game.state.turnNumber, 5);
        int intervals = 0;
        for (const std::string& line : g.ui.notices)
            if (line.starts_with("interval")) {
                // Each turn applies the interval again, so a paused game must apply 0 rather than
                // restart the clock.
                QCOMPARE(line, std::string("interval 0"));
                ++intervals;
            }
        QCOMPARE(intervals, 5);
        QCOMPARE(g.game.state.speedInterval, 0);
    }

    void fastForwardFromTurnSevenEndsAtTwelve() {
        StartedGame g;
        g.game.state.turnNumber = 7;
        advanceFiveTurns(g.game);
        // Five turns are counted from the current one, 7 + 5 = 12, not up to the next multiple of
        // five.
        QCOMPARE(g.game.state.turnNumber, 12);
        std::vector<std::string> turns;
        for (const std::string& line : g.ui.notices)
            if (line.starts_with("turn")) turns.push_back(line);
        QCOMPARE(turns, (std::vector<std::string>{"turn 8", "turn 9", "turn 10", "turn 11", "turn 12"}));
    }

    void everyColonyCountsDownOncePerTurn() {
        StartedGame g;
        for (int turn = 1; turn <= 9; ++turn)
            advanceTurn(g.game);
        // Nine turns leave 1 and the tenth leaves 0. A colony counted twice in a turn would be
        // lower here, a skipped one higher.
        for (const Colony& colony : g.game.state.colonies)
            QCOMPARE(colony.updateCountdown, 1);
        advanceTurn(g.game);
        for (const Colony& colony : g.game.state.colonies)
            QCOMPARE(colony.updateCountdown, 0);
    }

    void noTurnStartsInsideAnother() {
        // A box opened by a turn runs events, as a real modal box does; a tick that arrives
        // then must not start a second turn.
        StartedGame g;
        g.game.state.turnNumber = 19; // the first invention is announced in turn 20
        int nestedStarted = 0;
        // Runs while a box is open, in the middle of the outer turn, and counts only the calls
        // that report a turn started.
        g.ui.whileOpen = [&](const Box&) {
            if (advanceTurn(g.game)) ++nestedStarted;
        };
        QVERIFY(advanceTurn(g.game));
        // Without a box the callback would never run, and a count of zero would prove nothing.
        QVERIFY(!g.ui.boxes.empty());
        QCOMPARE(nestedStarted, 0);
        QCOMPARE(g.game.state.turnNumber, 20);
        // The flag has to be released when the turn ends, or every later turn would be refused.
        QVERIFY(!g.game.turnInProgress);
        // Once the turn is over, the next one starts as usual.
        QVERIFY(advanceTurn(g.game));
        QCOMPARE(g.game.state.turnNumber, 21);
    }

    void noTurnStartsWhileABoxIsOpen() {
        // Whoever opened the box: a button's refusal, a menu's question, start-up's story.
        StartedGame g;
        {
            // Holds the game in the box-open state until the end of this block; the count must be
            // back to 0 after it.
            const OpenBox open(g.game);
            QVERIFY(!advanceTurn(g.game));
            advanceFiveTurns(g.game);
            QCOMPARE(g.game.state.turnNumber, 0);
            // A refused turn leaves no trace: no refresh is recorded and the progress flag stays
            // down.
            QVERIFY(g.ui.notices.empty());
            QVERIFY(!g.game.turnInProgress);
        }
        QCOMPARE(g.game.boxesOpen, 0);
        QVERIFY(advanceTurn(g.game));
        QCOMPARE(g.game.state.turnNumber, 1);
    }

    void labelTexts() {
        QCOMPARE(turnText(1), std::string(" 1"));
        QCOMPARE(turnText(125), std::string(" 125"));
        QCOMPARE(sciencePointsText(10), std::string("Science Points - 10"));
        // Negative points are shown as they are, so the minus sign follows the dash of the label.
        QCOMPARE(sciencePointsText(-3), std::string("Science Points - -3"));
    }

    void updateOrderVisitsEveryColonyOnce() {
        std::vector<std::string_view> sorted(colonyUpdateOrder.begin(), colonyUpdateOrder.end());
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::string_view> keys;
        for (const ColonySite& site : colonyTable)
            keys.push_back(site.key);
        std::sort(keys.begin(), keys.end());
        // With both lists sorted, equality rules out a missing, repeated or unknown key at once.
        // Sorting hides the order itself, so two positions are checked separately below.
        QCOMPARE(sorted, keys);
        QCOMPARE(colonyUpdateOrder.front(), std::string_view("Artemis_1"));
        QCOMPARE(colonyUpdateOrder[3], std::string_view("Themis_1"));
    }
};

QTEST_APPLESS_MAIN(TurnClockTest)
#include "test_turn_clock.moc"
