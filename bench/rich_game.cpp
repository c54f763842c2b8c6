// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "bench/rich_game.h"

#include "rules/start_up.h"

#include <utility>

namespace {

constexpr std::int16_t stockNearCap = 31900;
constexpr std::int16_t shuttlesNearCap = 31990;
constexpr std::int16_t buildingsOfEachKind = 20;
// 20 houses hold 5000; a little under, so the population step grows.
constexpr std::int16_t humansNearCapacity = 4990;
constexpr std::int32_t plentyOfPoints = 5000;

// A finished probe or exploration stops its counter one past its target.
constexpr std::int16_t probeFinished = 34;
constexpr std::int16_t explorationFinished = 51;

using Site = std::pair<Planet, Hemisphere>;

// The hemispheres that hold a colony site: explored, their colonies founded.
constexpr Site colonySites[] = {
    {Planet::Thea, Hemisphere::NW},    {Planet::Thea, Hemisphere::NE},   {Planet::Themis, Hemisphere::SW},
    {Planet::Artemis, Hemisphere::SE}, {Planet::Phoebe, Hemisphere::SW}, {Planet::Phoebe, Hemisphere::SE},
};

constexpr Planet surveyedPlanets[] = {Planet::Themis, Planet::Thea, Planet::Artemis, Planet::Phoebe};
constexpr Hemisphere hemispheres[] = {Hemisphere::NW, Hemisphere::SW, Hemisphere::NE, Hemisphere::SE};

bool holdsColony(Planet planet, Hemisphere hemisphere) {
    for (const auto& [p, h] : colonySites)
        if (p == planet && h == hemisphere) return true;
    return false;
}

} // namespace

void makeRich(Game& game) {
    startGame(game);
    GameState& state = game.state;
    state.turnNumber = richTurn;
    state.sciencePoints = plentyOfPoints;
    state.decloakStage = 2;
    state.currentColony = std::string(firstColonyKey);
    game.inventions.done.fill(true);

    // Every colony founded after the first, in the order of the colony table, and Crius opened
    // by the story.
    for (std::size_t place = 1; place < colonyCount; ++place)
        state.founded.add(place);
    state.criusOpened = true;

    StoryFlags& story = game.story;
    story.decloakerUsed = true;
    story.plagueCured = true;
    story.anomaliesStruck = true;
    story.forceFieldProposed = true;
    story.forceFieldInvented = true;

    // Every planet probed: all six stations stand.
    state.probed.fill(true);
    state.probeUnderway.fill(false);
    game.missions.probeTurns.fill(probeFinished);

    // Crius explored as a whole; the colony hemispheres explored; every other hemisphere on
    // its way, each at its own stage so they would finish on different turns.
    for (Hemisphere h : hemispheres)
        state.explored[*hemisphereIndex(Planet::Crius, h)] = true;
    game.missions.criusTurns = explorationFinished;
    std::int16_t stage = 3;
    for (Planet planet : surveyedPlanets)
        for (Hemisphere h : hemispheres) {
            const std::size_t i = *hemisphereIndex(planet, h);
            if (holdsColony(planet, h)) {
                state.explored[i] = true;
                game.missions.explorationTurns[i] = explorationFinished;
            } else {
                state.explorationUnderway[i] = true;
                game.missions.explorationTurns[i] = stage;
                stage += 4;
            }
        }

    for (Colony& colony : state.colonies) {
        colony.ore = stockNearCap;
        colony.power = stockNearCap;
        colony.lifeSupport = stockNearCap;
        colony.humans = humansNearCapacity;
        colony.shuttles = shuttlesNearCap;
        colony.factories = buildingsOfEachKind;
        colony.houses = buildingsOfEachKind;
        colony.labs = buildingsOfEachKind;
        colony.mines = buildingsOfEachKind;
        colony.powerPlants = buildingsOfEachKind;
        colony.recCenters = buildingsOfEachKind;
    }
}
