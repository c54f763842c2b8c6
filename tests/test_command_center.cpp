// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The command center through the real widgets, offscreen: its layout, the windows its
// buttons bring up, "Return to reality?", and the right button on its background.

#include "kit/window_fixture.h"

#include "ui/twips.h"
#include "windows/command_center.h"
#include "windows/help_window.h"
#include "windows/watch_window.h"

#include <QLabel>
#include <QMdiArea>
#include <QPushButton>

namespace {

// One of the command center's buttons, for a table of cases.
using CenterButton = QPushButton* (CommandCenter::*)() const;

// The visible sub-windows and which one is active: what "every window as it was" means.
struct WindowsAsTheyAre {
    QList<QMdiSubWindow*> visible;
    QMdiSubWindow* active;
    explicit WindowsAsTheyAre(const RunningGame& g) : active(g.window->area()->activeSubWindow()) {
        for (QMdiSubWindow* sub : g.window->area()->subWindowList())
            if (sub->isVisible()) visible << sub;
    }
    bool operator==(const WindowsAsTheyAre&) const = default;
};

QPoint panelBackground() {
    // Below the buttons, clear of the notice: the bare panel, where only its frame is drawn.
    return QPoint(twips(600), twips(1000));
}

} // namespace

class CommandCenterTest : public QObject {
    Q_OBJECT
private slots:
    void layoutAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("Vehicles") << "Command2"
                                  << "Vehicles" << twipsRect(96, 96, 1764, 684);
        QTest::newRow("Explore") << "Command7"
                                 << "Explore" << twipsRect(2016, 96, 1740, 684);
        QTest::newRow("Science") << "Command5"
                                 << "Science" << twipsRect(3936, 96, 1740, 684);
        QTest::newRow("Help") << "Command6"
                              << "Help" << twipsRect(5856, 96, 1740, 684);
        QTest::newRow("Quit") << "Command4"
                              << "Quit" << twipsRect(7776, 96, 1692, 684);
    }
    void layoutAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, rect);
        RunningGame g;
        CommandCenter* panel = g.window->commandCenter();
        auto* button = panel->findChild<QPushButton*>(name);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), rect);
    }

    void theLoadWritesTheNoticeAndStretchesTheFrame() {
        RunningGame g;
        CommandCenter* panel = g.window->commandCenter();
        QCOMPARE(panel->objectName(), QString("Form1"));
        QCOMPARE(panel->windowTitle(), QString("Command Center"));
        QCOMPARE(panel->size(), twipsSize(9600, 1284));
        QCOMPARE(panel->noticeLabel()->text(), QString(QChar(169)) + QString(" Quenvarra"));
        QCOMPARE(panel->noticeLabel()->pos(), QPoint(twips(2784), twips(960)));
        // The whole notice shows: the label grew to its text.
        QVERIFY(panel->noticeLabel()->width() >= panel->noticeLabel()->sizeHint().width());
        QCOMPARE(panel->findChild<QWidget*>("Shape99")->geometry(), panel->rect());
        QVERIFY(g.sub(panel)->windowFlags() & Qt::FramelessWindowHint);
    }

    void eachButtonBringsUpItsWindow_data() {
        QTest::addColumn<CenterButton>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("Vehicles") << &CommandCenter::vehiclesButton << "Form6";
        QTest::newRow("Explore") << &CommandCenter::exploreButton << "Form4";
        QTest::newRow("Science") << &CommandCenter::scienceButton << "Form10";
        QTest::newRow("Help") << &CommandCenter::helpButton << "QuenHelp";
    }
    void eachButtonBringsUpItsWindow() {
        QFETCH(CenterButton, button);
        QFETCH(QString, window);
        RunningGame g;
        QCOMPARE(g.openWindowsNamed(window), 0);
        QPushButton* pressed = (g.window->commandCenter()->*button)();
        pressed->click();
        QCOMPARE(g.openWindowsNamed(window), 1);
        QMdiSubWindow* active = g.window->area()->activeSubWindow();
        QVERIFY(active != nullptr);
        QCOMPARE(active->widget()->objectName(), window);
        // Pressed again after another window came forward: the same one window, in front.
        g.window->commandCenter()->scienceButton()->click();
        if (window == "Form10") g.window->commandCenter()->vehiclesButton()->click();
        pressed->click();
        QCOMPARE(g.window->area()->activeSubWindow(), active);
        QCOMPARE(g.openWindowsNamed(window), 1);
        QCOMPARE(g.ui.boxes.size(), std::size_t(2)); // only the opening story
    }

    void helpTwiceIsOneWindow() {
        RunningGame g;
        g.window->commandCenter()->helpButton()->click();
        QPointer<HelpWindow> first = g.window->helpWindow();
        QVERIFY(!first.isNull());
        g.window->commandCenter()->helpButton()->click();
        g.action("mnuHelpHelp")->trigger();
        QCOMPARE(g.window->helpWindow(), first.data());
        QCOMPARE(g.openWindowsNamed("QuenHelp"), 1);
        QCOMPARE(g.window->findChildren<HelpWindow*>().size(), 1);
    }

    void returnToRealityAnsweredNoChangesNothing() {
        RunningGame g;
        g.window->commandCenter()->scienceButton()->click(); // the science viewer open, in front
        g.window->watchWindow()->nextTurnButton()->click();  // a turn has passed
        const WindowsAsTheyAre before(g);
        const Colony themis = g.colony("Themis_1");
        g.ui.answers = {false};
        g.window->commandCenter()->quitButton()->click();
        QCOMPARE(g.ui.boxes.size(), std::size_t(3));
        QCOMPARE(g.ui.boxes.back().kind, MessageKind::Question);
        QCOMPARE(g.ui.boxes.back().text, std::string("Return to reality?"));
        QVERIFY(!g.ui.ended);
        QVERIFY(WindowsAsTheyAre(g) == before);
        QCOMPARE(g.state().turnNumber, 1);
        QCOMPARE(g.colony("Themis_1"), themis);
        QVERIFY(g.window->watchWindow()->clock()->isActive());
        QCOMPARE(g.window->watchWindow()->clock()->interval(), 5000);
    }

    void returnToRealityThroughARealBox() {
        DesktopGame desktop;
        MainWindow& w = desktop.window;
        w.show();
        BoxAnswerer answerer;
        answerer.presses = {"OK", "OK", "&No"};
        w.startUp();
        w.commandCenter()->quitButton()->click();
        QCOMPARE(answerer.seen.size(), std::size_t(3));
        QCOMPARE(answerer.seen[2].title, QString("Quenvarra"));
        QCOMPARE(answerer.seen[2].text, QString("Return to reality?"));
        QCOMPARE(answerer.seen[2].icon, QMessageBox::Question);
        QCOMPARE(answerer.seen[2].buttons.size(), 2);
        QVERIFY(w.isVisible());
        QVERIFY(w.watchWindow()->clock()->isActive());
    }

    void returnToRealityAnsweredYesEndsTheProgram() {
        RunningGame g;
        g.ui.answers = {true};
        // The handler itself, so that the test's stand-in for the end of the program does not
        // unwind through Qt's own frames (the button's wiring is tested with No above).
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, g.window->commandCenter()->askToQuit());
        QVERIFY(g.ui.ended);
        QCOMPARE(g.ui.boxes.size(), std::size_t(3));
    }

    void theRightButtonReleasedBringsUpTheWatch() {
        RunningGame g;
        CommandCenter* panel = g.window->commandCenter();
        QMdiSubWindow* watch = g.sub(g.window->watchWindow());
        // The watch is already open; the command center is in front of it.
        QVERIFY(watch->isVisible());
        g.window->showWindow(GameWindowId::CommandCenter);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(panel));
        const QPoint spot = panelBackground();
        QCOMPARE(panel->childAt(spot), nullptr);

        // A left click does nothing; nor does the right button going down.
        QTest::mouseClick(panel, Qt::LeftButton, {}, spot);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(panel));
        QTest::mousePress(panel, Qt::RightButton, {}, spot);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(panel));
        // Coming up, it brings the watch to the front.
        QTest::mouseRelease(panel, Qt::RightButton, {}, spot);
        QCOMPARE(g.window->area()->activeSubWindow(), watch);
        QCOMPARE(g.openWindowsNamed("Form2"), 1);

        // On a button, the right button is the button's own business.
        g.window->showWindow(GameWindowId::CommandCenter);
        QTest::mouseClick(panel->scienceButton(), Qt::RightButton);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(panel));
    }
};

QTEST_MAIN(CommandCenterTest)
#include "test_command_center.moc"
