// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// What every launch has in common: the colony a shuttle leaves from, named as the lists name
// it, and the way a launch is refused.

#include "rules/game.h"

#include <string_view>

// The record of the colony whose shown name this is ("Themis 1", "SSCoeus"); nullptr for any
// other text. Compared exactly, as the lists show the names.
Colony* colonyByShownName(GameState& state, std::string_view shownName);

// A launch needs a shuttle at the colony it leaves from.
bool hasShuttle(const Colony& colony);
// The launch uses the shuttle up: it never comes back.
void takeShuttle(Colony& colony);

// Every refusal of a launch: the beep, then the report. Always false, so a launch can end
// with `return refuseLaunch(...)`.
bool refuseLaunch(Game& game, std::string_view message);
