// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "rules/turn_clock.h"

#include "rules/colony_update.h"
#include "rules/inventions.h"
#include "rules/missions.h"
#include "rules/storyline.h"

namespace {

// Holds the game's one turn flag for the lifetime of a turn, also when the game ends inside it.
// It is not taken while a turn is in progress, nor while a message box is open.
class TurnGuard {
public:
    explicit TurnGuard(Game& game) : flag_(game.turnInProgress), owns_(!flag_ && game.boxesOpen == 0) {
        if (owns_) flag_ = true;
    }
    ~TurnGuard() {
        if (owns_) flag_ = false;
    }
    TurnGuard(const TurnGuard&) = delete;
    TurnGuard& operator=(const TurnGuard&) = delete;
    bool owns() const { return owns_; }

private:
    bool& flag_;
    bool owns_;
};

} // namespace

void setSpeed(Game& game, const Speed& speed) {
    game.state.speedInterval = speed.interval;
    game.ui.clockIntervalApplied(game.state.speedInterval);
}

bool advanceTurn(Game& game) {
    TurnGuard guard(game);
    if (!guard.owns()) return false;
    GameState& state = game.state;
    state.turnNumber += 1;
    game.ui.turnShown(state.turnNumber);
    game.ui.clockIntervalApplied(state.speedInterval);
    game.ui.sciencePointsShown(state.sciencePoints);
    runTurnUpdate(game);
    return true;
}

void advanceFiveTurns(Game& game) {
    for (int i = 0; i < turnsPerFastForward; ++i)
        advanceTurn(game);
}

void runTurnUpdate(Game& game) {
    checkStoryline(game);
    checkInventions(game);
    checkExplorations(game);
    checkProbes(game);
    for (std::size_t colony : colonyUpdateIndices)
        updateColony(game, colony, false);
}

// Appended rather than built with "text" + string: g++ 12's optimiser warns falsely
// (-Wrestrict) on the inlined copy of the latter.
std::string turnText(std::int32_t turnNumber) {
    std::string text = " ";
    text += std::to_string(turnNumber);
    return text;
}

std::string sciencePointsText(std::int32_t points) {
    std::string text = "Science Points - ";
    text += std::to_string(points);
    return text;
}
