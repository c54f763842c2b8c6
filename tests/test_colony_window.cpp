// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The colony window, the chooser and the detail sheets through the real widgets, offscreen.

#include "kit/window_fixture.h"

#include "rules/missions.h"
#include "ui/shape_widget.h"
#include "ui/style.h"
#include "ui/twips.h"
#include "windows/chooser_window.h"
#include "windows/colony_controls.h"
#include "windows/colony_window.h"
#include "windows/detail_sheets.h"
#include "windows/watch_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <optional>

namespace {

// For the tests that go through all the sheets. Each kind has a sheet with its own name, so the
// list also serves to find the kind that belongs to a name.
constexpr BuildingKind allKinds[] = {BuildingKind::Mine, BuildingKind::PowerPlant, BuildingKind::House,
                                     BuildingKind::Lab,  BuildingKind::Factory,    BuildingKind::RecCenter};

// The four stocks a building costs, as the window shows them.
QStringList buildingStockTexts(ColonyWindow* w) {
    // Shuttles are left out because building and dismantling do not touch them. The texts are read
    // from the labels and not from the colony, so a window that was not refreshed is noticed as
    // well.
    return {w->stockLabel(Resource::Ore)->text(), w->stockLabel(Resource::Power)->text(),
            w->stockLabel(Resource::LifeSupport)->text(), w->stockLabel(Resource::Humans)->text()};
}

// Count labels in the frames' order, then stocks, then status.
QStringList allLabels(ColonyWindow* w) {
    // Gives sixteen texts: six counts, four stocks and the shuttles, four surpluses and the
    // shuttles' surplus. The expected lists in the tests have to follow this order. Comparing two
    // calls shows that a step changed nothing the player sees.
    QStringList texts;
    // The order goes by the frames' places, row by row from the left: factories and houses, mines
    // and power plants, rec. centers and labs. It is neither the order of BuildingKind nor that of
    // the frame names, where houses are Frame5.
    for (BuildingKind kind : {BuildingKind::Factory, BuildingKind::House, BuildingKind::Mine,
                              BuildingKind::PowerPlant, BuildingKind::RecCenter, BuildingKind::Lab})
        texts << w->countLabel(kind)->text();
    // resourceLabels does not hold the shuttles, whose labels have accessors of their own, so they
    // are added by hand after each loop.
    for (const ResourceLabels& labels : resourceLabels)
        texts << w->stockLabel(labels.resource)->text();
    texts << w->shuttlesLabel()->text();
    for (const ResourceLabels& labels : resourceLabels)
        texts << w->surplusLabel(labels.resource)->text();
    texts << w->shuttlesSurplusLabel()->text();
    return texts;
}

// Reads the rows in the order the list shows them, so a comparison covers the sorting as well as
// the entries.
QStringList listEntries(QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

// A started game with the clock paused, so no tick updates anything behind a test's back.
struct PausedGame : RunningGame {
    // Pausing comes before the clearing, so whatever was recorded up to and during the click goes
    // with the story. From here on the notices and boxes are those a test's own steps caused, and
    // a turn passes when the test clicks for it.
    PausedGame() {
        window->watchWindow()->pauseButton()->click();
        ui.notices.clear();
        ui.boxes.clear(); // the opening story
    }
    ColonyWindow* colonyWindow() const { return window->colonyWindow(); }
    ChooserWindow* chooser() const { return window->chooserWindow(); }
    // The area activates the sub-window around a window and not the window inside it. Comparisons
    // with this result therefore need g.sub() on the other side.
    QMdiSubWindow* active() const { return window->area()->activeSubWindow(); }
    void activateColonyWindow() { window->area()->setActiveSubWindow(sub(window->colonyWindow())); }
};

} // namespace

// Drives the real main window with clicks and keys and reads the labels back, while the scripted
// UI records message boxes and beeps. Each test starts its own PausedGame, so its changes end with
// it. Where Qt finishes something later from the event loop, such as deleting a closed sheet, a
// test has to wait with QTRY_VERIFY instead of checking once.
class ColonyWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startShowsTheFirstColony() {
        PausedGame g;
        ColonyWindow* w = g.colonyWindow();
        QCOMPARE(w->objectName(), QString("Form3"));
        // There are 15 twips to a pixel, so 9600 twips are 640 pixels.
        QCOMPARE(w->size(), twipsSize(9600, 6912));
        // In pixels, each rounded to the nearest: 6912 twips are 460.8.
        QCOMPARE(w->size(), QSize(640, 461));
        QCOMPARE(w->headingLabel()->text(), QString("Colony - Themis 1"));
        QCOMPARE(w->headingLabel()->font().pointSizeF(), 18.0);
        QCOMPARE(w->headingLabel()->font().weight(), QFont::Bold);
        QCOMPARE(w->otherColoniesButton()->font().weight(), QFont::Bold);
        // No update has run yet: the stocks are the 250 the colony starts with, while the status
        // already shows the surplus of 10 that the first update will bring.
        QCOMPARE(allLabels(w), (QStringList{"0 Factories Online", "1 Houses Online", "1 Mines Online",
                                            "1 Power Plants Online", "0 Rec. Centers Online", "0 Labs Online",
                                            "250 Ore", "250 Power", "250 Life Support", "250 Humans",
                                            "10 Shuttles", "10 Surplus Ore", "10 Surplus Power",
                                            "10 Surplus Life", "0 Surplus Humans", "0 Surplus Shuttles"}));
        // A child widget is placed relative to its parent and moves with it, so the parent decides
        // which frame a label appears in.
        QCOMPARE(w->stockLabel(Resource::Ore)->parentWidget(), w->resourcesFrame());
        QCOMPARE(w->surplusLabel(Resource::Ore)->parentWidget(), w->statusFrame());
        // The palette's colour alone paints nothing. A label fills its background with it only
        // when autoFillBackground is on, so both are checked.
        QCOMPARE(w->stockLabel(Resource::Ore)->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(w->stockLabel(Resource::Ore)->autoFillBackground());
        QCOMPARE(w->otherColoniesButton()->text(), QString("Other Colonies"));
        // Checked in twips and then in pixels written out, so a mistake in the conversion itself
        // cannot hide behind its use on both sides.
        QCOMPARE(w->otherColoniesButton()->geometry(), twipsRect(7200, 924, 2256, 492));
        QCOMPARE(w->otherColoniesButton()->geometry(),
                 QRect(480, 62, 150, 33)); // 61.6, 150.4 and 32.8 pixels
    }

    // The kind travels as an int and is cast back in the test. The last column is the frame's top
    // left corner in twips: 180 and 3690 give two columns at 12 and 246 pixels; 810, 2520 and 4230
    // give three rows at 54, 168 and 282 pixels. Frame and picture numbers do not go together:
    // Frame2 holds Image3.
    void everyKindHasItsFrame_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("factories") << int(BuildingKind::Factory) << "Frame1"
                                   << "Factories"
                                   << "Image1" << QPoint(180, 810);
        QTest::newRow("mines") << int(BuildingKind::Mine) << "Frame2"
                               << "Mines"
                               << "Image3" << QPoint(180, 2520);
        QTest::newRow("rec. centers") << int(BuildingKind::RecCenter) << "Frame3"
                                      << "Recreation Center"
                                      << "Image5" << QPoint(180, 4230);
        QTest::newRow("power plants") << int(BuildingKind::PowerPlant) << "Frame4"
                                      << "Power Plants"
                                      << "Image4" << QPoint(3690, 2520);
        QTest::newRow("houses") << int(BuildingKind::House) << "Frame5"
                                << "Houses"
                                << "Image2" << QPoint(3690, 810);
        QTest::newRow("labs") << int(BuildingKind::Lab) << "Frame6"
                              << "Labs"
                              << "Image6" << QPoint(3690, 4230);
    }
    void everyKindHasItsFrame() {
        QFETCH(int, kind);
        QFETCH(QString, frame);
        QFETCH(QString, caption);
        QFETCH(QString, picture);
        QFETCH(QPoint, at);
        PausedGame g;
        ColonyWindow* w = g.colonyWindow();
        const BuildingControls& row = buildingControlsOf(BuildingKind(kind));
        auto* box = w->findChild<QGroupBox*>(frame);
        QVERIFY(box != nullptr);
        QCOMPARE(box->title(), caption);
        // All six frames share one size, 229 by 109 pixels. The left column ends at 12 + 229 =
        // 241, which leaves five pixels before the right one at 246.
        QCOMPARE(box->geometry(), twipsRect(at.x(), at.y(), 3435, 1635));
        // The search starts from the frame and not from the window, so it also proves that the
        // picture lies inside this frame. The same goes for the three buttons below.
        auto* image = box->findChild<QLabel*>(picture);
        QVERIFY(image != nullptr);
        QCOMPARE(image->size(), twipsSize(1200, 1200));
        // Label and picture are both 80 pixels square, so the picture fills its label without
        // being cut off.
        QCOMPARE(image->pixmap().size(), twipsSize(1200, 1200));
        QCOMPARE(w->countLabel(BuildingKind(kind))->parentWidget(), box);
        const std::pair<const char*, const char*> buttons[] = {{row.buildNewButton, "Build New"},
                                                               {row.dismantleButton, "Dismantle"},
                                                               {row.detailsButton, "Details"}};
        for (const auto& [name, text] : buttons) {
            QPushButton* b = box->findChild<QPushButton*>(name);
            // The message names the button, because the loop reports all three from the same line.
            QVERIFY2(b != nullptr, name);
            QCOMPARE(b->text(), QString(text));
            QCOMPARE(b->width(), twips(1830));
        }
    }

    // The caption breaks the frame's top line six pixels in from the frame's left edge, and its
    // text starts two pixels further on.
    void aFrameCaptionSitsOnItsTopLine() {
        PausedGame g;
        auto* minesFrame = g.colonyWindow()->buildingFrame(BuildingKind::Mine);
        QCOMPARE(minesFrame->title(), QString("Mines"));
        // grab() paints the frame and its children into an image, so the test measures what is
        // really drawn. Positions count from the frame's own top left corner.
        const QImage face = minesFrame->grab().toImage();
        // qGray runs from 0 for black to 255 for white. Below 64 the line and the body of the
        // letters count as dark, while the paler shades of smoothed letter edges do not.
        const auto dark = [&](int x, int y) { return qGray(face.pixel(x, y)) < 64; };
        // The top line runs through the middle of the caption's height. The division drops a half:
        // a font 15 pixels high gives row 7.
        const int lineRow = QFontMetrics(minesFrame->font()).height() / 2;
        // Left of the caption the line runs on; the caption's own background breaks it.
        for (int x = 0; x < 6; ++x)
            QVERIFY2(dark(x, lineRow), qPrintable(QString("the top line has a gap at x = %1").arg(x)));
        // The first pixel of the gap. The line covers x = 0 to 5, which makes the six pixels.
        QVERIFY(!dark(6, lineRow));
        // Above the line only the caption's letters are dark.
        int firstInk = -1;
        // Goes through the columns from the left and stops after the first one with ink. The rows
        // end above lineRow, because the line itself is dark from x = 0 and would be found first.
        // Without any ink firstInk stays -1 and the comparison below fails.
        for (int x = 0; x < face.width() && firstInk < 0; ++x)
            for (int y = 0; y < lineRow; ++y)
                if (dark(x, y)) firstInk = x;
        QCOMPARE(firstInk, 8);
    }

    void buildNewInTheLabsFrame() {
        PausedGame g;
        ColonyWindow* w = g.colonyWindow();
        w->buildNewButton(BuildingKind::Lab)->click();
        // The build itself rewrites the count; no turn has to pass. The text keeps the plural for
        // a single lab.
        QCOMPARE(w->countLabel(BuildingKind::Lab)->text(), QString("1 Labs Online"));
        // A building costs 35 of each of the four stocks: 250 - 35 = 215.
        QCOMPARE(buildingStockTexts(w),
                 (QStringList{"215 Ore", "215 Power", "215 Life Support", "215 Humans"}));
        // A build leaves the shuttles and the status as the last update showed them.
        QCOMPARE(w->shuttlesLabel()->text(), QString("10 Shuttles"));
        QCOMPARE(w->surplusLabel(Resource::Ore)->text(), QString("10 Surplus Ore"));
        QCOMPARE(g.colony("Themis_1").labs, 1);
        QVERIFY(g.ui.boxes.empty());
    }

    void refusedBuildShowsItsReport() {
        PausedGame g;
        ColonyWindow* w = g.colonyWindow();
        // One below the 35 a mine costs, with the other three stocks at 250, so power alone is the
        // reason for the refusal.
        g.colony("Themis_1").power = 34;
        w->buildNewButton(BuildingKind::Mine)->click();
        QCOMPARE(g.ui.boxes.size(), std::size_t(1));
        QCOMPARE(g.ui.boxes[0].kind, MessageKind::Report);
        QCOMPARE(g.ui.boxes[0].text, std::string("You don't have enough resources."));
        QCOMPARE(w->countLabel(BuildingKind::Mine)->text(), QString("1 Mines Online"));
        // A build is all or nothing: the ore label stays at 250 although there was ore enough.
        QCOMPARE(w->stockLabel(Resource::Ore)->text(), QString("250 Ore"));
    }

    void dismantleInTheMinesFrame() {
        PausedGame g;
        ColonyWindow* w = g.colonyWindow();
        w->dismantleButton(BuildingKind::Mine)->click();
        QCOMPARE(w->countLabel(BuildingKind::Mine)->text(), QString("0 Mines Online"));
        // Dismantling gives back the full price: 250 + 35 = 285 of each stock. The humans go past
        // the 250 their house holds, because the capacity counts only at an update, when 10 of
        // them would leave.
        QCOMPARE(buildingStockTexts(w),
                 (QStringList{"285 Ore", "285 Power", "285 Life Support", "285 Humans"}));
        const QStringList after = allLabels(w);
        w->dismantleButton(BuildingKind::Mine)->click();
        // With no mine left the second click just beeps. A count of one also shows that the first
        // click made no sound.
        QCOMPARE(g.ui.beeps, 1);
        QCOMPARE(allLabels(w), after);
    }

    void theTenthTurnRewritesTheWindow() {
        PausedGame g;
        ColonyWindow* w = g.colonyWindow();
        // Labs that cannot run yet still read Online right after the build.
        g.colony("Themis_1").ore = 36;
        // The lab costs 35 and leaves 1 ore. That is too little for the upkeep of 5 that a single
        // building needs, but more than the 0 that a kind without buildings needs.
        w->buildNewButton(BuildingKind::Lab)->click();
        QCOMPARE(w->countLabel(BuildingKind::Lab)->text(), QString("1 Labs Online"));
        for (int turn = 1; turn <= 9; ++turn)
            g.window->watchWindow()->nextTurnButton()->click();
        // Nine turns only count down, so the ore still reads what the build left.
        QCOMPARE(w->stockLabel(Resource::Ore)->text(), QString("1 Ore"));
        g.window->watchWindow()->nextTurnButton()->click();
        // At 1 ore every kind with a building is offline; those without one still run.
        QCOMPARE(allLabels(w), (QStringList{"0 Factories Online", "1 Houses Offline", "1 Mines Offline",
                                            "1 Power Plants Offline", "0 Rec. Centers Online",
                                            "1 Labs Offline", "1 Ore", "215 Power", "215 Life Support",
                                            "221 Humans", "10 Shuttles", "0 Surplus Ore", "0 Surplus Power",
                                            "0 Surplus Life", "6 Surplus Humans", "0 Surplus Shuttles"}));
    }

    void theAkiusStrikeShowsThemisOneEmptied() {
        PausedGame g;
        ColonyWindow* w = g.colonyWindow();
        w->buildNewButton(BuildingKind::Lab)
            ->click(); // a lab, so the window shows more than its first captions
        const QStringList before = allLabels(w);
        // Thirty points at turn 9101: the decoder and then the strike, in one pass. No colony's
        // own update falls in this first turn of the game, so only the strike's refresh writes.
        g.state().turnNumber = 9100;
        g.state().sciencePoints = 30;
        const std::string destroyed = "Captian, our 'Themis 1' colony has been destroyed!";
        QStringList whileTheMessageIsOpen;
        // The hook runs while a box is open and looks for one text, as other messages may open in
        // the same turn. It refers to variables of this test, so it must not be called after the
        // test has ended. If the message did not open, the list would stay empty and the
        // comparison with the earlier labels would fail.
        g.ui.whileOpen = [&](const Box& box) {
            if (box.text == destroyed) whileTheMessageIsOpen = allLabels(w);
        };
        g.window->watchWindow()->nextTurnButton()->click();
        QCOMPARE(g.ui.texts().back(), destroyed);
        QCOMPARE(g.ui.boxes.back().kind, MessageKind::Plain);
        // The window is rewritten after the player has closed the message. A refresh before the
        // message would fail here.
        QCOMPARE(whileTheMessageIsOpen, before);
        // One turn down from 10: the strike empties the colony but does not disturb its cycle, and
        // no update has run.
        QCOMPARE(g.colony("Themis_1").updateCountdown, 9);
        // Nothing left, so nothing runs: every count reads Offline.
        QCOMPARE(allLabels(w), (QStringList{"0 Factories Offline", "0 Houses Offline", "0 Mines Offline",
                                            "0 Power Plants Offline", "0 Rec. Centers Offline",
                                            "0 Labs Offline", "0 Ore", "0 Power", "0 Life Support",
                                            "0 Humans", "0 Shuttles", "0 Surplus Ore", "0 Surplus Power",
                                            "0 Surplus Life", "0 Surplus Humans", "0 Surplus Shuttles"}));
        QCOMPARE(w->headingLabel()->text(), QString("Colony - Themis 1"));
        // The game goes on, and the colony can still be chosen.
        QVERIFY(!g.ui.ended);
        g.window->watchWindow()->nextTurnButton()->click();
        QCOMPARE(g.state().turnNumber, 9102);
        QCOMPARE(listEntries(g.chooser()->coloniesList()), QStringList{"Themis 1"});
    }

    void otherColoniesOpensTheChooser() {
        PausedGame g;
        g.colonyWindow()->otherColoniesButton()->click();
        ChooserWindow* chooser = g.chooser();
        QVERIFY(g.sub(chooser)->isVisible());
        QCOMPARE(g.active(), g.sub(chooser));
        QCOMPARE(chooser->windowTitle(), QString("Other Colonies"));
        // 3132 twips are 208.8 pixels, so the chooser is 209 wide and 360 high.
        QCOMPARE(chooser->size(), twipsSize(3132, 5400));
        QCOMPARE(listEntries(chooser->coloniesList()), QStringList{"Themis 1"});
        // The default button is the one Enter presses in the dialog, which the keyboard tests
        // further down rely on.
        QCOMPARE(chooser->defaultButton(), chooser->okButton());
        QCOMPARE(chooser->okButton()->text(), QString("OK"));
        QCOMPARE(chooser->cancelButton()->text(), QString("Cancel"));
    }

    void okWithNothingSelectedOnlyHides() {
        PausedGame g;
        g.colonyWindow()->otherColoniesButton()->click();
        const QStringList before = allLabels(g.colonyWindow());
        // A copy and not a reference, so the comparison below is with the state before the click.
        // Choosing Themis 1 would run an update; equality shows that none ran.
        const Colony themis = g.colony("Themis_1");
        g.chooser()->okButton()->click();
        QVERIFY(!g.sub(g.chooser())->isVisible());
        QCOMPARE(g.state().currentColony, std::string("Themis_1"));
        QCOMPARE(g.colony("Themis_1"), themis);
        QCOMPARE(allLabels(g.colonyWindow()), before);
        QCOMPARE(g.colonyWindow()->headingLabel()->text(), QString("Colony - Themis 1"));
    }

    void cancelChangesNothing() {
        PausedGame g;
        g.colonyWindow()->otherColoniesButton()->click();
        // The selected row matters: with it, OK would update the colony and the ore would read
        // 260. The 250 below therefore shows that Cancel did not choose.
        g.chooser()->coloniesList()->setCurrentRow(0);
        const Colony themis = g.colony("Themis_1");
        g.chooser()->cancelButton()->click();
        QVERIFY(!g.sub(g.chooser())->isVisible());
        QCOMPARE(g.colony("Themis_1"), themis);
        QCOMPARE(g.colonyWindow()->stockLabel(Resource::Ore)->text(), QString("250 Ore"));
    }

    void choosingTheCurrentColonyTwiceUpdatesItTwice() {
        PausedGame g;
        ColonyWindow* w = g.colonyWindow();
        w->otherColoniesButton()->click();
        g.chooser()->coloniesList()->setCurrentRow(0);
        g.chooser()->okButton()->click();
        // Choosing a colony forces an update, even when it is already the current one. The ore
        // goes from 250 to 260 and then to 270 without a turn being played.
        QCOMPARE(w->stockLabel(Resource::Ore)->text(), QString("260 Ore"));
        QCOMPARE(w->surplusLabel(Resource::Ore)->text(), QString("10 Surplus Ore"));
        // The chooser keeps its selection for the next time.
        w->otherColoniesButton()->click();
        // The second OK depends on this. With no row selected it would only hide the chooser and
        // leave the ore at 260.
        QCOMPARE(g.chooser()->coloniesList()->selectedItems().size(), 1);
        g.chooser()->okButton()->click();
        QCOMPARE(w->stockLabel(Resource::Ore)->text(), QString("270 Ore"));
        QCOMPARE(w->headingLabel()->text(), QString("Colony - Themis 1"));
        // Forced updates leave the countdown alone, so the regular update still falls on the tenth
        // turn.
        QCOMPARE(g.colony("Themis_1").updateCountdown, 10);
        QCOMPARE(g.state().turnNumber, 0);
    }

    void foundedColoniesJoinTheListSorted() {
        PausedGame g;
        // The names arrive unsorted, and "Themis 1" is in the list from the start, so each has to
        // be sorted into place. "Thea 1" comes before "Themis 1" because a comes before m.
        for (const char* name : {"Thea 1", "SSCoeus", "Artemis 1", "Themis 2"})
            addColonyToLists(g.game(), name);
        QCOMPARE(listEntries(g.chooser()->coloniesList()),
                 (QStringList{"Artemis 1", "SSCoeus", "Thea 1", "Themis 1", "Themis 2"}));
    }

    void doubleClickChoosesAFoundedColony() {
        PausedGame g;
        addColonyToLists(g.game(), "SSCoeus");
        ColonyWindow* w = g.colonyWindow();
        w->otherColoniesButton()->click();
        QListWidget* list = g.chooser()->coloniesList();
        // front() needs a match, which the name added at the start of this test provides.
        QListWidgetItem* coeus = list->findItems("SSCoeus", Qt::MatchExactly).front();
        // visualItemRect() counts from the viewport's corner, and the viewport is the widget that
        // receives a list's mouse events. The clicks therefore go there and not to the list.
        const QPoint at = list->visualItemRect(coeus).center();
        // The single click comes first and selects the row, as the first half of a player's double
        // click would.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(!g.sub(g.chooser())->isVisible());
        // The key is not simply the shown name with an underscore for the space: "SSCoeus" has no
        // number, its key does.
        QCOMPARE(g.state().currentColony, std::string("SSCoeus_1"));
        QCOMPARE(w->headingLabel()->text(), QString("Colony - SSCoeus"));
        // Nothing there yet: every kind is offline, every stock and change is 0.
        QCOMPARE(allLabels(w), (QStringList{"0 Factories Offline", "0 Houses Offline", "0 Mines Offline",
                                            "0 Power Plants Offline", "0 Rec. Centers Offline",
                                            "0 Labs Offline", "0 Ore", "0 Power", "0 Life Support",
                                            "0 Humans", "0 Shuttles", "0 Surplus Ore", "0 Surplus Power",
                                            "0 Surplus Life", "0 Surplus Humans", "0 Surplus Shuttles"}));
        // Build New now works on the new colony, and refuses for want of stocks.
        w->buildNewButton(BuildingKind::Lab)->click();
        QCOMPARE(g.ui.texts(), std::vector<std::string>{"You don't have enough resources."});
        // Neither choosing another colony nor the refused build touched the one left behind. An
        // update of Themis 1 would have made it 260.
        QCOMPARE(g.colony("Themis_1").ore, 250);
    }

    void enterInTheChooserPressesOk() {
        PausedGame g;
        g.colonyWindow()->otherColoniesButton()->click();
        // A widget gets the keyboard focus only in an active window, so the wait has to come
        // before setFocus() and the key.
        QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
        g.chooser()->coloniesList()->setCurrentRow(0);
        g.chooser()->coloniesList()->setFocus();
        // The key goes to the list and has to reach the default button from there. The row
        // selected above makes the press visible in the ore: without one, OK would only hide the
        // chooser.
        QTest::keyClick(g.chooser()->coloniesList(), Qt::Key_Return);
        QVERIFY(!g.sub(g.chooser())->isVisible());
        QCOMPARE(g.colonyWindow()->stockLabel(Resource::Ore)->text(), QString("260 Ore"));
    }

    // The last line is written out here instead of being taken from the layout, so the layout
    // cannot confirm itself. A factory's 20 turns are two updates, since factories yield on every
    // second one.
    void detailsOpenOneSheetPerKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sheetName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("factory") << int(BuildingKind::Factory) << "Form7"
                                 << "Factory Details"
                                 << "Shuttles- 1 per factory per 20 turns";
        QTest::newRow("house") << int(BuildingKind::House) << "Form8"
                               << "Housing Details"
                               << "250 humans per house";
        QTest::newRow("mine") << int(BuildingKind::Mine) << "Form9"
                              << "Mine Details"
                              << "Ore - 25 per 10 turns per mine";
        QTest::newRow("power plant") << int(BuildingKind::PowerPlant) << "Form11"
                                     << "Power Plant Details"
                                     << "Power - 25 per 10 turns per power plant";
        QTest::newRow("rec. center") << int(BuildingKind::RecCenter) << "Form12"
                                     << "Rec. Center Details"
                                     << "Increased birth rate/Improved morale";
        QTest::newRow("lab") << int(BuildingKind::Lab) << "Form13"
                             << "Lab Details"
                             << "Science Points - 2 per 10 turns per lab";
    }
    void detailsOpenOneSheetPerKind() {
        QFETCH(int, kind);
        QFETCH(QString, sheetName);
        QFETCH(QString, title);
        QFETCH(QString, lastLine);
        PausedGame g;
        ColonyWindow* w = g.colonyWindow();
        QPushButton* details = w->detailsButton(BuildingKind(kind));
        details->click();
        // A QPointer turns null when its object is destroyed. The check after OK waits for exactly
        // that, which a plain pointer could not show.
        QPointer<DetailSheet> sheet = w->detailSheet(BuildingKind(kind));
        QVERIFY(sheet);
        QCOMPARE(sheet->objectName(), sheetName);
        QCOMPARE(sheet->windowTitle(), title);
        QCOMPARE(g.active(), g.sub(sheet));
        QVERIFY(!(g.sub(sheet)->windowFlags() & Qt::FramelessWindowHint));
        const DetailSheetLayout& layout = detailSheetLayout(BuildingKind(kind));
        QCOMPARE(sheet->size(), twipsSize(layout.innerWidth, layout.innerHeight));
        QCOMPARE(sheet->okButton()->geometry(),
                 twipsRect(layout.okLeft, layout.okTop, layout.okWidth, layout.okHeight));
        QCOMPARE(sheet->okButton()->text(), QString("OK"));
        // A fixed-size sheet: its frame keeps its size.
        const QString resized = howTheFrameResizes(g.sub(sheet));
        QVERIFY2(resized.isEmpty(), qPrintable(resized));
        QCOMPARE(sheet->size(), twipsSize(layout.innerWidth, layout.innerHeight));
        // Every text at its place, headings in the larger face, the last line word for word.
        QList<QLabel*> labels = sheet->findChildren<QLabel*>();
        // The loop below follows the layout and would miss a surplus label, so the counts are
        // compared first. The cast is there because QCOMPARE wants the same type on both sides.
        QCOMPARE(labels.size(), qsizetype(layout.texts.size()));
        for (std::size_t i = 0; i < layout.texts.size(); ++i) {
            const SheetText& text = layout.texts[i];
            // The names count from 1 and the layout from 0, so texts[0] is Label1.
            QLabel* label = sheet->findChild<QLabel*>(QString("Label%1").arg(i + 1));
            QCOMPARE(label->text(), QString(text.text));
            QCOMPARE(label->pos(), QPoint(twips(text.left), twips(text.top)));
            QCOMPARE(label->font().pointSizeF(), text.heading ? 9.6 : 7.8);
            // right() is the last pixel inside the label, left + width - 1, so it has to be below
            // the sheet's width. A text too long for the sheet fails here and is named in the
            // message.
            QVERIFY2(label->geometry().right() < sheet->width(), text.text);
        }
        QCOMPARE(QString(layout.texts.back().text), lastLine);
        QCOMPARE(QString(layout.texts.front().text), QString("Resources Needed To Build:"));

        // A second click only brings the open sheet to the front.
        g.activateColonyWindow();
        // The colony window was brought to the front before this click, so the sheet can only be
        // active again because of the click.
        details->click();
        QCOMPARE(w->detailSheet(BuildingKind(kind)), sheet.data());
        QCOMPARE(g.openWindowsNamed(sheetName), 1);
        QCOMPARE(g.active(), g.sub(sheet));

        // OK destroys it; the next click builds a new one.
        sheet->okButton()->click();
        // The window forgets the sheet at once, while the widget itself is deleted later from the
        // event loop. That is why this check is immediate and the next one waits.
        QVERIFY(w->detailSheet(BuildingKind(kind)) == nullptr);
        QTRY_VERIFY(sheet.isNull());
        QCOMPARE(g.openWindowsNamed(sheetName), 0);
        details->click();
        QVERIFY(w->detailSheet(BuildingKind(kind)) != nullptr);
        QCOMPARE(g.openWindowsNamed(sheetName), 1);
    }

    // The sheets as the player reads them, word for word, and the light grey box around each
    // section, in pixels.
    void everySheetWordForWordInItsBoxes_data() {
        // The lines are compared exactly, down to the spaces, so "Power- 35" and "Power - 35" are
        // different texts. Each box is left, top, width and height, counted from the sheet's
        // corner, with one box per section.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<QRect>>("boxes");
        QTest::newRow("factory") << int(BuildingKind::Factory)
                                 << QStringList{"Resources Needed To Build:",
                                                "Ore - 35 per factory",
                                                "Power - 35 per factory",
                                                "Life - 35 per factory",
                                                "Humans - 35 per factory",
                                                "Resources Needed To Maintain:",
                                                "Ore - 5 per 10 turns per factory",
                                                "Power - 5 per 10 turns per factory",
                                                "Life - 5 per 10 turns per factory",
                                                "Resources Created:",
                                                "Shuttles- 1 per factory per 20 turns"}
                                 << QList<QRect>{{6, 6, 247, 102}, {6, 114, 247, 84}, {6, 210, 247, 48}};
        // Houses have a fourth section for their capacity, and so a fourth box. The first box ends
        // at 6 + 102 = 108, twelve pixels above the second.
        QTest::newRow("house") << int(BuildingKind::House)
                               << QStringList{"Resources Needed To Build:",
                                              "Ore - 35 per house",
                                              "Power- 35 per house",
                                              "Life - 35 per house",
                                              "Humans - 35 per house",
                                              "Resources Needed To Maintain:",
                                              "Ore - 5 per 10 turns per house",
                                              "Power - 5 per 10 turns per house",
                                              "Life- 5 per 10 turns per house",
                                              "Resources Created:",
                                              "Life- 25 per 10 turns per house",
                                              "Housing Capacity:",
                                              "250 humans per house"}
                               << QList<QRect>{{6, 6, 247, 102},
                                               {6, 120, 247, 84},
                                               {6, 216, 247, 48},
                                               {6, 276, 247, 48}};
        // The first box starts at 12 pixels here, where the other sheets start at 6.
        QTest::newRow("mine") << int(BuildingKind::Mine)
                              << QStringList{"Resources Needed To Build:",
                                             "Ore - 35 per mine",
                                             "Power - 35 per mine",
                                             "Life - 35 per mine",
                                             "Humans - 35 per mine",
                                             "Resources Needed To Maintain:",
                                             "Ore - 5 per 10 turns per mine",
                                             "Power - 5 per 10 turns per mine",
                                             "Life - 5 per 10 turns per mine",
                                             "Resources Created:",
                                             "Ore - 25 per 10 turns per mine"}
                              << QList<QRect>{{6, 12, 247, 102}, {6, 132, 247, 78}, {6, 228, 247, 48}};
        // The upkeep lists life before power on this sheet, unlike on the others. The order
        // counts, because the labels are compared from top to bottom.
        QTest::newRow("power plant") << int(BuildingKind::PowerPlant)
                                     << QStringList{"Resources Needed To Build:",
                                                    "Ore - 35 per power plant",
                                                    "Power - 35 per power plant",
                                                    "Life - 35 per power plant",
                                                    "Humans - 35 per power plant",
                                                    "Resources Needed To Maintain:",
                                                    "Ore - 5 per 10 turns per power plant",
                                                    "Life - 5 per 10 turns per power plant",
                                                    "Power - 5 per 10 turns per power plant",
                                                    "Resources Created:",
                                                    "Power - 25 per 10 turns per power plant"}
                                     << QList<QRect>{{6, 6, 247, 102}, {6, 132, 247, 84}, {6, 228, 247, 48}};
        // The third heading is "Effect:" because a rec. center adds to none of the stocks.
        QTest::newRow("rec. center") << int(BuildingKind::RecCenter)
                                     << QStringList{"Resources Needed To Build:",
                                                    "Ore - 35 per rec. center",
                                                    "Power - 35 per rec. center",
                                                    "Life - 35 per rec. center",
                                                    "Humans - 35 per rec. center",
                                                    "Resources Needed To Maintain:",
                                                    "Ore - 5 per 10 turns per rec. center",
                                                    "Power - 5 per 10 turns per rec. center",
                                                    "Life - 5 per 10 turns per rec. center",
                                                    "Effect:",
                                                    "Increased birth rate/Improved morale"}
                                     << QList<QRect>{{6, 6, 247, 102}, {6, 120, 247, 84}, {6, 216, 247, 42}};
        // The points go to the game's total and not to a stock of the colony: four labs earn 8 at
        // an update.
        QTest::newRow("lab") << int(BuildingKind::Lab)
                             << QStringList{"Resources Needed To Build:",
                                            "Ore - 35 per lab",
                                            "Power - 35 per lab",
                                            "Life - 35 per lab",
                                            "Humans - 35 per lab",
                                            "Resources Needed To Maintain:",
                                            "Ore - 5 per 10 turns per lab",
                                            "Power - 5 per 10 turns per lab",
                                            "Life - 5 per 10 turns per lab",
                                            "Resources Created:",
                                            "Science Points - 2 per 10 turns per lab"}
                             << QList<QRect>{{6, 6, 247, 96}, {6, 114, 247, 78}, {6, 204, 247, 42}};
    }
    void everySheetWordForWordInItsBoxes() {
        QFETCH(int, kind);
        QFETCH(QStringList, lines);
        QFETCH(QList<QRect>, boxes);
        PausedGame g;
        ColonyWindow* w = g.colonyWindow();
        w->detailsButton(BuildingKind(kind))->click();
        DetailSheet* sheet = w->detailSheet(BuildingKind(kind));
        QVERIFY(sheet != nullptr);
        // Top to bottom, in the game's bold face.
        QList<QLabel*> labels = sheet->findChildren<QLabel*>();
        // Puts the labels in reading order by their top edge. Two labels at the same height would
        // come out in an unspecified order, because std::sort is not stable.
        std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
        QStringList shown;
        for (QLabel* label : labels) {
            shown << label->text();
            QCOMPARE(label->font().weight(), QFont::Bold);
        }
        QCOMPARE(shown, lines);

        // The shapes are not sorted, so the expected boxes have to be in the order in which the
        // sheet holds them.
        const QList<ShapeWidget*> shapes = sheet->findChildren<ShapeWidget*>();
        QList<QRect> drawn;
        for (ShapeWidget* shape : shapes)
            drawn << shape->geometry();
        QCOMPARE(drawn, boxes);
        // Light grey inside each box, the sheet's dark grey just beside it.
        const QImage face = sheet->grab().toImage();
        for (const QRect& box : boxes) {
            // Three pixels in from the corner is past the box's edge. Three pixels to the left of
            // it is x = 3, inside the margin of six that all the boxes leave.
            QCOMPARE(face.pixelColor(box.topLeft() + QPoint(3, 3)), lightGrey);
            QCOMPARE(face.pixelColor(box.topLeft() + QPoint(-3, 3)), darkGrey);
        }
    }

    void okAgainRightAfterOkBuildsAFreshSheet() {
        // The closed sheet is deleted later; a click before that must not bring it back.
        PausedGame g;
        ColonyWindow* w = g.colonyWindow();
        w->detailsButton(BuildingKind::Mine)->click();
        QPointer<DetailSheet> first = w->detailSheet(BuildingKind::Mine);
        first->okButton()->click();
        // No event loop runs between the two clicks, so the first sheet is closed but not yet
        // deleted.
        w->detailsButton(BuildingKind::Mine)->click();
        DetailSheet* second = w->detailSheet(BuildingKind::Mine);
        QVERIFY(second != nullptr);
        // Showing the closed sheet again would make the pointers equal, and its pending deletion
        // would then take the reopened sheet away from the player.
        QVERIFY(second != first.data());
        QVERIFY(second->isVisible());
        QTRY_VERIFY(first.isNull());
        // Counted only after the first sheet is gone, because both carry the name Form9.
        QCOMPARE(g.openWindowsNamed("Form9"), 1);
    }

    // Every window with a cancel button, closed by Enter and by Escape where the keyboard is:
    // a sheet's OK is both, the chooser's Cancel leaves the colony unchosen.
    void enterAndEscapeCloseTheWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("oreAfter");
        // Gives two rows for each of the six kinds; with the chooser's two there are fourteen.
        // Closing a sheet updates nothing, so the ore stays at 250 in all of these.
        for (const BuildingKind kind : allKinds) {
            const QString sheet = QString::fromLatin1(detailSheetLayout(kind).name);
            const QString title = QString::fromLatin1(detailSheetLayout(kind).title);
            QTest::newRow(qPrintable(title + ", Enter")) << sheet << int(Qt::Key_Return) << "250 Ore";
            QTest::newRow(qPrintable(title + ", Escape")) << sheet << int(Qt::Key_Escape) << "250 Ore";
        }
        // The chooser's OK chooses the colony, and so updates it.
        QTest::newRow("Other Colonies, Enter") << "Form5" << int(Qt::Key_Return) << "260 Ore";
        QTest::newRow("Other Colonies, Escape") << "Form5" << int(Qt::Key_Escape) << "250 Ore";
    }
    void enterAndEscapeCloseTheWindow() {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(QString, oreAfter);
        PausedGame g;
        ColonyWindow* w = g.colonyWindow();
        // The common base class lets one pointer hold either a sheet or the chooser, and it turns
        // null if the window is destroyed.
        QPointer<QWidget> shown;
        std::optional<BuildingKind> sheetKind;
        // Finds the kind from the sheet's name. For Form5, the chooser, nothing matches and
        // sheetKind stays empty, which selects the other branch here and after the key.
        for (const BuildingKind kind : allKinds)
            if (window == QLatin1String(detailSheetLayout(kind).name)) sheetKind = kind;
        if (sheetKind) {
            w->detailsButton(*sheetKind)->click();
            shown = w->detailSheet(*sheetKind);
        } else {
            w->otherColoniesButton()->click();
            // With a row selected, Enter gives 260 and Escape 250. Without one both keys would
            // leave 250 and could not be told apart.
            g.chooser()->coloniesList()->setCurrentRow(0);
            shown = g.chooser();
        }
        QVERIFY(shown);
        QCOMPARE(g.active(), g.sub(shown));
        QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
        QWidget* keyboard = QApplication::focusWidget();
        // The key goes to the focused widget if that lies inside the window, as it would for a
        // player, and otherwise to the window itself. isAncestorOf() is false for the window
        // itself, but then both choices are the same widget.
        QTest::keyClick(keyboard != nullptr && shown->isAncestorOf(keyboard) ? keyboard : shown.data(),
                        Qt::Key(key));
        if (sheetKind) {
            QVERIFY(w->detailSheet(*sheetKind) == nullptr);
            QTRY_VERIFY(shown.isNull());
        } else {
            // The chooser is hidden and not destroyed, which is how its selection can last until
            // the next time it opens.
            QVERIFY(!g.sub(shown)->isVisible());
        }
        QCOMPARE(w->stockLabel(Resource::Ore)->text(), oreAfter);
    }

    void sheetsStayAsTheyAreWhenTheColonyChanges() {
        PausedGame g;
        ColonyWindow* w = g.colonyWindow();
        w->detailsButton(BuildingKind::Factory)->click();
        w->detailsButton(BuildingKind::House)->click();
        DetailSheet* factory = w->detailSheet(BuildingKind::Factory);
        DetailSheet* house = w->detailSheet(BuildingKind::House);
        QVERIFY(factory && house && factory != house);
        QVERIFY(factory->isVisible() && house->isVisible());
        // Label1 is the heading, so Label2 is the first price on the sheet, the ore.
        const QString line = factory->findChild<QLabel*>("Label2")->text();
        addColonyToLists(g.game(), "Thea 1");
        w->otherColoniesButton()->click();
        // Row 0 is "Thea 1", which the list sorts before "Themis 1".
        g.chooser()->coloniesList()->setCurrentRow(0);
        g.chooser()->okButton()->click();
        QCOMPARE(g.state().currentColony, std::string("Thea_1"));
        // The same pointer means that the sheet was kept and not rebuilt. The prices are per
        // building and do not depend on the colony, so the text has nothing to follow.
        QCOMPARE(w->detailSheet(BuildingKind::Factory), factory);
        QVERIFY(factory->isVisible() && house->isVisible());
        QCOMPARE(factory->findChild<QLabel*>("Label2")->text(), line);
        QCOMPARE(line, QString("Ore - 35 per factory"));
    }

    void rightReleaseOnTheBackgroundOrTheFactoriesPicture() {
        PausedGame g;
        ColonyWindow* w = g.colonyWindow();
        QMdiSubWindow* watch = g.sub(g.window->watchWindow());
        // This is pixel (4, 457), in the last four rows of a window 461 high. The check below
        // makes sure that no control lies there, as a control would receive the click in the
        // background's place.
        const QPoint bare(twips(60), twips(6860)); // below the Status frame
        QVERIFY(w->childAt(bare) == nullptr);

        g.activateColonyWindow();
        // Press and release are sent one at a time, and the left button's release in between, to
        // show that it is the right button's release that counts.
        QTest::mousePress(w, Qt::RightButton, {}, bare);
        QCOMPARE(g.active(), g.sub(w)); // on press: nothing yet
        QTest::mouseRelease(w, Qt::LeftButton, {}, bare);
        QCOMPARE(g.active(), g.sub(w));
        QTest::mouseRelease(w, Qt::RightButton, {}, bare);
        QCOMPARE(g.active(), watch);

        g.activateColonyWindow();
        // Without a position the event lands in the middle of the picture.
        QTest::mouseRelease(w->picture(BuildingKind::Factory), Qt::RightButton);
        QCOMPARE(g.active(), watch);

        // Other controls keep the click to themselves.
        QWidget* const others[] = {w->picture(BuildingKind::Mine),
                                   w->stockLabel(Resource::Ore),
                                   w->countLabel(BuildingKind::Factory),
                                   w->buildingFrame(BuildingKind::Mine),
                                   w->statusFrame(),
                                   w->headingLabel()};
        // Qt hands a mouse event that a widget ignores on to its parent. A release these controls
        // let through could therefore reach the colony window's background and bring the watch
        // window to the front. The colony window is activated again in each round, so one round
        // does not depend on the one before.
        for (QWidget* other : others) {
            g.activateColonyWindow();
            QTest::mouseRelease(other, Qt::RightButton, {}, QPoint(2, 2));
            QVERIFY2(g.active() == g.sub(w), qPrintable(other->objectName()));
        }
        g.activateColonyWindow();
        // On the picture, too, the left button changes nothing; only the right one leads to the
        // watch window.
        QTest::mouseRelease(w->picture(BuildingKind::Factory), Qt::LeftButton);
        QCOMPARE(g.active(), g.sub(w));
    }
};

// Creates the QApplication that widgets cannot do without, then runs the slots of the class.
QTEST_MAIN(ColonyWindowTest)
#include "test_colony_window.moc"
