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
    VehiclesOpen() : form(window->Form6) {
        window->Form2->Command7->click(); // paused, so no tick interferes
        action("mnuVehicles")->trigger();
    }
    QStringList amounts() const {
        return {form->Label8->text(), form->Label10->text(), form->Label9->text(), form->Label11->text(),
                form->Label13->text()};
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
        QCOMPARE(entries(form->List1), QStringList{"Themis 1"});
        QCOMPARE(entries(form->List2), QStringList{"Themis 1"});
        QCOMPARE(g.amounts(), (QStringList{"0/100", "0/100", "0/100", "0/100", "0/400"}));
        for (QScrollBar* bar : {form->VScroll2, form->VScroll3, form->VScroll4, form->VScroll5}) {
            QCOMPARE(bar->value(), 100);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 100);
            QCOMPARE(bar->orientation(), Qt::Vertical);
        }
        QCOMPARE(form->L->text(), QString("Launch"));
        QCOMPARE(form->L->geometry(), twipsRect(144, 4224, 3795, 465));
        QCOMPARE(form->Command19->text(), QString("OK"));
        QCOMPARE(form->VScroll5->geometry(), twipsRect(6648, 2304, 288, 1212));
        QCOMPARE(form->findChildren<QWidget*>("Shape2").size(), 5);
        QCOMPARE(form->findChild<QLabel*>("Label5")->text(), QString("Life Support"));
        // Hiding and showing again does not load the window a second time.
        form->Command19->click();
        QVERIFY(!g.sub(form)->isVisible());
        g.action("mnuVehicles")->trigger();
        QVERIFY(g.sub(form)->isVisible());
        QCOMPARE(entries(form->List1), QStringList{"Themis 1"});
        QCOMPARE(entries(form->List2), QStringList{"Themis 1"});
    }

    void theBarsShowTheirAmounts() {
        VehiclesOpen g;
        g.form->VScroll2->setValue(63);
        QCOMPARE(g.amounts(), (QStringList{"37/100", "0/100", "0/100", "0/100", "37/400"}));
        // One step of the thumb upwards is one more of that resource.
        g.form->VScroll4->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(g.amounts(), (QStringList{"37/100", "0/100", "1/100", "0/100", "38/400"}));
        for (QScrollBar* bar : {g.form->VScroll2, g.form->VScroll3, g.form->VScroll4, g.form->VScroll5})
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(g.amounts(), (QStringList{"100/100", "100/100", "100/100", "100/100", "400/400"}));
    }

    void aLaunchWithTheBarsMoved() {
        VehiclesOpen g;
        addColonyToLists(g.game(), "SSThea");
        QVERIFY(clickEntry(g.form->List1, "Themis 1"));
        QVERIFY(clickEntry(g.form->List2, "SSThea"));
        g.form->VScroll2->setValue(63); // 37 Ore
        g.form->VScroll3->setValue(90); // 10 Power
        g.form->VScroll5->setValue(0);  // 100 Humans
        g.form->L->click();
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
        g.form->L->click();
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
        if (!origin.isEmpty()) QVERIFY(clickEntry(g.form->List1, origin));
        if (!destination.isEmpty()) QVERIFY(clickEntry(g.form->List2, destination));
        g.form->VScroll2->setValue(0);
        const auto before = g.state().colonies;
        g.boxes.boxes.clear();
        g.form->L->click();
        QCOMPARE(g.boxes.beeps, 1);
        QCOMPARE(g.boxes.texts(), std::vector<std::string>{message.toStdString()});
        QCOMPARE(g.boxes.boxes[0].kind, MessageKind::Report);
        QVERIFY(g.state().colonies == before);
    }

    void titleBarCloseHidesAndKeepsEverything() {
        VehiclesOpen g;
        addColonyToLists(g.game(), "SSCoeus");
        QVERIFY(clickEntry(g.form->List2, "SSCoeus"));
        g.form->VScroll3->setValue(20);
        g.sub(g.form)->close();
        QVERIFY(!g.sub(g.form)->isVisible());
        addColonyToLists(g.game(), "Thea 1"); // founded while hidden
        g.action("mnuVehicles")->trigger();
        QVERIFY(g.form->isVisible());
        QCOMPARE(entries(g.form->List1), (QStringList{"Themis 1", "SSCoeus", "Thea 1"}));
        QCOMPARE(entries(g.form->List2), (QStringList{"Themis 1", "SSCoeus", "Thea 1"}));
        QCOMPARE(g.form->List2->selectedItems().first()->text(), QString("SSCoeus"));
        QCOMPARE(g.form->Label10->text(), QString("80/100"));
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
        QTest::mousePress(g.form->List1->viewport(), Qt::RightButton);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(g.form));
        QTest::mousePress(g.form, Qt::RightButton, {}, bare);
        QCOMPARE(g.window->area()->activeSubWindow(), g.sub(g.window->Form2));
    }
};

QTEST_MAIN(VehiclesWindowTest)
#include "test_vehicles_window.moc"
