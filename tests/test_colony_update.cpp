// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The colony economy: what one update does to a colony, its ten-turn cycle, forced updates,
// and what it reports to the colony window.

#include "kit/colony_checks.h"
#include "kit/scripted_ui.h"

#include "rules/build.h"
#include "rules/buildings.h"
#include "rules/colony_update.h"
#include "rules/resources.h"
#include "rules/turn_clock.h"

#include <QTest>

#include <array>

namespace {

// Online per kind, in the order of BuildingKind: Mine, PowerPlant, House, Lab, Factory, RecCenter.
using Online = std::array<bool, buildingKindCount>;
// A kind without buildings is online too while the stocks are above zero: its need is 5 x 0, and a
// stock has to be more than the need. So a row that has just a mine can still expect true in all
// six places.
constexpr Online allOnline{true, true, true, true, true, true};
// Value-initialised, so all six entries are false. With stocks of 0 even a kind without buildings
// is offline, because 0 is not more than 5 x 0.
constexpr Online allOffline{};

// One forced update, written as the colony before it, the colony after it and what it reports. The
// kinds draw in turn on what the earlier ones left. Below the limits, each takes 5 ore, power and
// life support per building if all three stocks are above that need; mines, power plants and
// houses then add 25 of their own stock per building. With one of each and 250 in stock, ore goes
// to 270 at the mine, then to 265 and 260.
struct UpdateCase {
    const char* name;
    // Picks the colony and with it the point where mines stop: Themis_1 still digs at 32000 and
    // stops at 32001, while Themis_2 already stops at 32000. Themis_1's power plants stop at
    // 32000.
    const char* key;
    // Fields left out take Colony's own defaults, here and in the state after. What the update
    // must not touch, such as the countdown, is checked that way without being written in the row.
    Colony before;
    // Humans below the capacity of 250 per house grow by 3 percent, rounded down and held to 99:
    // 3299 gives 98.97, so 98, and 3334 gives 100, so 99. Above the capacity 10 leave, whatever
    // the excess, so 7 humans without a house end at -3. A negative population stays as it is.
    Colony after;
    // The gain is 2 per lab online. The points belong to the game and not to the colony, so the
    // state after cannot show them.
    int scienceGain;
    // Tells whether the stocks covered the upkeep, not whether the kind did anything. A kind held
    // at its limit pays and adds nothing, yet reads online. Online factories, even none at all,
    // also move factoryPhase on, from the default to 2 and from 2 to 1; offline or held at 32000
    // shuttles they leave it.
    Online online;
};

// Stocks of 0 put every kind offline, so these rows show the population step alone.
const UpdateCase updateCases[] = {
    {"first update of Themis_1",
     "Themis_1",
     {.ore = 250,
      .power = 250,
      .lifeSupport = 250,
      .humans = 250,
      .shuttles = 10,
      .houses = 1,
      .mines = 1,
      .powerPlants = 1},
     {.ore = 260,
      .power = 260,
      .lifeSupport = 260,
      .humans = 250,
      .shuttles = 10,
      .houses = 1,
      .mines = 1,
      .powerPlants = 1,
      .factoryPhase = 2},
     0,
     allOnline},
    {"mines offline at exactly 5 x n",
     "Themis_2",
     {.ore = 10, .power = 100, .lifeSupport = 100, .mines = 2},
     {.ore = 10, .power = 100, .lifeSupport = 100, .mines = 2, .factoryPhase = 2},
     0,
     {false, true, true, true, true, true}},
    {"mines online one above 5 x n",
     "Themis_2",
     {.ore = 11, .power = 100, .lifeSupport = 100, .mines = 2},
     {.ore = 51, .power = 90, .lifeSupport = 90, .mines = 2, .factoryPhase = 2},
     0,
     allOnline},
    {"mines leave too little for the kinds after them",
     "Thea_1",
     {.ore = 10, .power = 10, .lifeSupport = 10, .houses = 1, .mines = 1, .powerPlants = 1},
     {.ore = 30, .power = 5, .lifeSupport = 5, .houses = 1, .mines = 1, .powerPlants = 1, .factoryPhase = 2},
     0,
     {true, false, false, true, true, true}},
    {"ore at 32000 stops mines and their upkeep",
     "Themis_2",
     {.ore = 32000, .power = 100, .lifeSupport = 100, .mines = 1},
     {.ore = 32000, .power = 100, .lifeSupport = 100, .mines = 1, .factoryPhase = 2},
     0,
     allOnline},
    {"Themis_1 mines still dig at 32000",
     "Themis_1",
     {.ore = 32000, .power = 100, .lifeSupport = 100, .mines = 1},
     {.ore = 32020, .power = 95, .lifeSupport = 95, .mines = 1, .factoryPhase = 2},
     0,
     allOnline},
    {"Themis_1 mines stop above 32000",
     "Themis_1",
     {.ore = 32001, .power = 100, .lifeSupport = 100, .mines = 1},
     {.ore = 32001, .power = 100, .lifeSupport = 100, .mines = 1, .factoryPhase = 2},
     0,
     allOnline},
    {"Themis_1 power plants stop at 32000",
     "Themis_1",
     {.ore = 100, .power = 32000, .lifeSupport = 100, .powerPlants = 1},
     {.ore = 100, .power = 32000, .lifeSupport = 100, .powerPlants = 1, .factoryPhase = 2},
     0,
     allOnline},
    {"houses stop at 32000 life support",
     "SSPhoebe_1",
     {.ore = 100, .power = 100, .lifeSupport = 32000, .humans = 250, .houses = 1},
     {.ore = 100, .power = 100, .lifeSupport = 32000, .humans = 250, .houses = 1, .factoryPhase = 2},
     0,
     allOnline},
    {"100 humans grow by 3",
     "Themis_2",
     {.humans = 100, .houses = 1},
     {.humans = 103, .houses = 1},
     0,
     allOffline},
    {"3299 humans grow by 98",
     "Themis_2",
     {.humans = 3299, .houses = 20},
     {.humans = 3397, .houses = 20},
     0,
     allOffline},
    {"3300 humans grow by 99",
     "Themis_2",
     {.humans = 3300, .houses = 14},
     {.humans = 3399, .houses = 14},
     0,
     allOffline},
    {"growth of 100 is held to 99",
     "Themis_2",
     {.humans = 3334, .houses = 20},
     {.humans = 3433, .houses = 20},
     0,
     allOffline},
    {"growth may pass the capacity",
     "Themis_2",
     {.humans = 249, .houses = 1},
     {.humans = 256, .houses = 1},
     0,
     allOffline},
    {"full houses hold the population",
     "Themis_2",
     {.humans = 250, .houses = 1},
     {.humans = 250, .houses = 1},
     0,
     allOffline},
    {"10 over capacity are lost",
     "Themis_2",
     {.humans = 260, .houses = 1},
     {.humans = 250, .houses = 1},
     0,
     allOffline},
    {"7 humans without houses fall below zero", "Themis_2", {.humans = 7}, {.humans = -3}, 0, allOffline},
    {"a negative population stays", "Themis_2", {.humans = -3}, {.humans = -3}, 0, allOffline},
    {"a deeply negative population does not shrink further",
     "Themis_2",
     {.humans = -500},
     {.humans = -500},
     0,
     allOffline},
    {"factories' first cycle brings nothing but costs upkeep",
     "Crius_1",
     {.ore = 100, .power = 100, .lifeSupport = 100, .shuttles = 10, .factories = 3},
     {.ore = 85, .power = 85, .lifeSupport = 85, .shuttles = 10, .factories = 3, .factoryPhase = 2},
     0,
     allOnline},
    {"factories' second cycle brings a shuttle each",
     "Crius_1",
     {.ore = 100, .power = 100, .lifeSupport = 100, .shuttles = 10, .factories = 3, .factoryPhase = 2},
     {.ore = 85, .power = 85, .lifeSupport = 85, .shuttles = 13, .factories = 3, .factoryPhase = 1},
     0,
     allOnline},
    {"factories stop at 32000 shuttles without changing phase",
     "Crius_1",
     {.ore = 100, .power = 100, .lifeSupport = 100, .shuttles = 32000, .factories = 3},
     {.ore = 100, .power = 100, .lifeSupport = 100, .shuttles = 32000, .factories = 3},
     0,
     allOnline},
    {"offline factories keep their phase",
     "Crius_1",
     {.ore = 15, .power = 100, .lifeSupport = 100, .shuttles = 10, .factories = 3},
     {.ore = 15, .power = 100, .lifeSupport = 100, .shuttles = 10, .factories = 3},
     0,
     {true, true, true, true, false, true}},
    {"4 labs earn 8 science points",
     "SSCoeus_1",
     {.ore = 100, .power = 100, .lifeSupport = 100, .labs = 4},
     {.ore = 80, .power = 80, .lifeSupport = 80, .labs = 4, .factoryPhase = 2},
     8,
     allOnline},
    {"offline labs earn nothing",
     "SSCoeus_1",
     {.ore = 100, .power = 20, .lifeSupport = 100, .labs = 4},
     {.ore = 100, .power = 20, .lifeSupport = 100, .labs = 4, .factoryPhase = 2},
     0,
     {true, true, true, false, true, true}},
    {"rec. centers only cost upkeep",
     "Phoebe_2",
     {.ore = 100, .power = 100, .lifeSupport = 100, .humans = 40, .recCenters = 2},
     {.ore = 90, .power = 90, .lifeSupport = 90, .humans = 30, .recCenters = 2, .factoryPhase = 2},
     0,
     allOnline},
    {"a colony never founded stays at zero", "SSArtemis_1", {}, {}, 0, allOffline},

    // Kinds competing for one scarce stock: the order of the update (mines, power plants,
    // houses, then after the people factories, labs, rec. centers) decides who stays online.
    // Each row leaves the earlier kind enough and the later one too little; with the two kinds
    // served the other way round, the other one would run.
    {"power plants before houses, short of ore",
     "Thea_1",
     {.ore = 10, .power = 100, .lifeSupport = 100, .houses = 1, .powerPlants = 1},
     {.ore = 5, .power = 120, .lifeSupport = 95, .houses = 1, .powerPlants = 1, .factoryPhase = 2},
     0,
     {true, true, false, true, true, true}},
    {"houses before factories, short of power",
     "Thea_1",
     {.ore = 100, .power = 10, .lifeSupport = 100, .factories = 1, .houses = 1},
     {.ore = 95, .power = 5, .lifeSupport = 120, .factories = 1, .houses = 1},
     0,
     {true, true, true, true, false, true}},
    {"mines before labs, short of life support",
     "Thea_1",
     {.ore = 100, .power = 100, .lifeSupport = 10, .labs = 1, .mines = 1},
     {.ore = 120, .power = 95, .lifeSupport = 5, .labs = 1, .mines = 1, .factoryPhase = 2},
     0,
     {true, true, true, false, true, true}},
    {"factories before labs, short of ore",
     "Thea_1",
     {.ore = 10, .power = 100, .lifeSupport = 100, .factories = 1, .labs = 1},
     {.ore = 5, .power = 95, .lifeSupport = 95, .factories = 1, .labs = 1, .factoryPhase = 2},
     0,
     {true, true, true, false, true, true}},
    {"factories before labs, short of power",
     "Thea_1",
     {.ore = 100, .power = 10, .lifeSupport = 100, .factories = 1, .labs = 1},
     {.ore = 95, .power = 5, .lifeSupport = 95, .factories = 1, .labs = 1, .factoryPhase = 2},
     0,
     {true, true, true, false, true, true}},
    {"factories before labs, short of life support",
     "Thea_1",
     {.ore = 100, .power = 100, .lifeSupport = 10, .factories = 1, .labs = 1},
     {.ore = 95, .power = 95, .lifeSupport = 5, .factories = 1, .labs = 1, .factoryPhase = 2},
     0,
     {true, true, true, false, true, true}},
    {"three factories before one lab: the order decides, not the size",
     "Thea_1",
     {.ore = 20, .power = 100, .lifeSupport = 100, .factories = 3, .labs = 1},
     {.ore = 5, .power = 85, .lifeSupport = 85, .factories = 3, .labs = 1, .factoryPhase = 2},
     0,
     {true, true, true, false, true, true}},
    {"labs before rec. centers, short of ore",
     "Thea_1",
     {.ore = 10, .power = 100, .lifeSupport = 100, .labs = 1, .recCenters = 1},
     {.ore = 5, .power = 95, .lifeSupport = 95, .labs = 1, .recCenters = 1, .factoryPhase = 2},
     2,
     {true, true, true, true, true, false}},
    {"labs before rec. centers, short of power",
     "Thea_1",
     {.ore = 100, .power = 10, .lifeSupport = 100, .labs = 1, .recCenters = 1},
     {.ore = 95, .power = 5, .lifeSupport = 95, .labs = 1, .recCenters = 1, .factoryPhase = 2},
     2,
     {true, true, true, true, true, false}},
    {"labs before rec. centers, short of life support",
     "Thea_1",
     {.ore = 100, .power = 100, .lifeSupport = 10, .labs = 1, .recCenters = 1},
     {.ore = 95, .power = 95, .lifeSupport = 5, .labs = 1, .recCenters = 1, .factoryPhase = 2},
     2,
     {true, true, true, true, true, false}},
    {"factories before rec. centers, short of power",
     "Thea_1",
     {.ore = 100, .power = 10, .lifeSupport = 100, .factories = 1, .recCenters = 1},
     {.ore = 95, .power = 5, .lifeSupport = 95, .factories = 1, .recCenters = 1, .factoryPhase = 2},
     0,
     {true, true, true, true, true, false}},
    {"factories, labs and rec. centers: enough for the first two",
     "Thea_1",
     {.ore = 100, .power = 100, .lifeSupport = 20, .factories = 1, .labs = 2, .recCenters = 1},
     {.ore = 85,
      .power = 85,
      .lifeSupport = 5,
      .factories = 1,
      .labs = 2,
      .recCenters = 1,
      .factoryPhase = 2},
     4,
     {true, true, true, true, true, false}},
};

// Builds the sixteen texts of the colony window without a widget. Counts and stocks come from the
// colony, online flags and surpluses from the report, so both have to belong to the same update.
std::vector<std::string> labelsOf(const Colony& colony, const ColonyUpdateReport& report) {
    std::vector<std::string> labels;
    // kind.count is a pointer to member, so one loop reads a different count in each round. The
    // flag is looked up through kindIndex, so the report need not share this table's order.
    for (const BuildingKindRow& kind : buildingKinds)
        labels.push_back(
            buildingCountText(colony.*kind.count, kind.kind, report.online[kindIndex(kind.kind)]));
    for (const ResourceRow& row : resourceTable)
        labels.push_back(surplusText(row.stock, report));
    // The shuttles are not in resourceTable and are added by hand after each of the two loops over
    // it.
    labels.push_back(surplusText(shuttleStock, report));
    for (const ResourceRow& row : resourceTable)
        labels.push_back(stockText(row.stock, colony));
    labels.push_back(stockText(shuttleStock, colony));
    return labels;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and takes the rows for a slot from
// the one with the same name and _data at its end. Each test makes its own StartedGame, so none
// depends on an earlier one. With Q_OBJECT in a source file, the .moc include at the end is needed
// for linking.
class ColonyUpdateTest : public QObject {
    Q_OBJECT
private slots:
    // The column holds just an index into updateCases, and the test looks the case up again. The
    // case's name becomes the row's name, which a failure is reported with.
    void oneUpdate_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(updateCases)); ++i)
            QTest::newRow(updateCases[i].name) << i;
    }
    void oneUpdate() {
        QFETCH(int, row);
        const UpdateCase& c = updateCases[row];
        StartedGame g;
        // Replaces the whole colony, not just the fields named in the row, so nothing of the
        // started game's stocks and buildings is left in it.
        g.colony(c.key) = c.before;
        // Without this line a row for any key but Themis_1 would bring no report, and the count of
        // one below would fail.
        g.game.state.currentColony = c.key;
        const int science = g.game.state.sciencePoints;

        // The last argument forces the update, so it runs whatever the countdown says. An unforced
        // call may do no more than count down.
        updateColony(g.game, c.key, true);

        QCOMPARE(g.colony(c.key), c.after);
        QCOMPARE(g.game.state.sciencePoints, science + c.scienceGain);
        // Has to come before front(), which needs a report to be there: a failed QCOMPARE leaves
        // the test at once.
        QCOMPARE(g.ui.reports.size(), std::size_t(1));
        const ColonyUpdateReport& report = g.ui.reports.front();
        QCOMPARE(report.online, c.online);
        // A surplus is the net change of a stock, not the output alone. Two mines starting from 11
        // ore report 51 - 11 = 40, which is 50 dug less 10 upkeep. A falling stock gives a
        // negative number.
        QCOMPARE(report.surplusOre, c.after.ore - c.before.ore);
        QCOMPARE(report.surplusPower, c.after.power - c.before.power);
        QCOMPARE(report.surplusLifeSupport, c.after.lifeSupport - c.before.lifeSupport);
        QCOMPARE(report.surplusHumans, c.after.humans - c.before.humans);
        QCOMPARE(report.surplusShuttles, c.after.shuttles - c.before.shuttles);
        QVERIFY(g.ui.boxes.empty());
    }

    // Reaches the first update by playing turns instead of calling it. The countdown starts at 10
    // and loses one each turn, so nine turns leave 1 and the tenth updates.
    void firstUpdateOfThemisOneAtTurnTen() {
        StartedGame g;
        const Colony seeded = g.colony("Themis_1");
        for (int turn = 1; turn <= 9; ++turn)
            advanceTurn(g.game);
        // The seeded colony with one field changed: in the first nine turns nothing but the
        // countdown may move.
        Colony counted = seeded;
        counted.updateCountdown = 1;
        QCOMPARE(g.colony("Themis_1"), counted);
        QVERIFY(g.ui.reports.empty());

        advanceTurn(g.game);
        const Colony& themis = g.colony("Themis_1");
        QCOMPARE(themis.ore, 260);
        QCOMPARE(themis.power, 260);
        QCOMPARE(themis.lifeSupport, 260);
        // The humans are exactly at the capacity of their one house, so they neither grow nor
        // leave.
        QCOMPARE(themis.humans, 250);
        QCOMPARE(themis.shuttles, 10);
        // Only the current colony reports to the window.
        QCOMPARE(g.ui.reports.size(), std::size_t(1));
        // The texts keep the plural for a count of one, and life support is shortened to "Life"
        // among the surpluses but not among the stocks.
        const std::vector<std::string> expected{
            "1 Mines Online",     "1 Power Plants Online", "1 Houses Online",    "0 Labs Online",
            "0 Factories Online", "0 Rec. Centers Online", "10 Surplus Ore",     "10 Surplus Power",
            "10 Surplus Life",    "0 Surplus Humans",      "0 Surplus Shuttles", "260 Ore",
            "260 Power",          "260 Life Support",      "250 Humans",         "10 Shuttles"};
        QCOMPARE(labelsOf(themis, g.ui.reports.front()), expected);
    }

    void negativeNumbersReadWithAMinusSign() {
        StartedGame g;
        Colony& themis = g.colony("Themis_1");
        themis.labs = 20; // 100 ore in upkeep for the labs, 15 for the rest, against 25 from the mine
        // The labs come after the mine, the power plant and the house, which leave 260 ore. That
        // is more than the 100 the labs need, so they run and ore ends at 160, 90 below the start.
        // Offline labs would leave a surplus of 10.
        updateColony(g.game, "Themis_1", true);
        QCOMPARE(surplusText(Resource::Ore, g.ui.reports.back()), std::string("-90 Surplus Ore"));
        QCOMPARE(buildingCountText(20, BuildingKind::Lab, true), std::string("20 Labs Online"));
    }

    // Finds the update turns by watching the number of reports grow. The reports are those of the
    // current colony, Themis_1.
    void everyColonyUpdatesOnEveryTenthTurn() {
        StartedGame g;
        std::vector<int> updateTurns;
        for (int turn = 1; turn <= 35; ++turn) {
            const std::size_t before = g.ui.reports.size();
            advanceTurn(g.game);
            if (g.ui.reports.size() != before) updateTurns.push_back(turn);
        }
        // The extra parentheses keep the preprocessor from splitting the braced list at its
        // commas.
        QCOMPARE(updateTurns, (std::vector<int>{10, 20, 30}));
        QCOMPARE(g.colony("Themis_1").ore, 280);
    }

    void forcedUpdatesLeaveTheCycleAlone() {
        StartedGame g;
        Colony& themis = g.colony("Themis_1");
        // A value in the middle of a cycle, so a forced update that reset the countdown or took
        // one off would be noticed.
        themis.updateCountdown = 4;
        updateColony(g.game, "Themis_1", true);
        updateColony(g.game, "Themis_1", true);
        QCOMPARE(themis.updateCountdown, 4);
        QCOMPARE(themis.ore, 270);
        // The unforced cycle goes on from where it was: three calls count, the fourth updates.
        for (int call = 1; call <= 3; ++call)
            updateColony(g.game, "Themis_1", false);
        QCOMPARE(themis.ore, 270);
        updateColony(g.game, "Themis_1", false);
        QCOMPARE(themis.ore, 280);
        // The countdown rests at 0 after an update. The tenth unforced call from there updates
        // again.
        QCOMPARE(themis.updateCountdown, 0);
        // Two forced updates and one unforced. The three calls that only counted reported nothing.
        QCOMPARE(g.ui.reports.size(), std::size_t(3));
    }

    void otherColoniesUpdateWithoutTheWindow() {
        StartedGame g;
        Colony& thea = g.colony("Thea_1");
        // thea is a reference, so this copies the first colony's values into the game's Thea_1.
        // Left at zero, Thea_1 would show no change after an update.
        thea = g.colony("Themis_1");
        updateColony(g.game, "Thea_1", true);
        QCOMPARE(thea.ore, 260);
        // Themis_1 is still the current colony, so Thea_1's stocks change without a report.
        QVERIFY(g.ui.reports.empty());
        QVERIFY(g.ui.notices.empty());
    }

    void factoriesYieldOnEverySecondOnlineCycle() {
        // A new game; three factories built between turns 10 and 20 run at every update.
        StartedGame g;
        // The update at turn 10 has no factories, yet it counts as an online cycle and moves the
        // phase to 2. The factories built after it therefore yield at turn 20 and not first at
        // turn 30.
        for (int turn = 1; turn <= 15; ++turn)
            advanceTurn(g.game);
        // Each factory costs 35 ore, so three take it from 260 to 155. Losing 5 at each of the
        // five updates leaves 130, still well above the 15 that keeps them online.
        for (int i = 0; i < 3; ++i)
            buildNew(g.game, BuildingKind::Factory);
        QCOMPARE(g.colony("Themis_1").factories, 3);
        // Drops the report of turn 10, so the lists below start with turn 20.
        g.ui.reports.clear();
        for (int turn = 16; turn <= 60; ++turn)
            advanceTurn(g.game);
        std::vector<int> shuttles;
        std::vector<bool> factoriesOnline;
        std::vector<int> ore;
        for (const ColonyUpdateReport& report : g.ui.reports) {
            shuttles.push_back(report.surplusShuttles);
            factoriesOnline.push_back(report.online[kindIndex(BuildingKind::Factory)]);
            ore.push_back(report.surplusOre);
        }
        // Turns 20, 30, 40, 50, 60.
        QCOMPARE(shuttles, (std::vector<int>{3, 0, 3, 0, 3}));
        QCOMPARE(factoriesOnline, std::vector<bool>(5, true));
        // 25 from the mine, less 15 upkeep of the three producers and 15 of the factories.
        QCOMPARE(ore, std::vector<int>(5, -5));
        // The 10 from the start and 3 each at turns 20, 40 and 60.
        QCOMPARE(g.colony("Themis_1").shuttles, 19);
    }

    void neverFoundedColoniesStayAtZero() {
        StartedGame g;
        for (int turn = 1; turn <= 100; ++turn)
            advanceTurn(g.game);
        for (const ColonySite& site : colonyTable) {
            if (site.key == firstColonyKey) continue;
            // A default colony, so factoryPhase has to stand at its default even after ten
            // updates: with stocks of zero the factories are offline and the phase does not move.
            Colony expected;
            expected.updateCountdown = 0; // turn 100 was an update
            QCOMPARE(g.colony(site.key), expected);
        }
    }
};

// Makes no application object: the rules run against the scripted UI and need neither widgets nor
// an event loop.
QTEST_APPLESS_MAIN(ColonyUpdateTest)
#include "test_colony_update.moc"
