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
    VehiclesWindow* form;
    VehiclesOpen() : form(window->vehiclesWindow) {
        window->watchWindow->pauseButton->click(); // paused, so no tick interferes
        action("mnuVehicles")->trigger();
    }
    QStringList amounts() const {
        return {form->oreAmountLabel->text(), form->powerAmountLabel->text(),
                form->lifeSupportAmountLabel->text(), form->humansAmountLabel->text(),
                form->totalLabel->text()};
    }
};

} // namespace

class VehiclesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void loadsWithTheFirstColonyOnce() {
        VehiclesOpen g;
        VehiclesWindow* form = g.form;
        QCOMPARE(form->objectName(), QString("Form6"));
        QCOMPARE(form->windowTitle(), QString("Vehicles"));
        QCOMPARE(form->size(), twipsSize(9048, 5376));
        QVERIFY(g.sub(form)->isVisible());
        QCOMPARE(entries(form->originList), QStringList{"Themis 1"});
        QCOMPARE(entries(form->destinationList), QStringList{"Themis 1"});
        QCOMPARE(g.amounts(), (QStringList{"0/100", "0/100", "0/100", "0/100", "0/400"}));
        for (QScrollBar* bar : {form->oreBar, form->powerBar, form->lifeSupportBar, form->humansBar}) {
            QCOMPARE(bar->value(), 100);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 100);
            QCOMPARE(bar->orientation(), Qt::Vertical);
        }
        QCOMPARE(form->launchButton->text(), QString("Launch"));
        QCOMPARE(form->launchButton->geometry(), twipsRect(144, 4224, 3795, 465));
        QCOMPARE(form->okButton->text(), QString("OK"));
        QCOMPARE(form->humansBar->geometry(), twipsRect(6648, 2304, 288, 1212));
        QCOMPARE(form->findChildren<QWidget*>("Shape2").size(), 5);
        QCOMPARE(form->findChild<QLabel*>("Label5")->text(), QString("Life Support"));
        // Hiding and showing again does not load the window a second time.
        form->okButton->click();
        QVERIFY(!g.sub(form)->isVisible());
        g.action("mnuVehicles")->trigger();
        QVERIFY(g.sub(form)->isVisible());
        QCOMPARE(entries(form->originList), QStringList{"Themis 1"});
        QCOMPARE(entries(form->destinationList), QStringList{"Themis 1"});
    }

    void theBarsShowTheirAmounts() {
        VehiclesOpen g;
        g.form->oreBar->setValue(63);
        QCOMPARE(g.amounts(), (QStringList{"37/100", "0/100", "0/100", "0/100", "37/400"}));
        // One step of the thumb upwards is one more of that resource.
        g.form->lifeSupportBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(g.amounts(), (QStringList{"37/100", "0/100", "1/100", "0/100", "38/400"}));
        for (QScrollBar* bar : {g.form->oreBar, g.form->powerBar, g.form->lifeSupportBar, g.form->humansBar})
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(g.amounts(), (QStringList{"100/100", "100/100", "100/100", "100/100", "400/400"}));
    }

    void aLaunchWithTheBarsMoved() {
        VehiclesOpen g;
        addColonyToLists(g.game(), "SSThea");
        QVERIFY(clickEntry(g.form->originList, "Themis 1"));
        QVERIFY(clickEntry(g.form->destinationList, "SSThea"));
        g.form->oreBar->setValue(63);   // 37 Ore
        g.form->powerBar->setValue(90); // 10 Power
        g.form->humansBar->setValue(0); // 100 Humans
        g.form->launchButton->click();
        const Colony& origin = g.colony("Themis_1");
        const Colony& destination = g.colony("SSThea_1");
        QCOMPARE(origin.shuttles, 9);
        QCOMPARE(origin.ore, 213);
        QCOMPARE(origin.power, 240);
        QCOMPARE(origin.lifeSupport, 250);
        QCOMPARE(origin.humans, 150);
        QCOMPARE(destination.ore, 37);
        QCOMPARE(destination.power, 10);
        QCOMPARE(destination.lifeSupport, 0);
        QCOMPARE(destination.humans, 100);
        QCOMPARE(destination.shuttles, 0);
        // Silent, and everything stays set for the next launch.
        QCOMPARE(g.boxes.boxes.size(), std::size_t(2)); // the opening story only
        QCOMPARE(g.boxes.beeps, 0);
        QVERIFY(g.sub(g.form)->isVisible());
        QCOMPARE(g.amounts(), (QStringList{"37/100", "10/100", "0/100", "100/100", "147/400"}));
        g.form->launchButton->click();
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
        QTest::newRow("the only colony twice") << "Themis 1"
                                               << "Themis 1"
                                               << "Choose different Origin and Destination colonies.";
    }
    void refusalsBeepAndReport() {
        QFETCH(QString, origin);
        QFETCH(QString, destination);
        QFETCH(QString, message);
        VehiclesOpen g;
        if (!origin.isEmpty()) QVERIFY(clickEntry(g.form->originList, origin));
        if (!destination.isEmpty()) QVERIFY(clickEntry(g.form->destinationList, destination));
        g.form->oreBar->setValue(0);
        const auto before = g.state().colonies;
        g.boxes.boxes.clear();
        g.form->launchButton->click();
        QCOMPARE(g.boxes.beeps, 1);
        QCOMPARE(g.boxes.texts(), std::vector<std::string>{message.toStdString()});
        QCOMPARE(g.boxes.boxes[0].kind, MessageKind::Report);
        QVERIFY(g.state().colonies == before);
    }

    void titleBarCloseHidesAndKeepsEverything() {
        VehiclesOpen g;
        addColonyToLists(g.game(), "SSCoeus");
        QVERIFY(clickEntry(g.form->destinationList, "SSCoeus"));
        g.form->powerBar->setValue(20);
        g.sub(g.form)->close();
        QVERIFY(!g.sub(g.form)->isVisible());
        addColonyToLists(g.game(), "Thea 1"); // founded while hidden
        g.action("mnuVehicles")->trigger();
        QVERIFY(g.form->isVisible());
        QCOMPARE(entries(g.form->originList), (QStringList{"Themis 1", "SSCoeus", "Thea 1"}));
        QCOMPARE(entries(g.form->destinationList), (QStringList{"Themis 1", "SSCoeus", "Thea 1"}));
        QCOMPARE(g.form->destinationList->selectedItems().first()->text(), QString("SSCoeus"));
        QCOMPARE(g.form->powerAmountLabel->text(), QString("80/100"));
    }

    void rightPressOnTheBackgroundBringsUpTheWatch() {
        VehiclesOpen g;
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(g.form));
        // On the cargo panel, clear of every control: the bare window as far as the mouse goes.
        const QPoint bare(twips(4200), twips(4500));
        QCOMPARE(g.form->childAt(bare), nullptr);
        QTest::mouseRelease(g.form, Qt::RightButton, {}, bare);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(g.form));
        QTest::mousePress(g.form, Qt::LeftButton, {}, bare);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(g.form));
        QTest::mousePress(g.form->originList->viewport(), Qt::RightButton);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(g.form));
        QTest::mousePress(g.form, Qt::RightButton, {}, bare);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(g.window->watchWindow));
    }
};

QTEST_MAIN(VehiclesWindowTest)
#include "test_vehicles_window.moc"
