// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// Shuttle cargo: the refusals in their order, what one launch moves, and the 16-bit limits.

#include "kit/scripted_ui.h"

#include "rules/cargo.h"

#include <QTest>

namespace {

using Colonies = std::array<Colony, colonyCount>;

// Amounts are listed as ore, power, life support, humans. Shared by the tests where the shuttle
// matters and the load does not.
constexpr CargoAmounts noCargo{0, 0, 0, 0};

} // namespace

// Most tests here start a game, adjust colonies by key such as "Themis_1", and call launchCargo
// with the displayed names, such as "Themis 1" or "SSThemis". They then check the returned flag,
// the colonies and what the scripted UI recorded. Refusals are compared against a copy of all
// colonies taken just before the launch, so a partly applied cargo would be caught. The last test
// needs no game: it turns scroll bar positions into amounts and texts.
class CargoTest : public QObject {
    Q_OBJECT
private slots:
    void refusalsComeInTheirOrder_data() {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<int>("destinationOre");
        QTest::addColumn<QString>("message");
        const QString notChosen = "Choose a Origin or Destination colony.";
        const QString same = "Choose different Origin and Destination colonies.";
        const QString noShuttle = "Insufficient shuttles at specified colony.";
        const QString pastLimit = "That cargo would carry a stock past its limit.";
        // SSThemis has no shuttle; SSCoeus has no shuttle either.
        QTest::newRow("no origin") << ""
                                   << "Themis 1" << 0 << notChosen;
        QTest::newRow("no destination") << "Themis 1"
                                        << "" << 0 << notChosen;
        QTest::newRow("neither") << ""
                                 << "" << 0 << notChosen;
        // Three faults at once: no origin, no shuttle to send, and a destination at its limit. The
        // message shows that the missing choice is reported first.
        QTest::newRow("no origin, destination full") << ""
                                                     << "SSThemis" << 32767 << notChosen;
        QTest::newRow("same colony") << "Themis 1"
                                     << "Themis 1" << 0 << same;
        // With origin and destination equal and no shuttle there, the equal colonies are reported
        // before the shuttles are looked at.
        QTest::newRow("same colony without shuttles") << "SSThemis"
                                                      << "SSThemis" << 0 << same;
        QTest::newRow("no shuttle") << "SSCoeus"
                                    << "Themis 1" << 0 << noShuttle;
        // The destination has no room either, so this row places the shuttle test ahead of the
        // stock limit.
        QTest::newRow("no shuttle, destination full") << "SSCoeus"
                                                      << "SSThemis" << 32767 << noShuttle;
        // The launch carries 100 ore, and 32668 + 100 = 32768 is one past the largest 16-bit
        // value.
        QTest::newRow("destination past its limit") << "Themis 1"
                                                    << "SSThemis" << 32668 << pastLimit;
    }
    void refusalsComeInTheirOrder() {
        QFETCH(QString, origin);
        QFETCH(QString, destination);
        QFETCH(int, destinationOre);
        QFETCH(QString, message);
        StartedGame g;
        // Set for every row, though it matters just where SSThemis is the destination. The other
        // rows pass 0.
        g.colony("SSThemis_1").ore = std::int16_t(destinationOre);
        const Colonies before = g.game.state.colonies;
        const bool launched =
            launchCargo(g.game, origin.toStdString(), destination.toStdString(), {100, 5, 5, 5});
        QVERIFY(!launched);
        // A refused launch both beeps and shows one box.
        QCOMPARE(g.ui.beeps, 1);
        QCOMPARE(g.ui.boxes.size(), std::size_t(1));
        QCOMPARE(g.ui.boxes[0].kind, MessageKind::Report);
        QCOMPARE(QString::fromStdString(g.ui.boxes[0].text), message);
        QVERIFY(g.game.state.colonies == before);
    }

    void theStockLimitsAreRefusedBeforeTheShuttleIsTaken_data() {
        QTest::addColumn<int>("originStock");
        QTest::addColumn<int>("destinationStock");
        QTest::addColumn<bool>("flies");
        // Humans move by 100 in these rows: 32667 + 100 = 32767 still fits, and the next row is
        // one too many.
        QTest::newRow("destination reaches 32767") << 250 << 32667 << true;
        QTest::newRow("destination would pass 32767") << 250 << 32668 << false;
        // An origin may go below zero, down to the 16-bit minimum: -32668 - 100 = -32768. Starting
        // one lower would need -32769, which does not fit.
        QTest::newRow("origin reaches -32768") << -32668 << 0 << true;
        QTest::newRow("origin would pass -32768") << -32669 << 0 << false;
    }
    void theStockLimitsAreRefusedBeforeTheShuttleIsTaken() {
        QFETCH(int, originStock);
        QFETCH(int, destinationStock);
        QFETCH(bool, flies);
        // Humans, the last of the four, so the other three pass and only this one counts.
        StartedGame g;
        g.colony("Themis_1").humans = std::int16_t(originStock);
        g.colony("SSThemis_1").humans = std::int16_t(destinationStock);
        const Colonies before = g.game.state.colonies;
        QCOMPARE(launchCargo(g.game, "Themis 1", "SSThemis", {10, 10, 10, 100}), flies);
        if (flies) {
            // Widened to int so the comparison is made on plain numbers, with no 16-bit wrapping
            // on either side.
            QCOMPARE(int(g.colony("Themis_1").humans), originStock - 100);
            QCOMPARE(int(g.colony("SSThemis_1").humans), destinationStock + 100);
            QVERIFY(g.ui.boxes.empty());
            // What follows describes a refusal, so a launch that flew must stop here.
            return;
        }
        QCOMPARE(g.ui.beeps, 1);
        QCOMPARE(g.ui.texts(), std::vector<std::string>{"That cargo would carry a stock past its limit."});
        // Ore, power and life support would all have fitted. If stocks were moved one at a time
        // before humans were tested, they would differ here, and so would the origin's shuttle
        // count.
        QVERIFY(g.game.state.colonies == before);
    }

    void aLaunchMovesTheWholeCargoSilently() {
        StartedGame g;
        Colony& origin = g.colony("Themis_1");
        Colony& destination = g.colony("Thea_2");
        origin.ore = 30; // less than the cargo: the origin simply goes below zero
        destination.shuttles = 3;
        destination.power = 7;
        // Copied after the setup above, so the lines below state just the effect of the launch.
        // Humans are left alone because the cargo carries 0 of them.
        Colony expectedOrigin = origin;
        expectedOrigin.ore = -70;
        expectedOrigin.power -= 37;
        expectedOrigin.lifeSupport -= 1;
        expectedOrigin.shuttles -= 1;
        Colony expectedDestination = destination;
        expectedDestination.ore = 100;
        // The cargo is added to what was there: 7 + 37 = 44.
        expectedDestination.power = 44;
        expectedDestination.lifeSupport = 1;
        QVERIFY(launchCargo(g.game, "Themis 1", "Thea 2", {100, 37, 1, 0}));
        QCOMPARE(origin, expectedOrigin);
        // The shuttle is used up: the destination's count stays.
        QCOMPARE(destination, expectedDestination);
        QVERIFY(g.ui.boxes.empty());
        QCOMPARE(g.ui.beeps, 0);
        // Unlike building and dismantling, a launch sends no notice, so a caller that displays
        // stocks cannot count on one from here.
        QVERIFY(g.ui.notices.empty());
    }

    void anEmptyCargoStillUsesAShuttle() {
        StartedGame g;
        const Colonies before = g.game.state.colonies;
        QVERIFY(launchCargo(g.game, "Themis 1", "SSCoeus", noCargo));
        Colonies expected = before;
        // The start has 10 shuttles, and one goes even with nothing aboard. The index lookup is
        // dereferenced directly, so the key has to exist.
        expected[*colonyIndexByKey("Themis_1")].shuttles = 9;
        // Comparing the whole array also shows that SSCoeus gained neither stock nor shuttle.
        QVERIFY(g.game.state.colonies == expected);
        QVERIFY(g.ui.boxes.empty());
    }

    void launchingTwiceSendsTheCargoTwice() {
        StartedGame g;
        const CargoAmounts cargo{10, 20, 30, 40};
        QVERIFY(launchCargo(g.game, "Themis 1", "Phoebe 1", cargo));
        // The same amounts go again, since a launch neither clears nor remembers the cargo it was
        // given.
        QVERIFY(launchCargo(g.game, "Themis 1", "Phoebe 1", cargo));
        const Colony& origin = g.colony("Themis_1");
        const Colony& destination = g.colony("Phoebe_1");
        QCOMPARE(origin.shuttles, 8);
        // Two loads leave the origin: 250 - 2 * 10 = 230 ore, and 250 - 2 * 40 = 170 humans. The
        // destination began empty, so it holds 2 * 20 = 40 power and 2 * 30 = 60 life support.
        QCOMPARE(origin.ore, 230);
        QCOMPARE(origin.humans, 170);
        QCOMPARE(destination.power, 40);
        QCOMPARE(destination.lifeSupport, 60);
        QCOMPARE(destination.shuttles, 0);
    }

    void theLastShuttleGoesAndThenNoMore() {
        StartedGame g;
        g.colony("Themis_1").shuttles = 1;
        QVERIFY(launchCargo(g.game, "Themis 1", "SSThea", {5, 0, 0, 0}));
        QCOMPARE(g.colony("Themis_1").shuttles, 0);
        // Taken between the two launches, so it already includes the first delivery and shows that
        // the second changed nothing.
        const Colonies before = g.game.state.colonies;
        QVERIFY(!launchCargo(g.game, "Themis 1", "SSThea", {5, 0, 0, 0}));
        QCOMPARE(g.ui.texts(), std::vector<std::string>{"Insufficient shuttles at specified colony."});
        // One beep in total: the refused launch made it, the successful one was silent.
        QCOMPARE(g.ui.beeps, 1);
        QVERIFY(g.game.state.colonies == before);
    }

    void aShuttleCountBelowZeroNeverFlies() {
        // No rule drives shuttles below zero today; if one ever did, a launch must not wrap it.
        StartedGame g;
        // A check for a count of exactly zero would let -1 through, so the refusal has to cover
        // everything below one shuttle.
        g.colony("SSThea_1").shuttles = -1;
        QVERIFY(!launchCargo(g.game, "SSThea", "Themis 1", noCargo));
        QCOMPARE(g.ui.texts(), std::vector<std::string>{"Insufficient shuttles at specified colony."});
        QCOMPARE(g.colony("SSThea_1").shuttles, -1);
    }

    void amountsAndTotal_data() {
        QTest::addColumn<QList<int>>("bars");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("total");
        QTest::newRow("at the start")
            << QList<int>{100, 100, 100, 100} << QStringList{"0/100", "0/100", "0/100", "0/100"} << "0/400";
        // A bar counts down from 100 as its thumb moves up, so the amount is 100 minus the
        // position: 63 gives 37.
        QTest::newRow("one thumb moved up")
            << QList<int>{63, 100, 100, 100} << QStringList{"37/100", "0/100", "0/100", "0/100"} << "37/400";
        QTest::newRow("all at the top")
            << QList<int>{0, 0, 0, 0} << QStringList{"100/100", "100/100", "100/100", "100/100"} << "400/400";
        // Four different positions show that the total adds the amounts and not the bars: 1 + 50 +
        // 99 + 9 = 159.
        QTest::newRow("mixed") << QList<int>{99, 50, 1, 91}
                               << QStringList{"1/100", "50/100", "99/100", "9/100"} << "159/400";
    }
    void amountsAndTotal() {
        QFETCH(QList<int>, bars);
        QFETCH(QStringList, amounts);
        QFETCH(QString, total);
        CargoAmounts cargo{};
        for (std::size_t r = 0; r < resourceCount; ++r) {
            // QList takes a signed index while the loop counts with std::size_t, hence the casts.
            // Each bar fills the cargo slot with the same index.
            cargo[r] = cargoAmount(bars[qsizetype(r)]);
            QCOMPARE(QString::fromStdString(cargoAmountText(cargo[r])), amounts[qsizetype(r)]);
        }
        // The total is worked out from the converted amounts, so an error in cargoAmount would
        // show here as well as in the single texts.
        QCOMPARE(QString::fromStdString(cargoTotalText(cargoTotal(cargo))), total);
    }
};

QTEST_APPLESS_MAIN(CargoTest)
#include "test_cargo.moc"
