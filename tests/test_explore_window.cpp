// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The explore window through the real widgets, offscreen: its load, the default button, a
// probe that founds a station, the notices that feed it, and hiding it.

#include "kit/list_clicks.h"
#include "kit/window_fixture.h"

#include "rules/missions.h"
#include "ui/twips.h"
#include "windows/chooser_window.h"
#include "windows/explore_window.h"
#include "windows/vehicles_window.h"
#include "windows/watch_window.h"

#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>

namespace {

// A started game, paused, with the explore window open.
struct ExploreOpen : RunningGame {
    // Borrowed from the main window that the base fixture holds. The base is built first, so
    // window is already there when this is initialised.
    ExploreWindow* exploreWindow;
    ExploreOpen() : exploreWindow(window->exploreWindow()) {
        // With the game paused, turns pass only as turns() clicks for them, which the tests that
        // count turns rely on.
        window->watchWindow()->pauseButton()->click();
        action("mnuExplore")->trigger();
    }
    // Clicks near the left edge, at mid-height, where the round indicator is. A radio button takes
    // clicks only on its indicator and caption, so the middle of a wide one could miss.
    void clickOption(QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    }
    // One turn by the watch window's ">".
    void turns(int count) {
        // Each click plays one whole turn before the next, so turns(100) followed by turns(32)
        // leaves a new game at turn 132.
        for (int i = 0; i < count; ++i)
            window->watchWindow()->nextTurnButton()->click();
    }
};

// Compared as a whole, so spacing and quotes count, the two spaces after the first sentence
// included.
const std::string themisProbeReport =
    "Themis has been probed.  It has also automatically built a space station "
    "around Themis.  You can now build buildings at 'SSThemis'";

// Counts the recorded boxes whose text equals this one exactly; a text that merely contains it
// does not count. The local copy makes begin and end belong to one vector.
int boxesShowing(const ScriptedUi& ui, const std::string& text) {
    const std::vector<std::string> texts = ui.texts();
    return int(std::count(texts.begin(), texts.end(), text));
}

// What each frame's lists are set to before its Launch, and whether that Launch probes.
struct Choice {
    // A pointer to the accessor, not to a list, so that one constant table serves the window of
    // each new game: (exploreWindow->*choice.list)() gives that game's list.
    QListWidget* (ExploreWindow::*list)() const;
    const char* entry;
};
// In both tables entry 0 is the target and entry 1 the colony that launches; ArrowKeyChoice::list
// indexes them. Phoebe and SE are each the third entry of their list, so the arrow keys have to
// travel to reach them.
const Choice probeChoices[] = {{&ExploreWindow::probePlanetList, "Phoebe"},
                               {&ExploreWindow::probeColonyList, "Themis 1"}};
const Choice explorationChoices[] = {{&ExploreWindow::hemisphereList, "SE"},
                                     {&ExploreWindow::explorationColonyList, "Themis 1"}};

// One row of the arrow key test: which single choice is made with the keyboard while the rest are
// made with the mouse.
struct ArrowKeyChoice {
    const char* name;
    bool probes; // in the probing frame, else in the exploration frame
    // Must be 0 or 1, since the test takes 1 - list as the frame's other list.
    int list;    // which of its frame's two lists
};
const ArrowKeyChoice arrowKeyChoices[] = {
    {"planet to probe", true, 0},
    {"colony sending the probe", true, 1},
    {"hemisphere to explore", false, 0},
    {"colony sending the explorers", false, 1},
};

// Reads the selection and not the current item, because Qt lets an item be current without being
// selected. With nothing selected the result is empty, which equals none of the entries sought.
QString selectedEntry(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

// Chooses the entry with Down, then Up, as a player does who does not know where the
// keyboard starts in the list; false if the arrow keys never reach it.
bool arrowTo(QListWidget* list, const QString& entry) {
    // Focus comes as if by the Tab key, so no mouse click has chosen an entry beforehand.
    list->setFocus(Qt::TabFocusReason);
    // The selection is checked before each press, so the loop stops on the entry. As many presses
    // as there are entries reach the bottom from any start, which also bounds the loop if the keys
    // do nothing.
    for (int i = 0; i < list->count() && selectedEntry(list) != entry; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    // Needed when the entry lies above where the keyboard started. With "Themis 1" over "SSThea",
    // if the first Down lands on "SSThea", the second stays there and one Up comes back to "Themis
    // 1".
    for (int i = 0; i < list->count() && selectedEntry(list) != entry; ++i)
        QTest::keyClick(list, Qt::Key_Up);
    // The loops also end when their presses are used up, so the result has to be checked once
    // more.
    return selectedEntry(list) == entry;
}

} // namespace

// Each test starts a game of its own, so shuttles, beeps and choices never carry over from one to
// the next.
class ExploreWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Uses the plain RunningGame, not ExploreOpen, because the window has to be seen as start-up
    // left it, before the menu has shown it.
    void loadsCentredWithItsLists() {
        RunningGame g;
        ExploreWindow* exploreWindow = g.window->exploreWindow();
        // Loaded by start-up and hidden again, in the middle of the main area.
        QMdiSubWindow* sub = g.sub(exploreWindow);
        QVERIFY(!sub->isVisible());
        const QSize area = g.window->area()->viewport()->size();
        const QSize outer = sub->frameGeometry().size();
        // Each half is rounded down by itself. With an area 800 wide and a window 501 wide that
        // gives 400 - 250 = 150, where halving the difference, 299, would give 149.
        QCOMPARE(sub->pos(),
                 QPoint(area.width() / 2 - outer.width() / 2, area.height() / 2 - outer.height() / 2));
        QCOMPARE(exploreWindow->objectName(), QString("Form4"));
        QCOMPARE(exploreWindow->windowTitle(), QString("Exlpore"));
        // Sizes and positions are written in twips, 1440 to the inch, and go through the same
        // helpers throughout.
        QCOMPARE(exploreWindow->size(), twipsSize(9480, 4596));
        // Crius is missing here on purpose: it joins the list only at the criusOpened notice.
        QCOMPARE(entries(exploreWindow->probePlanetList()),
                 (QStringList{"Artemis", "Coeus", "Phoebe", "Thea", "Themis"}));
        QCOMPARE(entries(exploreWindow->hemisphereList()), (QStringList{"NE", "NW", "SE", "SW"}));
        QCOMPARE(entries(exploreWindow->explorationColonyList()), QStringList{"Themis 1"});
        QCOMPARE(entries(exploreWindow->probeColonyList()), QStringList{"Themis 1"});
        // Options top to bottom, every one disabled, Crius hidden as well.
        const QList<QRadioButton*> topToBottom{exploreWindow->theaOption(), exploreWindow->themisOption(),
                                               exploreWindow->artemisOption(), exploreWindow->phoebeOption(),
                                               exploreWindow->criusOption()};
        // Runs parallel to topToBottom: caption i belongs to option i, so both must keep the same
        // order.
        const QStringList captions{"Thea", "Themis", "Artemis", "Phoebe", "Crius"};
        for (qsizetype i = 0; i < topToBottom.size(); ++i) {
            QCOMPARE(topToBottom[i]->text(), captions[i]);
            QCOMPARE(topToBottom[i]->parentWidget(), exploreWindow->explorationFrame());
            // The options stand 450 twips apart: their tops are at 810, 1260, 1710, 2160 and 2610.
            QCOMPARE(topToBottom[i]->geometry(), twipsRect(270, 810 + 450 * int(i), 1275, 285));
            QVERIFY(!topToBottom[i]->isEnabled());
            QVERIFY(!topToBottom[i]->isChecked());
        }
        // isHidden() tells whether the option itself was hidden. isVisible() would be false for
        // all of them here, since the window around them is hidden.
        QVERIFY(exploreWindow->criusOption()->isHidden());
        QVERIFY(!exploreWindow->themisOption()->isHidden());
        QCOMPARE(exploreWindow->defaultButton(), exploreWindow->launchProbeButton());
        QCOMPARE(exploreWindow->launchProbeButton()->parentWidget(), exploreWindow->probingFrame());
        QCOMPARE(exploreWindow->explorationColonyList()->geometry(), twipsRect(2880, 810, 1812, 1968));
        // Showing it again neither moves it nor fills it twice.
        sub->move(5, 7);
        // If showing the window centred it or filled its lists again, the position would no longer
        // be (5, 7), and the counts would be 8 and 2 instead of 4 and 1.
        g.action("mnuExplore")->trigger();
        QCOMPARE(sub->pos(), QPoint(5, 7));
        QCOMPARE(exploreWindow->hemisphereList()->count(), 4);
        QCOMPARE(exploreWindow->probeColonyList()->count(), 1);
    }

    // The clicks alternate between the two frames, so each check expects the default to have just
    // changed sides; a click that had no effect would fail at once.
    void theDefaultButtonFollowsTheLastChoice() {
        ExploreOpen g;
        ExploreWindow* exploreWindow = g.exploreWindow;
        // The options start disabled and a disabled one ignores the mouse, so Phoebe must be
        // opened before its option can be clicked below.
        exploreWindow->planetExplorable(Planet::Phoebe);
        QVERIFY(clickEntry(exploreWindow->hemisphereList(), "SE"));
        QCOMPARE(exploreWindow->defaultButton(), exploreWindow->launchExplorationButton());
        QVERIFY(clickEntry(exploreWindow->probePlanetList(), "Thea"));
        QCOMPARE(exploreWindow->defaultButton(), exploreWindow->launchProbeButton());
        QVERIFY(clickEntry(exploreWindow->explorationColonyList(), "Themis 1"));
        QCOMPARE(exploreWindow->defaultButton(), exploreWindow->launchExplorationButton());
        QVERIFY(clickEntry(exploreWindow->probeColonyList(), "Themis 1"));
        QCOMPARE(exploreWindow->defaultButton(), exploreWindow->launchProbeButton());
        g.clickOption(exploreWindow->phoebeOption());
        QVERIFY(exploreWindow->phoebeOption()->isChecked());
        QCOMPARE(exploreWindow->defaultButton(), exploreWindow->launchExplorationButton());
        // A click on an entry that is already selected moves it back as well.
        QVERIFY(clickEntry(exploreWindow->probePlanetList(), "Thea"));
        QCOMPARE(exploreWindow->defaultButton(), exploreWindow->launchProbeButton());
        // The window's own record is not enough: the buttons' Qt default property must agree with
        // it, and only one of the two may have it.
        QVERIFY(exploreWindow->launchProbeButton()->isDefault());
        QVERIFY(!exploreWindow->launchExplorationButton()->isDefault());
    }

    // Everything chosen with the mouse, the other frame last; then one entry chosen with the
    // arrow keys moves the default to its own frame's Launch, and Enter launches that.
    void arrowKeysMoveTheDefaultButton_data() {
        // The column holds an index into arrowKeyChoices, as a plain int needs no registration
        // with Qt's meta-type system.
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(arrowKeyChoices)); ++i)
            QTest::newRow(arrowKeyChoices[i].name) << i;
    }
    void arrowKeysMoveTheDefaultButton() {
        QFETCH(int, row);
        const ArrowKeyChoice& choice = arrowKeyChoices[row];
        ExploreOpen g;
        ExploreWindow* exploreWindow = g.exploreWindow;
        // Keyboard focus works only in an active window, so the test waits for that before sending
        // keys.
        QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
        exploreWindow->planetExplorable(Planet::Thea);
        // A second colony, so that the arrow keys have somewhere to go in the colony lists.
        addColonyToLists(g.game(), "SSThea");
        // Own is the frame whose entry the keys will choose, other the one the mouse visits last.
        // Both are filled in completely, so whichever Launch is triggered can go through and leave
        // its mark in the state.
        const Choice* ownFrame = choice.probes ? probeChoices : explorationChoices;
        const Choice* otherFrame = choice.probes ? explorationChoices : probeChoices;
        QPushButton* ownLaunch =
            choice.probes ? exploreWindow->launchProbeButton() : exploreWindow->launchExplorationButton();
        QPushButton* otherLaunch =
            choice.probes ? exploreWindow->launchExplorationButton() : exploreWindow->launchProbeButton();
        g.clickOption(exploreWindow->theaOption()); // Thea
        // The own frame's list that the keys do not touch. For "hemisphere to explore", list is 0,
        // so the mouse picks entry 1, "Themis 1", and the keys are left to pick "SE".
        const Choice& mouseChosen = ownFrame[1 - choice.list];
        QVERIFY(clickEntry((exploreWindow->*mouseChosen.list)(), mouseChosen.entry));
        for (int i = 0; i < 2; ++i)
            QVERIFY(clickEntry((exploreWindow->*otherFrame[i].list)(), otherFrame[i].entry));
        // Makes sure the default starts on the wrong side, so that only the arrow keys can have
        // moved it.
        QCOMPARE(exploreWindow->defaultButton(), otherLaunch);

        QListWidget* keyChosen = (exploreWindow->*ownFrame[choice.list].list)();
        QVERIFY(arrowTo(keyChosen, ownFrame[choice.list].entry));
        QCOMPARE(exploreWindow->defaultButton(), ownLaunch);
        // The key goes to the list and not to a button, so it can launch only by way of the
        // default button.
        QTest::keyClick(keyChosen, Qt::Key_Return);
        const bool probing = g.state().probeUnderway[planetIndex(Planet::Phoebe)];
        const bool exploring = g.state().explorationUnderway[*hemisphereIndex(Planet::Thea, Hemisphere::SE)];
        QCOMPARE(probing, choice.probes);
        QCOMPARE(exploring, !choice.probes);
        // Ten shuttles at the start less one. Eight would mean that both launches had gone off.
        QCOMPARE(g.colony("Themis_1").shuttles, 9);
        QCOMPARE(g.ui.beeps, 0);
    }

    // Both frames are filled in, so the state shows which one Return launched. The exploration
    // goes first, then one more click in the probing frame hands the default back.
    void returnLaunchesWhatWasChosenLast() {
        ExploreOpen g;
        ExploreWindow* exploreWindow = g.exploreWindow;
        QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
        exploreWindow->planetExplorable(Planet::Thea);
        QVERIFY(clickEntry(exploreWindow->probePlanetList(), "Artemis"));
        QVERIFY(clickEntry(exploreWindow->probeColonyList(), "Themis 1"));
        QVERIFY(clickEntry(exploreWindow->hemisphereList(), "NW"));
        QVERIFY(clickEntry(exploreWindow->explorationColonyList(), "Themis 1"));
        g.clickOption(exploreWindow->theaOption());
        QTest::keyClick(exploreWindow->explorationColonyList(), Qt::Key_Return);
        QVERIFY(g.state().explorationUnderway[*hemisphereIndex(Planet::Thea, Hemisphere::NW)]);
        QVERIFY(!g.state().probeUnderway[planetIndex(Planet::Artemis)]);
        // Artemis is still selected, so this click changes no selection; it only makes the probe
        // the default again. The probe's colony is still the one chosen earlier.
        QVERIFY(clickEntry(exploreWindow->probePlanetList(), "Artemis"));
        // Key_Enter is the keypad's key, Key_Return the main one; between them the two launches
        // cover both.
        QTest::keyClick(exploreWindow->probePlanetList(), Qt::Key_Enter);
        QVERIFY(g.state().probeUnderway[planetIndex(Planet::Artemis)]);
        // One shuttle for the exploration and one for the probe: 10 - 2 = 8.
        QCOMPARE(g.colony("Themis_1").shuttles, 8);
        QCOMPARE(g.ui.beeps, 0);
    }

    // Follows one probe from launch to report and checks that the report, the option and the lists
    // all change on the same turn, and none of them earlier.
    void aProbeFoundsSSThemisInEveryList() {
        ExploreOpen g;
        ExploreWindow* exploreWindow = g.exploreWindow;
        VehiclesWindow* vehicles = g.window->vehiclesWindow();
        ChooserWindow* chooser = g.window->chooserWindow();
        g.turns(100);
        QVERIFY(clickEntry(exploreWindow->probePlanetList(), "Themis"));
        QVERIFY(clickEntry(exploreWindow->probeColonyList(), "Themis 1"));
        exploreWindow->launchProbeButton()->click();
        QCOMPARE(g.colony("Themis_1").shuttles, 9);
        // Launched at turn 100, the probe reports 33 turns later. These 32 turns stop at 132, the
        // last turn on which nothing may have changed.
        g.turns(32);
        QCOMPARE(boxesShowing(g.ui, themisProbeReport), 0);
        QVERIFY(!exploreWindow->themisOption()->isEnabled());
        QCOMPARE(entries(exploreWindow->explorationColonyList()), QStringList{"Themis 1"});
        QCOMPARE(entries(chooser->coloniesList()), QStringList{"Themis 1"});
        g.turns(1);
        QCOMPARE(g.state().turnNumber, 133);
        QCOMPARE(boxesShowing(g.ui, themisProbeReport), 1);
        QVERIFY(exploreWindow->themisOption()->isEnabled());
        for (QRadioButton* option : {exploreWindow->theaOption(), exploreWindow->phoebeOption(),
                                     exploreWindow->artemisOption(), exploreWindow->criusOption()})
            QVERIFY(!option->isEnabled());
        // In order of founding, the new station last.
        const QStringList colonies{"Themis 1", "SSThemis"};
        QCOMPARE(entries(exploreWindow->explorationColonyList()), colonies);
        QCOMPARE(entries(exploreWindow->probeColonyList()), colonies);
        QCOMPARE(entries(vehicles->originList()), colonies);
        QCOMPARE(entries(vehicles->destinationList()), colonies);
        // The chooser keeps its entries sorted.
        QCOMPARE(entries(chooser->coloniesList()), (QStringList{"SSThemis", "Themis 1"}));
        // The new option explores; the station has no shuttle of its own yet.
        g.clickOption(exploreWindow->themisOption());
        QVERIFY(clickEntry(exploreWindow->hemisphereList(), "SW"));
        QVERIFY(clickEntry(exploreWindow->explorationColonyList(), "SSThemis"));
        // Clears what the many turns may have added, so the counts below belong to the two
        // launches alone.
        g.ui.beeps = 0;
        exploreWindow->launchExplorationButton()->click();
        QCOMPARE(g.ui.beeps, 1);
        QCOMPARE(g.ui.boxes.back().text, std::string("Insufficient shuttles as specified colony."));
        // Only the colony changes; option and hemisphere stay as chosen. The launch that now
        // succeeds shows that the colony alone was the reason for the refusal.
        QVERIFY(clickEntry(exploreWindow->explorationColonyList(), "Themis 1"));
        exploreWindow->launchExplorationButton()->click();
        QVERIFY(g.state().explorationUnderway[*hemisphereIndex(Planet::Themis, Hemisphere::SW)]);
        // Still the one beep of the refused launch, so the second was accepted silently.
        QCOMPARE(g.ui.beeps, 1);
    }

    // One launch with nothing chosen, then one that lacks only the planet. Each must beep once,
    // give its own message and leave the shuttles alone.
    void refusalsBeepAndReport() {
        ExploreOpen g;
        ExploreWindow* exploreWindow = g.exploreWindow;
        // Drops the boxes recorded so far, so that texts() can be compared with the two refusals
        // exactly.
        g.ui.boxes.clear();
        exploreWindow->launchProbeButton()->click();
        QVERIFY(clickEntry(exploreWindow->hemisphereList(), "NE"));
        QVERIFY(clickEntry(exploreWindow->explorationColonyList(), "Themis 1"));
        exploreWindow->launchExplorationButton()->click();
        QCOMPARE(g.ui.beeps, 2);
        QCOMPARE(g.ui.texts(), (std::vector<std::string>{"Select a planet to probe or a colony to use the "
                                                         "shuttle from.",
                                                         "Choose a planet to explore."}));
        QCOMPARE(g.colony("Themis_1").shuttles, 10);
    }

    // Listens to the lists' models to learn the order in which they are filled, which their final
    // contents could not show.
    void foundingsJoinTheColonyListsInOrder() {
        RunningGame g;
        ExploreWindow* explore = g.window->exploreWindow();
        VehiclesWindow* vehicles = g.window->vehiclesWindow();
        QStringList joined;
        // Deliberately not in the expected order, so that a match can come only from the order of
        // the insertions.
        const std::pair<QListWidget*, const char*> lists[] = {
            {explore->explorationColonyList(), "explorationColonyList"},
            {vehicles->destinationList(), "destinationList"},
            {explore->probeColonyList(), "probeColonyList"},
            {vehicles->originList(), "originList"}};
        // The name is copied into the lambda under its own name, because C++ before C++20 does not
        // let a structured binding be captured directly. With the list as context object, the
        // connection ends with the list.
        for (const auto& [list, name] : lists)
            QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                             [&joined, name = name] { joined << name; });
        addColonyToLists(g.game(), "SSThea");
        // Checked after one founding, so each list must appear once: a list filled twice would add
        // a fifth name.
        QCOMPARE(joined,
                 (QStringList{"originList", "destinationList", "probeColonyList", "explorationColonyList"}));
        addColonyToLists(g.game(), "Artemis 1");
        // "Artemis 1" comes last although it sorts first: these lists keep the order of founding.
        const QStringList colonies{"Themis 1", "SSThea", "Artemis 1"};
        QCOMPARE(entries(vehicles->originList()), colonies);
        QCOMPARE(entries(vehicles->destinationList()), colonies);
        QCOMPARE(entries(explore->probeColonyList()), colonies);
        QCOMPARE(entries(explore->explorationColonyList()), colonies);
        // The planets to probe are not colonies.
        QCOMPARE(explore->probePlanetList()->count(), 5);
    }

    void criusJoinsWhenTheStoryOpensIt() {
        ExploreOpen g;
        ExploreWindow* exploreWindow = g.exploreWindow;
        // Moves the default away from the probe's Launch, where it starts; otherwise a notice that
        // reset it would go unseen.
        QVERIFY(clickEntry(exploreWindow->hemisphereList(), "NE"));
        g.game().ui.criusOpened();
        QCOMPARE(entries(exploreWindow->probePlanetList()),
                 (QStringList{"Artemis", "Coeus", "Crius", "Phoebe", "Thea", "Themis"}));
        // isVisible() can be used here because the explore window is open.
        QVERIFY(exploreWindow->criusOption()->isVisible());
        QVERIFY(!exploreWindow->criusOption()->isEnabled());
        // The story's notice leaves the player's choice of default alone.
        QCOMPARE(exploreWindow->defaultButton(), exploreWindow->launchExplorationButton());
        // Opening Crius only shows its option; this second notice is what enables it.
        g.game().ui.planetExplorable(Planet::Crius);
        QVERIFY(exploreWindow->criusOption()->isEnabled());
    }

    void titleBarCloseHidesAndKeepsEverything() {
        ExploreOpen g;
        ExploreWindow* exploreWindow = g.exploreWindow;
        exploreWindow->planetExplorable(Planet::Artemis);
        // Leaves a choice in both frames, the probing frame last, so the default to be kept is the
        // probe's Launch.
        g.clickOption(exploreWindow->artemisOption());
        QVERIFY(clickEntry(exploreWindow->hemisphereList(), "SW"));
        QVERIFY(clickEntry(exploreWindow->probeColonyList(), "Themis 1"));
        // Closing has to hide the subwindow and not delete it: it is used again on the next line
        // and shown again from the menu.
        g.sub(exploreWindow)->close();
        QVERIFY(!g.sub(exploreWindow)->isVisible());
        addColonyToLists(g.game(), "SSPhoebe"); // founded while hidden
        g.action("mnuExplore")->trigger();
        QVERIFY(exploreWindow->isVisible());
        QVERIFY(exploreWindow->artemisOption()->isEnabled());
        QVERIFY(exploreWindow->artemisOption()->isChecked());
        // first() needs a selection to be there, so this relies on the hemisphere having stayed
        // selected while the window was hidden.
        QCOMPARE(exploreWindow->hemisphereList()->selectedItems().first()->text(), QString("SW"));
        QCOMPARE(exploreWindow->defaultButton(), exploreWindow->launchProbeButton());
        QCOMPARE(entries(exploreWindow->explorationColonyList()), (QStringList{"Themis 1", "SSPhoebe"}));
        QCOMPARE(entries(exploreWindow->probeColonyList()), (QStringList{"Themis 1", "SSPhoebe"}));
        exploreWindow->okButton()->click();
        QVERIFY(!g.sub(exploreWindow)->isVisible());
    }

    // Tries two things that must not raise the watch window, a press on a frame and a release on
    // the background, before the one that must.
    void rightPressOnTheBackgroundBringsUpTheWatch() {
        ExploreOpen g;
        ExploreWindow* exploreWindow = g.exploreWindow;
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(exploreWindow));
        const QPoint bare(twips(100), twips(4300));
        // Confirms that the point lies on the window itself. With a child widget there, it would
        // not be background.
        QCOMPARE(exploreWindow->childAt(bare), nullptr);
        // Qt passes a mouse press that a widget ignores on to its parent, so a press on the frame
        // could reach the window too; it must still not count as one on the background.
        QTest::mousePress(exploreWindow->explorationFrame(), Qt::RightButton, {},
                          QPoint(5, exploreWindow->explorationFrame()->height() - 5));
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(exploreWindow));
        QTest::mouseRelease(exploreWindow, Qt::RightButton, {}, bare);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(exploreWindow));
        // The same point and button as the release above, so the press alone makes the difference.
        QTest::mousePress(exploreWindow, Qt::RightButton, {}, bare);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(g.window->watchWindow()));
    }
};

// Supplies a main() with a QApplication, which widgets need before any of them is built.
QTEST_MAIN(ExploreWindowTest)
#include "test_explore_window.moc"
