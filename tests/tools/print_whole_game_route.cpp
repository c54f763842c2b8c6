// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// Prints the whole game's route (kit/whole_game_route.h) for the players that are not C++,
// one step a line, its fields split by '|': the move, the turn, then the move's own fields in
// the order of the route's calls. Cargo is its four amounts split by ','. The last line gives
// the turn where the route gives up.
//
//     build|TURN|KIND|TIMES             choose|TURN|COLONY
//     ship|TURN|FROM|TO|ORE,POWER,LIFE,HUMANS|TIMES
//     probe|TURN|PLANET|FROM            explore|TURN|PLANET|HEMISPHERE|FROM
//     readInventions|TURN               lastTurnTried|TURN

#include "kit/whole_game_route.h"

#include <cstdio>
#include <string_view>

namespace {

std::string_view kindName(BuildingKind kind) {
    switch (kind) {
    case BuildingKind::Mine:
        return "Mine";
    case BuildingKind::PowerPlant:
        return "PowerPlant";
    case BuildingKind::House:
        return "House";
    case BuildingKind::Lab:
        return "Lab";
    case BuildingKind::Factory:
        return "Factory";
    case BuildingKind::RecCenter:
        return "RecCenter";
    }
    return "?";
}

void field(std::string_view text) {
    std::printf("|%.*s", int(text.size()), text.data());
}

void field(int number) {
    std::printf("|%d", number);
}

void print(const wholegame::Step& step) {
    using wholegame::Move;
    switch (step.move) {
    case Move::Build:
        std::printf("build");
        field(step.turn);
        field(kindName(step.kind));
        field(step.times);
        break;
    case Move::Choose:
        std::printf("choose");
        field(step.turn);
        field(step.colony);
        break;
    case Move::Ship:
        std::printf("ship");
        field(step.turn);
        field(step.colony);
        field(step.destination);
        std::printf("|%d,%d,%d,%d", step.cargo[0], step.cargo[1], step.cargo[2], step.cargo[3]);
        field(step.times);
        break;
    case Move::Probe:
        std::printf("probe");
        field(step.turn);
        field(step.planet);
        field(step.colony);
        break;
    case Move::Explore:
        std::printf("explore");
        field(step.turn);
        field(step.planet);
        field(step.hemisphere);
        field(step.colony);
        break;
    case Move::ReadInventions:
        std::printf("readInventions");
        field(step.turn);
        break;
    }
    std::printf("\n");
}

} // namespace

int main() {
    for (const wholegame::Step& step : wholegame::route)
        print(step);
    std::printf("lastTurnTried");
    field(wholegame::lastTurnTried);
    std::printf("\n");
    return std::fflush(stdout) == 0 ? 0 : 1;
}
