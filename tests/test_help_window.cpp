// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The help viewer through the real widgets, offscreen: its layout, the eight topics word for
// word, the wording it opens with, and its OK that unloads it.

#include "kit/window_fixture.h"

#include "ui/twips.h"
#include "windows/command_center.h"
#include "windows/help_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// One of the help window's topic buttons, for a table of cases.
using HelpButton = QPushButton* (HelpWindow::*)() const;

// Nearly the same text as coloniesTopic, but not equal: here it says 'build building' and 'chose',
// there 'build buildings' and 'choose'. Keep the two apart, because the tests use the difference
// to tell a freshly opened window from one whose Colonies button was pressed.
const QString openingWording =
    "The colonies window is used to manage colonies.  First, you can build building (if you have enough "
    "resources, of course) by pressing on the 'Build New' button. If you think that you have too much of on "
    "kind "
    "of building, you can dismantle them by pressing of the 'Dismantle' button.  It is good to have a "
    "balanced "
    "amount of Mines, which produce ore, Power Plants, which produce power, and Houses, which produce Life "
    "Support.  It is also a good idea to always keep a positive surplus status for Power, Ore, and Life "
    "Support.  "
    "To view a new colony, select the 'Other Colonies' button.  At the beginning of the game, you won't have "
    "any "
    "other colonies to chose from.";

const QString coloniesTopic =
    "The colonies window is used to manage colonies.  First, you can build buildings (if you have enough "
    "resources, of course) by pressing on the 'Build New' button. If you think that you have too many of one "
    "kind "
    "of building, you can dismantle them by pressing the 'Dismantle' button.  It is good to have a balanced "
    "amount of Mines, which produce ore, Power Plants, which produce power, and Houses, which produce Life "
    "Support.  It is also a good idea to always keep a positive surplus status for Power, Ore, and Life "
    "Support.  "
    "To view a new colony, select the 'Other Colonies' button.  At the beginning of the game, you won't have "
    "any "
    "other colonies to choose from.";

// Goes through the command center's button as a player would. The window is fetched straight after
// the click without running the event loop, so it has to open during the click. The pointer is
// good only until the window is unloaded.
HelpWindow* openHelp(RunningGame& g) {
    g.window->commandCenter()->helpButton()->click();
    return g.window->helpWindow();
}

// Runs the event loop until the unloaded window is really gone.
bool unloaded(RunningGame& g) {
    // Closing need not remove the window at once, so this keeps processing events until helpWindow
    // is null, and gives false if that takes more than 2000 ms.
    return QTest::qWaitFor([&] { return g.window->helpWindow() == nullptr; }, 2000);
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void windowAsDesigned() {
        RunningGame g;
        HelpWindow* help = openHelp(g);
        QVERIFY(help != nullptr);
        QCOMPARE(help->objectName(), QString("QuenHelp"));
        QCOMPARE(help->windowTitle(), QString("Help"));
        QCOMPARE(help->size(), twipsSize(6600, 5592));
        QCOMPARE(help->minimumSize(), help->maximumSize());
        // Its frame holds that size too.
        const QString resized = howTheFrameResizes(g.sub(help));
        // The helper's answer is empty when all is well; otherwise it doubles as the failure
        // message.
        QVERIFY2(resized.isEmpty(), qPrintable(resized));
        QCOMPARE(help->size(), twipsSize(6600, 5592));
        // The position belongs to the frame in the window area, while the size above is that of
        // the help widget inside it.
        QCOMPARE(g.sub(help)->pos(), QPoint(twips(2016), twips(2172)));
        QVERIFY(!(g.sub(help)->windowFlags() & Qt::FramelessWindowHint));
        // Both this and the palette matter: a plain child widget paints its Window colour only
        // when it fills its own background.
        QVERIFY(help->autoFillBackground());
        QCOMPARE(help->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(help->topicText()->isReadOnly());
        QCOMPARE(help->topicText()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(help->topicText()->geometry(), twipsRect(1980, 630, 4515, 4785));
        QCOMPARE(help->topicsLabel()->text(), QString("Topics:"));
        QCOMPARE(help->topicsLabel()->geometry(), twipsRect(540, 180, 870, 300));
        QCOMPARE(help->informationLabel()->text(), QString("Information on current topic:"));
        QCOMPARE(help->informationLabel()->geometry(), twipsRect(2520, 180, 3435, 300));
    }

    void buttonsInAColumnInTabOrder() {
        RunningGame g;
        HelpWindow* help = openHelp(g);
        // The order of this list is the rule for three things at once: the object names, the
        // places from top to bottom and the tab order.
        const std::pair<QPushButton*, QString> column[] = {
            {help->coloniesButton(), "Colonies"},
            {help->vehiclesButton(), "Vehicles"},
            {help->exploreButton(), "Explore"},
            {help->scienceButton(), "Science"},
            {help->speedButton(), "Speed"},
            {help->commandCenterButton(), "Command Center"},
            {help->strategiesButton(), "Strategies"},
            {help->eventsButton(), "Events"},
            {help->okButton(), "OK"},
        };
        // The 9 is the length of the column and has to follow it when a button is added or
        // removed.
        for (int i = 0; i < 9; ++i) {
            const auto& [button, caption] = column[i];
            QCOMPARE(button->objectName(), QString("Command%1").arg(i + 1));
            QCOMPARE(button->text(), caption);
            // Steps of 540 with a height of 465 leave 75 twips between buttons. The last one
            // starts at 630 + 540 * 8 = 4950 and ends at 5415, level with the bottom of the topic
            // text at 630 + 4785.
            QCOMPARE(button->geometry(), twipsRect(180, 630 + 540 * i, 1700, 465));
            // The next widget must be the button itself, so nothing may come between two
            // neighbours in the tab order. The first button has no predecessor in the column to
            // check.
            if (i > 0) QCOMPARE(column[i - 1].first->nextInFocusChain(), button);
        }
    }

    void eachTopicShowsItsText_data() {
        // A row holds the accessor rather than a button, because the rows are built before the
        // window exists; each run applies it to its own window.
        QTest::addColumn<HelpButton>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("Colonies") << &HelpWindow::coloniesButton << coloniesTopic;
        QTest::newRow("Vehicles") << &HelpWindow::vehiclesButton
                                  << "The 'Vehicles' window is used to transport resources from one colony "
                                     "to another.  To use it, select "
                                     "an origin and a destination colony.  Then, select the amount of "
                                     "resources to send.  Finally, press "
                                     "the 'Launch' button.";
        // Adjacent literals join into one text with nothing added between them, so the blank that
        // ends a piece, as after 'planet' or 'to', belongs to the expected wording and must stay
        // when the lines are wrapped anew.
        QTest::newRow("Explore")
            << &HelpWindow::exploreButton
            << "The 'Explore' window has many features.  First, you can probe a planet by selecting a planet "
               "to "
               "probe and a colony to use the shuttle from.  When you do that, press launch.  When your "
               "shuttle is "
               "finished probing a planet, it will automatically build a space station around that planet.  "
               "The "
               "explore part of it is used to explore individual hemispheres of a planet.  When your crew is "
               "finished exploring a hemisphere of a planet, they will inform you as to what they found.  If "
               "they "
               "found a new colony site, they will build the infrastructure for you.";
        QTest::newRow("Science")
            << &HelpWindow::scienceButton
            << "The 'Science' window is used to view invention and to view science points.  To "
               "invent something, you have to have sufficient science points.  To get more "
               "science points, you have to build labs.";
        QTest::newRow("Speed")
            << &HelpWindow::speedButton
            << "Speed is how fast the turns go by.  Select 'Slow' for turns to go by very slowly, and 'Fast' "
               "for "
               "turns to go by very fast.  Other speed settings are in between 'Slow' and 'Fast'.  You can "
               "also "
               "press the '>' or '>>' buttons to advance turns by 1 or 5. The 'Pause' setting stops turn "
               "advancements.  To get to speed control, right click on almost any form or go to the command "
               "center "
               "and press speed.";
        QTest::newRow("Command Center")
            << &HelpWindow::commandCenterButton
            << "The command center is used to go to any window and to quickly view speed.";
        QTest::newRow("Strategies") << &HelpWindow::strategiesButton
                                    << "If I told you everything, this game wouldn't be any fun!";
        QTest::newRow("Events")
            << &HelpWindow::eventsButton
            << "Events will occur at various times.  Different things will happen when you "
               "respond differently.  Sometimes, events will only happen when you do stuff "
               "(like invent something).";
    }
    void eachTopicShowsItsText() {
        QFETCH(HelpButton, button);
        QFETCH(QString, text);
        RunningGame g;
        HelpWindow* help = openHelp(g);
        // Matters for the Colonies row too: this check and the one after the click expect
        // different texts, so a button that does nothing is noticed.
        QCOMPARE(help->topicText()->toPlainText(), openingWording);
        QPushButton* topic = (help->*button)();
        topic->click();
        QCOMPARE(help->topicText()->toPlainText(), text);
        // Pressed again: the same text, nothing appended.
        topic->click();
        QCOMPARE(help->topicText()->toPlainText(), text);
        // Another topic replaces it.
        (button == &HelpWindow::strategiesButton ? help->eventsButton() : help->strategiesButton())->click();
        // The topic pressed last is never the one under test: Strategies is followed by Events,
        // and each other topic by Strategies.
        QVERIFY(help->topicText()->toPlainText() != text);
        QVERIFY(g.openWindowsNamed("QuenHelp") == 1);
    }

    void okUnloadsAndTheHelpReturnsWithItsOpeningWording() {
        RunningGame g;
        HelpWindow* help = openHelp(g);
        QCOMPARE(help->topicText()->toPlainText(), openingWording);
        help->coloniesButton()->click();
        QCOMPARE(help->topicText()->toPlainText(), coloniesTopic);
        help->okButton()->click();
        // The wait has to come before the help is opened again, or helpWindow could still give the
        // old window. From here on the help pointer must not be used.
        QVERIFY(unloaded(g));
        QCOMPARE(g.openWindowsNamed("QuenHelp"), 0);

        // Opened by the menu this time, so both ways in are seen to lead to the same opening
        // wording.
        g.action("mnuHelpHelp")->trigger();
        HelpWindow* again = g.window->helpWindow();
        QVERIFY(again != nullptr);
        QCOMPARE(g.openWindowsNamed("QuenHelp"), 1);
        QCOMPARE(again->topicText()->toPlainText(), openingWording);
        QCOMPARE(g.sub(again)->pos(), QPoint(twips(2016), twips(2172)));
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(again));
    }

    void theTitleBarCloseUnloadsItToo() {
        RunningGame g;
        HelpWindow* help = openHelp(g);
        help->eventsButton()->click();
        // Closes the frame, not the help widget inside it, as the title bar does.
        g.sub(help)->close();
        QVERIFY(unloaded(g));
        QCOMPARE(openHelp(g)->topicText()->toPlainText(), openingWording);
        // Searches the whole object tree below the main window, so an old help window that was
        // only hidden would be counted too.
        QCOMPARE(g.window->findChildren<HelpWindow*>().size(), 1);
    }
};

// Creates the application object that real widgets need before the first of them is built.
QTEST_MAIN(HelpWindowTest)
#include "test_help_window.moc"
