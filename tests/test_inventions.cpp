// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The science team's inventions as the player meets them: with the science points at hand,
// each one's box comes on the first turn it may happen and its entry in the Science Viewer's
// list with it, in the order the team works through them; one point short, it never comes.

#include "kit/scripted_ui.h"

#include "rules/inventions.h"
#include "rules/turn_clock.h"

#include <QTest>

namespace {

// The boxes and the Science Viewer's entries, as the player reads them.
const QString dense = "Your science team has invented a new chemical compound that is suprisingly dense.  "
                      "There is no current need for it now.";
const QString superconducter = "Your science team has invented a new high temperature superconducter.  It "
                               "could possible be used in a new power plant.";
const QString antiMatter =
    "Your science team has invented an anti-matter beam array.  In the future, it could "
    "be used in power plants or in mines.";
const QString lab = "Your science team has designed a more efficient lab.";
const QString mine = "Your science team has designed a more efficient mine.";
const QString powerPlant = "Your science team has designed a more efficient Power Plant.";
const QString recCenter = "Your science team has designed a more efficient Rec. Center.";
const QString house = "Your science team has designed a more efficient House.";
const QString factory = "Your science team has designed a more efficient Factory.";
const QString neutronBeam = "Your science team has invented a new type of weapon. It emits a beam of "
                            "accelerated neutron particles  .";
const QString sensors = "Your science team has invented an improved sensor array.";
// What the sensors find, the turn after.
const QString cloakedPlanet =
    "With the improved sensors we invented, we were able to detect what seems to be a cloaked planet. I "
    "suggest we build four labs at a space station around Coeus. That way, we may be able to invent a "
    "decloaker and find out what is cloaked.";

QString at(int turn, const QString& text) {
    return QString::number(turn) + ": " + text;
}

// A started game without labs, so its science points stay as set, played turn by turn as the
// clock plays it; each box is kept with the turn it came in.
struct ScienceGame : StartedGame {
    QStringList shown;
    explicit ScienceGame(std::int32_t points) {
        game.state.sciencePoints = points;
        ui.whileOpen = [this](const Box& box) {
            shown << at(game.state.turnNumber, QString::fromStdString(box.text));
        };
    }
    void playUntil(std::int32_t turn) {
        while (game.state.turnNumber < turn)
            advanceTurn(game);
    }
    // The Science Viewer's list: the entries the inventions' notices append.
    QStringList entries() const {
        QStringList out;
        for (const std::string& line : ui.notices)
            if (line.starts_with("invention ")) out << QString::fromStdString(line.substr(10));
        return out;
    }
};

} // namespace

class InventionsTest : public QObject {
    Q_OBJECT
private slots:
    // From turn 0 with these points to the last turn: which boxes come at which turns, and
    // what the list then holds. Each row's points are just enough for its last invention, or
    // one short of it.
    void theInventionsComeAtTheirTurnsAsThePointsAllow_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("lastTurn");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("10 points, as the game starts")
            << 10 << 2000 << QStringList{at(20, dense)} << QStringList{"Dense Chemical compound"};
        QTest::newRow("5 points") << 5 << 2000 << QStringList{at(20, dense)}
                                  << QStringList{"Dense Chemical compound"};
        QTest::newRow("4 points") << 4 << 2000 << QStringList{} << QStringList{};
        QTest::newRow("55 points") << 55 << 2000 << QStringList{at(20, dense), at(75, superconducter)}
                                   << QStringList{"Dense Chemical compound",
                                                  "High temperature superconducter"};
        // One short of the superconducter: the mine is cheaper and comes instead.
        QTest::newRow("54 points") << 54 << 2000 << QStringList{at(20, dense), at(100, mine)}
                                   << QStringList{"Dense Chemical compound", "Improved Mine"};
        QTest::newRow("105 points") << 105 << 2000
                                    << QStringList{at(20, dense), at(75, superconducter), at(100, mine),
                                                   at(150, lab)}
                                    << QStringList{"Dense Chemical compound",
                                                   "High temperature superconducter", "Improved Mine",
                                                   "Improved lab"};
        QTest::newRow("205 points") << 205 << 2000
                                    << QStringList{at(20, dense), at(75, superconducter), at(100, mine),
                                                   at(150, lab), at(200, antiMatter)}
                                    << QStringList{"Dense Chemical compound",
                                                   "High temperature superconducter", "Improved Mine",
                                                   "Improved lab", "Anti-matter beam array"};
        // One short of the anti-matter beam: the cheap designs after it still come.
        QTest::newRow("204 points") << 204 << 2000
                                    << QStringList{at(20, dense), at(75, superconducter), at(100, mine),
                                                   at(150, lab),  at(300, powerPlant),    at(500, recCenter),
                                                   at(700, house)}
                                    << QStringList{
                                           "Dense Chemical compound", "High temperature superconducter",
                                           "Improved Mine",           "Improved lab",
                                           "Improved Power Plant",    "Improved Rec. Center",
                                           "Improved Housing"};
        // The factory comes before the sensors in the same turn; the sensors' find follows.
        const QStringList throughTurn800{at(20, dense),      at(75, superconducter), at(100, mine),
                                         at(150, lab),       at(200, antiMatter),    at(300, powerPlant),
                                         at(500, recCenter), at(700, house),         at(800, factory),
                                         at(800, sensors),   at(801, cloakedPlanet)};
        const QStringList entriesThrough800{"Dense Chemical compound", "High temperature superconducter",
                                            "Improved Mine",           "Improved lab",
                                            "Anti-matter beam array",  "Improved Power Plant",
                                            "Improved Rec. Center",    "Improved Housing",
                                            "Improved Factory",        "Improved sensors"};
        QTest::newRow("380 points") << 380 << 2000 << throughTurn800 << entriesThrough800;
        QTest::newRow("490 points") << 490 << 2000 << (QStringList(throughTurn800) << at(1500, neutronBeam))
                                    << (QStringList(entriesThrough800) << "Neutron Beam");
        QTest::newRow("489 points") << 489 << 2000 << throughTurn800 << entriesThrough800;
    }
    void theInventionsComeAtTheirTurnsAsThePointsAllow() {
        QFETCH(int, points);
        QFETCH(int, lastTurn);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, entries);
        ScienceGame g(points);
        g.playUntil(lastTurn);
        QCOMPARE(g.shown, boxes);
        QCOMPARE(g.entries(), entries);
        for (const Box& box : g.ui.boxes)
            QCOMPARE(box.kind, MessageKind::Report);
    }

    void theBoxComesFirstThenTheEntryThenTheCost() {
        ScienceGame g(10);
        g.playUntil(19);
        int pointsWhileOpen = -1;
        QStringList entriesWhileOpen{"not shown"};
        g.ui.whileOpen = [&](const Box&) {
            pointsWhileOpen = g.game.state.sciencePoints;
            entriesWhileOpen = g.entries();
        };
        g.playUntil(20);
        QCOMPARE(g.ui.texts(), std::vector<std::string>{dense.toStdString()});
        QCOMPARE(pointsWhileOpen, 10);
        QCOMPARE(entriesWhileOpen, QStringList{});
        QCOMPARE(g.entries(), QStringList{"Dense Chemical compound"});
        QCOMPARE(g.game.state.sciencePoints, 5);
        // The points label waits for the next turn.
        g.playUntil(21);
        QCOMPARE(g.ui.notices.back(), std::string("science 5"));
    }

    void inventionsOfOneTurnShareThePointsInTheirOrder() {
        // At turn 200 with 180 points the first four take everything; the mine's design (25
        // points) comes too late in the same turn, and with new points in the next.
        StartedGame g;
        g.game.state.turnNumber = 200;
        g.game.state.sciencePoints = 180;
        checkInventions(g.game);
        const std::vector<std::string> firstFour{dense.toStdString(), superconducter.toStdString(),
                                                 antiMatter.toStdString(), lab.toStdString()};
        QCOMPARE(g.ui.texts(), firstFour);
        QCOMPARE(g.game.state.sciencePoints, 0);
        g.game.state.sciencePoints = 25;
        checkInventions(g.game);
        std::vector<std::string> five = firstFour;
        five.push_back(mine.toStdString());
        QCOMPARE(g.ui.texts(), five);
        QCOMPARE(g.ui.notices.back(), std::string("invention Improved Mine"));
    }

    void eachComesOnce() {
        ScienceGame g(10000);
        g.playUntil(1500);
        QCOMPARE(g.ui.boxes.size(), std::size_t(12)); // eleven inventions and the sensors' find
        g.game.state.sciencePoints = 10000;
        g.playUntil(3000);
        QCOMPARE(g.ui.boxes.size(), std::size_t(12));
        QCOMPARE(g.entries().size(), 11);
    }

    void theSensorsNeverReturnOnceTheStoryMovedOn() {
        // The story moves past the sensors; the team must not read that as "not made".
        ScienceGame g(380);
        g.playUntil(801);
        QCOMPARE(g.shown.back(), at(801, cloakedPlanet));
        g.game.state.sciencePoints = 75;
        g.playUntil(1400);
        QCOMPARE(g.shown.back(), at(801, cloakedPlanet));
        QCOMPARE(g.game.state.sciencePoints, 75);
    }

    void allElevenInOneRichTurnInTheirOrder() {
        StartedGame g;
        g.game.state.turnNumber = 1500;
        g.game.state.sciencePoints = 5 + 50 + 100 + 25 * 6 + 110 + 75 + 1;
        checkInventions(g.game);
        const std::vector<std::string> all{
            dense.toStdString(),       superconducter.toStdString(), antiMatter.toStdString(),
            lab.toStdString(),         mine.toStdString(),           powerPlant.toStdString(),
            recCenter.toStdString(),   house.toStdString(),          factory.toStdString(),
            neutronBeam.toStdString(), sensors.toStdString()};
        QCOMPARE(g.ui.texts(), all);
        QCOMPARE(g.game.state.sciencePoints, 1);
    }
};

QTEST_APPLESS_MAIN(InventionsTest)
#include "test_inventions.moc"
