// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Probes and explorations: the launches from the Explore window and the two completion
// passes that the turn update runs.

#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/game_state.h"

struct Game;

// A mission finishes in the pass in which its counter reaches these.
inline constexpr std::int16_t probeTarget = 33;
inline constexpr std::int16_t explorationTarget = 50;

// The planet or hemisphere a list entry names ("Themis" ... "Phoebe", "NW" ... "SE"), exactly.
std::optional<Planet> planetNamed(std::string_view name);
std::optional<Hemisphere> hemisphereNamed(std::string_view name);

// The Launch button of the probing frame. True when a probe of the planet is under way
// afterwards; a refusal beeps, shows its report and is false.
bool launchProbe(Game& game, std::string_view planetText, std::string_view colonyText);
// The Launch button of the exploration frame: the hemisphere's list text, the planet of the
// selected option (none selected: nullopt), the colony's list text.
bool launchExploration(Game& game, std::string_view hemisphereText, std::optional<Planet> planetOption,
                       std::string_view colonyText);

// The completion passes, once per turn, explorations first.
void checkExplorations(Game& game);
void checkProbes(Game& game);

// A founded colony becomes reachable: the game records it as founded, in the order the colony
// lists offer it, and the colonyFounded notice goes out.
void addColonyToLists(Game& game, std::string_view shownName);
