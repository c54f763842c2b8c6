// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The game played with the keyboard alone: Tab through each window's controls in a sensible
// order, Space on the focused button, the menus' access keys, Ctrl+Tab between the windows of
// the main area, and the keyboard never left on a window that was hidden.

#include "kit/window_fixture.h"

#include "rules/buildings.h"
#include "windows/chooser_window.h"
#include "windows/colony_controls.h"
#include "windows/colony_window.h"
#include "windows/command_center.h"
#include "windows/detail_sheets.h"
#include "windows/help_window.h"
#include "windows/main_window.h"
#include "windows/science_window.h"
#include "windows/vehicles_window.h"
#include "windows/watch_window.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The button that closes a window, found once the window is open.
using OkButton = QPushButton* (*)(MainWindow&);

QWidget* focused() {
    return QApplication::focusWidget();
}

// A key pressed and released where the keyboard is, as a player presses it.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) target = focused();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, key, modifiers);
}

// Tab until the control has the keyboard; false if a whole round of the window passes first.
bool tabTo(QWidget* control) {
    for (int presses = 0; presses < 40 && focused() != control; ++presses)
        press(Qt::Key_Tab);
    return focused() == control;
}

// Holding Ctrl while tapping Tab walks the open windows of the main area; Qt waits a moment
// before it takes the taps as a walk rather than a quick switch back to the last window.
void walkWindows(int taps) {
    QTest::simulateEvent(focused(), true, Qt::Key_Control, Qt::NoModifier, QString(), false);
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    for (int i = 0; i < taps; ++i) {
        QTest::simulateEvent(focused(), true, Qt::Key_Tab, Qt::ControlModifier, QString(), false);
        QTest::simulateEvent(focused(), false, Qt::Key_Tab, Qt::ControlModifier, QString(), false);
    }
    QTest::simulateEvent(focused(), false, Qt::Key_Control, Qt::ControlModifier, QString(), false);
}

struct KeyboardGame : RunningGame {
    KeyboardGame() : RunningGame(false) {
        if (!QTest::qWaitForWindowActive(window.get())) qFatal("the main window never became active");
        window->startUp();
    }
    QWidget* active() const {
        QMdiSubWindow* sub = window->area()->currentSubWindow();
        return sub != nullptr ? sub->widget() : nullptr;
    }
    // The keyboard is somewhere a player can see.
    bool keyboardOnScreen() const {
        return focused() != nullptr && focused()->isVisible() && active() != nullptr &&
               active()->isVisible() && active()->isAncestorOf(focused());
    }
    GameWindow* open(const QString& name) {
        const std::pair<const char*, GameWindowId> ids[] = {
            {"Form3", GameWindowId::Colony},   {"Form1", GameWindowId::CommandCenter},
            {"Form2", GameWindowId::Watch},    {"Form5", GameWindowId::Chooser},
            {"Form6", GameWindowId::Vehicles}, {"Form4", GameWindowId::Explore},
            {"Form10", GameWindowId::Science}, {"QuenHelp", GameWindowId::Help},
        };
        for (const auto& [windowName, id] : ids)
            if (name == QLatin1String(windowName)) window->showWindow(id);
        for (const BuildingControls& kind : buildingControls)
            if (name == QLatin1String(detailSheetLayout(kind.kind).name))
                window->colonyWindow()->detailsButton(kind.kind)->click();
        return active() != nullptr && active()->objectName() == name ? qobject_cast<GameWindow*>(active())
                                                                     : nullptr;
    }
};

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void playsTheFirstTurnsWithTheKeyboardAlone() {
        KeyboardGame g;
        MainWindow& w = *g.window;
        // Start-up leaves the keyboard with the watch window, shown last.
        QCOMPARE(g.active(), w.watchWindow());
        QVERIFY(g.keyboardOnScreen());

        // Pause, so that only the keys move the turns; then ">" once.
        QVERIFY(tabTo(w.watchWindow()->pauseButton()));
        press(Qt::Key_Space);
        QCOMPARE(w.watchWindow()->speedLabel()->text(), QString("Speed: Pause"));
        QVERIFY(tabTo(w.watchWindow()->nextTurnButton()));
        press(Qt::Key_Space);
        QCOMPARE(w.watchWindow()->turnLabel()->text(), QString(" 1"));

        // Over to the colony window, and a lab built.
        walkWindows(1);
        QCOMPARE(g.active(), w.colonyWindow());
        QVERIFY(tabTo(w.colonyWindow()->buildNewButton(BuildingKind::Lab)));
        press(Qt::Key_Space);
        QCOMPARE(w.colonyWindow()->countLabel(BuildingKind::Lab)->text(), QString("1 Labs Online"));
        QCOMPARE(w.colonyWindow()->stockLabel(Resource::Ore)->text(), QString("215 Ore"));
        QCOMPARE(w.colonyWindow()->stockLabel(Resource::Humans)->text(), QString("215 Humans"));

        // A quick Ctrl+Tab goes back to the watch window, where the keyboard was left on ">".
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(g.active(), w.watchWindow());
        QCOMPARE(focused(), w.watchWindow()->nextTurnButton());
        QVERIFY(tabTo(w.watchWindow()->nextFiveTurnsButton()));
        press(Qt::Key_Space);
        press(Qt::Key_Space);
        QCOMPARE(w.watchWindow()->turnLabel()->text(), QString(" 11"));
        // Turn 10 updated the colony: every building online, the lab paid for, the crew grown.
        QCOMPARE(w.colonyWindow()->stockLabel(Resource::Ore)->text(), QString("220 Ore"));
        QCOMPARE(w.colonyWindow()->surplusLabel(Resource::Ore)->text(), QString("5 Surplus Ore"));
        QCOMPARE(w.colonyWindow()->stockLabel(Resource::Humans)->text(), QString("221 Humans"));
        QCOMPARE(w.colonyWindow()->countLabel(BuildingKind::Lab)->text(), QString("1 Labs Online"));

        // The chooser from the colony window: Space opens it, Space picks the colony under the
        // keyboard, Return chooses.
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(g.active(), w.colonyWindow());
        QVERIFY(tabTo(w.colonyWindow()->otherColoniesButton()));
        press(Qt::Key_Space);
        QCOMPARE(g.active(), w.chooserWindow());
        QVERIFY(tabTo(w.chooserWindow()->coloniesList()));
        press(Qt::Key_Space);
        QCOMPARE(w.chooserWindow()->coloniesList()->selectedItems().size(), 1);
        press(Qt::Key_Return);
        QVERIFY(!g.sub(w.chooserWindow())->isVisible());
        QCOMPARE(g.active(), w.colonyWindow());
        QVERIFY(g.keyboardOnScreen());
        // Choosing ran the colony's update at once.
        QCOMPARE(w.colonyWindow()->stockLabel(Resource::Ore)->text(), QString("225 Ore"));

        // The vehicles window from the menu, a cargo set with the arrow keys, and its OK.
        press(Qt::Key_W, Qt::AltModifier);
        press(Qt::Key_V);
        QCOMPARE(g.active(), w.vehiclesWindow());
        QVERIFY(tabTo(w.vehiclesWindow()->oreBar()));
        for (int i = 0; i < 5; ++i)
            press(Qt::Key_Up);
        QCOMPARE(w.vehiclesWindow()->oreAmountLabel()->text(), QString("5/100"));
        QVERIFY(tabTo(w.vehiclesWindow()->launchButton()));
        press(Qt::Key_Space);
        QCOMPARE(g.ui.texts().back(), std::string("Choose a Origin or Destination colony."));
        QVERIFY(tabTo(w.vehiclesWindow()->okButton()));
        press(Qt::Key_Space);
        QVERIFY(!g.sub(w.vehiclesWindow())->isVisible());
        QVERIFY(g.keyboardOnScreen());
        QCOMPARE(g.state().turnNumber, 11);
    }

    // Enter presses the button under the keyboard; only elsewhere does it mean the default.
    void enterPressesTheFocusedButton() {
        KeyboardGame g;
        MainWindow& w = *g.window;
        w.watchWindow()->pauseButton()->click(); // Pause
        w.showWindow(GameWindowId::Chooser);
        w.chooserWindow()->coloniesList()->setCurrentRow(0);
        QVERIFY(tabTo(w.chooserWindow()->cancelButton()));
        press(Qt::Key_Return);
        QVERIFY(!g.sub(w.chooserWindow())->isVisible());
        QCOMPARE(w.colonyWindow()->stockLabel(Resource::Ore)->text(),
                 QString("250 Ore")); // Cancel: nothing chosen
        w.showWindow(GameWindowId::Chooser);
        QVERIFY(tabTo(w.chooserWindow()->coloniesList()));
        press(Qt::Key_Return);
        QCOMPARE(w.colonyWindow()->stockLabel(Resource::Ore)->text(),
                 QString("260 Ore")); // OK: chosen and updated
    }

    void tabWalksEachWindowInOrder_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("colony window")
            << "Form3" << QStringList{"Command7",  "Command8",  "Command1",  "Command12", "Command13",
                                      "Command24", "Command11", "Command10", "Command21", "Command15",
                                      "Command14", "Command23", "Command16", "Command17", "Command22",
                                      "Command6",  "Command18", "Command20", "Command9"};
        QTest::newRow("command center")
            << "Form1" << QStringList{"Command2", "Command7", "Command5", "Command6", "Command4"};
        QTest::newRow("watch") << "Form2" << QStringList{"Command5", "Command4", "Command3", "Command2",
                                                         "Command1", "Command7", "Command6", "Command8"};
        QTest::newRow("chooser") << "Form5" << QStringList{"List1", "Command2", "Command1"};
        QTest::newRow("vehicles") << "Form6" << QStringList{"List1",    "List2",    "VScroll2", "VScroll3",
                                                            "VScroll4", "VScroll5", "L",        "Command19"};
        // The planet options are out of reach while no planet can be explored.
        QTest::newRow("explore") << "Form4" << QStringList{"List1", "List4",    "Command6", "List2",
                                                           "List3", "Command1", "Command2"};
        QTest::newRow("science") << "Form10" << QStringList{"List1", "Command19"};
        QTest::newRow("help") << "QuenHelp"
                              << QStringList{"Command1", "Command2", "Command3", "Command4", "Command5",
                                             "Command6", "Command7", "Command8", "Command9", "Text1"};
        for (const BuildingKindRow& kind : buildingKinds) {
            const char* sheet = detailSheetLayout(kind.kind).name;
            QTest::newRow(sheet) << sheet << QStringList{"Command1"};
        }
    }
    void tabWalksEachWindowInOrder() {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        KeyboardGame g;
        GameWindow* shown = g.open(window);
        QVERIFY(shown != nullptr);
        auto* first = shown->findChild<QWidget*>(order.front());
        first->setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), first);
        // One round of Tab visits every control in order and comes back to the first.
        QStringList visited;
        for (qsizetype i = 0; i < order.size(); ++i) {
            press(Qt::Key_Tab);
            QVERIFY(focused() != nullptr);
            QCOMPARE(g.active(), shown);
            visited << focused()->objectName();
        }
        QStringList expected = order.mid(1);
        expected << order.front();
        QCOMPARE(visited, expected);
    }

    void ctrlTabWalksTheOpenWindows() {
        KeyboardGame g;
        MainWindow& w = *g.window;
        // Only the windows on screen, in the order the game opened them.
        const QList<QWidget*> round{w.colonyWindow(), w.commandCenter(), w.watchWindow()};
        QCOMPARE(g.active(), w.watchWindow());
        for (int i = 0; i < 4; ++i) {
            walkWindows(1);
            QCOMPARE(g.active(), round[i % 3]);
            QVERIFY(g.keyboardOnScreen());
        }
        walkWindows(2); // from the colony window past the command center
        QCOMPARE(g.active(), w.watchWindow());
        // A quick Ctrl+Tab goes back and forth between the last two windows.
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(g.active(), w.colonyWindow());
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(g.active(), w.watchWindow());
        // A window opened later joins the walk.
        w.showWindow(GameWindowId::Science);
        walkWindows(1);
        QCOMPARE(g.active(), w.colonyWindow());
        walkWindows(3);
        QCOMPARE(g.active(), w.scienceWindow());
    }

    void menusOpenByTheirAccessKeys_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("window");
        QTest::newRow("Windows, Vehicles") << int(Qt::Key_W) << int(Qt::Key_V) << "Form6";
        QTest::newRow("Windows, Explore") << int(Qt::Key_W) << int(Qt::Key_E) << "Form4";
        QTest::newRow("Windows, Science") << int(Qt::Key_W) << int(Qt::Key_S) << "Form10";
        // "Help!" has no access key of its own: it is the first entry, chosen with Return.
        QTest::newRow("Help, Help!") << int(Qt::Key_H) << int(Qt::Key_Return) << "QuenHelp";
    }
    void menusOpenByTheirAccessKeys() {
        QFETCH(int, menu);
        QFETCH(int, entry);
        QFETCH(QString, window);
        KeyboardGame g;
        press(Qt::Key(menu), Qt::AltModifier);
        QVERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        press(Qt::Key(entry));
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QVERIFY(g.active() != nullptr);
        QCOMPARE(g.active()->objectName(), window);
        QVERIFY(g.keyboardOnScreen());
    }

    void fileExitAsksFirst() {
        KeyboardGame g;
        g.ui.answers = {false};
        press(Qt::Key_F, Qt::AltModifier);
        press(Qt::Key_X);
        QCOMPARE(g.ui.boxes.back().kind, MessageKind::Question);
        QCOMPARE(g.ui.texts().back(), std::string("Really Quit?"));
        QVERIFY(!g.ui.ended);
        QVERIFY(g.keyboardOnScreen());
    }

    // Hidden by its OK or destroyed by it, a window hands the keyboard to the one used before.
    void closingAWindowHandsOnTheKeyboard_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<OkButton>("ok");
        QTest::newRow("vehicles, hidden")
            << "Form6" << +[](MainWindow& w) { return w.vehiclesWindow()->okButton(); };
        QTest::newRow("science, hidden")
            << "Form10" << +[](MainWindow& w) { return w.scienceWindow()->okButton(); };
        QTest::newRow("chooser, cancelled")
            << "Form5" << +[](MainWindow& w) { return w.chooserWindow()->cancelButton(); };
        QTest::newRow("help, destroyed")
            << "QuenHelp" << +[](MainWindow& w) { return w.helpWindow()->okButton(); };
        QTest::newRow("lab details, destroyed") << "Form13" << +[](MainWindow& w) {
            return w.colonyWindow()->detailSheet(BuildingKind::Lab)->okButton();
        };
    }
    void closingAWindowHandsOnTheKeyboard() {
        QFETCH(QString, window);
        QFETCH(OkButton, ok);
        KeyboardGame g;
        GameWindow* shown = g.open(window);
        QVERIFY(shown != nullptr);
        QVERIFY(tabTo(ok(*g.window)));
        press(Qt::Key_Space);
        QVERIFY(g.active() != nullptr);
        QVERIFY(g.active()->objectName() != window);
        QVERIFY(g.keyboardOnScreen());
    }

    // Shift+Tab goes round the same stops the other way. From outside them, with the keyboard
    // on the window itself, Tab takes the window's first stop and Shift+Tab its last.
    void shiftTabWalksEachWindowBackwards_data() { tabWalksEachWindowInOrder_data(); }
    void shiftTabWalksEachWindowBackwards() {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        KeyboardGame g;
        GameWindow* shown = g.open(window);
        QVERIFY(shown != nullptr);
        shown->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Tab);
        QVERIFY(focused() != nullptr);
        QCOMPARE(focused()->objectName(), order.front());
        shown->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(focused() != nullptr);
        QCOMPARE(focused()->objectName(), order.back());
        // One round back visits every control in the reverse order and comes back to the last.
        QStringList visited;
        for (qsizetype i = 0; i < order.size(); ++i) {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(focused() != nullptr);
            QCOMPARE(g.active(), shown);
            visited << focused()->objectName();
        }
        QStringList expected;
        for (auto it = order.crbegin() + 1; it != order.crend(); ++it)
            expected << *it;
        expected << order.back();
        QCOMPARE(visited, expected);
    }

    // The news a reader is told is no stop of the keyboard's: from outside the game's windows
    // (the main window, or the area that holds the windows), Tab and Shift+Tab go into a
    // window's controls and keep to controls a player can see, never onto the news.
    void theKeyboardNeverLandsOnTheNews_data() {
        QTest::addColumn<bool>("fromArea");
        QTest::addColumn<bool>("forward");
        QTest::newRow("main window, Tab") << false << true;
        QTest::newRow("main window, Shift+Tab") << false << false;
        QTest::newRow("area, Tab") << true << true;
        QTest::newRow("area, Shift+Tab") << true << false;
    }
    void theKeyboardNeverLandsOnTheNews() {
        QFETCH(bool, fromArea);
        QFETCH(bool, forward);
        KeyboardGame g;
        MainWindow& w = *g.window;
        w.watchWindow()->pauseButton()->click();                       // news: the speed
        w.colonyWindow()->buildNewButton(BuildingKind::Mine)->click(); // news again, the build
        QWidget* from = fromArea ? static_cast<QWidget*>(w.area()) : &w;
        from->setFocus(Qt::OtherFocusReason);
        QCOMPARE(focused(), from);
        for (int presses = 0; presses < 30; ++presses) {
            press(forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget* now = focused();
            QVERIFY(now != nullptr);
            QVERIFY2(QAccessible::queryAccessibleInterface(now)->role() != QAccessible::Notification,
                     "the keyboard is on the news");
            QWidget* inWindow = now;
            while (inWindow != nullptr && qobject_cast<GameWindow*>(inWindow) == nullptr)
                inWindow = inWindow->parentWidget();
            QVERIFY2(inWindow != nullptr && now->isVisible() && !now->size().isEmpty(),
                     qPrintable(now->objectName()));
        }
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
