// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// What must hold of a game between any two steps a player can take, whatever the steps were.
// The monkey play through the windows and the fuzzer on the rules both check these after every
// step. Qt-free, so the fuzzer can use it too.

#include "kit/silent_ui.h"

#include "rules/buildings.h"
#include "rules/colony_update.h"
#include "rules/game.h"
#include "rules/missions.h"
#include "rules/start_up.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using Faults = std::vector<std::string>;

namespace invariants {

inline std::string colonyName(std::size_t index) {
    return std::string(colonyTable[index].shownName);
}

// The colonies founded: the first colony first, each once, and each where its mission
// finished: a station exactly when its planet has been probed, a colony on a planet only once a
// hemisphere of it has been explored (one without a site founds nothing). The current colony is
// one of them, and Crius is reached only once the story has opened it.
inline Faults foundingFaults(const GameState& state) {
    Faults faults;
    const FoundedColonies& founded = state.founded;
    if (founded.empty() || founded[0] != *colonyIndexByKey(firstColonyKey))
        faults.push_back("the first colony is not the first founded");
    for (std::size_t i = 0; i < founded.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (founded[i] == founded[j]) faults.push_back(colonyName(founded[i]) + " founded twice");
    for (std::size_t i = 1; i < colonyCount; ++i) {
        const ColonySite& site = colonyTable[i];
        const bool listed = founded.contains(i);
        bool reached = false;
        if (site.spaceStation)
            reached = state.probed[planetIndex(site.planet)];
        else
            for (const Hemisphere h : {Hemisphere::NW, Hemisphere::SW, Hemisphere::NE, Hemisphere::SE})
                reached |= state.explored[*hemisphereIndex(site.planet, h)];
        if (site.spaceStation && listed != reached)
            faults.push_back(colonyName(i) +
                             (listed ? " is founded unprobed" : " is probed but not founded"));
        if (!site.spaceStation && listed && !reached)
            faults.push_back(colonyName(i) + " is founded unexplored");
    }
    if (const auto current = colonyIndexByKey(state.currentColony); current && !founded.contains(*current))
        faults.push_back("the current colony " + state.currentColony + " was never founded");
    bool criusReached =
        state.probeUnderway[planetIndex(Planet::Crius)] || state.probed[planetIndex(Planet::Crius)];
    for (const Hemisphere h : {Hemisphere::NW, Hemisphere::SW, Hemisphere::NE, Hemisphere::SE})
        criusReached |= state.explorationUnderway[*hemisphereIndex(Planet::Crius, h)] ||
                        state.explored[*hemisphereIndex(Planet::Crius, h)];
    if (criusReached && !state.criusOpened) faults.push_back("Crius was reached before the story opened it");
    return faults;
}

// The state alone: counts, shuttles, points, the clock's bookkeeping and the missions' flags.
inline Faults stateFaults(const Game& game) {
    Faults faults;
    const GameState& state = game.state;
    for (std::size_t i = 0; i < colonyCount; ++i) {
        const Colony& colony = state.colonies[i];
        for (const BuildingKindRow& kind : buildingKinds) {
            const int count = colony.*kind.count;
            if (count < 0 || count > maxBuildingsPerKind)
                faults.push_back(colonyName(i) + " holds " + std::to_string(count) +
                                 std::string(kind.onlineText));
        }
        // Every launch needs a shuttle and takes one; nothing else lowers them below what is there.
        if (colony.shuttles < 0)
            faults.push_back(colonyName(i) + " has " + std::to_string(colony.shuttles) + " shuttles");
        if (colony.updateCountdown < 0 || colony.updateCountdown > updateCycleTurns)
            faults.push_back(colonyName(i) + " counts down from " + std::to_string(colony.updateCountdown));
        if (colony.factoryPhase != 1 && colony.factoryPhase != 2)
            faults.push_back(colonyName(i) + " is in factory phase " + std::to_string(colony.factoryPhase));
    }
    // Inventions and the decoder spend only points that are there; labs only add.
    if (state.sciencePoints < 0) faults.push_back("science points " + std::to_string(state.sciencePoints));
    if (!colonyIndexByKey(state.currentColony))
        faults.push_back("current colony '" + state.currentColony + "'");
    if (state.decloakStage < decloakNothingSeen || state.decloakStage > decloakPlanetReported)
        faults.push_back("decloak stage " + std::to_string(state.decloakStage));
    if (game.turnInProgress) faults.push_back("a turn is still in progress between two steps");

    for (std::size_t p = 0; p < planetCount; ++p) {
        if (state.probed[p] && state.probeUnderway[p])
            faults.push_back("planet " + std::to_string(p) + " probed and still probing");
        if (game.missions.probeTurns[p] < 0 || game.missions.probeTurns[p] > probeTarget + 1)
            faults.push_back("probe counter " + std::to_string(game.missions.probeTurns[p]));
    }
    for (std::size_t h = 0; h < hemisphereFlagCount; ++h) {
        if (state.explored[h] && state.explorationUnderway[h])
            faults.push_back("hemisphere " + std::to_string(h) + " explored and still exploring");
        // Only a probed planet offers its hemispheres.
        const std::size_t planet =
            h / hemisphereCount == 4 ? planetIndex(Planet::Phoebe) : h / hemisphereCount;
        if ((state.explored[h] || state.explorationUnderway[h]) && !state.probed[planet])
            faults.push_back("hemisphere " + std::to_string(h) + " explored before its planet was probed");
        if (game.missions.explorationTurns[h] < 0 ||
            game.missions.explorationTurns[h] > explorationTarget + 1)
            faults.push_back("exploration counter " + std::to_string(game.missions.explorationTurns[h]));
    }
    if (game.missions.criusTurns < 0 || game.missions.criusTurns > explorationTarget + 1)
        faults.push_back("Crius counter " + std::to_string(game.missions.criusTurns));

    // The story's threads run in order.
    const StoryFlags& story = game.story;
    if (story.forceFieldInvented && !story.forceFieldProposed)
        faults.push_back("force field invented unproposed");
    if (story.forceFieldProposed && !story.anomaliesStruck)
        faults.push_back("force field proposed before the anomalies");
    if (story.themisOneDestroyed && !story.akiusThreatDecoded)
        faults.push_back("Themis 1 destroyed undecoded");
    if (story.systemCloakOffered && !story.themisOneDestroyed)
        faults.push_back("system cloak before the attack");
    if (story.warshipFound && !story.systemCloakOffered) faults.push_back("war ship before the cloak");
    if (story.decloakerUsed && state.decloakStage != decloakPlanetReported)
        faults.push_back("decloaker unreported");
    if (state.criusOpened && !story.decloakerUsed) faults.push_back("Crius opened undecloaked");

    for (std::string& fault : foundingFaults(state))
        faults.push_back(std::move(fault));
    return faults;
}

// The most one update can move a stock: ore, power and life support by 20 buildings' upkeep
// of all six kinds (or 20 buildings' production), humans by the growth cap, shuttles by 20
// factories.
constexpr int updateSwing(int stock) {
    constexpr int kinds = static_cast<int>(buildingKinds.size());
    constexpr int upkeep = upkeepPerBuilding * maxBuildingsPerKind * kinds;
    return stock < 3 ? upkeep : stock == 3 ? maxGrowth : maxBuildingsPerKind;
}

inline constexpr std::array<std::int16_t Colony::*, 5> stocks{
    &Colony::ore, &Colony::power, &Colony::lifeSupport, &Colony::humans, &Colony::shuttles};
inline constexpr std::array<std::string_view, 5> stockNames{"ore", "power", "life support", "humans",
                                                            "shuttles"};

// A stock never jumps by more than the rules that ran can move it. One step is one player's
// action: at most one cargo (100) or one building (35), one forced update from the chooser and
// one from the story, and the updates of the turns it started (a colony updates once in ten of
// its turns). The story's halving and emptying move a stock towards 0 by at most all of it.
// A 16-bit wrap shows as a jump of nearly 65536, far beyond any of these.
inline Faults stockJumpFaults(const std::array<Colony, colonyCount>& before,
                              const std::array<Colony, colonyCount>& after, int turnsRun, bool storyStruck) {
    Faults faults;
    const int updates = (turnsRun + updateCycleTurns - 1) / updateCycleTurns + 2;
    for (std::size_t i = 0; i < colonyCount; ++i)
        for (std::size_t s = 0; s < stocks.size(); ++s) {
            const int was = before[i].*stocks[s];
            const int now = after[i].*stocks[s];
            const int allowed =
                updates * updateSwing(int(s)) + 100 + buildingCost + (storyStruck ? std::abs(was) : 0);
            if (std::abs(now - was) > allowed)
                faults.push_back(colonyName(i) + " " + std::string(stockNames[s]) + " jumped from " +
                                 std::to_string(was) + " to " + std::to_string(now));
        }
    return faults;
}

// The two story events that may cut stocks down at a stroke.
inline bool strikesStocks(std::string_view box) {
    return box.starts_with("Captain, powerful electrical anomalies") ||
           box == "Captian, our 'Themis 1' colony has been destroyed!";
}

enum class Ending { Quit, Lost, Won };

inline const char* endingName(Ending ending) {
    return ending == Ending::Quit ? "quit" : ending == Ending::Lost ? "lost" : "won";
}

// How the game ended, judged from its last box and the last answer given: a quit question
// answered Yes, a game-over box after a No, or the victory. Anything else is no ending.
inline std::optional<Ending> endingAfter(std::string_view lastBox, bool lastAnswerYes) {
    if (lastBox == "Really Quit?" || lastBox == "Return to reality?") {
        if (lastAnswerYes) return Ending::Quit;
        return std::nullopt;
    }
    constexpr std::string_view gameOver[] = {
        "Game Over",
        "Wrong choice!  Prepare to DIE!!!\r\rGame Over",
        "Game over",
        "The Akius have destroyed us sir!\r\rGame over",
        "Bad choice!\r\rGame over.",
        "Try again... Later!  HA! HA! HA!\r\rGame Over.",
    };
    for (std::string_view text : gameOver)
        if (lastBox == text) return lastAnswerYes ? std::nullopt : std::optional(Ending::Lost);
    if (lastBox.starts_with("We were able to build the new ship") && lastBox.ends_with("You win the game!!!"))
        return Ending::Won;
    return std::nullopt;
}

// A game as start-up leaves it must equal a new one: nothing of an earlier game is left.
inline Faults freshGameFaults(const Game& game) {
    SilentUi ui(false);
    Game fresh(ui);
    startGame(fresh);
    Faults faults;
    const GameState& a = game.state;
    const GameState& b = fresh.state;
    if (a.colonies != b.colonies) faults.push_back("the colonies do not start afresh");
    if (a.decloakStage != b.decloakStage || a.sciencePoints != b.sciencePoints ||
        a.turnNumber != b.turnNumber || a.speedInterval != b.speedInterval ||
        a.currentColony != b.currentColony)
        faults.push_back("the game's numbers do not start afresh");
    if (!(a.founded == b.founded) || a.criusOpened != b.criusOpened)
        faults.push_back("the founded colonies do not start afresh");
    if (a.explorationUnderway != b.explorationUnderway || a.explored != b.explored || a.probed != b.probed ||
        a.probeUnderway != b.probeUnderway)
        faults.push_back("the missions' flags do not start afresh");
    if (game.missions.probeTurns != fresh.missions.probeTurns ||
        game.missions.explorationTurns != fresh.missions.explorationTurns ||
        game.missions.criusTurns != fresh.missions.criusTurns)
        faults.push_back("the missions' counters do not start afresh");
    if (!(game.story == fresh.story) || game.inventions.done != fresh.inventions.done)
        faults.push_back("the story does not start afresh");
    if (game.started != fresh.started || game.turnInProgress != fresh.turnInProgress)
        faults.push_back("the game's flags do not start afresh");
    return faults;
}

} // namespace invariants
