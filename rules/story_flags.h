// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// What the story remembers between turns. Apart from the events themselves, so that a game
// can hold it without seeing the story's rules.

#include <cstdint>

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
