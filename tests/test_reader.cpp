// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// What a screen reader is told as a blind player plays on, read from the accessibility events
// the game sends, as a reader's bridge receives them: a window shown again is given to the reader
// anew, the keys that choose a list's entry tell the entry, a launch says what went where and what
// the colony shown has left, trouble in the colony shown is told at any speed and no oftener than
// its spacing, and a box takes no key for its first moments while a click answers it at once.

#include "kit/list_clicks.h"
#include "kit/reader_events.h"
#include "kit/window_fixture.h"

#include "rules/buildings.h"
#include "rules/choose_colony.h"
#include "rules/missions.h"
#include "ui/list_selection.h"
#include "ui/message_box.h"
#include "ui/spoken_result.h"
#include "windows/chooser_window.h"
#include "windows/colony_window.h"
#include "windows/explore_window.h"
#include "windows/science_window.h"
#include "windows/vehicles_window.h"
#include "windows/watch_window.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimerEvent>

#include <functional>
#include <set>
#include <vector>

namespace {

QAccessible::Id readerIdOf(QObject* object) {
    return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(object));
}

void tickClock(MainWindow& w) {
    QTimerEvent timeout(w.watchWindow()->clock()->timerId());
    QCoreApplication::sendEvent(w.watchWindow()->clock(), &timeout);
}

// Ends the spacing of the colony window's trouble news at once, as its timer would.
void endTroubleSpacing(MainWindow& w) {
    auto* spacing =
        w.colonyWindow()->troubleNews()->findChild<QTimer*>(QString::fromLatin1(SpacedNews::spacingName));
    QVERIFY(spacing != nullptr);
    QVERIFY(spacing->isActive());
    QTimerEvent timeout(spacing->timerId());
    QCoreApplication::sendEvent(spacing, &timeout);
}

using ListOf = std::function<QListWidget*(MainWindow&)>;

} // namespace

Q_DECLARE_METATYPE(GameWindowId)
Q_DECLARE_METATYPE(ListOf)

class ReaderTest : public QObject {
    Q_OBJECT
private slots:
    // The windows start-up builds hidden: a reader that first read one hidden would keep it
    // "not visible" for good. Shown, each is given anew, contents and all, while it is on screen.
    void aWindowShownIsNewToTheReader_data() {
        QTest::addColumn<GameWindowId>("id");
        QTest::newRow("chooser") << GameWindowId::Chooser;
        QTest::newRow("vehicles") << GameWindowId::Vehicles;
        QTest::newRow("explore") << GameWindowId::Explore;
        QTest::newRow("science") << GameWindowId::Science;
    }
    void aWindowShownIsNewToTheReader() {
        QFETCH(GameWindowId, id);
        RunningGame g;
        MainWindow& w = *g.window;
        const std::map<GameWindowId, GameWindow*> windows{{GameWindowId::Chooser, w.chooserWindow()},
                                                          {GameWindowId::Vehicles, w.vehiclesWindow()},
                                                          {GameWindowId::Explore, w.exploreWindow()},
                                                          {GameWindowId::Science, w.scienceWindow()}};
        GameWindow* window = windows.at(id);
        QMdiSubWindow* frame = g.sub(window);
        auto* list = window->findChild<QListWidget*>();
        QVERIFY(list != nullptr && !frame->isVisible());
        ReaderEvents reader;
        for (int showing = 1; showing <= 2; ++showing) {
            // What the reader knew of the window while it was hidden.
            // The reader finds the window among the main area's children, which it keeps too.
            const QAccessible::Id areaBefore = readerIdOf(w.area());
            const QAccessible::Id frameBefore = readerIdOf(frame);
            const QAccessible::Id listBefore = readerIdOf(list);
            QVERIFY(QAccessible::queryAccessibleInterface(list)->state().invisible);
            reader.clear();
            w.showWindow(id);
            QVERIFY(frame->isVisible());
            QVERIFY2(readerIdOf(w.area()) != areaBefore, "the reader keeps the area's list of windows");
            QVERIFY2(readerIdOf(frame) != frameBefore, "the reader keeps the window it read hidden");
            QVERIFY2(readerIdOf(list) != listBefore, "the reader keeps the list it read hidden");
            QVERIFY(!QAccessible::queryAccessibleInterface(list)->state().invisible);
            // The reader is told the old one went and a new one, holding the window, came.
            std::set<const QObject*> holders;
            for (const QObject* holder = frame; holder != nullptr; holder = holder->parent())
                holders.insert(holder);
            const std::vector<ReaderEvents::Heard>& heard = reader.heard();
            const auto told = [&](QAccessible::Event type) {
                return std::find_if(heard.begin(), heard.end(), [&](const ReaderEvents::Heard& h) {
                    return h.type == type && holders.count(h.object) != 0;
                });
            };
            QVERIFY(told(QAccessible::ObjectDestroyed) != heard.end());
            QVERIFY(told(QAccessible::ObjectDestroyed) < told(QAccessible::ObjectCreated));
            QVERIFY(told(QAccessible::ObjectCreated) != heard.end());
            window->dismiss();
        }
    }

    // In every list, Up, Down, Page Up, Page Down, Home and End choose an entry when nothing is
    // chosen (End the last, the others the first), even in a list of one, and each entry chosen
    // is told as the list's focused entry. Nothing is chosen before a key is pressed.
    void keysChooseAListsEntryAndTellIt_data() {
        QTest::addColumn<GameWindowId>("id");
        QTest::addColumn<ListOf>("listOf");
        QTest::addColumn<int>("key");
        // The entry chosen by the key, then the one chosen by Down after it ("" when it stays).
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("next");
        const ListOf colonies = [](MainWindow& w) { return w.chooserWindow()->coloniesList(); };
        const ListOf origin = [](MainWindow& w) { return w.vehiclesWindow()->originList(); };
        const ListOf destination = [](MainWindow& w) { return w.vehiclesWindow()->destinationList(); };
        const ListOf planets = [](MainWindow& w) { return w.exploreWindow()->probePlanetList(); };
        const ListOf probeColonies = [](MainWindow& w) { return w.exploreWindow()->probeColonyList(); };
        const ListOf hemispheres = [](MainWindow& w) { return w.exploreWindow()->hemisphereList(); };
        const ListOf explorers = [](MainWindow& w) { return w.exploreWindow()->explorationColonyList(); };
        const ListOf inventions = [](MainWindow& w) { return w.scienceWindow()->inventionsList(); };
        QTest::newRow("chooser, one colony, Down")
            << GameWindowId::Chooser << colonies << int(Qt::Key_Down) << "Themis 1"
            << "";
        QTest::newRow("origin, two, Down")
            << GameWindowId::Vehicles << origin << int(Qt::Key_Down) << "Themis 1"
            << "SSThea";
        QTest::newRow("destination, two, End")
            << GameWindowId::Vehicles << destination << int(Qt::Key_End) << "SSThea"
            << "";
        QTest::newRow("planets, Up") << GameWindowId::Explore << planets << int(Qt::Key_Up) << "Artemis"
                                     << "Coeus";
        QTest::newRow("planets, Home") << GameWindowId::Explore << planets << int(Qt::Key_Home) << "Artemis"
                                       << "Coeus";
        QTest::newRow("planets, Page Up")
            << GameWindowId::Explore << planets << int(Qt::Key_PageUp) << "Artemis"
            << "Coeus";
        QTest::newRow("planets, Page Down")
            << GameWindowId::Explore << planets << int(Qt::Key_PageDown) << "Artemis"
            << "Coeus";
        QTest::newRow("planets, End") << GameWindowId::Explore << planets << int(Qt::Key_End) << "Themis"
                                      << "";
        QTest::newRow("probe colony, one, Down")
            << GameWindowId::Explore << probeColonies << int(Qt::Key_Down) << "Themis 1"
            << "";
        QTest::newRow("hemispheres, Down")
            << GameWindowId::Explore << hemispheres << int(Qt::Key_Down) << "NE"
            << "NW";
        QTest::newRow("explorers' colony, one, Home")
            << GameWindowId::Explore << explorers << int(Qt::Key_Home) << "Themis 1"
            << "";
        QTest::newRow("science, one invention, Down")
            << GameWindowId::Science << inventions << int(Qt::Key_Down) << "Fusion"
            << "";
    }
    void keysChooseAListsEntryAndTellIt() {
        QFETCH(GameWindowId, id);
        QFETCH(ListOf, listOf);
        QFETCH(int, key);
        QFETCH(QString, chosen);
        QFETCH(QString, next);
        RunningGame g;
        MainWindow& w = *g.window;
        w.watchWindow()->pauseButton()->click();
        QListWidget* list = listOf(w);
        if (list == w.vehiclesWindow()->originList() || list == w.vehiclesWindow()->destinationList())
            addColonyToLists(g.game(), "SSThea");
        if (list == w.scienceWindow()->inventionsList()) w.scienceWindow()->inventionMade("Fusion");
        w.showWindow(id);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        list->setFocus(Qt::TabFocusReason);
        QVERIFY(list->hasFocus());
        QVERIFY2(list->selectedItems().isEmpty(), "an entry was chosen before any key");
        ReaderEvents reader;
        QTest::keyClick(list, Qt::Key(key));
        QCOMPARE(QString::fromStdString(selectedText(list)), chosen);
        QCOMPARE(reader.focusedEntries(list).value(reader.focusedEntries(list).size() - 1), chosen);
        reader.clear();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(QString::fromStdString(selectedText(list)), next.isEmpty() ? chosen : next);
        QCOMPARE(reader.focusedEntries(list), next.isEmpty() ? QStringList() : QStringList{next});
    }

    // A launch tells what went, from where to where, and the stocks of the colony shown that it
    // changed, though the screen shows them only at the colony's next update.
    void aLaunchSaysWhatWentWhere_data() {
        QTest::addColumn<QString>("launch");
        QTest::addColumn<QString>("news");
        QTest::newRow("cargo from the colony shown")
            << "humans to SSThea"
            << "Shuttle launched from Themis 1 to SSThea with 45 Ore, 45 Humans. "
               "Themis 1 now: 205 Ore, 205 Humans, 9 Shuttles";
        QTest::newRow("nothing from the colony shown")
            << "nothing to SSThea"
            << "Shuttle launched from Themis 1 to SSThea with nothing. Themis 1 now: 9 Shuttles";
        QTest::newRow("cargo to the colony shown")
            << "humans to Themis 1"
            << "Shuttle launched from SSThea to Themis 1 with 45 Ore, 45 Humans. "
               "Themis 1 now: 295 Ore, 295 Humans";
        QTest::newRow("probe") << "probe"
                               << "Probe launched to Thea from Themis 1. Themis 1 now: 9 Shuttles";
        QTest::newRow("exploration")
            << "exploration"
            << "Explorers launched to NE of Thea from Themis 1. Themis 1 now: 9 Shuttles";
    }
    void aLaunchSaysWhatWentWhere() {
        QFETCH(QString, launch);
        QFETCH(QString, news);
        RunningGame g;
        MainWindow& w = *g.window;
        w.watchWindow()->pauseButton()->click();
        addColonyToLists(g.game(), "SSThea");
        g.colony("SSThea_1").shuttles = 1;
        const Colony shownBefore = g.colony("Themis_1");
        const QString colonyShown = w.colonyWindow()->stockLabel(Resource::Humans)->text();
        ReaderEvents reader;
        if (launch.contains("to ")) {
            w.showWindow(GameWindowId::Vehicles);
            VehiclesWindow& v = *w.vehiclesWindow();
            const bool fromShown = !launch.endsWith("Themis 1");
            QVERIFY(clickEntry(v.originList(), fromShown ? "Themis 1" : "SSThea"));
            QVERIFY(clickEntry(v.destinationList(), fromShown ? "SSThea" : "Themis 1"));
            if (launch.startsWith("humans")) {
                v.oreBar()->setValue(cargoBarMaximum - 45);
                v.humansBar()->setValue(cargoBarMaximum - 45);
            }
            v.launchButton()->click();
        } else {
            w.showWindow(GameWindowId::Explore);
            ExploreWindow& e = *w.exploreWindow();
            if (launch == "probe") {
                QVERIFY(clickEntry(e.probePlanetList(), "Thea"));
                QVERIFY(clickEntry(e.probeColonyList(), "Themis 1"));
                e.launchProbeButton()->click();
            } else {
                e.planetExplorable(Planet::Thea);
                e.theaOption()->click();
                QVERIFY(clickEntry(e.hemisphereList(), "NE"));
                QVERIFY(clickEntry(e.explorationColonyList(), "Themis 1"));
                e.launchExplorationButton()->click();
            }
        }
        QCOMPARE(reader.news(), QStringList{news});
        QVERIFY(!(g.colony("Themis_1") == shownBefore)); // the launch did change the colony
        QCOMPARE(w.colonyWindow()->stockLabel(Resource::Humans)->text(), colonyShown); // the screen did not
    }

    // At Fast, a kind of building of the colony shown going offline, and a surplus turning
    // negative, are told as one piece of news; the turns alone are none.
    void troubleIsToldAtFast() {
        RunningGame g;
        MainWindow& w = *g.window;
        w.watchWindow()->fastButton()->click();
        Colony& shown = g.colony("Themis_1");
        shown.labs = 2;
        shown.ore = 0;
        shown.humans = 2000; // far more than its one house holds
        ReaderEvents reader;
        for (int turn = 1; turn <= 9; ++turn)
            tickClock(w);
        QCOMPARE(reader.news(), QStringList()); // the turns alone
        tickClock(w);
        QCOMPARE(g.state().turnNumber, 10);
        // What the screen now shows of the trouble; a kind the colony has none of is none.
        QStringList onScreen;
        for (const BuildingKindRow& kind : buildingKinds) {
            const QString count = w.colonyWindow()->countLabel(kind.kind)->text();
            if (count.endsWith("Offline") && !count.startsWith("0 ")) onScreen << count;
        }
        QList<QLabel*> surpluses;
        for (const ResourceRow& row : resourceTable)
            surpluses << w.colonyWindow()->surplusLabel(row.resource);
        surpluses << w.colonyWindow()->shuttlesSurplusLabel();
        for (const QLabel* surplus : surpluses)
            if (surplus->text().startsWith("-")) onScreen << surplus->text();
        QVERIFY(onScreen.contains("2 Labs Offline"));
        QVERIFY(onScreen.contains("-10 Surplus Humans"));
        QCOMPARE(reader.news(), QStringList{onScreen.join(". ")});
        // The next update, with the same trouble, is no news.
        reader.clear();
        endTroubleSpacing(w);
        for (int turn = 1; turn <= 10; ++turn)
            tickClock(w);
        QCOMPARE(reader.news(), QStringList());
    }

    // Trouble comes no oftener than the spacing: what comes meanwhile waits for its end, the
    // latest in place of the one waiting before it.
    void troubleWaitsForItsSpacing() {
        RunningGame g;
        MainWindow& w = *g.window;
        w.watchWindow()->fastButton()->click();
        Colony& shown = g.colony("Themis_1");
        shown.labs = 2;
        shown.ore = 0;
        ReaderEvents reader;
        for (int turn = 1; turn <= 10; ++turn)
            tickClock(w);
        QCOMPARE(reader.news().size(), 1);
        // Back online, offline again: two more pieces of news within the spacing.
        shown.ore = 1000;
        for (int turn = 1; turn <= 10; ++turn)
            tickClock(w);
        shown.ore = 0;
        for (int turn = 1; turn <= 10; ++turn)
            tickClock(w);
        QCOMPARE(reader.news().size(), 1);
        endTroubleSpacing(w);
        QCOMPARE(reader.news().size(), 2);
        QVERIFY2(reader.news().back().contains("2 Labs Offline"), qPrintable(reader.news().back()));
        // Nothing waits now: the end of this spacing says nothing more.
        endTroubleSpacing(w);
        QCOMPARE(reader.news().size(), 2);
    }

    // Trouble waiting for its spacing is the colony's it was found in: once the player has
    // chosen another, it is never said as the new one's; the same colony chosen again keeps it.
    void troubleWaitingGoesWithItsColony_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("said");
        QTest::newRow("another colony") << "SSThea" << false;
        QTest::newRow("the same colony") << "Themis 1" << true;
    }
    void troubleWaitingGoesWithItsColony() {
        QFETCH(QString, chosen);
        QFETCH(bool, said);
        RunningGame g;
        MainWindow& w = *g.window;
        w.watchWindow()->fastButton()->click();
        addColonyToLists(g.game(), "SSThea");
        Colony& shown = g.colony("Themis_1");
        shown.labs = 2;
        shown.ore = 0;
        ReaderEvents reader;
        for (int turn = 1; turn <= 10; ++turn)
            tickClock(w);
        shown.ore = 1000; // back online: news that waits
        for (int turn = 1; turn <= 10; ++turn)
            tickClock(w);
        QCOMPARE(reader.news().size(), 1);
        QVERIFY(chooseColony(g.game(), chosen.toStdString()));
        reader.clear();
        endTroubleSpacing(w);
        QCOMPARE(reader.news().size(), said ? 1 : 0);
        if (said)
            QVERIFY2(reader.news().front().contains("2 Labs Online"), qPrintable(reader.news().front()));
    }

    // At Medium the colony update is spoken with all it changed; its trouble is not told again.
    void troubleIsToldOnceAtMedium() {
        RunningGame g;
        MainWindow& w = *g.window;
        w.watchWindow()->mediumButton()->click();
        Colony& shown = g.colony("Themis_1");
        shown.labs = 2;
        shown.ore = 0;
        ReaderEvents reader;
        for (int turn = 1; turn <= 10; ++turn)
            tickClock(w);
        QCOMPARE(reader.news().size(), 1);
        QVERIFY2(reader.news().front().startsWith("Turn: 10"), qPrintable(reader.news().front()));
        QCOMPARE(reader.news().front().count("2 Labs Offline"), 1);
    }

    // A box takes no key until its guard lets keys in; a click on its button, or a reader's
    // press, answers it at once.
    void aBoxTakesNoKeyAtFirst_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("answeredAtOnce");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Return") << "Return" << false << true;
        QTest::newRow("Space") << "Space" << false << true;
        QTest::newRow("Escape") << "Escape" << false << false;
        QTest::newRow("Alt+N") << "Alt+N" << false << false;
        QTest::newRow("click No") << "click No" << true << false;
        QTest::newRow("reader presses No") << "press No" << true << false;
    }
    void aBoxTakesNoKeyAtFirst() {
        QFETCH(QString, how);
        QFETCH(bool, answeredAtOnce);
        QFETCH(bool, yes);
        QWidget parent;
        parent.show();
        bool openAfterFirst = false;
        bool guardWasOn = false;
        const auto answer = [how](QMessageBox* box) {
            QAbstractButton* no = box->button(QMessageBox::No);
            QWidget* focused = box->focusWidget() ? box->focusWidget() : box;
            if (how == "Return") QTest::keyClick(focused, Qt::Key_Return);
            if (how == "Space") QTest::keyClick(focused, Qt::Key_Space);
            if (how == "Escape") QTest::keyClick(focused, Qt::Key_Escape);
            if (how == "Alt+N") QTest::keyClick(focused, Qt::Key_N, Qt::AltModifier);
            if (how == "click No") QTest::mouseClick(no, Qt::LeftButton);
            if (how == "press No")
                QAccessible::queryAccessibleInterface(no)->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
        };
        QTimer::singleShot(0, &parent, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            auto* guard = box->findChild<QTimer*>(QString::fromLatin1(boxKeyGuardName));
            QVERIFY(guard != nullptr);
            guardWasOn = guard->isActive();
            if (how == "Space") box->button(QMessageBox::Yes)->setFocus(); // the default has the keyboard
            answer(box);
            // A reader's press clicks a moment later.
            QTest::qWait(300);
            openAfterFirst = QApplication::activeModalWidget() == box;
            if (!openAfterFirst) return;
            QTimerEvent timeout(guard->timerId());
            QCoreApplication::sendEvent(guard, &timeout);
            answer(box);
        });
        const bool answer_ = showMessageBox(&parent, MessageKind::Question, "Do you agree?");
        QVERIFY(guardWasOn);
        QCOMPARE(openAfterFirst, !answeredAtOnce);
        QCOMPARE(answer_, yes);
    }
};

QTEST_MAIN(ReaderTest)
#include "test_reader.moc"
