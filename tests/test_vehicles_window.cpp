// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The vehicles window through the real widgets, offscreen: its load, the cargo bars, Launch,
// hiding, and the right button that brings up the watch window.

#include "kit/list_clicks.h"
#include "kit/window_fixture.h"

#include "rules/missions.h"
#include "ui/twips.h"
#include "windows/vehicles_window.h"
#include "windows/watch_window.h"

#include <QLabel>
#include <QScrollBar>

namespace {

// A started game with the vehicles window open.
struct VehiclesOpen : RunningGame {
    // Set from the main window that the base class has already built; the main window hands out
    // the pointer, and the tests only borrow it.
    VehiclesWindow* vehiclesWindow;
    VehiclesOpen() : vehiclesWindow(window->vehiclesWindow()) {
        window->watchWindow()->pauseButton()->click(); // paused, so no tick interferes
        action("mnuVehicles")->trigger();
    }
    // The order is ore, power, life support, humans, then the total; every expected list in this
    // file follows it.
    QStringList amounts() const {
        return {vehiclesWindow->oreAmountLabel()->text(), vehiclesWindow->powerAmountLabel()->text(),
                vehiclesWindow->lifeSupportAmountLabel()->text(), vehiclesWindow->humansAmountLabel()->text(),
                vehiclesWindow->totalLabel()->text()};
    }
};

} // namespace

// Each test opens its own game through VehiclesOpen, so moved bars, added colonies and spent
// shuttles do not carry over to the next test.
class VehiclesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void loadsWithTheFirstColonyOnce() {
        VehiclesOpen g;
        VehiclesWindow* vehiclesWindow = g.vehiclesWindow;
        QCOMPARE(vehiclesWindow->objectName(), QString("Form6"));
        QCOMPARE(vehiclesWindow->windowTitle(), QString("Vehicles"));
        QCOMPARE(vehiclesWindow->size(), twipsSize(9048, 5376));
        QVERIFY(g.sub(vehiclesWindow)->isVisible());
        QCOMPARE(entries(vehiclesWindow->originList()), QStringList{"Themis 1"});
        QCOMPARE(entries(vehiclesWindow->destinationList()), QStringList{"Themis 1"});
        QCOMPARE(g.amounts(), (QStringList{"0/100", "0/100", "0/100", "0/100", "0/400"}));
        for (QScrollBar* bar : {vehiclesWindow->oreBar(), vehiclesWindow->powerBar(),
                                vehiclesWindow->lifeSupportBar(), vehiclesWindow->humansBar()}) {
            // The scale is upside down: a vertical bar has its minimum at the top, so the thumb at
            // the bottom, value 100, means nothing loaded. The amount is 100 minus the value.
            QCOMPARE(bar->value(), 100);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 100);
            QCOMPARE(bar->orientation(), Qt::Vertical);
        }
        QCOMPARE(vehiclesWindow->launchButton()->text(), QString("Launch"));
        QCOMPARE(vehiclesWindow->launchButton()->geometry(), twipsRect(144, 4224, 3795, 465));
        QCOMPARE(vehiclesWindow->okButton()->text(), QString("OK"));
        QCOMPARE(vehiclesWindow->humansBar()->geometry(), twipsRect(6648, 2304, 288, 1212));
        QCOMPARE(vehiclesWindow->findChildren<QWidget*>("Shape2").size(), 5);
        QCOMPARE(vehiclesWindow->findChild<QLabel*>("Label5")->text(), QString("Life Support"));
        // Hiding and showing again does not load the window a second time.
        vehiclesWindow->okButton()->click();
        QVERIFY(!g.sub(vehiclesWindow)->isVisible());
        g.action("mnuVehicles")->trigger();
        QVERIFY(g.sub(vehiclesWindow)->isVisible());
        // A load that ran again on showing would add the first colony a second time to both lists.
        QCOMPARE(entries(vehiclesWindow->originList()), QStringList{"Themis 1"});
        QCOMPARE(entries(vehiclesWindow->destinationList()), QStringList{"Themis 1"});
    }

    void theBarsShowTheirAmounts() {
        VehiclesOpen g;
        g.vehiclesWindow->oreBar()->setValue(63);
        // 100 - 63 = 37, and the total follows at once because the other three bars are still at
        // 100.
        QCOMPARE(g.amounts(), (QStringList{"37/100", "0/100", "0/100", "0/100", "37/400"}));
        // One step of the thumb upwards is one more of that resource.
        g.vehiclesWindow->lifeSupportBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        // The step lowers the bar from 100 to 99, which loads 1 and takes the total from 37 to 38.
        QCOMPARE(g.amounts(), (QStringList{"37/100", "0/100", "1/100", "0/100", "38/400"}));
        for (QScrollBar* bar : {g.vehiclesWindow->oreBar(), g.vehiclesWindow->powerBar(),
                                g.vehiclesWindow->lifeSupportBar(), g.vehiclesWindow->humansBar()})
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(g.amounts(), (QStringList{"100/100", "100/100", "100/100", "100/100", "400/400"}));
    }

    void aLaunchWithTheBarsMoved() {
        VehiclesOpen g;
        // The lists take the shown name, while the colony is looked up further down by its key,
        // SSThea_1.
        addColonyToLists(g.game(), "SSThea");
        QVERIFY(clickEntry(g.vehiclesWindow->originList(), "Themis 1"));
        QVERIFY(clickEntry(g.vehiclesWindow->destinationList(), "SSThea"));
        g.vehiclesWindow->oreBar()->setValue(63);   // 37 Ore
        g.vehiclesWindow->powerBar()->setValue(90); // 10 Power
        g.vehiclesWindow->humansBar()->setValue(0); // 100 Humans
        g.vehiclesWindow->launchButton()->click();
        // References, not copies, so the checks after the second launch read the updated stocks.
        const Colony& origin = g.colony("Themis_1");
        const Colony& destination = g.colony("SSThea_1");
        QCOMPARE(origin.shuttles, 9);
        // The origin held 250 of each resource: 250 - 37 = 213 ore, 250 - 10 = 240 power, life
        // support untouched, 250 - 100 = 150 humans.
        QCOMPARE(origin.ore, 213);
        QCOMPARE(origin.power, 240);
        QCOMPARE(origin.lifeSupport, 250);
        QCOMPARE(origin.humans, 150);
        QCOMPARE(destination.ore, 37);
        QCOMPARE(destination.power, 10);
        QCOMPARE(destination.lifeSupport, 0);
        QCOMPARE(destination.humans, 100);
        // The launch costs the origin one shuttle, but the destination does not gain it.
        QCOMPARE(destination.shuttles, 0);
        // Silent, and everything stays set for the next launch.
        QCOMPARE(g.ui.boxes.size(), std::size_t(2)); // the opening story only
        QCOMPARE(g.ui.beeps, 0);
        QVERIFY(g.sub(g.vehiclesWindow)->isVisible());
        // 37 + 10 + 0 + 100 = 147 of the 400 that four full bars would make.
        QCOMPARE(g.amounts(), (QStringList{"37/100", "10/100", "0/100", "100/100", "147/400"}));
        g.vehiclesWindow->launchButton()->click();
        // The second launch repeats the same load with nothing chosen again: one more shuttle
        // gone, and 100 + 100 = 200 humans delivered.
        QCOMPARE(origin.shuttles, 8);
        QCOMPARE(destination.humans, 200);
    }

    void refusalsBeepAndReport_data() {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing chosen") << ""
                                        << ""
                                        << "Choose a Origin or Destination colony.";
        QTest::newRow("no destination") << "Themis 1"
                                        << ""
                                        << "Choose a Origin or Destination colony.";
        // Only one colony is listed at the start, so choosing it in both lists is the one way to
        // fill both choices here.
        QTest::newRow("the only colony twice") << "Themis 1"
                                               << "Themis 1"
                                               << "Choose different Origin and Destination colonies.";
    }
    void refusalsBeepAndReport() {
        QFETCH(QString, origin);
        QFETCH(QString, destination);
        QFETCH(QString, message);
        VehiclesOpen g;
        // An empty name in the row means that list is left without a click.
        if (!origin.isEmpty()) QVERIFY(clickEntry(g.vehiclesWindow->originList(), origin));
        if (!destination.isEmpty()) QVERIFY(clickEntry(g.vehiclesWindow->destinationList(), destination));
        // Loads 100 ore, so a launch that went through by mistake would change the stocks compared
        // below.
        g.vehiclesWindow->oreBar()->setValue(0);
        // A copy of every colony, taken before the launch; a reference would change along with the
        // game and always compare equal.
        const auto before = g.state().colonies;
        // Drops the opening story's boxes, so that the list compared below holds the refusal
        // alone.
        g.ui.boxes.clear();
        g.vehiclesWindow->launchButton()->click();
        QCOMPARE(g.ui.beeps, 1);
        QCOMPARE(g.ui.texts(), std::vector<std::string>{message.toStdString()});
        QCOMPARE(g.ui.boxes[0].kind, MessageKind::Report);
        QVERIFY(g.state().colonies == before);
    }

    void titleBarCloseHidesAndKeepsEverything() {
        VehiclesOpen g;
        addColonyToLists(g.game(), "SSCoeus");
        QVERIFY(clickEntry(g.vehiclesWindow->destinationList(), "SSCoeus"));
        g.vehiclesWindow->powerBar()->setValue(20);
        // Closes the sub-window itself instead of clicking OK; this too must only hide the window,
        // since the same widgets are used again below.
        g.sub(g.vehiclesWindow)->close();
        QVERIFY(!g.sub(g.vehiclesWindow)->isVisible());
        addColonyToLists(g.game(), "Thea 1"); // founded while hidden
        g.action("mnuVehicles")->trigger();
        QVERIFY(g.vehiclesWindow->isVisible());
        QCOMPARE(entries(g.vehiclesWindow->originList()), (QStringList{"Themis 1", "SSCoeus", "Thea 1"}));
        QCOMPARE(entries(g.vehiclesWindow->destinationList()),
                 (QStringList{"Themis 1", "SSCoeus", "Thea 1"}));
        // Adding an entry while the window is hidden must not move or clear the selection, nor
        // reset the bars: 100 - 20 still reads 80.
        QCOMPARE(g.vehiclesWindow->destinationList()->selectedItems().first()->text(), QString("SSCoeus"));
        QCOMPARE(g.vehiclesWindow->powerAmountLabel()->text(), QString("80/100"));
    }

    void rightPressOnTheBackgroundBringsUpTheWatch() {
        VehiclesOpen g;
        // The starting point for every step below: the vehicles window is active, so a change of
        // active window can only come from the press under test.
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(g.vehiclesWindow));
        // On the cargo panel, clear of every control: the bare window as far as the mouse goes.
        const QPoint bare(twips(4200), twips(4500));
        // The simulated events go straight to the window even where a control covers the point, so
        // this makes sure a real press there would reach it too.
        QCOMPARE(g.vehiclesWindow->childAt(bare), nullptr);
        // First the events that must not raise the watch window: a right release, a left press,
        // and a right press on a list. The right press on the background comes last because it
        // changes the active window.
        QTest::mouseRelease(g.vehiclesWindow, Qt::RightButton, {}, bare);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(g.vehiclesWindow));
        QTest::mousePress(g.vehiclesWindow, Qt::LeftButton, {}, bare);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(g.vehiclesWindow));
        // Sent to the viewport, the part of a list that receives mouse events; a right press there
        // must not act as one on the background.
        QTest::mousePress(g.vehiclesWindow->originList()->viewport(), Qt::RightButton);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(g.vehiclesWindow));
        QTest::mousePress(g.vehiclesWindow, Qt::RightButton, {}, bare);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(g.window->watchWindow()));
    }
};

// Creates the QApplication that real widgets need before the first test runs.
QTEST_MAIN(VehiclesWindowTest)
#include "test_vehicles_window.moc"
