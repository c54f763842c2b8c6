// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The science team's inventions: each happens once, when its turn and its cost are reached.

#include "rules/invention_flags.h"

#include <array>
#include <cstdint>
#include <string_view>

struct Game;

struct Invention {
    std::int32_t earliestTurn;
    std::int32_t cost;
    std::string_view message;
    std::string_view name; // as the science viewer lists it
};

// In the order they are checked. The last row, the improved sensors, has no flag of its own:
// it fires while the decloak stage is 0 and moves it to 1.
inline constexpr std::array<Invention, flaggedInventionCount + 1> inventionTable{{
    {20, 5,
     "Your science team has invented a new chemical compound that is suprisingly dense.  There is no current "
     "need for it now.",
     "Dense Chemical compound"},
    {75, 50,
     "Your science team has invented a new high temperature superconducter.  It could possible be used in a "
     "new "
     "power plant.",
     "High temperature superconducter"},
    {200, 100,
     "Your science team has invented an anti-matter beam array.  In the future, it could be used in power "
     "plants "
     "or in mines.",
     "Anti-matter beam array"},
    {150, 25, "Your science team has designed a more efficient lab.", "Improved lab"},
    {100, 25, "Your science team has designed a more efficient mine.", "Improved Mine"},
    {300, 25, "Your science team has designed a more efficient Power Plant.", "Improved Power Plant"},
    {500, 25, "Your science team has designed a more efficient Rec. Center.", "Improved Rec. Center"},
    {700, 25, "Your science team has designed a more efficient House.", "Improved Housing"},
    {800, 25, "Your science team has designed a more efficient Factory.", "Improved Factory"},
    {1500, 110,
     "Your science team has invented a new type of weapon. It emits a beam of accelerated neutron particles  "
     ".",
     "Neutron Beam"},
    {800, 75, "Your science team has invented an improved sensor array.", "Improved sensors"},
}};

inline constexpr std::size_t sensorsRow = flaggedInventionCount;

void checkInventions(Game& game);
