// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The science team's inventions: the table, the order of checking, the costs, and that each
// happens once.

#include "kit/scripted_ui.h"

#include "rules/inventions.h"
#include "rules/storyline.h"

#include <QTest>

namespace {

struct Row {
    int turn;
    int cost;
    const char* message;
    const char* item;
};

// The inventions as the game announces them, in the order they are checked.
const Row expectedRows[] = {
    {20, 5,
     "Your science team has invented a new chemical compound that is suprisingly dense.  There is no current "
     "need for it now.",
     "Dense Chemical compound"},
    {75, 50,
     "Your science team has invented a new high temperature superconducter.  It could possible be used "
     "in a new power plant.",
     "High temperature superconducter"},
    {200, 100,
     "Your science team has invented an anti-matter beam array.  In the future, it could be used in "
     "power plants or in mines.",
     "Anti-matter beam array"},
    {150, 25, "Your science team has designed a more efficient lab.", "Improved lab"},
    {100, 25, "Your science team has designed a more efficient mine.", "Improved Mine"},
    {300, 25, "Your science team has designed a more efficient Power Plant.", "Improved Power Plant"},
    {500, 25, "Your science team has designed a more efficient Rec. Center.", "Improved Rec. Center"},
    {700, 25, "Your science team has designed a more efficient House.", "Improved Housing"},
    {800, 25, "Your science team has designed a more efficient Factory.", "Improved Factory"},
    {1500, 110,
     "Your science team has invented a new type of weapon. It emits a beam of accelerated neutron "
     "particles  .",
     "Neutron Beam"},
    {800, 75, "Your science team has invented an improved sensor array.", "Improved sensors"},
};
constexpr int sensorsRowNumber = 11;

// A started game in which every invention but the given rows (numbered from 1) is made.
void leaveOnly(Game& game, std::initializer_list<int> rows) {
    game.inventions.done.fill(true);
    game.state.decloakStage = decloakPlanetReported;
    for (int row : rows) {
        if (row == sensorsRowNumber)
            game.state.decloakStage = decloakNothingSeen;
        else
            game.inventions.done[std::size_t(row - 1)] = false;
    }
}

std::vector<std::string> itemsOf(std::initializer_list<int> rows) {
    std::vector<std::string> out;
    for (int row : rows)
        out.push_back(std::string("invention ") + expectedRows[row - 1].item);
    return out;
}

std::vector<std::string> messagesOf(std::initializer_list<int> rows) {
    std::vector<std::string> out;
    for (int row : rows)
        out.push_back(expectedRows[row - 1].message);
    return out;
}

} // namespace

class InventionsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row alone: at its turn with exactly its cost it fires, one turn early or one
    // point short it does not.
    void eachRowFiresAtItsTurnAndCost_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("turnShift");
        QTest::addColumn<int>("pointShift");
        QTest::addColumn<bool>("fires");
        for (int row = 1; row <= sensorsRowNumber; ++row) {
            const QByteArray name = expectedRows[row - 1].item;
            QTest::newRow((name + ", exactly").constData()) << row << 0 << 0 << true;
            QTest::newRow((name + ", later and richer").constData()) << row << 7 << 3 << true;
            QTest::newRow((name + ", a turn early").constData()) << row << -1 << 0 << false;
            QTest::newRow((name + ", a point short").constData()) << row << 0 << -1 << false;
        }
    }
    void eachRowFiresAtItsTurnAndCost() {
        QFETCH(int, row);
        QFETCH(int, turnShift);
        QFETCH(int, pointShift);
        QFETCH(bool, fires);
        const Row& expected = expectedRows[row - 1];
        StartedGame g;
        leaveOnly(g.game, {row});
        g.game.state.turnNumber = expected.turn + turnShift;
        g.game.state.sciencePoints = expected.cost + pointShift;
        const std::int16_t stageBefore = g.game.state.decloakStage;

        checkInventions(g.game);

        if (!fires) {
            QVERIFY(g.ui.boxes.empty());
            QVERIFY(g.ui.notices.empty());
            QCOMPARE(g.game.state.sciencePoints, expected.cost + pointShift);
            QCOMPARE(g.game.state.decloakStage, stageBefore);
            return;
        }
        QCOMPARE(g.ui.boxes.size(), std::size_t(1));
        QCOMPARE(g.ui.boxes[0].kind, MessageKind::Report);
        QCOMPARE(g.ui.boxes[0].text, std::string(expected.message));
        QCOMPARE(g.ui.notices, itemsOf({row}));
        QCOMPARE(g.game.state.sciencePoints, pointShift);
        if (row == sensorsRowNumber)
            QCOMPARE(g.game.state.decloakStage, decloakSensorsInvented);
        else
            QVERIFY(g.game.inventions.done[std::size_t(row - 1)]);

        // Once made, never again.
        g.game.state.sciencePoints = 1000;
        checkInventions(g.game);
        QCOMPARE(g.ui.boxes.size(), std::size_t(1));
        QCOMPARE(g.game.state.sciencePoints, 1000);
    }

    void theMessageComesFirstThenTheListThenTheCost() {
        StartedGame g;
        g.game.state.turnNumber = 20;
        g.game.state.sciencePoints = 10;
        int pointsWhileOpen = -1;
        std::size_t noticesWhileOpen = 99;
        g.ui.whileOpen = [&](const Box&) {
            pointsWhileOpen = g.game.state.sciencePoints;
            noticesWhileOpen = g.ui.notices.size();
        };
        checkInventions(g.game);
        QCOMPARE(pointsWhileOpen, 10);
        QCOMPARE(noticesWhileOpen, std::size_t(0));
        QVERIFY(!g.game.inventions.done[1]);
        QVERIFY(g.game.inventions.done[0]);
        // Nothing but the list hears of it: the points label waits for the next turn.
        QCOMPARE(g.ui.notices, itemsOf({1}));
        QCOMPARE(g.game.state.sciencePoints, 5);
    }

    void turnTwentyWithTenPoints() {
        StartedGame g; // 10 points, as start-up leaves them
        g.game.state.turnNumber = 20;
        checkInventions(g.game);
        QCOMPARE(g.ui.texts(), messagesOf({1}));
        QCOMPARE(g.game.state.sciencePoints, 5);
    }

    void turnTwoHundredWithOneHundredEightyPoints() {
        // Rows 1 to 4 take everything; row 5 (25 points) comes too late in the same call.
        StartedGame g;
        g.game.state.turnNumber = 200;
        g.game.state.sciencePoints = 180;
        checkInventions(g.game);
        QCOMPARE(g.ui.texts(), messagesOf({1, 2, 3, 4}));
        QCOMPARE(g.ui.notices, itemsOf({1, 2, 3, 4}));
        QCOMPARE(g.game.state.sciencePoints, 0);
        QVERIFY(!g.game.inventions.done[4]);
        // With new points the next call makes it.
        g.game.state.sciencePoints = 25;
        checkInventions(g.game);
        QCOMPARE(g.ui.texts(), messagesOf({1, 2, 3, 4, 5}));
    }

    void turnEightHundredWithExactlyOneHundredPoints() {
        // Rows 1 to 8 done: the factory, then the sensors, the neutron beam still far off.
        StartedGame g;
        leaveOnly(g.game, {9, 10, 11});
        g.game.state.turnNumber = 800;
        g.game.state.sciencePoints = 100;
        checkInventions(g.game);
        QCOMPARE(g.ui.texts(), messagesOf({9, 11}));
        QCOMPARE(g.ui.notices, itemsOf({9, 11}));
        QCOMPARE(g.game.state.sciencePoints, 0);
        QCOMPARE(g.game.state.decloakStage, decloakSensorsInvented);
        QVERIFY(!g.game.inventions.done[9]);
    }

    void theSensorsNeverReturnOnceTheStoryMovedOn() {
        // The story moves the stage to 2; the sensors row must not read that as "not made".
        StartedGame g;
        leaveOnly(g.game, {});
        g.game.state.decloakStage = decloakPlanetReported;
        g.game.state.turnNumber = 5000;
        g.game.state.sciencePoints = 1000;
        checkInventions(g.game);
        QVERIFY(g.ui.boxes.empty());
        QCOMPARE(g.game.state.decloakStage, decloakPlanetReported);
    }

    void allElevenInOneRichPassInTableOrder() {
        StartedGame g;
        g.game.state.turnNumber = 1500;
        const int total = 5 + 50 + 100 + 25 * 6 + 110 + 75;
        g.game.state.sciencePoints = total + 1;
        checkInventions(g.game);
        QCOMPARE(g.ui.texts(), messagesOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        QCOMPARE(g.game.state.sciencePoints, 1);
        g.game.state.sciencePoints = 10000;
        checkInventions(g.game);
        QCOMPARE(g.ui.boxes.size(), std::size_t(11));
    }
};

QTEST_APPLESS_MAIN(InventionsTest)
#include "test_inventions.moc"
