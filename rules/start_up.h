// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Opening a game: the first colony's seed, the start values, the opening story, and the
// two questions and reports of the main menu.

#include "rules/game.h"

#include <string>
#include <string_view>

// The word for the cosmos in the story.
inline constexpr std::string_view cosmosWord = "universe";

inline constexpr std::int16_t firstColonyStock = 250;
inline constexpr std::int16_t firstColonyShuttles = 10;
inline constexpr std::int32_t startingSciencePoints = 10;

// The colony window's first load: gives "Themis_1" its starting values, once per run.
void seedFirstColony(Game& game);
// The watch window's first load: the current colony and the science points.
void beginGame(Game& game);
// The two plain boxes of the opening story, in order.
void tellOpeningStory(Game& game);
std::string openingStoryText();
extern const std::string_view secondOpeningText;

// "Really Quit?": true when the player answered Yes.
bool confirmQuit(Game& game);
// The Help menu's "E-Mail" report.
void showContactAddress(Game& game);
std::string contactText();
