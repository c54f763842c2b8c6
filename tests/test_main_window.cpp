// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// Start-up, the main window and the watch window through the real widgets, offscreen.

#include "kit/window_fixture.h"

#include "rules/missions.h"
#include "ui/list_selection.h"
#include "ui/twips.h"
#include "windows/chooser_window.h"
#include "windows/colony_window.h"
#include "windows/command_center.h"
#include "windows/explore_window.h"
#include "windows/science_window.h"
#include "windows/vehicles_window.h"
#include "windows/watch_window.h"

#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <cstring>
#include <map>

namespace {

// One of the watch window's buttons, for a table of cases.
using WatchButton = QPushButton* (WatchWindow::*)() const;

// A window that uses the game and its GameUi as it goes, as any window may until it is gone: it
// reads the current colony, shows a box and tells the other windows of a founding.
class UsesTheGameToTheEnd : public GameWindow {
public:
    UsesTheGameToTheEnd(Game& game, WindowHost& host) : GameWindow(design, host), game_(game) {}
    ~UsesTheGameToTheEnd() override {
        report(game_.ui, "Leaving " + game_.state.currentColony);
        game_.ui.colonyFounded("SSCoeus");
    }

private:
    static constexpr WindowDesign design{"FormLast", "Last", 0, 0, 1200, 1200};
    Game& game_;
};

// The screen's side, with a look at the windows as each founding reaches it.
class FoundingWatcher : public ScriptedUi {
public:
    std::function<void()> onFounded;
    void colonyFounded(std::string_view shownName) override {
        ScriptedUi::colonyFounded(shownName);
        if (onFounded) onFounded();
    }
};

// Hands every event of the object it watches to a test.
class EventSpy : public QObject {
public:
    std::function<void(QEvent*)> onEvent;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (onEvent) onEvent(event);
        return false;
    }
};

// A box that a handler opens, and how the player answers it (No to the questions).
struct BoxOpener {
    const char* name;
    const char* text; // the box's text begins so
    const char* press;
    void (*open)(MainWindow&);
};

const BoxOpener boxOpeners[] = {
    {"Build New refused", "You don't have enough resources.", "OK",
     [](MainWindow& w) {
         colonyByKey(w.game().state, "Themis_1")->ore = 0;
         w.colonyWindow()->buildNewButton(BuildingKind::Lab)->click();
     }},
    {"cargo launch refused", "Choose a Origin or Destination colony.", "OK",
     [](MainWindow& w) {
         w.showWindow(GameWindowId::Vehicles);
         w.vehiclesWindow()->launchButton()->click();
     }},
    {"probe launch refused", "Select a planet to probe or a colony to use the shuttle from.", "OK",
     [](MainWindow& w) {
         w.showWindow(GameWindowId::Explore);
         w.exploreWindow()->launchProbeButton()->click();
     }},
    {"exploration launch refused", "Choose a hemisphere to explore or a colony to use a shuttle from.", "OK",
     [](MainWindow& w) {
         w.showWindow(GameWindowId::Explore);
         w.exploreWindow()->launchExplorationButton()->click();
     }},
    {"Really Quit? answered No", "Really Quit?", "&No",
     [](MainWindow& w) { w.findChild<QAction*>("mnuExit")->trigger(); }},
    {"Return to reality? answered No", "Return to reality?", "&No",
     [](MainWindow& w) { w.commandCenter()->quitButton()->click(); }},
    {"E-Mail", "To get additional help, E-Mail '", "OK",
     [](MainWindow& w) { w.findChild<QAction*>("mnuEMail")->trigger(); }},
};

QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// What is wrong with the windows start-up loads hidden (the chooser, Vehicles, Explore and
// Science), measured against what they hold before the first turn: nothing when all is well.
QStringList hiddenWindowFaults(MainWindow& w) {
    const std::pair<GameWindow*, const char*> windows[] = {{w.chooserWindow(), "chooserWindow"},
                                                           {w.vehiclesWindow(), "vehiclesWindow"},
                                                           {w.exploreWindow(), "exploreWindow"},
                                                           {w.scienceWindow(), "scienceWindow"}};
    QStringList faults;
    for (const auto& [window, name] : windows) {
        if (window == nullptr) {
            faults << QString("%1 was never built").arg(name);
            continue;
        }
        const QMdiSubWindow* sub = w.subWindowOf(window);
        if (sub == nullptr || !w.area()->subWindowList().contains(sub))
            faults << QString("%1 is not in the main area").arg(name);
        else if (sub->isVisible())
            faults << QString("%1 is on screen").arg(name);
    }
    if (!faults.isEmpty()) return faults;

    const struct {
        const QListWidget* list;
        const char* name;
        QStringList items;
    } lists[] = {
        {w.chooserWindow()->coloniesList(), "chooserWindow->coloniesList()", {"Themis 1"}},
        {w.vehiclesWindow()->originList(), "vehiclesWindow->originList()", {"Themis 1"}},
        {w.vehiclesWindow()->destinationList(), "vehiclesWindow->destinationList()", {"Themis 1"}},
        {w.exploreWindow()->probePlanetList(),
         "exploreWindow->probePlanetList()",
         {"Artemis", "Coeus", "Phoebe", "Thea", "Themis"}},
        {w.exploreWindow()->hemisphereList(), "exploreWindow->hemisphereList()", {"NE", "NW", "SE", "SW"}},
        {w.exploreWindow()->explorationColonyList(), "exploreWindow->explorationColonyList()", {"Themis 1"}},
        {w.exploreWindow()->probeColonyList(), "exploreWindow->probeColonyList()", {"Themis 1"}},
        {w.scienceWindow()->inventionsList(), "scienceWindow->inventionsList()", {}},
    };
    for (const auto& l : lists)
        if (itemsOf(l.list) != l.items)
            faults << QString("%1 holds %2").arg(l.name, itemsOf(l.list).join(", "));

    const struct {
        const QLabel* label;
        const char* name;
        const char* text;
    } labels[] = {
        {w.vehiclesWindow()->oreAmountLabel(), "vehiclesWindow->oreAmountLabel()", "0/100"},
        {w.vehiclesWindow()->powerAmountLabel(), "vehiclesWindow->powerAmountLabel()", "0/100"},
        {w.vehiclesWindow()->lifeSupportAmountLabel(), "vehiclesWindow->lifeSupportAmountLabel()", "0/100"},
        {w.vehiclesWindow()->humansAmountLabel(), "vehiclesWindow->humansAmountLabel()", "0/100"},
        {w.vehiclesWindow()->totalLabel(), "vehiclesWindow->totalLabel()", "0/400"},
        {w.scienceWindow()->inventionsLabel(), "scienceWindow->inventionsLabel()", "Inventions:"},
        {w.scienceWindow()->sciencePointsLabel(), "scienceWindow->sciencePointsLabel()",
         "Science Points - 10 "},
    };
    for (const auto& l : labels)
        if (l.label->text() != QLatin1String(l.text))
            faults << QString("%1 reads %2").arg(l.name, l.label->text());

    for (const QScrollBar* bar : {w.vehiclesWindow()->oreBar(), w.vehiclesWindow()->powerBar(),
                                  w.vehiclesWindow()->lifeSupportBar(), w.vehiclesWindow()->humansBar()})
        if (bar->value() != bar->maximum()) faults << bar->objectName() + " is not at the bottom";
    // No planet can be explored before its probe, and Crius is not known yet.
    for (const QRadioButton* option : {w.exploreWindow()->themisOption(), w.exploreWindow()->theaOption(),
                                       w.exploreWindow()->phoebeOption(), w.exploreWindow()->artemisOption()})
        if (option->isEnabled() || option->isHidden() || option->isChecked())
            faults << option->objectName() + " is not a disabled, unchosen option";
    if (!w.exploreWindow()->criusOption()->isHidden()) faults << "criusOption is shown";
    if (w.exploreWindow()->defaultButton() != w.exploreWindow()->launchProbeButton())
        faults << "exploreWindow's default button is not the probe's Launch";
    // The explore window's load centres it in the main area.
    const QRect explore = w.subWindowOf(w.exploreWindow())->frameGeometry();
    if ((explore.center() - w.area()->viewport()->rect().center()).manhattanLength() > 2)
        faults << "exploreWindow is not centred";
    return faults;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startUpPlacesTheFixedWindows() {
        RunningGame g;
        MainWindow& w = *g.window;
        QCOMPARE(w.objectName(), QString("MDIForm1"));
        QCOMPARE(w.windowTitle(), QString("Quenvarra"));
        const struct {
            QWidget* window;
            const char* name;
            QPoint at;
            QSize size;
        } fixed[] = {
            {w.colonyWindow(), "Form3", QPoint(twips(40), twips(40)), twipsSize(9600, 6912)},
            {w.commandCenter(), "Form1", QPoint(twips(40), twips(6912 + 80)), twipsSize(9600, 1284)},
            {w.watchWindow(), "Form2", QPoint(twips(9600 + 200), twips(40)), twipsSize(2232, 4332)},
        };
        for (const auto& f : fixed) {
            QCOMPARE(f.window->objectName(), QString(f.name));
            QMdiSubWindow* sub = g.sub(f.window);
            QVERIFY(sub->isVisible());
            QVERIFY(sub->windowFlags() & Qt::FramelessWindowHint);
            QCOMPARE(sub->pos(), f.at);
            QCOMPARE(f.window->size(), f.size);
            // The frame of a fixed window runs along its whole client area.
            QCOMPARE(f.window->findChild<QWidget*>("Shape99")->geometry(), f.window->rect());
        }
        // The area shows the whole layout (at least 803 x 552) where the screen has room for it;
        // on one too small, as the offscreen screen's 800 pixels are wide, the window takes
        // the whole of that side (test_small_screen tries screens of every size).
        QVERIFY(QTest::qWaitForWindowExposed(&w)); // framed: its size is final
        const QRect available = w.screen()->availableGeometry();
        QVERIFY(w.area()->width() >= 803 || w.frameGeometry().width() == available.width());
        QVERIFY(w.area()->height() >= 552 || w.frameGeometry().height() == available.height());
        // The preloaded windows are hidden again; the clock ticks at Medium.
        QVERIFY(!g.sub(w.vehiclesWindow())->isVisible());
        QVERIFY(!g.sub(w.exploreWindow())->isVisible());
        QVERIFY(!g.sub(w.scienceWindow())->isVisible());
        QVERIFY(w.watchWindow()->clock()->isActive());
        QCOMPARE(w.watchWindow()->clock()->interval(), 5000);
        QCOMPARE(w.watchWindow()->clock()->objectName(), QString("Timer1"));
        QCOMPARE(w.watchWindow()->turnLabel()->text(), QString("0"));
        QCOMPARE(w.watchWindow()->speedLabel()->text(), QString("Speed: Medium"));
        QCOMPARE(w.scienceWindow()->sciencePointsLabel()->text(), QString("Science Points - 10 "));
        QCOMPARE(w.colonyWindow()->headingLabel()->text(), QString("Colony - Themis 1"));
        QCOMPARE(w.commandCenter()->noticeLabel()->text(), QString(QChar(169)) + " Quenvarra");
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void openingStoryIsToldOnceWithTheClockStill() {
        RunningGame g(false);
        bool clockRanDuringStory = false;
        g.ui.whileOpen = [&](const Box&) {
            clockRanDuringStory |= g.window->watchWindow()->clock()->isActive();
        };
        g.window->startUp();
        QCOMPARE(g.ui.boxes.size(), std::size_t(2));
        QCOMPARE(g.ui.boxes[0].kind, MessageKind::Plain);
        QVERIFY(g.ui.boxes[1].text.starts_with("Captian..."));
        QVERIFY(!clockRanDuringStory);
        QCOMPARE(g.state().currentColony, std::string("Themis_1"));
        QCOMPARE(g.state().sciencePoints, 10);
    }

    // The busy pointer is up from the moment the main window is shown, through its first paint,
    // and down when the opening story asks the player (the hidden windows load while it is read).
    void busyPointerFromShowToTheFirstBox() {
        const auto pointer = [] {
            const QCursor* cursor = QApplication::overrideCursor();
            return cursor != nullptr ? int(cursor->shape()) : -1;
        };
        constexpr int busy = Qt::WaitCursor;
        constexpr int normal = -1;
        std::map<QEvent::Type, int> pointerAt;
        EventSpy mainWindowSpy;
        mainWindowSpy.onEvent = [&](QEvent* event) {
            if (event->type() == QEvent::Paint || event->type() == QEvent::Show)
                pointerAt.emplace(event->type(), pointer());
        };
        RunningGame g(false);
        QCOMPARE(pointer(), busy);
        g.window->installEventFilter(&mainWindowSpy);
        // As the game's own loop does between showing the main window and starting up.
        QVERIFY(QTest::qWaitForWindowExposed(g.window.get()));
        QTRY_VERIFY(pointerAt.count(QEvent::Paint) == 1);
        QCOMPARE(pointerAt[QEvent::Paint], busy);
        int atFirstBox = busy;
        g.ui.whileOpen = [&](const Box&) {
            if (g.ui.boxes.size() == 1) atFirstBox = pointer();
        };
        g.window->startUp();
        QCOMPARE(atFirstBox, normal);
        QCOMPARE(pointer(), normal);
    }

    // The windows start-up loads hidden are built once the fixed windows are on screen,
    // while the player reads the opening story, and at the latest when its first box closes:
    // before the second box closes and the clock starts, they are there with their contents.
    void hiddenWindowsAreLoadedWhileTheStoryIsRead_data() {
        QTest::addColumn<int>("readingMilliseconds");
        QTest::addColumn<bool>("builtDuringFirstBox");
        QTest::newRow("boxes answered at once") << 0 << false;
        QTest::newRow("first box read for a while") << 200 << true;
    }
    void hiddenWindowsAreLoadedWhileTheStoryIsRead() {
        QFETCH(int, readingMilliseconds);
        QFETCH(bool, builtDuringFirstBox);
        RunningGame g(false);
        MainWindow& w = *g.window;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.vehiclesWindow() == nullptr);
        std::vector<QStringList> faultsAtBox;
        std::vector<bool> clockAtBox;
        g.ui.whileOpen = [&](const Box&) {
            if (faultsAtBox.empty()) spinEvents(readingMilliseconds);
            faultsAtBox.push_back(hiddenWindowFaults(w));
            clockAtBox.push_back(w.watchWindow()->clock()->isActive());
        };
        w.startUp();
        QCOMPARE(faultsAtBox.size(), std::size_t(2));
        // The first box opens before they are built, unless it stays open past the first paint.
        QCOMPARE(faultsAtBox[0].isEmpty(), builtDuringFirstBox);
        QCOMPARE(faultsAtBox[1], QStringList());
        QCOMPARE(clockAtBox, std::vector<bool>({false, false}));
        QCOMPARE(hiddenWindowFaults(w), QStringList());
        QVERIFY(w.watchWindow()->clock()->isActive());
    }

    void speedButtonsSetTheClock_data() {
        QTest::addColumn<WatchButton>("button");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Fast") << &WatchWindow::fastButton << 100 << "Speed: Fast";
        QTest::newRow("Med. Fast") << &WatchWindow::medFastButton << 500 << "Speed: Med. Fast";
        QTest::newRow("Medium") << &WatchWindow::mediumButton << 5000 << "Speed: Medium";
        QTest::newRow("Med. Slow") << &WatchWindow::medSlowButton << 15000 << "Speed: Med. Slow";
        QTest::newRow("Slow") << &WatchWindow::slowButton << 30000 << "Speed: Slow";
        QTest::newRow("Pause") << &WatchWindow::pauseButton << 0 << "Speed: Pause";
    }
    void speedButtonsSetTheClock() {
        QFETCH(WatchButton, button);
        QFETCH(int, interval);
        QFETCH(QString, caption);
        RunningGame g;
        WatchWindow* watch = g.window->watchWindow();
        // From another speed first, so every row really changes something.
        (watch->*(button == &WatchWindow::fastButton ? &WatchWindow::slowButton : &WatchWindow::fastButton))()
            ->click();
        (watch->*button)()->click();
        QCOMPARE(int(g.state().speedInterval), interval);
        QCOMPARE(watch->speedLabel()->text(), caption);
        QCOMPARE(watch->clock()->isActive(), interval != 0);
        if (interval != 0) QCOMPARE(watch->clock()->interval(), interval);
        QCOMPARE(g.state().turnNumber, 0);
        if (interval == 0) return;
        // Each tick plays one turn. A tick is the timer's event, as the event loop delivers it
        // once the interval has passed; sent here, it needs no wait of up to 30 s.
        for (int tick = 1; tick <= 3; ++tick) {
            QTimerEvent elapsed(watch->clock()->timerId());
            QCoreApplication::sendEvent(watch->clock(), &elapsed);
            QCOMPARE(g.state().turnNumber, tick);
        }
        QCOMPARE(watch->turnLabel()->text(), QString(" 3"));
    }

    void stepsWhilePausedLeaveTheClockPaused() {
        RunningGame g;
        WatchWindow* watch = g.window->watchWindow();
        watch->pauseButton()->click();
        watch->nextTurnButton()->click();
        QCOMPARE(g.state().turnNumber, 1);
        QCOMPARE(watch->turnLabel()->text(), QString(" 1"));
        QVERIFY(!watch->clock()->isActive());
        QCOMPARE(watch->speedLabel()->text(), QString("Speed: Pause"));
        watch->nextFiveTurnsButton()->click();
        QCOMPARE(g.state().turnNumber, 6);
        QCOMPARE(watch->turnLabel()->text(), QString(" 6"));
        QVERIFY(!watch->clock()->isActive());
    }

    void reapplyingTheIntervalKeepsTheWaitingPeriod() {
        // Qt keeps a timer of 30 s to whole seconds (it may fire up to half a second early or
        // late), so only after more than a second can what is left of the wait tell a
        // restart (back to 29.5 s or more) from none (29 s at most after 1.5 s).
        constexpr int slow = 30000;
        constexpr int waited = 1500;
        RunningGame g;
        WatchWindow* watch = g.window->watchWindow();
        watch->slowButton()->click(); // Slow
        QCOMPARE(watch->clock()->interval(), slow);
        spinEvents(waited);
        const int before = watch->clock()->remainingTime();
        watch->nextTurnButton()->click(); // the turn applies the same 30 s again
        const int after = watch->clock()->remainingTime();
        QVERIFY2(
            after < slow - waited / 2,
            qPrintable(QString("%1 ms left of the wait after the turn: the clock restarted").arg(after)));
        QVERIFY(after <= before);
        QVERIFY(watch->clock()->isActive());
    }

    void scienceLabelFollowsTheTurns() {
        RunningGame g;
        ScienceWindow* science = g.window->scienceWindow();
        QCOMPARE(science->sciencePointsLabel()->text(), QString("Science Points - 10 "));
        g.window->watchWindow()->pauseButton()->click();
        g.state().sciencePoints = 12; // as labs would leave it during a turn
        g.window->watchWindow()->nextTurnButton()->click();
        QCOMPARE(science->sciencePointsLabel()->text(), QString("Science Points - 12"));
    }

    void theClockNeverStartsATurnInsideAnother() {
        // Fast ticks every 100 ms; while the first invention's box, opened by a ">" turn, is
        // open for 600 ms the clock fires several times, and not one tick may start a turn.
        RunningGame g;
        WatchWindow* watch = g.window->watchWindow();
        watch->pauseButton()->click();
        g.state().turnNumber = 19;
        g.state().sciencePoints = 10;
        int turnsSeenInsideBox = -1;
        int ticksInsideBox = 0;
        g.ui.whileOpen = [&](const Box&) {
            QObject counter;
            QObject::connect(watch->clock(), &QTimer::timeout, &counter, [&] { ++ticksInsideBox; });
            spinEvents(600);
            turnsSeenInsideBox = g.state().turnNumber;
        };
        watch->fastButton()->click();     // Fast
        watch->nextTurnButton()->click(); // ">"
        QCOMPARE(turnsSeenInsideBox, 20);
        g.ui.whileOpen = nullptr;
        QVERIFY(ticksInsideBox >= 3);
        // The clock goes on once the box is closed.
        QTRY_VERIFY_WITH_TIMEOUT(g.state().turnNumber >= 22, 3000);
    }

    // Fast ticks every 100 ms, and a real box runs those ticks in its own event loop. While a
    // box that a button or a menu entry opened stays open for 600 ms, not one tick may start a
    // turn; once it is closed the clock goes on at the same speed.
    void noTurnStartsBehindABox_data() {
        QTest::addColumn<int>("opener");
        for (std::size_t i = 0; i < std::size(boxOpeners); ++i)
            QTest::newRow(boxOpeners[i].name) << int(i);
    }
    void noTurnStartsBehindABox() {
        QFETCH(int, opener);
        const BoxOpener& row = boxOpeners[opener];
        constexpr int heldMilliseconds = 600;
        DesktopGame desktop;
        MainWindow& w = desktop.window;
        w.show();
        BoxAnswerer answerer;
        w.startUp();
        GameState& state = w.game().state;
        state.sciencePoints = 0; // no invention's report comes in between
        WatchWindow* watch = w.watchWindow();
        watch->fastButton()->click(); // Fast
        QTRY_VERIFY_WITH_TIMEOUT(state.turnNumber >= 2, 3000);

        int ticksWhileOpen = 0;
        int turnAtOpen = -1;
        QList<int> turnsSeenWhileOpen;
        answerer.hold = BoxAnswerer::Hold{QString::fromUtf8(row.text), heldMilliseconds,
                                          QString::fromLatin1(row.press), [&] {
                                              if (turnAtOpen < 0) turnAtOpen = state.turnNumber;
                                              turnsSeenWhileOpen << state.turnNumber;
                                          }};
        QObject counter;
        QObject::connect(watch->clock(), &QTimer::timeout, &counter, [&] {
            if (QApplication::activeModalWidget() != nullptr) ++ticksWhileOpen;
        });
        row.open(w);
        QVERIFY2(!turnsSeenWhileOpen.isEmpty(), "the box was never seen");
        QCOMPARE(answerer.seen.back().text.left(qsizetype(std::strlen(row.text))),
                 QString::fromUtf8(row.text));
        QVERIFY2(ticksWhileOpen >= 3,
                 qPrintable(QString("only %1 ticks while the box was open").arg(ticksWhileOpen)));
        for (int turn : turnsSeenWhileOpen)
            QCOMPARE(turn, turnAtOpen);
        QCOMPARE(state.turnNumber, turnAtOpen);

        // The clock kept its speed and its timer, and runs on.
        QCOMPARE(int(state.speedInterval), 100);
        QCOMPARE(watch->speedLabel()->text(), QString("Speed: Fast"));
        QVERIFY(watch->clock()->isActive());
        QCOMPARE(watch->clock()->interval(), 100);
        QTRY_VERIFY_WITH_TIMEOUT(state.turnNumber >= turnAtOpen + 3, 3000);
        QVERIFY(w.isVisible());
    }

    void windowsMenuOnAnOpenWindowOnlyBringsItToTheFront() {
        RunningGame g;
        g.action("mnuScience")->trigger();
        ScienceWindow* science = g.window->scienceWindow();
        QVERIFY(g.sub(science)->isVisible());
        science->inventionsList()->addItem("kept");
        g.window->showWindow(GameWindowId::Vehicles);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(g.window->vehiclesWindow()));
        g.action("mnuScience")->trigger();
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(science));
        QCOMPARE(g.openWindowsNamed("Form10"), 1);
        QCOMPARE(science->inventionsList()->count(), 1);
    }

    void titleBarCloseHidesAndKeepsTheList() {
        RunningGame g;
        g.action("mnuScience")->trigger();
        ScienceWindow* science = g.window->scienceWindow();
        science->inventionMade("Dense Chemical compound");
        g.sub(science)->close();
        QVERIFY(!g.sub(science)->isVisible());
        g.action("mnuScience")->trigger();
        QVERIFY(g.sub(science)->isVisible());
        QVERIFY(science->isVisible());
        QCOMPARE(science->inventionsList()->count(), 1);
        science->okButton()->click();
        QVERIFY(!g.sub(science)->isVisible());
    }

    void reallyQuitAnsweredNoThroughARealBox() {
        // No script: the main window shows real QMessageBoxes, answered by "clicking".
        DesktopGame desktop;
        MainWindow& w = desktop.window;
        w.show();
        BoxAnswerer answerer;
        answerer.presses = {"OK", "OK", "&No", "OK"};
        w.startUp();
        QCOMPARE(answerer.seen.size(), std::size_t(2));
        QCOMPARE(answerer.seen[0].title, QString("Quenvarra"));
        QCOMPARE(answerer.seen[0].icon, QMessageBox::NoIcon);
        // The carriage returns between paragraphs show as line breaks.
        QVERIFY(answerer.seen[0].text.contains("Sensors included.\n\nThe nearest star system"));
        w.watchWindow()->nextTurnButton()->click();
        w.findChild<QAction*>("mnuExit")->trigger();
        QCOMPARE(answerer.seen.size(), std::size_t(3));
        QCOMPARE(answerer.seen[2].text, QString("Really Quit?"));
        QCOMPARE(answerer.seen[2].icon, QMessageBox::Question);
        QCOMPARE(answerer.seen[2].buttons.size(), 2);
        // Still running, exactly as before.
        QVERIFY(w.isVisible());
        QVERIFY(w.watchWindow()->clock()->isActive());
        QCOMPARE(w.game().state.turnNumber, 1);
        w.findChild<QAction*>("mnuEMail")->trigger();
        QCOMPARE(answerer.seen.size(), std::size_t(4));
        QCOMPARE(answerer.seen[3].text, QString("To get additional help, E-Mail 'help@quenvarra.example'."));
        QCOMPARE(answerer.seen[3].icon, QMessageBox::Information);
        QCOMPARE(answerer.seen[3].buttons, QStringList{"OK"});
    }

    void rightClickOnScienceBackgroundBringsUpTheWatch() {
        RunningGame g;
        g.action("mnuScience")->trigger();
        ScienceWindow* science = g.window->scienceWindow();
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(science));
        // On a control: nothing. On the bare window, on press: the watch window.
        QTest::mousePress(science->inventionsLabel(), Qt::RightButton);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(science));
        QTest::mousePress(science, Qt::LeftButton, {}, QPoint(3, science->height() - 3));
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(science));
        QTest::mousePress(science, Qt::RightButton, {}, QPoint(3, science->height() - 3));
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(g.window->watchWindow()));
    }

    // Each colony list shows the game's record, and the screen's side hears a founding once every
    // list has it: the first colony from the start, then each one as it is founded.
    void everyColonyListShowsTheFoundedOnesBeforeTheScreenHears() {
        FoundingWatcher screen;
        GameSession session(screen);
        MainWindow w(session);
        w.show();
        w.startUp();
        const auto lists = [&] {
            return std::vector<QStringList>{itemsOf(w.vehiclesWindow()->originList()),
                                            itemsOf(w.vehiclesWindow()->destinationList()),
                                            itemsOf(w.exploreWindow()->probeColonyList()),
                                            itemsOf(w.exploreWindow()->explorationColonyList()),
                                            itemsOf(w.chooserWindow()->coloniesList())};
        };
        std::vector<std::vector<QStringList>> heard;
        screen.onFounded = [&] { heard.push_back(lists()); };
        const QStringList first{"Themis 1"};
        QCOMPARE(lists(), std::vector<QStringList>(5, first));
        // The player's choice in a list stays as the list grows.
        w.vehiclesWindow()->originList()->setCurrentRow(0);
        addColonyToLists(session.game(), "SSThea");
        addColonyToLists(session.game(), "Artemis 1");
        const QStringList inOrder{"Themis 1", "SSThea", "Artemis 1"};
        const QStringList sorted{"Artemis 1", "SSThea", "Themis 1"};
        const std::vector<QStringList> both{inOrder, inOrder, inOrder, inOrder, sorted};
        QCOMPARE(heard.size(), std::size_t(2));
        QCOMPARE(heard[0], (std::vector<QStringList>{{"Themis 1", "SSThea"},
                                                     {"Themis 1", "SSThea"},
                                                     {"Themis 1", "SSThea"},
                                                     {"Themis 1", "SSThea"},
                                                     {"SSThea", "Themis 1"}}));
        QCOMPARE(heard[1], both);
        QCOMPARE(lists(), both);
        QCOMPARE(selectedText(w.vehiclesWindow()->originList()), std::string("Themis 1"));
    }

    // The game and its GameUi outlive every window, and a notice sent while the windows go reaches
    // none of them half torn down. The window adopted last is destroyed after all the others.
    void theGameOutlivesItsWindows() {
        RunningGame g;
        for (GameWindowId id : {GameWindowId::Vehicles, GameWindowId::Explore, GameWindowId::Science,
                                GameWindowId::Help, GameWindowId::Chooser})
            g.window->showWindow(id);
        auto* last = new UsesTheGameToTheEnd(g.game(), g.window->host());
        g.window->adopt(last);
        g.window->present(last);
        g.ui.boxes.clear();
        g.window.reset();
        QCOMPARE(g.ui.texts(), std::vector<std::string>{"Leaving Themis_1"});
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
