// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The Science Viewer through the real windows, offscreen: an invention's entry joins its list
// on the turn the invention's box comes, and not the turn before.

#include "kit/window_fixture.h"

#include "rules/turn_clock.h"
#include "windows/science_window.h"

#include <QListWidget>

namespace {

// Plays turns in a running game with the science window open and compares the list's rows and the
// game's message boxes with a table of expected values. Each row of the data function feeds one
// run of the test function, which sets the points, plays to the turn before the expected one,
// reads the list, then plays one turn more and reads it again. The list is read through the same
// pointer both times, so the open window must refresh itself as turns pass.
QStringList entriesOf(const QListWidget* list) {
    QStringList out;
    for (int row = 0; row < list->count(); ++row)
        out << list->item(row)->text();
    return out;
}

} // namespace

class ScienceWindowTest : public QObject {
    Q_OBJECT
private slots:
    // From turn 0 with these points: the list one turn before the invention's turn, then the
    // box and the list on that turn.
    void anInventionJoinsTheListOnItsTurn_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("turn");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("after");
        // Box texts are compared character for character, so spelling and double spaces count.
        QTest::newRow("the dense compound")
            << 10 << 20 << QStringList{}
            << "Your science team has invented a new chemical compound that is "
               "suprisingly dense.  There is no current need for it now."
            << QStringList{"Dense Chemical compound"};
        QTest::newRow("the superconducter")
            << 55 << 75 << QStringList{"Dense Chemical compound"}
            << "Your science team has invented a new high temperature superconducter.  It could possible be "
               "used in a new power plant."
            << QStringList{"Dense Chemical compound", "High temperature superconducter"};
        // One point short of the superconducter: nothing joins at its turn.
        QTest::newRow("one point short") << 54 << 75 << QStringList{"Dense Chemical compound"} << QString()
                                         << QStringList{"Dense Chemical compound"};
        // Serves as the list before turn 800 and, copied and extended, as the start of the list
        // after it.
        const QStringList throughTurn700{"Dense Chemical compound", "High temperature superconducter",
                                         "Improved Mine",           "Improved lab",
                                         "Anti-matter beam array",  "Improved Power Plant",
                                         "Improved Rec. Center",    "Improved Housing"};
        // Two entries join on one turn here, and the box expected is the last one shown, the
        // sensors'.
        QTest::newRow("the factory, then the sensors")
            << 380 << 800 << throughTurn700 << "Your science team has invented an improved sensor array."
            << (QStringList(throughTurn700) << "Improved Factory"
                                            << "Improved sensors");
    }
    void anInventionJoinsTheListOnItsTurn() {
        QFETCH(int, points);
        QFETCH(int, turn);
        QFETCH(QStringList, before);
        QFETCH(QString, box);
        QFETCH(QStringList, after);
        RunningGame g;
        g.action("mnuScience")->trigger();
        auto* science = g.window->findChild<ScienceWindow*>();
        QVERIFY(science != nullptr && science->isVisible());
        auto* list = science->findChild<QListWidget*>();
        QVERIFY(list != nullptr);
        QCOMPARE(list->accessibleName(), QString("Inventions"));
        // Set before the first turn is played and not touched again, so the whole run counts with
        // the same points.
        g.state().sciencePoints = points;
        // For turn 75 this stops at 74, leaving the turn under test to the single call below.
        while (g.state().turnNumber < turn - 1)
            advanceTurn(g.game());
        QCOMPARE(entriesOf(list), before);
        // Counted after the loop, so boxes from earlier turns can't pass for this turn's.
        const std::size_t boxesBefore = g.ui.boxes.size();
        advanceTurn(g.game());
        QCOMPARE(entriesOf(list), after);
        // An empty text in the row means that no box at all may come on this turn.
        if (box.isEmpty()) {
            QCOMPARE(g.ui.boxes.size(), boxesBefore);
        } else {
            // More than one box may come, so the count need only grow; this also keeps back() off
            // an empty list.
            QVERIFY(g.ui.boxes.size() > boxesBefore);
            QCOMPARE(QString::fromStdString(g.ui.boxes.back().text), box);
        }
    }
};

QTEST_MAIN(ScienceWindowTest)
#include "test_science_window.moc"
