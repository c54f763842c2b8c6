// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The game state as a new game holds it, the colony table and its look-ups, and start-up.

#include "kit/scripted_ui.h"

#include "rules/start_up.h"

#include <QTest>

#include <type_traits>

// Stocks and counts are 16-bit; the turn and the science points are 32-bit.
static_assert(std::is_same_v<decltype(Colony::ore), std::int16_t>);
static_assert(std::is_same_v<decltype(Colony::recCenters), std::int16_t>);
static_assert(std::is_same_v<decltype(Colony::updateCountdown), std::int16_t>);
static_assert(std::is_same_v<decltype(GameState::turnNumber), std::int32_t>);
static_assert(std::is_same_v<decltype(GameState::sciencePoints), std::int32_t>);
static_assert(std::is_same_v<decltype(GameState::speedInterval), std::int16_t>);
static_assert(std::is_same_v<decltype(GameState::decloakStage), std::int16_t>);
// A founding is recorded in place: no allocation in the turn pass, a copy of the state is a copy
// of bytes.
static_assert(std::is_trivially_copyable_v<FoundedColonies>);

class GameStateTest : public QObject {
    Q_OBJECT
private slots:
    void newGameIsEmpty() {
        const GameState state;
        QCOMPARE(state.decloakStage, 0);
        QCOMPARE(state.sciencePoints, 0);
        QCOMPARE(state.turnNumber, 0);
        // A new game already has a turn interval, though its turn number and science points start
        // at 0.
        QCOMPARE(state.speedInterval, 5000);
        QVERIFY(state.currentColony.empty());
        for (bool flag : state.explored)
            QVERIFY(!flag);
        for (bool flag : state.explorationUnderway)
            QVERIFY(!flag);
        for (bool flag : state.probed)
            QVERIFY(!flag);
        for (bool flag : state.probeUnderway)
            QVERIFY(!flag);
        for (const Colony& colony : state.colonies) {
            // This check alone would accept whatever defaults Colony has, so the two after it pin
            // non-zero defaults by value: the countdown at 10 and the phase at 1.
            QCOMPARE(colony, Colony{});
            QCOMPARE(colony.updateCountdown, 10);
            QCOMPARE(colony.factoryPhase, 1);
        }
    }

    void startUpSeedsOnlyTheFirstColony() {
        StartedGame g;
        const Colony& first = g.colony("Themis_1");
        QCOMPARE(first.ore, 250);
        QCOMPARE(first.power, 250);
        QCOMPARE(first.lifeSupport, 250);
        QCOMPARE(first.humans, 250);
        QCOMPARE(first.shuttles, 10);
        QCOMPARE(first.houses, 1);
        QCOMPARE(first.mines, 1);
        QCOMPARE(first.powerPlants, 1);
        QCOMPARE(first.factories + first.labs + first.recCenters, 0);
        // Index 0 is Themis_1, so the loop begins at 1. Untouched means equal to a default colony,
        // which is not all zeros, since its countdown is 10 and its phase 1.
        for (std::size_t i = 1; i < colonyCount; ++i)
            QCOMPARE(g.game.state.colonies[i], Colony{});
        QCOMPARE(g.game.state.currentColony, std::string("Themis_1"));
        QCOMPARE(g.game.state.sciencePoints, 10);
        QCOMPARE(g.game.state.turnNumber, 0);
        // The first colony is founded, the only one, and Crius is closed.
        QCOMPARE(g.game.state.founded.size(), std::size_t(1));
        // The record holds positions in the colony table, not keys, so 0 stands for Themis_1.
        QCOMPARE(g.game.state.founded[0], std::size_t(0));
        QVERIFY(!g.game.state.criusOpened);
    }

    void aGameStartsOnce() {
        StartedGame g;
        // Each value is moved off what start-up sets, so a second seeding would show: ore would
        // jump from 7 back to 250, the current colony to Themis_1 and the points from 3 to 10.
        g.colony("Themis_1").ore = 7;
        g.game.state.currentColony = "Thea_1";
        g.game.state.sciencePoints = 3;
        startGame(g.game);
        QCOMPARE(g.colony("Themis_1").ore, 7);
        QCOMPARE(g.game.state.currentColony, std::string("Thea_1"));
        QCOMPARE(g.game.state.sciencePoints, 3);
        QCOMPARE(g.game.state.founded.size(), std::size_t(1));
    }

    void colonyLookUpIsExact_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << "Themis_1" << 0;
        QTest::newRow("station") << "SSCoeus_1" << 12;
        QTest::newRow("last") << "SSPhoebe_1" << 13;
        // An index of -1 stands for a key that must not be found. Apart from the empty one, the
        // misses are near ones, wrong only in case, separator, a missing number or a trailing
        // blank, so a look-up that trims or folds its input fails here.
        QTest::newRow("lower case") << "themis_1" << -1;
        QTest::newRow("shown name is no key") << "Themis 1" << -1;
        QTest::newRow("station without number") << "SSCoeus" << -1;
        QTest::newRow("trailing blank") << "Thea_1 " << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void colonyLookUpIsExact() {
        QFETCH(QString, key);
        QFETCH(int, index);
        // A state that was never started is enough, since a colony is found by its key whether it
        // is founded or not.
        GameState state;
        const std::string text = key.toStdString();
        Colony* colony = colonyByKey(state, text);
        // Tested before the casts below, because -1 turned into std::size_t would be a huge index.
        if (index < 0) {
            QVERIFY(colony == nullptr);
        } else {
            // Compares addresses, not contents: all colonies of a new state are equal, so a
            // comparison by value would accept the wrong one.
            QVERIFY(colony == &state.colonies[std::size_t(index)]);
            QCOMPARE(colonyTable[std::size_t(index)].key, std::string_view(text));
        }
    }

    void shownNamesMatchTheirKeys() {
        QCOMPARE(colonyTable.size(), colonyCount);
        for (const ColonySite& site : colonyTable) {
            QCOMPARE(colonyIndexByShownName(site.shownName), colonyIndexByKey(site.key));
            // Stations show no number; colonies show their key with a blank for the underscore.
            std::string expected(site.key);
            // Cutting two characters assumes a one-digit number: SSCoeus_1 becomes SSCoeus. For a
            // colony, Themis_1 becomes Themis 1, and its key must contain an underscore, since
            // find would otherwise give a position outside the string.
            if (site.spaceStation)
                expected = expected.substr(0, expected.size() - 2);
            else
                expected[expected.find('_')] = ' ';
            QCOMPARE(std::string(site.shownName), expected);
        }
    }

    void hemisphereIndexSkipsCoeus() {
        // The expected values fit blocks of four per planet, with NW at 0, SW at 1 and SE at 3
        // within a block: Thea gives 4 + 1 = 5, Crius 12 + 3 = 15 and Phoebe 16 + 3 = 19.
        QCOMPARE(hemisphereIndex(Planet::Themis, Hemisphere::NW), std::optional<std::size_t>(0));
        QCOMPARE(hemisphereIndex(Planet::Thea, Hemisphere::SW), std::optional<std::size_t>(5));
        QCOMPARE(hemisphereIndex(Planet::Crius, Hemisphere::SE), std::optional<std::size_t>(15));
        QCOMPARE(hemisphereIndex(Planet::Phoebe, Hemisphere::SE), std::optional<std::size_t>(19));
        QVERIFY(!hemisphereIndex(Planet::Coeus, Hemisphere::NW).has_value());
    }

    void openingStoryIsTwoPlainBoxes() {
        ScriptedUi ui;
        Game game(ui);
        tellOpeningStory(game);
        QCOMPARE(ui.boxes.size(), std::size_t(2));
        QCOMPARE(ui.boxes[0].kind, MessageKind::Plain);
        QCOMPARE(ui.boxes[1].kind, MessageKind::Plain);
        // The checks cover the start, two passages and the end of the text, double blanks
        // included. The paragraph break is two carriage returns, not line feeds.
        const std::string& first = ui.boxes[0].text;
        QVERIFY(
            first.starts_with("Your ship, the EAGLE, was investigating a type 4 quantum singularity.  Your"));
        QVERIFY(first.find("went offline.  You and everyone") != std::string::npos);
        QVERIFY(
            first.find("you were in another universe!  You run a system diagnostic and everything seems to "
                       "be fine... Sensors included.\r\rThe nearest star system is 18 light years away.") !=
            std::string::npos);
        QVERIFY(first.ends_with("until the ship gets to the new star system."));
        QVERIFY(ui.boxes[1].text.starts_with("Captian...  I suggest"));
        QVERIFY(ui.boxes[1].text.find("However,  we can not find them.") != std::string::npos);
        QVERIFY(ui.boxes[1].text.ends_with("They might be dead.  Good luck!"));
    }

    void quitAndContact() {
        ScriptedUi ui;
        Game game(ui);
        // The answers are used up in order, so the first quit question is declined and the second
        // accepted.
        ui.answers = {false, true};
        QVERIFY(!confirmQuit(game));
        QVERIFY(confirmQuit(game));
        showContactAddress(game);
        QCOMPARE(ui.boxes[0].kind, MessageKind::Question);
        QCOMPARE(ui.boxes[0].text, std::string("Really Quit?"));
        // The two quit questions took boxes 0 and 1, which leaves the contact text at 2.
        QCOMPARE(ui.boxes[2].kind, MessageKind::Report);
        QCOMPARE(ui.boxes[2].text, std::string("To get additional help, E-Mail 'help@quenvarra.example'."));
    }
};

// No application object is created, as these tests talk to a scripted interface and open no
// widgets.
QTEST_APPLESS_MAIN(GameStateTest)
#include "test_game_state.moc"
