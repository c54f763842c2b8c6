// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// Probes and explorations: the launches with their refusals, the count of turns to the
// finish, the reports, and the colonies they found.

#include "kit/scripted_ui.h"

#include "rules/missions.h"
#include "rules/turn_clock.h"

#include <QTest>

#include <algorithm>

// Checks launches, turn counts, reports and foundings of probes and explorations against a game
// whose UI is scripted. A test launches a mission, then either calls one completion pass
// repeatedly or plays whole turns, and reads the outcome from the game state and from the boxes,
// notices and beeps the UI recorded. Passes called directly isolate a counter, while whole turns
// also show in which turn a box appeared and which mission finished first. Every test builds its
// own game, so nothing carries over between tests or data rows. The declaration here lets Planet
// travel through the data tables as a column type.
Q_DECLARE_METATYPE(Planet)

namespace {

using Colonies = std::array<Colony, colonyCount>;

// Looked up by whole text, so the double spaces after the full stops are part of the match.
const std::string criusReport =
    "Crius has been explored.  You find a new building site.  You also find an existing colony.";

// Runs a completion pass the given number of times.
void runPasses(Game& game, void (*pass)(Game&), int times) {
    // Only the given pass runs, not the rest of a turn update, so a count of passes stands for a
    // count of turns without other turn events mixing in.
    for (int i = 0; i < times; ++i)
        pass(game);
}

// The lookup result is dereferenced unchecked, so a caller must pass a planet that has
// hemispheres. Thea, Themis, Artemis, Phoebe and Crius are used here; Coeus must not be.
std::size_t flag(Planet planet, Hemisphere hemisphere) {
    return *hemisphereIndex(planet, hemisphere);
}

// The index of the first box with this text, or -1.
int boxIndex(const ScriptedUi& ui, const std::string& text) {
    // Held in a local because both iterators and the subtraction below must refer to the same
    // vector.
    const auto texts = ui.texts();
    const auto at = std::find(texts.begin(), texts.end(), text);
    // The position also serves as an index into ui.boxes. A caller must rule out -1 before casting
    // it to std::size_t, where it would become a huge index.
    return at == texts.end() ? -1 : int(at - texts.begin());
}

// Picks the founding notices out of the UI's log in the order they came. The 8 is the length of
// "founded " with its space, so "founded Thea 1" gives "Thea 1".
std::vector<std::string> foundings(const ScriptedUi& ui) {
    std::vector<std::string> out;
    for (const std::string& line : ui.notices)
        if (line.starts_with("founded ")) out.push_back(line.substr(8));
    return out;
}

// The colonies the game records as founded after the first, in their order.
std::vector<std::string> foundedSinceTheStart(const Game& game) {
    std::vector<std::string> out;
    // Entries are indices into colonyTable, turned into shown names so that they compare directly
    // with foundings(). Starting at 1 leaves out the colony the game opens with, and a list of one
    // entry gives an empty result.
    for (std::size_t i = 1; i < game.state.founded.size(); ++i)
        out.emplace_back(colonyTable[game.state.founded[i]].shownName);
    return out;
}

// A game that records, for every box, the turn in which it was shown.
struct TurnedGame : StartedGame {
    // Turn number and box text, one entry for each box while the constructor's recorder is
    // installed, so positions here match those in ui.boxes.
    std::vector<std::pair<std::int32_t, std::string>> shown;
    // The recorder captures this, so the object must stay where it was built: a copied or moved
    // game would still write into the old one. A test that installs its own whileOpen replaces the
    // recorder and has to fill shown itself.
    TurnedGame() {
        ui.whileOpen = [this](const Box& box) { shown.emplace_back(game.state.turnNumber, box.text); };
    }
    // Gives one entry per showing, so comparing with a list of one turn checks both the turn and
    // that the box did not come twice.
    std::vector<std::int32_t> turnsShowing(const std::string& text) const {
        std::vector<std::int32_t> turns;
        for (const auto& [turn, shownText] : shown)
            if (shownText == text) turns.push_back(turn);
        return turns;
    }
    // Stops as soon as the turn number reaches the given turn, with that turn's update already
    // done. It does nothing if the game is there already, so successive calls must name rising
    // turns.
    void playUntil(std::int32_t turn) {
        while (game.state.turnNumber < turn)
            advanceTurn(game);
    }
};

// A TurnedGame at turn 300 without the science team's boxes: the science points spent, so only
// the missions speak.
struct QuietGame : TurnedGame {
    // The base constructor has installed the recorder by now. Starting at 300 puts a probe's
    // report at 333 and an exploration's at 350.
    QuietGame() {
        game.state.turnNumber = 300;
        game.state.sciencePoints = 0;
    }
    // Each box as "turn: text", so that a wrong one shows in the failure.
    QStringList boxesWithTurns() const {
        QStringList out;
        for (const auto& [turn, text] : shown)
            out << QString::number(turn) + ": " + QString::fromStdString(text);
        return out;
    }
};

// Holds the same characters as the Themis row of the probe table further down; only the split into
// literals differs. A change to the game's wording has to be made in both.
const std::string themisProbeReport =
    "Themis has been probed.  It has also automatically built a space station "
    "around Themis.  You can now build buildings at 'SSThemis'";

} // namespace

// Each private slot is one test, and a slot ending in _data fills the rows for the slot of the
// same name. A failing QVERIFY or QCOMPARE returns from the slot at once, so later lines may rely
// on what earlier ones established.
class MissionsTest : public QObject {
    Q_OBJECT
private slots:
    // The report is due 33 turns after the launch, 100 + 33 = 133. The test stops at 132 to show
    // nothing has happened yet, then plays the single turn that finishes the probe.
    void aProbeAtTurn100ReportsInTheUpdateThatMakesTurn133() {
        TurnedGame g;
        g.game.state.turnNumber = 100;
        QVERIFY(launchProbe(g.game, "Themis", "Themis 1"));
        // A launch takes the colony's shown name, "Themis 1", while colony() takes its key,
        // "Themis_1". The stock of 10 shuttles drops at the launch, not when the probe reports.
        QCOMPARE(g.colony("Themis_1").shuttles, 9);
        QVERIFY(g.game.state.probeUnderway[planetIndex(Planet::Themis)]);
        QVERIFY(g.ui.boxes.empty());
        g.playUntil(132);
        QVERIFY(!g.game.state.probed[planetIndex(Planet::Themis)]);
        QVERIFY(foundings(g.ui).empty());
        std::size_t noticesBeforeReport = 0;
        // Replaces the constructor's recorder, so it has to add to shown as well, or
        // turnsShowing() would miss the report. The number of notices logged while the report is
        // open later splits the log into what came before it and what came after.
        g.ui.whileOpen = [&](const Box& box) {
            g.shown.emplace_back(g.game.state.turnNumber, box.text);
            if (box.text == themisProbeReport) noticesBeforeReport = g.ui.notices.size();
        };
        g.playUntil(133);
        QCOMPARE(g.turnsShowing(themisProbeReport), std::vector<std::int32_t>{133});
        // The index cannot be -1 here, because the comparison above has already failed the test if
        // the report never appeared.
        QCOMPARE(g.ui.boxes[std::size_t(boxIndex(g.ui, themisProbeReport))].kind, MessageKind::Report);
        QCOMPARE(g.ui.beeps, 0);
        QVERIFY(g.game.state.probed[planetIndex(Planet::Themis)]);
        QVERIFY(!g.game.state.probeUnderway[planetIndex(Planet::Themis)]);
        // The option is enabled before the report, the station founded after it.
        const std::vector<std::string> before(g.ui.notices.begin(),
                                              g.ui.notices.begin() + std::ptrdiff_t(noticesBeforeReport));
        // "explorable 0" is the notice for Themis. Finding it in the first part of the log, and
        // the founding only in the full log, pins the order: option, report, station.
        QVERIFY(std::find(before.begin(), before.end(), "explorable 0") != before.end());
        QCOMPARE(foundings(g.ui), std::vector<std::string>{"SSThemis"});
        QVERIFY(std::find(before.begin(), before.end(), "founded SSThemis") == before.end());
        // Finished for good: later turns neither report nor found again.
        g.playUntil(200);
        QCOMPARE(g.turnsShowing(themisProbeReport).size(), std::size_t(1));
        QCOMPARE(foundings(g.ui).size(), std::size_t(1));
    }

    // The second launch succeeds without a beep and costs a shuttle, 10 - 2 = 8, but leaves the
    // running count alone. Had it restarted the count, the report would come at 110 + 33 = 143,
    // which playing to 150 would reveal.
    void aSecondProbeUnderWayTakesAShuttleAndKeepsTheFinish() {
        TurnedGame g;
        g.game.state.turnNumber = 100;
        QVERIFY(launchProbe(g.game, "Themis", "Themis 1"));
        g.playUntil(110);
        QVERIFY(launchProbe(g.game, "Themis", "Themis 1"));
        QCOMPARE(g.colony("Themis_1").shuttles, 8);
        QCOMPARE(g.ui.beeps, 0);
        g.playUntil(150);
        QCOMPARE(g.turnsShowing(themisProbeReport), std::vector<std::int32_t>{133});
    }

    // The shuttle is taken before the planet is found to be probed, so the refused launch still
    // costs one. It must not put the planet under way again.
    void probingAProbedPlanetLosesTheShuttle() {
        StartedGame g;
        QVERIFY(launchProbe(g.game, "Themis", "Themis 1"));
        runPasses(g.game, checkProbes, 33);
        // Clears the first probe's report so that the refusal is the only box left to compare. The
        // beeps are not reset, so the count of 1 below also shows that the report made none.
        g.ui.boxes.clear();
        const Colonies before = g.game.state.colonies;
        QVERIFY(!launchProbe(g.game, "Themis", "Themis 1"));
        QCOMPARE(g.ui.beeps, 1);
        QCOMPARE(g.ui.texts(), std::vector<std::string>{"You can't probe a planet twice."});
        QCOMPARE(g.ui.boxes[0].kind, MessageKind::Report);
        QCOMPARE(g.colony("Themis_1").shuttles, before[*colonyIndexByKey("Themis_1")].shuttles - 1);
        QVERIFY(!g.game.state.probeUnderway[planetIndex(Planet::Themis)]);
        // Forty passes exceed the 33 a probe needs, so a probe wrongly started by the refused
        // launch would have finished and founded a second time.
        runPasses(g.game, checkProbes, 40);
        QCOMPARE(foundings(g.ui).size(), std::size_t(1));
    }

    // Several rows break two rules at once, and the message shows which check comes first. The
    // order is missing choice, then no shuttle, then already probed. Only the last is reached
    // after a shuttle has been taken, hence the single 1 in the last column.
    void probeRefusalsComeInTheirOrder_data() {
        QTest::addColumn<QString>("planet");
        QTest::addColumn<QString>("colony");
        QTest::addColumn<bool>("alreadyProbed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("shuttlesTaken");
        const QString notChosen = "Select a planet to probe or a colony to use the shuttle from.";
        const QString noShuttle = "Insufficient shuttles as specified colony.";
        const QString twice = "You can't probe a planet twice.";
        QTest::newRow("no planet") << ""
                                   << "Themis 1" << false << notChosen << 0;
        QTest::newRow("no colony") << "Thea"
                                   << "" << false << notChosen << 0;
        QTest::newRow("no colony, probed planet") << "Thea"
                                                  << "" << true << notChosen << 0;
        QTest::newRow("no shuttle") << "Thea"
                                    << "SSCoeus" << false << noShuttle << 0;
        QTest::newRow("no shuttle, probed planet") << "Thea"
                                                   << "SSCoeus" << true << noShuttle << 0;
        QTest::newRow("probed planet") << "Thea"
                                       << "Themis 1" << true << twice << 1;
    }
    void probeRefusalsComeInTheirOrder() {
        QFETCH(QString, planet);
        QFETCH(QString, colony);
        QFETCH(bool, alreadyProbed);
        QFETCH(QString, message);
        QFETCH(int, shuttlesTaken);
        StartedGame g;
        // Set directly instead of flying a probe, so no shuttle is spent and no box shown before
        // the launch under test.
        g.game.state.probed[planetIndex(Planet::Thea)] = alreadyProbed;
        QVERIFY(!launchProbe(g.game, planet.toStdString(), colony.toStdString()));
        QCOMPARE(g.ui.beeps, 1);
        QCOMPARE(g.ui.boxes.size(), std::size_t(1));
        QCOMPARE(g.ui.boxes[0].kind, MessageKind::Report);
        QCOMPARE(QString::fromStdString(g.ui.boxes[0].text), message);
        QCOMPARE(int(g.colony("Themis_1").shuttles), 10 - shuttlesTaken);
        // The empty station must stay at 0: a refusal for lack of shuttles may not take the count
        // below it.
        QCOMPARE(g.colony("SSCoeus_1").shuttles, 0);
        QVERIFY(!g.game.state.probeUnderway[planetIndex(Planet::Thea)]);
    }

    // The order of checks is hemisphere and colony chosen, then a planet that can be explored,
    // then a shuttle, then the hemisphere still unexplored. "no colony and no option" and "no
    // option, no shuttle" each break two rules to fix that order. As with probes, only the last
    // refusal costs a shuttle.
    void explorationRefusalsComeInTheirOrder_data() {
        QTest::addColumn<QString>("hemisphere");
        QTest::addColumn<int>("option"); // -1: no option selected
        QTest::addColumn<QString>("colony");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("shuttlesTaken");
        const QString notChosen = "Choose a hemisphere to explore or a colony to use a shuttle from.";
        const QString noPlanet = "Choose a planet to explore.";
        const QString noShuttle = "Insufficient shuttles as specified colony.";
        const QString explored = "You've already explored this hemisphere.";
        const int phoebe = int(Planet::Phoebe);
        // Phoebe SW has been explored in every row.
        QTest::newRow("no hemisphere") << "" << phoebe << "Themis 1" << notChosen << 0;
        QTest::newRow("no colony") << "SW" << phoebe << "" << notChosen << 0;
        QTest::newRow("no colony and no option") << "SW" << -1 << "" << notChosen << 0;
        QTest::newRow("no option") << "SW" << -1 << "Themis 1" << noPlanet << 0;
        QTest::newRow("no option, no shuttle") << "SW" << -1 << "SSCoeus" << noPlanet << 0;
        // A planet without hemispheres gets the same answer as no planet at all, and gets it
        // before the shuttle is touched.
        QTest::newRow("Coeus has no hemispheres")
            << "NW" << int(Planet::Coeus) << "Themis 1" << noPlanet << 0;
        QTest::newRow("no shuttle") << "SW" << phoebe << "SSCoeus" << noShuttle << 0;
        QTest::newRow("explored hemisphere") << "SW" << phoebe << "Themis 1" << explored << 1;
    }
    void explorationRefusalsComeInTheirOrder() {
        QFETCH(QString, hemisphere);
        QFETCH(int, option);
        QFETCH(QString, colony);
        QFETCH(QString, message);
        QFETCH(int, shuttlesTaken);
        StartedGame g;
        const std::size_t phoebeSW = flag(Planet::Phoebe, Hemisphere::SW);
        g.game.state.explored[phoebeSW] = true;
        // Copied after Phoebe SW has been marked, so the later comparison shows that the refused
        // launch changed none of the flags.
        const auto explored = g.game.state.explored;
        // The table cannot hold an empty optional simply, so -1 stands for one and is never cast
        // to a Planet.
        const std::optional<Planet> planet = option < 0 ? std::nullopt : std::optional(Planet(option));
        QVERIFY(!launchExploration(g.game, hemisphere.toStdString(), planet, colony.toStdString()));
        QCOMPARE(g.ui.beeps, 1);
        QCOMPARE(g.ui.boxes.size(), std::size_t(1));
        QCOMPARE(g.ui.boxes[0].kind, MessageKind::Report);
        QCOMPARE(QString::fromStdString(g.ui.boxes[0].text), message);
        QCOMPARE(int(g.colony("Themis_1").shuttles), 10 - shuttlesTaken);
        QCOMPARE(g.colony("SSCoeus_1").shuttles, 0);
        QVERIFY(g.game.state.explored == explored);
        for (bool underway : g.game.state.explorationUnderway)
            QVERIFY(!underway);
    }

    // Sixteen rows cover four planets with four hemispheres each. Crius is absent because its
    // hemispheres share one counter and one report, which have tests of their own.
    void everyHemisphereReportsWhatItHolds_data() {
        QTest::addColumn<Planet>("planet");
        QTest::addColumn<QString>("hemisphere");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("colony");
        // An empty colony means the hemisphere holds no site and nothing may be founded. Wording
        // and spacing differ from row to row and are compared exactly, so each report is written
        // out in full instead of being built from a pattern.
        const auto exploration = [](const char* row, Planet planet, const char* hemisphere,
                                    const char* report, const char* colony) {
            QTest::newRow(row) << planet << QString(hemisphere) << QString(report) << QString(colony);
        };
        exploration("Thea NW", Planet::Thea, "NW",
                    "The North West hemisphere of Thea has been explored.  You find a new Colony site and "
                    "build the infrastructure.  You can now build buildings at 'Thea 1'!",
                    "Thea 1");
        exploration("Thea NE", Planet::Thea, "NE",
                    "The North East hemisphere of Thea has been explored.  You find a new Colony site and "
                    "build the infrastucture.  You can now build building as 'Thea 2'!",
                    "Thea 2");
        exploration("Thea SW", Planet::Thea, "SW",
                    "The South West hemisphere of Thea has been explored.  There is nothing that is "
                    "currently interesting there.",
                    "");
        exploration("Thea SE", Planet::Thea, "SE",
                    "The South East hemisphere of Thea has been explored.  There is nothing that is "
                    "currently interesting there.",
                    "");
        exploration("Themis NW", Planet::Themis, "NW",
                    "The North West hemisphere of Themis has been explored.  You find nothing of interest.",
                    "");
        exploration("Themis NE", Planet::Themis, "NE",
                    "The North East hemisphere of Themis has been explored.  You find nothing of interest.",
                    "");
        exploration("Themis SW", Planet::Themis, "SW",
                    "The South West hemisphere of Themis has been explored.  You find a colony site and "
                    "build the infrastructure.  You can now build buildings a 'Themis 2'.",
                    "Themis 2");
        exploration("Themis SE", Planet::Themis, "SE",
                    "The South East hemisphere of Themis has been explored.  There is nothing that is "
                    "currently interesting there.",
                    "");
        exploration("Artemis NW", Planet::Artemis, "NW",
                    "The North West hemisphere of Artemis has been explored.  You find nothing of interest.",
                    "");
        exploration("Artemis NE", Planet::Artemis, "NE",
                    "The North East hesisphere of Artemis has been explored.  You find nothing of interest.",
                    "");
        exploration("Artemis SW", Planet::Artemis, "SW",
                    "The South West hemisphere of Artemis has been explored.  You find nothing of interest.",
                    "");
        exploration("Artemis SE", Planet::Artemis, "SE",
                    "The South East hemisphere of Artemis has been explored.  You find a colony site and "
                    "build the infrastructure.  You can now build buildings as 'Artemis 1'!",
                    "Artemis 1");
        exploration("Phoebe NW", Planet::Phoebe, "NW",
                    "The North West hemisphere of Phoebe has been explored.  You find nothing of interest.",
                    "");
        exploration("Phoebe NE", Planet::Phoebe, "NE",
                    "The North East hemisphere of Phoebe has been explored.  You find nothing of interest.",
                    "");
        exploration("Phoebe SW", Planet::Phoebe, "SW",
                    "The South West hemisphere of Phoebe has been explored.  You find a colony site and "
                    "build the infrastructure.  You can now build buildings a 'Phoebe 1'.",
                    "Phoebe 1");
        exploration("Phoebe SE", Planet::Phoebe, "SE",
                    "The South East hemisphere of Phoebe has been explored.  You find a new colony site and "
                    "build the infrastructure. You can now build buildings at 'Phoebe2'!",
                    "Phoebe 2");
    }
    // Launched at turn 300, the exploration must be silent up to 349 and report at 350. The game's
    // science points are spent, so the whole list of boxes can be compared and a stray box fails
    // the test too.
    void everyHemisphereReportsWhatItHolds() {
        QFETCH(Planet, planet);
        QFETCH(QString, hemisphere);
        QFETCH(QString, report);
        QFETCH(QString, colony);
        QuietGame g;
        QVERIFY(launchExploration(g.game, hemisphere.toStdString(), planet, "Themis 1"));
        g.playUntil(349);
        QVERIFY(g.shown.empty());
        QVERIFY(foundings(g.ui).empty());
        // Fifty turns after the launch, the report; the colony site joins the lists with it.
        g.playUntil(350);
        QCOMPARE(g.boxesWithTurns(), QStringList{"350: " + report});
        // The Thea NW report alone comes in a plain box.
        const bool theaNW = planet == Planet::Thea && hemisphere == "NW";
        QCOMPARE(g.ui.boxes[0].kind, theaNW ? MessageKind::Plain : MessageKind::Report);
        QCOMPARE(g.ui.beeps, 0);
        const std::vector<std::string> founded =
            colony.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{colony.toStdString()};
        QCOMPARE(foundings(g.ui), founded);
        // The notices show what the UI was told and state.founded what the game recorded. Both are
        // checked, since either could change without the other.
        QCOMPARE(foundedSinceTheStart(g.game), founded);
        // Exactly this hemisphere is explored, and nothing stays under way.
        const std::size_t finished = flag(planet, *hemisphereNamed(hemisphere.toStdString()));
        for (std::size_t i = 0; i < hemisphereFlagCount; ++i) {
            QCOMPARE(g.game.state.explored[i], i == finished);
            QVERIFY(!g.game.state.explorationUnderway[i]);
        }
        // Finished for good: later turns neither report nor found again, and a second
        // exploration of it is refused.
        g.playUntil(450);
        QCOMPARE(g.shown.size(), std::size_t(1));
        QCOMPARE(foundings(g.ui), founded);
        QVERIFY(!launchExploration(g.game, hemisphere.toStdString(), planet, "Themis 1"));
        QCOMPARE(g.ui.boxes.back().text, std::string("You've already explored this hemisphere."));
    }

    void everyProbeReportsAndBuildsItsStation_data() {
        QTest::addColumn<Planet>("planet");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("station");
        // The station's name doubles as the row name, so it must be unique among the rows.
        const auto probe = [](Planet planet, const char* report, const char* station) {
            QTest::newRow(station) << planet << QString(report) << QString(station);
        };
        probe(Planet::Themis,
              "Themis has been probed.  It has also automatically built a space station around Themis.  You "
              "can now build buildings at 'SSThemis'",
              "SSThemis");
        probe(Planet::Artemis,
              "Artemis has been probed.  It has also automatically built a space station around Artemis.  "
              "You can now build buildings at 'SSArtemis'",
              "SSArtemis");
        probe(Planet::Thea,
              "Thea has been probed.  It has also automatically built a space station around Thea.  You can "
              "now build buildings at 'SSThea'",
              "SSThea");
        probe(Planet::Crius,
              "Crius has been probed.  It has also automatically built a space station around Crius.  You "
              "can now build buildings at 'SSCrius'",
              "SSCrius");
        probe(Planet::Coeus,
              "Coeus has been probed.  It has also automatically built a space station around Coeus.  You "
              "can now build buildings at 'SSCoeus'",
              "SSCoeus");
        probe(Planet::Phoebe,
              "Phoebe has been probed.  It has also automatically built a space station around Phoebe.  You "
              "can now build buildings at 'SSPhoebe'",
              "SSPhoebe");
    }
    void everyProbeReportsAndBuildsItsStation() {
        QFETCH(Planet, planet);
        QFETCH(QString, report);
        QFETCH(QString, station);
        QuietGame g;
        // Dropping the leading "SS" turns the station's name into the planet's, "SSThemis" into
        // "Themis". The launch takes the planet as text, while the checks below use the enum value
        // from the same row.
        QVERIFY(launchProbe(g.game, station.mid(2).toStdString(), "Themis 1"));
        g.playUntil(332);
        QVERIFY(g.shown.empty());
        QVERIFY(foundings(g.ui).empty());
        // 33 turns after the launch, the report; the station joins the lists with it.
        g.playUntil(333);
        QCOMPARE(g.boxesWithTurns(), QStringList{"333: " + report});
        QCOMPARE(g.ui.boxes[0].kind, MessageKind::Report);
        QCOMPARE(foundings(g.ui), std::vector<std::string>{station.toStdString()});
        // Founding gives the station nothing: every figure its window shows is 0 (the
        // update's bookkeeping, never shown, runs for every colony).
        Colony shown = *colonyByKey(g.game.state, station.toStdString() + "_1");
        shown.updateCountdown = Colony{}.updateCountdown;
        shown.factoryPhase = Colony{}.factoryPhase;
        QCOMPARE(shown, Colony{});
        g.playUntil(400);
        QCOMPARE(g.shown.size(), std::size_t(1));
        QCOMPARE(foundings(g.ui).size(), std::size_t(1));
        for (std::size_t p = 0; p < planetCount; ++p) {
            // Only the launched planet may be marked, so the loop visits them all. The 67 turns
            // since the report leave room for two more probe lengths, and still nothing is under
            // way.
            QCOMPARE(g.game.state.probed[p], p == planetIndex(planet));
            QVERIFY(!g.game.state.probeUnderway[p]);
        }
    }

    // A finished probe of Coeus founds its station but sends no "explorable" notice, and asking
    // for an exploration anyway is refused for want of a planet. That refusal costs nothing: the 9
    // shuttles left reflect the probe alone.
    void coeusIsProbedButNeverExplorable() {
        StartedGame g;
        QVERIFY(launchProbe(g.game, "Coeus", "Themis 1"));
        runPasses(g.game, checkProbes, 33);
        QCOMPARE(foundings(g.ui), std::vector<std::string>{"SSCoeus"});
        for (const std::string& line : g.ui.notices)
            QVERIFY(!line.starts_with("explorable"));
        g.ui.boxes.clear();
        QVERIFY(!launchExploration(g.game, "NW", Planet::Coeus, "Themis 1"));
        QCOMPARE(g.ui.texts(), std::vector<std::string>{"Choose a planet to explore."});
        QCOMPARE(g.colony("Themis_1").shuttles, 9);
    }

    void probesFinishInTheirVisitingOrder() {
        StartedGame g;
        // Launched in the opposite order: the pass still visits Themis, Artemis, Thea, Crius,
        // Coeus, Phoebe.
        for (const char* planet : {"Phoebe", "Coeus", "Crius", "Thea", "Artemis", "Themis"})
            QVERIFY(launchProbe(g.game, planet, "Themis 1"));
        // All six probes have the same count, so they finish together in the last of these passes,
        // and the order of the notices is the order in which that one pass visits the planets.
        runPasses(g.game, checkProbes, 33);
        const std::vector<std::string> stations{"SSThemis", "SSArtemis", "SSThea",
                                                "SSCrius",  "SSCoeus",   "SSPhoebe"};
        QCOMPARE(foundings(g.ui), stations);
        QCOMPARE(foundedSinceTheStart(g.game), stations);
        // The option numbers run 0, 2, 1, 3, 5, so the visiting order is not the numeric one.
        // Coeus contributes only its founding. The whole log is compared, so the launches must not
        // have sent notices either.
        const std::vector<std::string> enabled{"explorable 0",      "founded SSThemis", "explorable 2",
                                               "founded SSArtemis", "explorable 1",     "founded SSThea",
                                               "explorable 3",      "founded SSCrius",  "founded SSCoeus",
                                               "explorable 5",      "founded SSPhoebe"};
        QCOMPARE(g.ui.notices, enabled);
    }

    // Phoebe is launched before Thea, yet Thea must report first, so the order follows the pass
    // and not the launches. The science points are left alone here, so other boxes may appear and
    // the two reports are searched for by text.
    void twoExplorationsOfOneTurnFinishInOnePassInVisitingOrder() {
        TurnedGame g;
        g.game.state.turnNumber = 300;
        QVERIFY(launchExploration(g.game, "SW", Planet::Phoebe, "Themis 1"));
        QVERIFY(launchExploration(g.game, "NW", Planet::Thea, "Themis 1"));
        g.playUntil(349);
        QCOMPARE(foundings(g.ui), std::vector<std::string>{});
        g.playUntil(350);
        const int thea =
            boxIndex(g.ui, "The North West hemisphere of Thea has been explored.  You find a new "
                           "Colony site and build the infrastructure.  You can now build "
                           "buildings at 'Thea 1'!");
        const int phoebe =
            boxIndex(g.ui, "The South West hemisphere of Phoebe has been explored.  You find a "
                           "colony site and build the infrastructure.  You can now build "
                           "buildings a 'Phoebe 1'.");
        QVERIFY(thea >= 0 && phoebe >= 0);
        QVERIFY(thea < phoebe);
        // The recorder has been in place since the game was built, so a position among the boxes
        // is also the position in shown.
        QCOMPARE(g.shown[std::size_t(thea)].first, 350);
        QCOMPARE(g.shown[std::size_t(phoebe)].first, 350);
        QCOMPARE(foundings(g.ui), (std::vector<std::string>{"Thea 1", "Phoebe 1"}));
    }

    // Artemis finishes after 10 + 40 = 50 passes, when Themis has had only 40. Nine more bring
    // Themis to 49 with nothing new, and the last single pass finishes it.
    void explorationsCountOnTheirOwn() {
        StartedGame g;
        QVERIFY(launchExploration(g.game, "SE", Planet::Artemis, "Themis 1"));
        runPasses(g.game, checkExplorations, 10);
        QVERIFY(launchExploration(g.game, "SW", Planet::Themis, "Themis 1"));
        runPasses(g.game, checkExplorations, 40);
        QCOMPARE(foundings(g.ui), std::vector<std::string>{"Artemis 1"});
        runPasses(g.game, checkExplorations, 9);
        QCOMPARE(foundings(g.ui), std::vector<std::string>{"Artemis 1"});
        checkExplorations(g.game);
        QCOMPARE(foundings(g.ui), (std::vector<std::string>{"Artemis 1", "Themis 2"}));
    }

    // 20 + 29 = 49 passes leave the exploration unfinished and the next one finishes it, counted
    // from the first launch. A restarted count would have run until pass 70. The relaunch still
    // costs a shuttle.
    void relaunchingAnExplorationUnderWayKeepsItsFinish() {
        StartedGame g;
        QVERIFY(launchExploration(g.game, "NE", Planet::Thea, "Themis 1"));
        runPasses(g.game, checkExplorations, 20);
        QVERIFY(launchExploration(g.game, "NE", Planet::Thea, "Themis 1"));
        QCOMPARE(g.colony("Themis_1").shuttles, 8);
        runPasses(g.game, checkExplorations, 29);
        QVERIFY(foundings(g.ui).empty());
        checkExplorations(g.game);
        QCOMPARE(foundings(g.ui), std::vector<std::string>{"Thea 2"});
    }

    // Each row gives the answers in the order the questions are asked, the boxes that must follow
    // the Crius report, and whether the game ends. A No to the first question ends it before the
    // second is asked, so that row has a single answer.
    void theRebelsSpeakRightAfterTheCriusReport_data() {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("ends");
        const QString rebels =
            "Captian, the colony we found on Crius is actually the rebel colony.  They have "
            "agreed to keep peace with us as long as we don't build anymore colonies there.  "
            "I think we should honor thier wishes.  Do you agree?";
        const QString plague =
            "Captain, the rebels are suffering from a horrible plague.  They want us to find a "
            "cure.  In return, they will give us thier cloaking technology.  Accept?";
        QTest::newRow("Yes, Yes")
            << QList<bool>{true, true}
            << QStringList{rebels, "Good choice!", plague,
                           "To cure the plague, I require two labs on the Crius colony."}
            << false;
        QTest::newRow("No") << QList<bool>{false} << QStringList{rebels, "Bad choice!\r\rGame over."} << true;
        QTest::newRow("Yes, No") << QList<bool>{true, false}
                                 << QStringList{rebels, "Good choice!", plague,
                                                "Try again... Later!  HA! HA! HA!\r\rGame Over."}
                                 << true;
    }
    void theRebelsSpeakRightAfterTheCriusReport() {
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, after);
        QFETCH(bool, ends);
        StartedGame g;
        g.ui.answers.assign(answers.begin(), answers.end());
        // Crius and a Themis probe finish in the same turn; the probe pass runs after the
        // exploration pass, so an ending answer must leave the probe unfinished.
        QVERIFY(launchExploration(g.game, "NW", Planet::Crius, "Themis 1"));
        // One pass short of the finish, so the turn update below runs the fiftieth and brings the
        // report and the dialogue.
        runPasses(g.game, checkExplorations, 49);
        g.game.state.probeUnderway[planetIndex(Planet::Themis)] = true;
        // Raising the flag and setting the count by hand makes the probe due in the coming update
        // without a launch or 33 turns of waiting.
        g.game.missions.probeTurns[planetIndex(Planet::Themis)] = probeTarget;
        bool endedHere = false;
        try {
            // An ending answer leaves the update as a ProgramEnded exception, which skips whatever
            // the update had still to do. Catching it here lets the test look at the state it left
            // behind.
            runTurnUpdate(g.game);
        } catch (const ProgramEnded&) {
            endedHere = true;
        }
        QCOMPARE(endedHere, ends);
        const int report = boxIndex(g.ui, criusReport);
        QVERIFY(report >= 0);
        QStringList seen;
        // Starts after the Crius report, so boxes shown earlier do not count, but everything later
        // does. A box slipping in between the report and the rebels would fail the comparison.
        for (std::size_t i = std::size_t(report) + 1; i < g.ui.boxes.size(); ++i)
            seen << QString::fromStdString(g.ui.boxes[i].text);
        if (!ends) {
            // The game goes on: the probe reports after the dialogue, and the Crius count moves on.
            QCOMPARE(seen.size(), after.size() + 1);
            QVERIFY(seen.last().startsWith("Themis has been probed."));
            seen.removeLast();
            // The count is raised only after the dialogue returns. When an answer ends the game,
            // the exception leaves before that step and the count stays at the target, as the
            // other branch checks.
            QCOMPARE(g.game.missions.criusTurns, explorationTarget + 1);
        } else {
            QVERIFY(!g.game.state.probed[planetIndex(Planet::Themis)]);
            QCOMPARE(g.game.missions.criusTurns, explorationTarget);
        }
        QCOMPARE(seen, after);
        // The script must have held an answer for each question that was asked, so no result rests
        // on an unscripted reply.
        QCOMPARE(g.ui.unansweredQuestions, 0);
    }

    // Launching for the north west alone must mark all four hemispheres explored and leave none
    // under way. Unlike a single hemisphere elsewhere, Crius has its colony founded before the
    // report is shown.
    void exploringCriusNorthWestExploresItAll() {
        StartedGame g;
        // The rebels' two questions follow the Crius report; only Yes keeps the game going.
        g.ui.answers = {true, true};
        QVERIFY(launchExploration(g.game, "NW", Planet::Crius, "Themis 1"));
        runPasses(g.game, checkExplorations, 49);
        QCOMPARE(boxIndex(g.ui, criusReport), -1);
        std::vector<std::string> noticesAtReport;
        std::vector<std::string> foundedAtReport;
        // Takes a snapshot while the report is open and ignores the boxes of the dialogue, which
        // would otherwise overwrite it. The lambda refers to local variables, so it must not be
        // called after this test ends.
        g.ui.whileOpen = [&](const Box& box) {
            if (box.text != criusReport) return;
            noticesAtReport = g.ui.notices;
            foundedAtReport = foundedSinceTheStart(g.game);
        };
        checkExplorations(g.game);
        const int report = boxIndex(g.ui, criusReport);
        QVERIFY(report >= 0);
        QCOMPARE(g.ui.boxes[std::size_t(report)].kind, MessageKind::Report);
        // Crius 1 is founded before the report.
        QCOMPARE(noticesAtReport, std::vector<std::string>{"founded Crius 1"});
        QCOMPARE(foundedAtReport, std::vector<std::string>{"Crius 1"});
        for (Hemisphere h : {Hemisphere::NW, Hemisphere::SW, Hemisphere::NE, Hemisphere::SE}) {
            QVERIFY(g.game.state.explored[flag(Planet::Crius, h)]);
            QVERIFY(!g.game.state.explorationUnderway[flag(Planet::Crius, h)]);
        }
        // Fifty passes leave the count at 51, one past the target, because the pass that finishes
        // the exploration still raises it.
        QCOMPARE(g.game.missions.criusTurns, 51);
        // A later launch for another hemisphere finds it explored, and loses the shuttle.
        g.ui.whileOpen = nullptr;
        g.ui.boxes.clear();
        g.ui.beeps = 0;
        QVERIFY(!launchExploration(g.game, "SE", Planet::Crius, "Themis 1"));
        QCOMPARE(g.ui.texts(), std::vector<std::string>{"You've already explored this hemisphere."});
        QCOMPARE(g.ui.beeps, 1);
        // One shuttle went with the first launch and one with the refused launch, 10 - 2 = 8.
        QCOMPARE(g.colony("Themis_1").shuttles, 8);
    }

    // 10 + 39 = 49 passes stay silent and the fiftieth reports. A count restarted by the second
    // launch would not finish until pass 60, and one running twice as fast would have finished
    // well within the 39.
    void criusCountsOnOneCounterForAllItsHemispheres() {
        StartedGame g;
        g.ui.answers = {true, true};
        QVERIFY(launchExploration(g.game, "SE", Planet::Crius, "Themis 1"));
        runPasses(g.game, checkExplorations, 10);
        // A second hemisphere neither restarts the count nor makes it run twice as fast.
        QVERIFY(launchExploration(g.game, "NE", Planet::Crius, "Themis 1"));
        runPasses(g.game, checkExplorations, 39);
        QCOMPARE(boxIndex(g.ui, criusReport), -1);
        checkExplorations(g.game);
        QVERIFY(boxIndex(g.ui, criusReport) >= 0);
        // Sixty more passes exceed a full exploration, so a second report or founding would show
        // up in the counts below.
        runPasses(g.game, checkExplorations, 60);
        QCOMPARE(foundings(g.ui), std::vector<std::string>{"Crius 1"});
        const std::vector<std::string> texts = g.ui.texts();
        QCOMPARE(std::count(texts.begin(), texts.end(), criusReport), 1);
        // Crius's hemispheres never count on the per-hemisphere counters.
        for (Hemisphere h : {Hemisphere::NW, Hemisphere::SW, Hemisphere::NE, Hemisphere::SE})
            QCOMPARE(g.game.missions.explorationTurns[flag(Planet::Crius, h)], 0);
    }

    // The launches are set 17 turns apart so that both fall due together: 400 + 50 = 450 and 417 +
    // 33 = 450. The first one also shows that an exploration can be launched before the planet has
    // been probed.
    void explorationsFinishBeforeProbesInATurn() {
        TurnedGame g;
        g.game.state.turnNumber = 400;
        QVERIFY(launchExploration(g.game, "NW", Planet::Themis, "Themis 1"));
        g.playUntil(417);
        QVERIFY(launchProbe(g.game, "Themis", "Themis 1"));
        g.playUntil(450);
        const int exploration = boxIndex(
            g.ui, "The North West hemisphere of Themis has been explored.  You find nothing of interest.");
        const int probe = boxIndex(g.ui, themisProbeReport);
        // With the exploration's index at least 0, the second comparison also rules out a missing
        // probe report, whose index would be -1.
        QVERIFY(exploration >= 0 && exploration < probe);
        QCOMPARE(g.shown[std::size_t(exploration)].first, 450);
        QCOMPARE(g.shown[std::size_t(probe)].first, 450);
    }
};

// Supplies a main without creating an application object, so the tests must not depend on one. The
// include below it brings in the meta-object code that a Q_OBJECT class defined in a .cpp file
// needs.
QTEST_APPLESS_MAIN(MissionsTest)
#include "test_missions.moc"
