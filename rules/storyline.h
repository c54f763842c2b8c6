// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The story line: twelve events on their turns and conditions, and the rebel dialogue.

#include <cstdint>

struct Game;

// The cloaked-planet thread: nothing seen yet, then the improved sensors are invented, then
// the planet has been reported and the decloaker can be built.
inline constexpr std::int16_t decloakNothingSeen = 0;
inline constexpr std::int16_t decloakSensorsInvented = 1;
inline constexpr std::int16_t decloakPlanetReported = 2;

// Each flag is set once by its event and never reset.
struct StoryFlags {
    bool decloakerUsed = false;
    bool plagueCured = false;
    bool anomaliesStruck = false;
    bool forceFieldProposed = false;
    bool forceFieldInvented = false;
    bool akiusThreatDecoded = false;
    bool themisOneDestroyed = false;
    bool systemCloakOffered = false;
    bool warshipFound = false;

    bool operator==(const StoryFlags&) const = default;
};

// The twelve events in their order, once per turn, before the inventions.
void checkStoryline(Game& game);
// The rebels of Crius, right after Crius has been explored.
void askRebelTerms(Game& game);

// The anomalies' halving: v / 2 to the nearest whole number, a half going to the even
// neighbour (5 -> 2, 7 -> 4, -3 -> -2).
std::int16_t halvedToEven(std::int16_t value);
