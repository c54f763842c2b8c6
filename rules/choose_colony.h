// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The colony chooser's rule: the entry the player picked becomes the current colony and is
// updated at once.

#include "rules/game.h"

#include <string>
#include <string_view>

// selectedText is the chooser's selected entry, empty when none is selected. Returns whether
// it named a colony; an empty or unknown text changes nothing.
bool chooseColony(Game& game, std::string_view selectedText);

// "Colony - Themis 1": the colony window's heading.
std::string colonyHeadingText(std::string_view shownName);
