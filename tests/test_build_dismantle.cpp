// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// Build New and Dismantle: their price and refund, their refusals in order, and that they act
// on the current colony alone.

#include "kit/colony_checks.h"
#include "kit/scripted_ui.h"

#include "rules/build.h"
#include "rules/buildings.h"
#include "rules/colony_update.h"
#include "rules/dismantle.h"
#include "rules/resources.h"

#include <QTest>

namespace {

// Lets the refusal test and the build-then-dismantle test run over the same list of kinds. A kind
// left out here would go untested by both.
constexpr BuildingKind allKinds[] = {BuildingKind::Mine, BuildingKind::PowerPlant, BuildingKind::House,
                                     BuildingKind::Lab,  BuildingKind::Factory,    BuildingKind::RecCenter};

// Gives the text the scripted UI is expected to record when the count of one kind changes. The
// enum value goes in as a plain integer, so tests compare it with the entries of g.ui.notices.
std::string noticeOf(BuildingKind kind) {
    return "building " + std::to_string(int(kind));
}

// Walks resourceTable, so the labels come out in table order: ore, power, life support, humans.
// Expected lists must keep that order, because the vectors are compared element by element.
std::vector<std::string> resourceLabels(const Colony& colony) {
    std::vector<std::string> labels;
    for (const ResourceRow& row : resourceTable)
        labels.push_back(stockText(row.stock, colony));
    return labels;
}

// A colony partway through a game, so that nothing lines up by chance.
Colony midGame() {
    // The four stocks and the six building counts all differ from one another, so a build or
    // refund applied to the wrong field shows up in a whole-colony comparison. Stocks stay well
    // above 35 and counts well below 20, so neither refusal gets in the way.
    return {.ore = 812,
            .power = 433,
            .lifeSupport = 517,
            .humans = 391,
            .shuttles = 7,
            .factories = 2,
            .houses = 3,
            .labs = 5,
            .mines = 4,
            .powerPlants = 6,
            .recCenters = 1,
            .updateCountdown = 7,
            .factoryPhase = 2};
}

} // namespace

// Qt Test runs the private slots, and a slot ending in _data supplies the rows for the slot of the
// same name. Each test starts its own StartedGame, changes colonies through the reference that
// g.colony returns, calls buildNew or dismantle, then checks the colony and what the scripted UI
// recorded: boxes for refused builds, beeps for refused dismantling, notices for changes made. No
// state passes from one test to the next.
class BuildDismantleTest : public QObject {
    Q_OBJECT
private slots:
    void labsAtStart() {
        StartedGame g;
        buildNew(g.game, BuildingKind::Lab);
        const Colony& themis = g.colony("Themis_1");
        QCOMPARE(themis.labs, 1);
        // Order matters in this comparison: the notice for the building count comes first, then
        // the one for the stocks.
        QCOMPARE(g.ui.notices, (std::vector<std::string>{noticeOf(BuildingKind::Lab), "stocks"}));
        QCOMPARE(buildingCountText(themis.labs, BuildingKind::Lab, true), std::string("1 Labs Online"));
        // Each stock starts at 250 and pays 35, which leaves 215.
        QCOMPARE(resourceLabels(themis),
                 (std::vector<std::string>{"215 Ore", "215 Power", "215 Life Support", "215 Humans"}));
        QCOMPARE(themis.shuttles, 10);
        QVERIFY(g.ui.boxes.empty());
    }

    void buildRefusals_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("ore");
        QTest::addColumn<int>("power");
        QTest::addColumn<int>("lifeSupport");
        QTest::addColumn<int>("humans");
        QTest::addColumn<QString>("message");
        // No length is passed with data(), so fromUtf8 reads up to the terminating null, and the
        // message constants must have one.
        const QString full = QString::fromUtf8(tooManyBuildingsText.data());
        const QString poor = QString::fromUtf8(notEnoughResourcesText.data());
        // Pins the exact wording once. The rows below reuse these strings, so without this check a
        // changed constant would alter both sides of the later comparison and go unnoticed.
        QCOMPARE(full, QString("You can't have more than 20 of one kind of building."));
        QCOMPARE(poor, QString("You don't have enough resources."));
        // Both refusals apply here, 20 buildings and empty stocks, so the message shows which test
        // runs first.
        QTest::newRow("the limit is tested before the stocks") << 20 << 0 << 0 << 0 << 0 << full;
        QTest::newRow("20 with plenty") << 20 << 900 << 900 << 900 << 900 << full;
        // In this row and the next three, a single stock is one short of 35 while the others are
        // ample, so a stock missing from the check would let the build through.
        QTest::newRow("34 ore") << 0 << 34 << 250 << 250 << 250 << poor;
        QTest::newRow("34 power") << 0 << 250 << 34 << 250 << 250 << poor;
        QTest::newRow("34 life support") << 0 << 250 << 250 << 34 << 250 << poor;
        // A count of 19 still passes the limit, which leaves the humans as the sole reason to
        // refuse.
        QTest::newRow("34 humans") << 19 << 250 << 250 << 250 << 34 << poor;
        // Stocks are signed and may be below zero. Read as an unsigned 16-bit number, -3 would be
        // 65533 and would seem to be plenty.
        QTest::newRow("negative humans") << 0 << 250 << 250 << 250 << -3 << poor;
        QTest::newRow("a new colony has nothing") << 0 << 0 << 0 << 0 << 0 << poor;
    }
    void buildRefusals() {
        QFETCH(int, count);
        QFETCH(int, ore);
        QFETCH(int, power);
        QFETCH(int, lifeSupport);
        QFETCH(int, humans);
        QFETCH(QString, message);
        for (BuildingKind kind : allKinds) {
            // A fresh game for each kind keeps the recorded boxes apart, so exactly one is
            // expected on every pass.
            StartedGame g;
            Colony& themis = g.colony("Themis_1");
            themis.ore = std::int16_t(ore);
            themis.power = std::int16_t(power);
            themis.lifeSupport = std::int16_t(lifeSupport);
            themis.humans = std::int16_t(humans);
            buildingCount(themis, kind) = std::int16_t(count);
            // The copy is taken after the row's values are in place, so the later comparison shows
            // what buildNew did and not what the setup did.
            const GameState before = g.game.state;

            buildNew(g.game, kind);

            QCOMPARE(g.ui.boxes.size(), std::size_t(1));
            QCOMPARE(g.ui.boxes[0].kind, MessageKind::Report);
            QCOMPARE(QString::fromStdString(g.ui.boxes[0].text), message);
            QVERIFY(g.ui.notices.empty());
            // Compares every colony, so a refused build that had already taken part of its price,
            // or taken it elsewhere, would fail here.
            QCOMPARE(g.game.state.colonies, before.colonies);
        }
    }

    void exactly35IsEnough() {
        StartedGame g;
        Colony& themis = g.colony("Themis_1");
        themis.ore = themis.power = themis.lifeSupport = themis.humans = buildingCost;
        buildNew(g.game, BuildingKind::Mine);
        QCOMPARE(themis.mines, 2);
        QCOMPARE(resourceLabels(themis),
                 (std::vector<std::string>{"0 Ore", "0 Power", "0 Life Support", "0 Humans"}));
        QVERIFY(g.ui.boxes.empty());
        // The first build brought all four stocks to 0, so the same call is now refused and the
        // count stays at 2.
        buildNew(g.game, BuildingKind::Mine);
        QCOMPARE(g.ui.texts(), std::vector<std::string>{"You don't have enough resources."});
        QCOMPARE(themis.mines, 2);
    }

    void theTwentiethIsTheLast() {
        StartedGame g;
        Colony& themis = g.colony("Themis_1");
        themis.ore = themis.power = themis.lifeSupport = themis.humans = 1000;
        themis.houses = 19;
        buildNew(g.game, BuildingKind::House);
        QCOMPARE(themis.houses, 20);
        buildNew(g.game, BuildingKind::House);
        QCOMPARE(themis.houses, 20);
        QCOMPARE(g.ui.texts(),
                 std::vector<std::string>{"You can't have more than 20 of one kind of building."});
        // The limit is per kind: the same colony still builds others.
        buildNew(g.game, BuildingKind::RecCenter);
        QCOMPARE(themis.recCenters, 1);
        // Two builds were paid for, the twentieth house and the RecCenter: 1000 - 70 = 930. The
        // refused house cost nothing.
        QCOMPARE(themis.ore, 1000 - 2 * buildingCost);
        QCOMPARE(g.ui.boxes.size(), std::size_t(1));
    }

    void minesDismantledAtStart() {
        StartedGame g;
        dismantle(g.game, BuildingKind::Mine);
        Colony& themis = g.colony("Themis_1");
        QCOMPARE(themis.mines, 0);
        QCOMPARE(buildingCountText(themis.mines, BuildingKind::Mine, true), std::string("0 Mines Online"));
        // The refund equals the full price: 250 + 35 = 285 of each.
        QCOMPARE(resourceLabels(themis),
                 (std::vector<std::string>{"285 Ore", "285 Power", "285 Life Support", "285 Humans"}));
        QCOMPARE(g.ui.notices, (std::vector<std::string>{noticeOf(BuildingKind::Mine), "stocks"}));
        QCOMPARE(g.ui.beeps, 0);

        // None left: only the beep.
        g.ui.notices.clear();
        // This has to be a copy, since themis refers to the live colony and would follow any
        // change.
        const Colony before = themis;
        dismantle(g.game, BuildingKind::Mine);
        QCOMPARE(g.ui.beeps, 1);
        QCOMPARE(themis, before);
        QVERIFY(g.ui.notices.empty());
        QVERIFY(g.ui.boxes.empty());
    }

    void buildThenDismantleRestoresTheColony_data() {
        QTest::addColumn<int>("kind");
        // The kind travels as an int and is cast back in the test. The first character of the
        // online text is dropped to make the row name, and the temporary string lives until the
        // whole statement ends, so c_str() stays valid while addRow formats it.
        for (BuildingKind kind : allKinds)
            QTest::addRow("%s", std::string(buildingKind(kind).onlineText.substr(1)).c_str()) << int(kind);
    }
    void buildThenDismantleRestoresTheColony() {
        QFETCH(int, kind);
        StartedGame g;
        g.colony("Themis_1") = midGame();
        const GameState before = g.game.state;
        buildNew(g.game, BuildingKind(kind));
        // Checks the state between the two calls. Without it, a buildNew and a dismantle that both
        // did nothing would pass as a perfect round trip.
        QCOMPARE(buildingCount(g.colony("Themis_1"), BuildingKind(kind)),
                 std::int16_t(buildingCount(before.colonies[0], BuildingKind(kind)) + 1));
        dismantle(g.game, BuildingKind(kind));
        // Covers every compared field of the colony, so the countdown and factory phase set in
        // midGame must come through unchanged too.
        QCOMPARE(g.colony("Themis_1"), before.colonies[0]);
        QCOMPARE(g.game.state.colonies, before.colonies);
        QCOMPARE(g.game.state.sciencePoints, before.sciencePoints);
        QVERIFY(g.ui.boxes.empty());
        QCOMPARE(g.ui.beeps, 0);
    }

    void refundPastTheLimitIsRefused_data() {
        QTest::addColumn<int>("stock");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("refused");
        const char* names[] = {"ore", "power", "life support", "humans"};
        // The number is an index into resourceTable, so names must list the stocks in that table's
        // order.
        for (int stock = 0; stock < int(resourceCount); ++stock) {
            // The refund of 35 fits exactly: 32732 + 35 = 32767, the largest 16-bit value. One
            // more, as in the next row, would give 32768, which wraps to -32768.
            QTest::addRow("%s 32732 reaches 32767", names[stock]) << stock << 32732 << false;
            QTest::addRow("%s 32733 would pass it", names[stock]) << stock << 32733 << true;
            QTest::addRow("%s 32767", names[stock]) << stock << 32767 << true;
        }
    }
    void refundPastTheLimitIsRefused() {
        QFETCH(int, stock);
        QFETCH(int, value);
        QFETCH(bool, refused);
        StartedGame g;
        Colony& themis = g.colony("Themis_1");
        // The table holds a pointer to a member of Colony, which lets one test body reach
        // whichever stock the row names.
        themis.*resourceTable[std::size_t(stock)].stock.amount = std::int16_t(value);
        const Colony before = themis;

        dismantle(g.game, BuildingKind::PowerPlant);

        // A refused refund is signalled by a beep alone, with no message box, unlike a refused
        // build.
        QCOMPARE(g.ui.beeps, refused ? 1 : 0);
        QVERIFY(g.ui.boxes.empty());
        if (refused) {
            // One stock at its limit blocks the whole action: the plant stays and the other three
            // stocks get nothing.
            QCOMPARE(themis, before);
            QVERIFY(g.ui.notices.empty());
        } else {
            QCOMPARE(themis.powerPlants, 0);
            QCOMPARE(int(themis.*resourceTable[std::size_t(stock)].stock.amount), 32767);
        }
        // Never a wrapped stock.
        for (const ResourceRow& row : resourceTable)
            QVERIFY(themis.*row.stock.amount > 0);
    }

    void onlyTheCurrentColonyChanges() {
        StartedGame g;
        g.colony("Thea_1") = midGame();
        // A second colony with the same contents as the current one, so an action that reached it
        // by mistake would have something to change.
        g.colony("Themis_2") = midGame();
        g.game.state.currentColony = "Thea_1";
        GameState expected = g.game.state;
        // Points into the expected copy, not the live game, so the edits below build the answer by
        // hand.
        Colony& thea = *colonyByKey(expected, "Thea_1");
        buildNew(g.game, BuildingKind::Factory);
        dismantle(g.game, BuildingKind::Lab);
        dismantle(g.game, BuildingKind::Lab);
        thea.factories += 1;
        thea.labs -= 2;
        // One build costs 35 and two dismantlings return 70, so each stock ends 35 higher: ore
        // goes from 812 to 847.
        thea.ore += buildingCost;
        thea.power += buildingCost;
        thea.lifeSupport += buildingCost;
        thea.humans += buildingCost;
        QCOMPARE(g.game.state.colonies, expected.colonies);
    }

    void dismantlingAnOfflineKindRefundsInFull() {
        // Too little ore to run the labs: they are offline, yet give back all 35.
        StartedGame g;
        Colony& themis = g.colony("Themis_1");
        themis.ore = 5;
        themis.labs = 2;
        updateColony(g.game, "Themis_1", true);
        // Confirms the setup before the refund is tested. If the labs were online, the rest would
        // prove nothing about offline kinds.
        QVERIFY(!g.ui.reports.back().online[kindIndex(BuildingKind::Lab)]);
        // Read after the update, which may itself move the stocks, so that just the refund is
        // measured.
        const std::int16_t ore = themis.ore;
        const std::int16_t humans = themis.humans;
        dismantle(g.game, BuildingKind::Lab);
        QCOMPARE(themis.labs, 1);
        QCOMPARE(themis.ore, std::int16_t(ore + buildingCost));
        QCOMPARE(themis.humans, std::int16_t(humans + buildingCost));
    }

    void lastHouseGoneThePopulationFalls() {
        StartedGame g;
        dismantle(g.game, BuildingKind::House);
        // Taken after the dismantling, because the refund adds 35 humans. Measured from before it,
        // the drop of 10 would look like a gain of 25.
        const std::int16_t humans = g.colony("Themis_1").humans;
        updateColony(g.game, "Themis_1", true);
        QCOMPARE(g.colony("Themis_1").humans, std::int16_t(humans - 10));
    }
};

QTEST_APPLESS_MAIN(BuildDismantleTest)
#include "test_build_dismantle.moc"
