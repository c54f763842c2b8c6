// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "rules/missions.h"

#include "rules/game.h"
#include "rules/shuttles.h"
#include "rules/storyline.h"

namespace {

// Carries probes and explorations from launch to result. A launch turns the list texts into a
// planet, a hemisphere and a colony, uses up a shuttle and sets an underway flag in the game
// state. The two passes count the flagged missions, and at the target a finish function sets the
// lasting flag, clears the underway flag, shows the report and founds what was found. The state's
// flags and the mission counters share the same indexes. Names here stand in the order of the
// Planet values, because planetNamed turns a position into a Planet.
constexpr std::array<std::string_view, planetCount> planetNames{"Themis", "Thea",  "Artemis",
                                                                "Crius",  "Coeus", "Phoebe"};
// Must follow the order of the Hemisphere values, because hemisphereNamed casts the position: "NE"
// is found at 2 and becomes the Hemisphere with value 2.
constexpr std::array<std::string_view, hemisphereCount> hemisphereNames{"NW", "SW", "NE", "SE"};

// What a finished probe does for its planet, in the order the probe pass visits the planets.
struct ProbeResult {
    Planet planet;
    std::string_view report;
    // The shown name handed to addColonyToLists, so it must be spelt exactly as the colony lookup
    // knows it.
    std::string_view station;
    bool explorable; // Coeus has no option to explore it
};

// Artemis comes before Thea here, unlike in planetNames. The order decides which report appears
// first when several probes finish in one pass. Flags and counters are found through each row's
// planet and not its position, so the two orders need not agree.
constexpr std::array<ProbeResult, planetCount> probeResults{{
    {Planet::Themis,
     "Themis has been probed.  It has also automatically built a space station around Themis.  You can now "
     "build buildings at 'SSThemis'",
     "SSThemis", true},
    {Planet::Artemis,
     "Artemis has been probed.  It has also automatically built a space station around Artemis.  You can "
     "now build buildings at 'SSArtemis'",
     "SSArtemis", true},
    {Planet::Thea,
     "Thea has been probed.  It has also automatically built a space station around Thea.  You can now "
     "build buildings at 'SSThea'",
     "SSThea", true},
    {Planet::Crius,
     "Crius has been probed.  It has also automatically built a space station around Crius.  You can now "
     "build buildings at 'SSCrius'",
     "SSCrius", true},
    {Planet::Coeus,
     "Coeus has been probed.  It has also automatically built a space station around Coeus.  You can now "
     "build buildings at 'SSCoeus'",
     "SSCoeus", false},
    {Planet::Phoebe,
     "Phoebe has been probed.  It has also automatically built a space station around Phoebe.  You can "
     "now build buildings at 'SSPhoebe'",
     "SSPhoebe", true},
}};

// What a finished exploration finds, in the order the exploration pass visits the
// hemispheres. An empty colony site means nothing to found there.
struct ExplorationResult {
    Planet planet;
    Hemisphere hemisphere;
    // The kind of box the report is shown in; it varies by row, so finishExploration passes it on
    // instead of calling report.
    MessageKind box;
    std::string_view report;
    // Used for the lookup of the colony, while the report is only shown; a change to the wording
    // of the report does not change which colony is founded.
    std::string_view colonySite;
};

// Four planets with four hemispheres each. Crius has no rows because checkExplorations counts it
// separately; a row for it would run a second count on the same underway flag.
constexpr std::array<ExplorationResult, 16> explorationResults{{
    {Planet::Thea, Hemisphere::NW, MessageKind::Plain,
     "The North West hemisphere of Thea has been explored.  You find a new Colony site and build the "
     "infrastructure.  You can now build buildings at 'Thea 1'!",
     "Thea 1"},
    {Planet::Thea, Hemisphere::NE, MessageKind::Report,
     "The North East hemisphere of Thea has been explored.  You find a new Colony site and build the "
     "infrastucture.  You can now build building as 'Thea 2'!",
     "Thea 2"},
    {Planet::Thea, Hemisphere::SW, MessageKind::Report,
     "The South West hemisphere of Thea has been explored.  There is nothing that is currently interesting "
     "there.",
     ""},
    {Planet::Thea, Hemisphere::SE, MessageKind::Report,
     "The South East hemisphere of Thea has been explored.  There is nothing that is currently interesting "
     "there.",
     ""},
    {Planet::Themis, Hemisphere::NW, MessageKind::Report,
     "The North West hemisphere of Themis has been explored.  You find nothing of interest.", ""},
    {Planet::Themis, Hemisphere::NE, MessageKind::Report,
     "The North East hemisphere of Themis has been explored.  You find nothing of interest.", ""},
    {Planet::Themis, Hemisphere::SW, MessageKind::Report,
     "The South West hemisphere of Themis has been explored.  You find a colony site and build the "
     "infrastructure.  You can now build buildings a 'Themis 2'.",
     "Themis 2"},
    {Planet::Themis, Hemisphere::SE, MessageKind::Report,
     "The South East hemisphere of Themis has been explored.  There is nothing that is currently "
     "interesting there.",
     ""},
    {Planet::Artemis, Hemisphere::NW, MessageKind::Report,
     "The North West hemisphere of Artemis has been explored.  You find nothing of interest.", ""},
    {Planet::Artemis, Hemisphere::NE, MessageKind::Report,
     "The North East hesisphere of Artemis has been explored.  You find nothing of interest.", ""},
    {Planet::Artemis, Hemisphere::SW, MessageKind::Report,
     "The South West hemisphere of Artemis has been explored.  You find nothing of interest.", ""},
    {Planet::Artemis, Hemisphere::SE, MessageKind::Report,
     "The South East hemisphere of Artemis has been explored.  You find a colony site and build the "
     "infrastructure.  You can now build buildings as 'Artemis 1'!",
     "Artemis 1"},
    {Planet::Phoebe, Hemisphere::NW, MessageKind::Report,
     "The North West hemisphere of Phoebe has been explored.  You find nothing of interest.", ""},
    {Planet::Phoebe, Hemisphere::NE, MessageKind::Report,
     "The North East hemisphere of Phoebe has been explored.  You find nothing of interest.", ""},
    {Planet::Phoebe, Hemisphere::SW, MessageKind::Report,
     "The South West hemisphere of Phoebe has been explored.  You find a colony site and build the "
     "infrastructure.  You can now build buildings a 'Phoebe 1'.",
     "Phoebe 1"},
    {Planet::Phoebe, Hemisphere::SE, MessageKind::Report,
     "The South East hemisphere of Phoebe has been explored.  You find a new colony site and build the "
     "infrastructure. You can now build buildings at 'Phoebe2'!",
     "Phoebe 2"},
}};

// Crius is explored as a whole, whichever hemisphere was launched.
constexpr std::string_view criusColony = "Crius 1";
constexpr std::string_view criusReport =
    "Crius has been explored.  You find a new building site.  You also find an existing colony.";
constexpr std::array<Hemisphere, hemisphereCount> allHemispheres{Hemisphere::NW, Hemisphere::SW,
                                                                 Hemisphere::NE, Hemisphere::SE};

// The pair must have an index, since the optional is dereferenced unchecked. The tables name only
// planets with hemispheres, and launchExploration tests the player's choice before it calls this.
std::size_t flagOf(Planet planet, Hemisphere hemisphere) {
    return *hemisphereIndex(planet, hemisphere);
}

// The counting rule of every mission under way, once per pass: start the count, finish the
// mission when the count has reached its target, count on. An end of the program inside the
// finish leaves the count where it was.
template <class Finish> void countMission(std::int16_t& counter, std::int16_t target, Finish&& finish) {
    // Makes the first pass after a launch count as 1. With a target of 33 the counter is n at the
    // comparison in pass n, so the finish runs in the 33rd pass and the counter ends at 34.
    if (counter == 0) counter = 1;
    // An exact match lets the finish run once. The counter is not set back afterwards; that is
    // harmless to later launches because the probed or explored flag refuses them.
    if (counter == target) finish();
    counter += 1;
}

// The flags are settled before the box is shown, and a colony is founded only after its report.
// With the underway flag cleared, the next pass skips this hemisphere.
void finishExploration(Game& game, const ExplorationResult& result) {
    const std::size_t flag = flagOf(result.planet, result.hemisphere);
    game.state.explored[flag] = true;
    game.state.explorationUnderway[flag] = false;
    game.ui.message(result.box, result.report);
    if (!result.colonySite.empty()) addColonyToLists(game, result.colonySite);
}

// One launched hemisphere is enough to keep the shared count going, and several do not make it
// faster.
bool criusUnderway(const GameState& state) {
    for (Hemisphere hemisphere : allHemispheres)
        if (state.explorationUnderway[flagOf(Planet::Crius, hemisphere)]) return true;
    return false;
}

// Founds the colony before the report, the reverse of finishExploration. The question to the
// player has to stay last, so that the colony and the flags are already recorded if the answer
// ends the game.
void finishCrius(Game& game) {
    addColonyToLists(game, criusColony);
    for (Hemisphere hemisphere : allHemispheres) {
        // All four are marked, also those not launched, so a later launch to any part of Crius is
        // refused as already explored.
        game.state.explored[flagOf(Planet::Crius, hemisphere)] = true;
        game.state.explorationUnderway[flagOf(Planet::Crius, hemisphere)] = false;
    }
    report(game.ui, criusReport);
    // The colony turns out to be the rebels'. An answer there may end the game, and then
    // the Crius count never moves on.
    askRebelTerms(game);
}

// Records the probe as done, then gives the notice that the planet can be explored, then reports,
// and founds the station last. For Coeus the notice is left out, but its station is founded like
// the others.
void finishProbe(Game& game, const ProbeResult& result) {
    const std::size_t flag = planetIndex(result.planet);
    game.state.probed[flag] = true;
    game.state.probeUnderway[flag] = false;
    if (result.explorable) game.ui.planetExplorable(result.planet);
    report(game.ui, result.report);
    addColonyToLists(game, result.station);
}

} // namespace

// Compares whole names, case included: "Artemis" matches at position 2 and becomes the Planet with
// value 2, while "artemis" or an empty text gives nullopt.
std::optional<Planet> planetNamed(std::string_view name) {
    for (std::size_t i = 0; i < planetNames.size(); ++i)
        if (planetNames[i] == name) return static_cast<Planet>(i);
    return std::nullopt;
}

// Works as planetNamed does, on the hemisphere names.
std::optional<Hemisphere> hemisphereNamed(std::string_view name) {
    for (std::size_t i = 0; i < hemisphereNames.size(); ++i)
        if (hemisphereNames[i] == name) return static_cast<Hemisphere>(i);
    return std::nullopt;
}

// The checks run from choice to shuttle to planet. The first two refusals leave the colony
// untouched; only the last comes after the shuttle has been taken.
bool launchProbe(Game& game, std::string_view planetText, std::string_view colonyText) {
    const std::optional<Planet> planet = planetNamed(planetText);
    Colony* origin = colonyByShownName(game.state, colonyText);
    // The lists hold nothing but planet and colony names, so any other text is no choice.
    if (!planet || origin == nullptr)
        return refuseLaunch(game, "Select a planet to probe or a colony to use the shuttle from.");
    // Has to come before takeShuttle, which subtracts without looking at the count.
    if (!hasShuttle(*origin)) return refuseLaunch(game, "Insufficient shuttles as specified colony.");
    takeShuttle(*origin);
    // The shuttle is gone even when the planet turns out to be probed already.
    if (game.state.probed[planetIndex(*planet)]) return refuseLaunch(game, "You can't probe a planet twice.");
    // A probe already under way goes on counting from its own launch.
    game.state.probeUnderway[planetIndex(*planet)] = true;
    return true;
}

// Follows the same order as launchProbe: a missing choice or shuttle costs nothing, but choosing a
// hemisphere that is already explored still uses up the shuttle.
bool launchExploration(Game& game, std::string_view hemisphereText, std::optional<Planet> planetOption,
                       std::string_view colonyText) {
    const std::optional<Hemisphere> hemisphere = hemisphereNamed(hemisphereText);
    Colony* origin = colonyByShownName(game.state, colonyText);
    if (!hemisphere || origin == nullptr)
        return refuseLaunch(game, "Choose a hemisphere to explore or a colony to use a shuttle from.");
    // Coeus has no hemispheres and no option, so it can never be the planet chosen.
    if (!planetOption || !hemisphereIndex(*planetOption, *hemisphere))
        return refuseLaunch(game, "Choose a planet to explore.");
    if (!hasShuttle(*origin)) return refuseLaunch(game, "Insufficient shuttles as specified colony.");
    takeShuttle(*origin);
    // Can be computed without a further test because the condition above has already refused any
    // pair that has no index.
    const std::size_t flag = flagOf(*planetOption, *hemisphere);
    if (game.state.explored[flag]) return refuseLaunch(game, "You've already explored this hemisphere.");
    // Setting a flag that is already set leaves its counter alone. A second Crius hemisphere
    // launched 20 passes after the first joins the same count and is finished with it, 30 passes
    // later.
    game.state.explorationUnderway[flag] = true;
    return true;
}

// Each call moves every mission under way on by one, so a second call in the same turn would
// shorten them all. The planets with rows are handled first and Crius after them.
void checkExplorations(Game& game) {
    for (const ExplorationResult& result : explorationResults) {
        const std::size_t flag = flagOf(result.planet, result.hemisphere);
        // A mission that is not under way must not be counted, or its counter would reach the
        // target without a launch.
        if (!game.state.explorationUnderway[flag]) continue;
        countMission(game.missions.explorationTurns[flag], explorationTarget,
                     [&] { finishExploration(game, result); });
    }
    if (criusUnderway(game.state))
        countMission(game.missions.criusTurns, explorationTarget, [&] { finishCrius(game); });
}

// Same scheme as checkExplorations, with one counter for each planet and the probe target of 33.
void checkProbes(Game& game) {
    for (const ProbeResult& result : probeResults) {
        const std::size_t flag = planetIndex(result.planet);
        if (!game.state.probeUnderway[flag]) continue;
        countMission(game.missions.probeTurns[flag], probeTarget, [&] { finishProbe(game, result); });
    }
}

// Shared by stations and colony sites. The name must be one the lookup knows, because its result
// is dereferenced unchecked; the names passed from here come from the tables above and
// criusColony. The founding is recorded before the notice goes out, so whoever receives it finds
// the colony already in the state.
void addColonyToLists(Game& game, std::string_view shownName) {
    game.state.founded.add(*colonyIndexByShownName(shownName));
    game.ui.colonyFounded(shownName);
}
