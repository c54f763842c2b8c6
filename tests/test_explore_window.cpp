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
    ExploreWindow* form;
    ExploreOpen() : form(window->Form4) {
        window->Form2->Command7->click();
        action("mnuExplore")->trigger();
    }
    void clickOption(QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    }
    // One turn by the watch window's ">".
    void turns(int count) {
        for (int i = 0; i < count; ++i)
            window->Form2->Command6->click();
    }
};

const std::string themisProbeReport =
    "Themis has been probed.  It has also automatically built a space station "
    "around Themis.  You can now build buildings at 'SSThemis'";

int boxesShowing(const ScriptedUi& ui, const std::string& text) {
    const std::vector<std::string> texts = ui.texts();
    return int(std::count(texts.begin(), texts.end(), text));
}

// What each frame's lists are set to before its Launch, and whether that Launch probes.
struct Choice {
    QListWidget* ExploreWindow::*list;
    const char* entry;
};
const Choice probeChoices[] = {{&ExploreWindow::List1, "Phoebe"}, {&ExploreWindow::List4, "Themis 1"}};
const Choice explorationChoices[] = {{&ExploreWindow::List2, "SE"}, {&ExploreWindow::List3, "Themis 1"}};

struct ArrowKeyChoice {
    const char* name;
    bool probes; // in the probing frame, else in the exploration frame
    int list;    // which of its frame's two lists
};
const ArrowKeyChoice arrowKeyChoices[] = {
    {"planet to probe", true, 0},
    {"colony sending the probe", true, 1},
    {"hemisphere to explore", false, 0},
    {"colony sending the explorers", false, 1},
};

QString selectedEntry(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

// Chooses the entry with Down, then Up, as a player does who does not know where the
// keyboard starts in the list; false if the arrow keys never reach it.
bool arrowTo(QListWidget* list, const QString& entry) {
    list->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < list->count() && selectedEntry(list) != entry; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    for (int i = 0; i < list->count() && selectedEntry(list) != entry; ++i)
        QTest::keyClick(list, Qt::Key_Up);
    return selectedEntry(list) == entry;
}

} // namespace

class ExploreWindowTest : public QObject {
    Q_OBJECT
private slots:
    void loadsCentredWithItsLists() {
        RunningGame g;
        ExploreWindow* form = g.window->Form4;
        // Loaded by start-up and hidden again, in the middle of the main area.
        QMdiSubWindow* sub = g.sub(form);
        QVERIFY(!sub->isVisible());
        const QSize area = g.window->area()->viewport()->size();
        const QSize outer = sub->frameGeometry().size();
        QCOMPARE(sub->pos(),
                 QPoint(area.width() / 2 - outer.width() / 2, area.height() / 2 - outer.height() / 2));
        QCOMPARE(form->objectName(), QString("Form4"));
        QCOMPARE(form->windowTitle(), QString("Exlpore"));
        QCOMPARE(form->size(), twipsSize(9480, 4596));
        QCOMPARE(entries(form->List1), (QStringList{"Artemis", "Coeus", "Phoebe", "Thea", "Themis"}));
        QCOMPARE(entries(form->List2), (QStringList{"NE", "NW", "SE", "SW"}));
        QCOMPARE(entries(form->List3), QStringList{"Themis 1"});
        QCOMPARE(entries(form->List4), QStringList{"Themis 1"});
        // Options top to bottom, every one disabled, Crius hidden as well.
        const QList<QRadioButton*> topToBottom{form->Option2, form->Option1, form->Option4, form->Option3,
                                               form->Option5};
        const QStringList captions{"Thea", "Themis", "Artemis", "Phoebe", "Crius"};
        for (qsizetype i = 0; i < topToBottom.size(); ++i) {
            QCOMPARE(topToBottom[i]->text(), captions[i]);
            QCOMPARE(topToBottom[i]->parentWidget(), form->Frame1);
            QCOMPARE(topToBottom[i]->geometry(), twipsRect(270, 810 + 450 * int(i), 1275, 285));
            QVERIFY(!topToBottom[i]->isEnabled());
            QVERIFY(!topToBottom[i]->isChecked());
        }
        QVERIFY(form->Option5->isHidden());
        QVERIFY(!form->Option1->isHidden());
        QCOMPARE(form->defaultButton(), form->Command6);
        QCOMPARE(form->Command6->parentWidget(), form->Frame2);
        QCOMPARE(form->List3->geometry(), twipsRect(2880, 810, 1812, 1968));
        // Showing it again neither moves it nor fills it twice.
        sub->move(5, 7);
        g.action("mnuExplore")->trigger();
        QCOMPARE(sub->pos(), QPoint(5, 7));
        QCOMPARE(form->List2->count(), 4);
        QCOMPARE(form->List4->count(), 1);
    }

    void theDefaultButtonFollowsTheLastChoice() {
        ExploreOpen g;
        ExploreWindow* form = g.form;
        form->planetExplorable(Planet::Phoebe);
        QVERIFY(clickEntry(form->List2, "SE"));
        QCOMPARE(form->defaultButton(), form->Command1);
        QVERIFY(clickEntry(form->List1, "Thea"));
        QCOMPARE(form->defaultButton(), form->Command6);
        QVERIFY(clickEntry(form->List3, "Themis 1"));
        QCOMPARE(form->defaultButton(), form->Command1);
        QVERIFY(clickEntry(form->List4, "Themis 1"));
        QCOMPARE(form->defaultButton(), form->Command6);
        g.clickOption(form->Option3);
        QVERIFY(form->Option3->isChecked());
        QCOMPARE(form->defaultButton(), form->Command1);
        // A click on an entry that is already selected moves it back as well.
        QVERIFY(clickEntry(form->List1, "Thea"));
        QCOMPARE(form->defaultButton(), form->Command6);
        QVERIFY(form->Command6->isDefault());
        QVERIFY(!form->Command1->isDefault());
    }

    // Everything chosen with the mouse, the other frame last; then one entry chosen with the
    // arrow keys moves the default to its own frame's Launch, and Enter launches that.
    void arrowKeysMoveTheDefaultButton_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(arrowKeyChoices)); ++i)
            QTest::newRow(arrowKeyChoices[i].name) << i;
    }
    void arrowKeysMoveTheDefaultButton() {
        QFETCH(int, row);
        const ArrowKeyChoice& choice = arrowKeyChoices[row];
        ExploreOpen g;
        ExploreWindow* form = g.form;
        QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
        form->planetExplorable(Planet::Thea);
        // A second colony, so that the arrow keys have somewhere to go in the colony lists.
        addColonyToLists(g.game(), "SSThea");
        const Choice* ownFrame = choice.probes ? probeChoices : explorationChoices;
        const Choice* otherFrame = choice.probes ? explorationChoices : probeChoices;
        QPushButton* ownLaunch = choice.probes ? form->Command6 : form->Command1;
        QPushButton* otherLaunch = choice.probes ? form->Command1 : form->Command6;
        g.clickOption(form->Option2); // Thea
        const Choice& mouseChosen = ownFrame[1 - choice.list];
        QVERIFY(clickEntry(form->*mouseChosen.list, mouseChosen.entry));
        for (int i = 0; i < 2; ++i)
            QVERIFY(clickEntry(form->*otherFrame[i].list, otherFrame[i].entry));
        QCOMPARE(form->defaultButton(), otherLaunch);

        QListWidget* keyChosen = form->*ownFrame[choice.list].list;
        QVERIFY(arrowTo(keyChosen, ownFrame[choice.list].entry));
        QCOMPARE(form->defaultButton(), ownLaunch);
        QTest::keyClick(keyChosen, Qt::Key_Return);
        const bool probing = g.state().probeUnderway[planetIndex(Planet::Phoebe)];
        const bool exploring = g.state().explorationUnderway[*hemisphereIndex(Planet::Thea, Hemisphere::SE)];
        QCOMPARE(probing, choice.probes);
        QCOMPARE(exploring, !choice.probes);
        QCOMPARE(g.colony("Themis_1").shuttles, 9);
        QCOMPARE(g.boxes.beeps, 0);
    }

    void returnLaunchesWhatWasChosenLast() {
        ExploreOpen g;
        ExploreWindow* form = g.form;
        QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
        form->planetExplorable(Planet::Thea);
        QVERIFY(clickEntry(form->List1, "Artemis"));
        QVERIFY(clickEntry(form->List4, "Themis 1"));
        QVERIFY(clickEntry(form->List2, "NW"));
        QVERIFY(clickEntry(form->List3, "Themis 1"));
        g.clickOption(form->Option2);
        QTest::keyClick(form->List3, Qt::Key_Return);
        QVERIFY(g.state().explorationUnderway[*hemisphereIndex(Planet::Thea, Hemisphere::NW)]);
        QVERIFY(!g.state().probeUnderway[planetIndex(Planet::Artemis)]);
        QVERIFY(clickEntry(form->List1, "Artemis"));
        QTest::keyClick(form->List1, Qt::Key_Enter);
        QVERIFY(g.state().probeUnderway[planetIndex(Planet::Artemis)]);
        QCOMPARE(g.colony("Themis_1").shuttles, 8);
        QCOMPARE(g.boxes.beeps, 0);
    }

    void aProbeFoundsSSThemisInEveryList() {
        ExploreOpen g;
        ExploreWindow* form = g.form;
        VehiclesWindow* vehicles = g.window->Form6;
        ChooserWindow* chooser = g.window->Form5;
        g.turns(100);
        QVERIFY(clickEntry(form->List1, "Themis"));
        QVERIFY(clickEntry(form->List4, "Themis 1"));
        form->Command6->click();
        QCOMPARE(g.colony("Themis_1").shuttles, 9);
        g.turns(32);
        QCOMPARE(boxesShowing(g.boxes, themisProbeReport), 0);
        QVERIFY(!form->Option1->isEnabled());
        QCOMPARE(entries(form->List3), QStringList{"Themis 1"});
        QCOMPARE(entries(chooser->List1), QStringList{"Themis 1"});
        g.turns(1);
        QCOMPARE(g.state().turnNumber, 133);
        QCOMPARE(boxesShowing(g.boxes, themisProbeReport), 1);
        QVERIFY(form->Option1->isEnabled());
        for (QRadioButton* option : {form->Option2, form->Option3, form->Option4, form->Option5})
            QVERIFY(!option->isEnabled());
        const QStringList colonies{"Themis 1", "SSThemis"};
        QCOMPARE(entries(form->List3), colonies);
        QCOMPARE(entries(form->List4), colonies);
        QCOMPARE(entries(vehicles->List1), colonies);
        QCOMPARE(entries(vehicles->List2), colonies);
        // The chooser keeps its entries sorted.
        QCOMPARE(entries(chooser->List1), (QStringList{"SSThemis", "Themis 1"}));
        // The new option explores; the station has no shuttle of its own yet.
        g.clickOption(form->Option1);
        QVERIFY(clickEntry(form->List2, "SW"));
        QVERIFY(clickEntry(form->List3, "SSThemis"));
        g.boxes.beeps = 0;
        form->Command1->click();
        QCOMPARE(g.boxes.beeps, 1);
        QCOMPARE(g.boxes.boxes.back().text, std::string("Insufficient shuttles as specified colony."));
        QVERIFY(clickEntry(form->List3, "Themis 1"));
        form->Command1->click();
        QVERIFY(g.state().explorationUnderway[*hemisphereIndex(Planet::Themis, Hemisphere::SW)]);
        QCOMPARE(g.boxes.beeps, 1);
    }

    void refusalsBeepAndReport() {
        ExploreOpen g;
        ExploreWindow* form = g.form;
        g.boxes.boxes.clear();
        form->Command6->click();
        QVERIFY(clickEntry(form->List2, "NE"));
        QVERIFY(clickEntry(form->List3, "Themis 1"));
        form->Command1->click();
        QCOMPARE(g.boxes.beeps, 2);
        QCOMPARE(g.boxes.texts(), (std::vector<std::string>{"Select a planet to probe or a colony to use the "
                                                            "shuttle from.",
                                                            "Choose a planet to explore."}));
        QCOMPARE(g.colony("Themis_1").shuttles, 10);
    }

    void foundingsJoinTheColonyListsInOrder() {
        RunningGame g;
        ExploreWindow* explore = g.window->Form4;
        VehiclesWindow* vehicles = g.window->Form6;
        QStringList joined;
        const std::pair<QListWidget*, const char*> lists[] = {{explore->List3, "Form4.List3"},
                                                              {vehicles->List2, "Form6.List2"},
                                                              {explore->List4, "Form4.List4"},
                                                              {vehicles->List1, "Form6.List1"}};
        for (const auto& [list, name] : lists)
            QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                             [&joined, name = name] { joined << name; });
        addColonyToLists(g.game(), "SSThea");
        QCOMPARE(joined, (QStringList{"Form6.List1", "Form6.List2", "Form4.List4", "Form4.List3"}));
        addColonyToLists(g.game(), "Artemis 1");
        const QStringList colonies{"Themis 1", "SSThea", "Artemis 1"};
        QCOMPARE(entries(vehicles->List1), colonies);
        QCOMPARE(entries(vehicles->List2), colonies);
        QCOMPARE(entries(explore->List4), colonies);
        QCOMPARE(entries(explore->List3), colonies);
        // The planets to probe are not colonies.
        QCOMPARE(explore->List1->count(), 5);
    }

    void criusJoinsWhenTheStoryOpensIt() {
        ExploreOpen g;
        ExploreWindow* form = g.form;
        QVERIFY(clickEntry(form->List2, "NE"));
        g.game().ui.criusOpened();
        QCOMPARE(entries(form->List1),
                 (QStringList{"Artemis", "Coeus", "Crius", "Phoebe", "Thea", "Themis"}));
        QVERIFY(form->Option5->isVisible());
        QVERIFY(!form->Option5->isEnabled());
        // The story's notice leaves the player's choice of default alone.
        QCOMPARE(form->defaultButton(), form->Command1);
        g.game().ui.planetExplorable(Planet::Crius);
        QVERIFY(form->Option5->isEnabled());
    }

    void titleBarCloseHidesAndKeepsEverything() {
        ExploreOpen g;
        ExploreWindow* form = g.form;
        form->planetExplorable(Planet::Artemis);
        g.clickOption(form->Option4);
        QVERIFY(clickEntry(form->List2, "SW"));
        QVERIFY(clickEntry(form->List4, "Themis 1"));
        g.sub(form)->close();
        QVERIFY(!g.sub(form)->isVisible());
        addColonyToLists(g.game(), "SSPhoebe"); // founded while hidden
        g.action("mnuExplore")->trigger();
        QVERIFY(form->isVisible());
        QVERIFY(form->Option4->isEnabled());
        QVERIFY(form->Option4->isChecked());
        QCOMPARE(form->List2->selectedItems().first()->text(), QString("SW"));
        QCOMPARE(form->defaultButton(), form->Command6);
        QCOMPARE(entries(form->List3), (QStringList{"Themis 1", "SSPhoebe"}));
        QCOMPARE(entries(form->List4), (QStringList{"Themis 1", "SSPhoebe"}));
        form->Command2->click();
        QVERIFY(!g.sub(form)->isVisible());
    }

    void rightPressOnTheBackgroundBringsUpTheWatch() {
        ExploreOpen g;
        ExploreWindow* form = g.form;
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(form));
        const QPoint bare(twips(100), twips(4300));
        QCOMPARE(form->childAt(bare), nullptr);
        QTest::mousePress(form->Frame1, Qt::RightButton, {}, QPoint(5, form->Frame1->height() - 5));
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(form));
        QTest::mouseRelease(form, Qt::RightButton, {}, bare);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(form));
        QTest::mousePress(form, Qt::RightButton, {}, bare);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(g.window->Form2));
    }
};

QTEST_MAIN(ExploreWindowTest)
#include "test_explore_window.moc"
