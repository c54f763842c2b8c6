// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "kit/whole_game_rules.h"

#include "kit/whole_game_route.h"

#include "rules/build.h"
#include "rules/buildings.h"
#include "rules/cargo.h"
#include "rules/choose_colony.h"
#include "rules/game.h"
#include "rules/missions.h"
#include "rules/start_up.h"
#include "rules/turn_clock.h"

namespace {

// Longer than any box of the game, so keeping the last one never allocates.
constexpr std::size_t longestBox = 1024;

std::string victoryText() {
    return std::string("We were able to build the new ship that will be able to take us back to our old ") +
           std::string(cosmosWord) + "!  Good job!  You win the game!!!";
}

std::size_t colonyIndex(std::string_view shownName) {
    return *colonyIndexByShownName(shownName);
}

// Plays the route; each move does what its window's button does, and first checks what the
// window would check by letting the player choose it at all (a colony is in the lists only
// once founded, a planet's option only once probed, Crius only once the story opened it), as
// the game state records them.
class RulesPlayer {
public:
    explicit RulesPlayer(Game& game) : game_(game) {}

    // Returns only when the route went wrong or the game did not end; the end of the game
    // throws through it.
    std::string play() {
        setSpeed(game_, pauseSpeed); // only the route moves the game on
        for (const wholegame::Step& step : wholegame::route) {
            runTo(step.turn);
            if (std::string failure = carryOut(step); !failure.empty()) return failure;
        }
        runTo(wholegame::lastTurnTried);
        return "the game did not end by turn " + std::to_string(wholegame::lastTurnTried);
    }

private:
    // One turn at a time, as the clock runs them.
    void runTo(std::int32_t turn) {
        while (game_.state.turnNumber < turn)
            advanceTurn(game_);
    }

    std::string carryOut(const wholegame::Step& step) {
        switch (step.move) {
        case wholegame::Move::Build:
            return buildHere(step.kind, step.times);
        case wholegame::Move::Choose:
            return choose(step.colony);
        case wholegame::Move::Ship:
            return shipCargo(step);
        case wholegame::Move::Probe:
            return probe(step.planet, step.colony);
        case wholegame::Move::Explore:
            return explore(step.planet, step.hemisphere, step.colony);
        case wholegame::Move::ReadInventions:
            return {}; // the science viewer only shows what the notices listed
        }
        return "a move the player does not know";
    }

    std::string atTurn(const std::string& what) const {
        return "turn " + std::to_string(game_.state.turnNumber) + ": " + what;
    }

    std::string notFounded(std::string_view shownName) const {
        if (game_.state.founded.contains(colonyIndex(shownName))) return {};
        return atTurn("'" + std::string(shownName) + "' is in no list yet");
    }

    std::string buildHere(BuildingKind kind, int times) {
        for (int i = 0; i < times; ++i) {
            const Colony& here = *colonyByKey(game_.state, game_.state.currentColony);
            const std::int16_t before = buildingCount(here, kind);
            buildNew(game_, kind);
            if (buildingCount(here, kind) != before + 1)
                return atTurn("Build New at " + game_.state.currentColony + " was refused with " +
                              buildingCountText(before, kind, true));
        }
        return {};
    }

    std::string choose(std::string_view shownName) {
        if (std::string failure = notFounded(shownName); !failure.empty()) return failure;
        if (!chooseColony(game_, shownName))
            return atTurn("choosing '" + std::string(shownName) + "' failed");
        return {};
    }

    std::string shipCargo(const wholegame::Step& step) {
        for (std::string_view colony : {step.colony, step.destination})
            if (std::string failure = notFounded(colony); !failure.empty()) return failure;
        const CargoAmounts amounts{step.cargo[0], step.cargo[1], step.cargo[2], step.cargo[3]};
        const Colony& from = game_.state.colonies[colonyIndex(step.colony)];
        for (int i = 0; i < step.times; ++i) {
            if (!launchCargo(game_, step.colony, step.destination, amounts))
                return atTurn("cargo from " + std::string(step.colony) + " was refused");
            if (from.ore < 0 || from.power < 0 || from.lifeSupport < 0 || from.humans < 0)
                return atTurn(std::string(step.colony) + " shipped more than it had");
        }
        return {};
    }

    std::string probe(std::string_view planetName, std::string_view from) {
        if (std::string failure = notFounded(from); !failure.empty()) return failure;
        if (*planetNamed(planetName) == Planet::Crius && !game_.state.criusOpened)
            return atTurn("Crius is not among the planets to probe");
        if (!launchProbe(game_, planetName, from))
            return atTurn("the probe of " + std::string(planetName) + " did not leave");
        return {};
    }

    std::string explore(std::string_view planetName, std::string_view hemisphere, std::string_view from) {
        if (std::string failure = notFounded(from); !failure.empty()) return failure;
        const Planet planet = *planetNamed(planetName);
        if (!game_.state.probed[planetIndex(planet)] || (planet == Planet::Crius && !game_.state.criusOpened))
            return atTurn("the option for " + std::string(planetName) + " cannot be chosen");
        if (!launchExploration(game_, hemisphere, planet, from))
            return atTurn("the exploration of " + std::string(planetName) + " did not leave");
        return {};
    }

    Game& game_;
};

} // namespace

WholeGameUi::WholeGameUi() {
    lastText.reserve(longestBox);
}

bool WholeGameUi::message(MessageKind kind, std::string_view text) {
    ++boxes;
    lastKind = kind;
    lastText.assign(text.substr(0, longestBox));
    return kind == MessageKind::Question;
}

void WholeGameUi::clear() {
    boxes = 0;
    beeps = 0;
    lastKind = MessageKind::Report;
    lastText.clear();
}

bool WholeGameUi::lastBoxIsVictory() const {
    return lastKind == MessageKind::Warning && lastText == victoryText();
}

WholeGameResult playWholeGame(WholeGameUi& ui) {
    ui.clear();
    Game game(ui);
    WholeGameResult result;
    try {
        // Start-up as the main window runs it: the game's start, then the opening story.
        startGame(game);
        tellOpeningStory(game);
        result.failure = RulesPlayer(game).play();
    } catch (const ProgramEnded&) {
        result.won = ui.lastBoxIsVictory();
        if (!result.won)
            result.failure = "the game ended at turn " + std::to_string(game.state.turnNumber) +
                             " without the victory; the last box said: " + ui.lastText;
    }
    result.turn = game.state.turnNumber;
    return result;
}
