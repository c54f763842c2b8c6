// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The route of one whole game, from start-up to victory: a table of what the player does once
// the game has reached a turn, every question answered Yes. Two players play it: one through
// the real windows (whole_game_windows.h), for the whole-game test of the program's end, and
// one through the rules alone (whole_game_rules.h), for a rules test and the whole-game
// benchmark. No Qt here, so both can read it. The desktop test plays it through the screen
// reader's interface, from the lines tests/tools/print_whole_game_route.cpp prints.
//
// Why the route is what it is (each colony update is every tenth turn):
// - Themis 1 starts with 250 of everything and one mine, power plant and house. People only
//   grow while the houses have room, 3 % per update, and every building costs 35 of them, so
//   the first move is a second house and the buildings come slowly after it. Mines, power
//   plants and houses in step pay the upkeep of the labs, whose points buy the inventions.
// - The improved sensors (turn 800) find a cloaked planet; four labs at SSCoeus before turn
//   1500 invent the decloaker, and at turn 1500 Crius is opened. Its probe, its exploration
//   and the rebels' two questions follow; two labs at Crius 1 from turn 1600 cure the plague.
// - A colony on Thea lets the anomalies strike at turn 5000; at turn 5070 the force field
//   asks for two labs at Thea 1.
// - The Akius decoder (turn 9000) costs 30 of the points the labs have saved; at turn 9100 the
//   Akius destroy Themis 1, and it has no shuttle left. So SSThemis, founded by the first
//   probe, is built up before then: houses for the people shipped there, mines and power
//   plants to pay for the houses, a factory for shuttles. At turn 10000 the war ship asks for
//   15 labs at Themis 1: six loads from SSThemis pay for them, and the next turn wins.
// - Every colony founded here without houses gets its people shipped to the last one it
//   needs (plus the 10 its first update loses for want of room), so none goes below zero.

#include "rules/game_state.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace wholegame {

enum class Move { Build, Choose, Ship, Probe, Explore, ReadInventions };

struct Step {
    std::int32_t turn; // done once the game has reached at least this turn
    Move move;
    BuildingKind kind = BuildingKind::Mine; // Build, in the current colony
    int times = 1;                          // Build, Ship
    std::string_view colony{};      // Choose; Ship's origin; where a probe's or exploration's shuttle is
    std::string_view destination{}; // Ship
    std::array<int, 4> cargo{};     // Ship: ore, power, life support, humans
    std::string_view planet{};      // Probe, Explore
    std::string_view hemisphere{};  // Explore
};

constexpr Step build(std::int32_t turn, BuildingKind kind, int times = 1) {
    Step s{turn, Move::Build};
    s.kind = kind;
    s.times = times;
    return s;
}
constexpr Step choose(std::int32_t turn, std::string_view colony) {
    Step s{turn, Move::Choose};
    s.colony = colony;
    return s;
}
constexpr Step ship(std::int32_t turn, std::string_view from, std::string_view to, std::array<int, 4> cargo,
                    int times = 1) {
    Step s{turn, Move::Ship};
    s.colony = from;
    s.destination = to;
    s.cargo = cargo;
    s.times = times;
    return s;
}
constexpr Step probe(std::int32_t turn, std::string_view planet, std::string_view from) {
    Step s{turn, Move::Probe};
    s.planet = planet;
    s.colony = from;
    return s;
}
constexpr Step explore(std::int32_t turn, std::string_view planet, std::string_view hemisphere,
                       std::string_view from) {
    Step s{turn, Move::Explore};
    s.planet = planet;
    s.hemisphere = hemisphere;
    s.colony = from;
    return s;
}
// Opens the Science Viewer and prints its invention list ("inventions|turn|a;b;c").
constexpr Step readInventions(std::int32_t turn) {
    return Step{turn, Move::ReadInventions};
}

constexpr BuildingKind Mine = BuildingKind::Mine;
constexpr BuildingKind PowerPlant = BuildingKind::PowerPlant;
constexpr BuildingKind House = BuildingKind::House;
constexpr BuildingKind Lab = BuildingKind::Lab;
constexpr BuildingKind Factory = BuildingKind::Factory;

// A full load: 100 of each.
constexpr std::array<int, 4> fullLoad{100, 100, 100, 100};

constexpr Step route[] = {
    // Turn 0, paused: room for the people to grow, and the probes for the two stations the
    // story needs later.
    build(0, House),
    probe(0, "Themis", "Themis 1"),
    probe(0, "Coeus", "Themis 1"),
    // Labs, with mines, power plants and houses to pay their upkeep, as the people allow.
    build(100, Mine),
    build(100, PowerPlant),
    build(100, Lab),
    build(200, House),
    build(200, Lab),
    build(300, Mine),
    build(300, PowerPlant),
    build(400, Lab),
    // Every probe, exploration and load from Themis 1 takes one of its shuttles.
    build(500, Factory),
    build(600, House),
    build(600, Lab),
    build(700, Mine),
    build(700, PowerPlant),
    // The sensors found the cloaked planet at turn 801: four labs at SSCoeus before turn 1500.
    // Its first update, at the choice, costs 10 of its 150 people: it has no houses.
    ship(1300, "Themis 1", "SSCoeus", {100, 100, 100, 75}, 2),
    choose(1300, "SSCoeus"),
    build(1300, Lab, 4),
    choose(1300, "Themis 1"),
    // Turn 1500 opened Crius: probe it, then explore it; the rebels' questions follow.
    probe(1500, "Crius", "Themis 1"),
    explore(1535, "Crius", "NW", "Themis 1"),
    // Two labs at Crius 1 cure the plague at turn 1600.
    ship(1585, "Themis 1", "Crius 1", {100, 100, 100, 80}),
    choose(1585, "Crius 1"),
    build(1585, Lab, 2),
    choose(1585, "Themis 1"),
    readInventions(1600),
    // A colony on Thea.
    probe(1600, "Thea", "Themis 1"),
    explore(1635, "Thea", "NW", "Themis 1"),
    // Room for the people that SSThemis gets later.
    build(2000, House, 4),
    build(2000, Mine),
    build(2000, PowerPlant),
    // The force field asked for two labs at Thea 1.
    ship(5070, "Themis 1", "Thea 1", {100, 100, 100, 80}),
    choose(5070, "Thea 1"),
    build(5070, Lab, 2),
    choose(5070, "Themis 1"),
    // SSThemis, before the Akius strike at 9100.
    ship(8000, "Themis 1", "SSThemis", fullLoad, 10),
    choose(8000, "SSThemis"),
    build(8000, Mine, 2),
    build(8000, PowerPlant, 2),
    build(8000, House, 4),
    build(8000, Factory),
    choose(8000, "Themis 1"),
    // The war ship needs 15 labs at the emptied Themis 1.
    ship(10000, "SSThemis", "Themis 1", fullLoad, 6),
    build(10000, Lab, 15),
    readInventions(10000),
};

// The game wins on the first turn after the last step; this is where the route gives up.
constexpr std::int32_t lastTurnTried = 10010;

} // namespace wholegame
