// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Opening a game: its start, the opening story, and the two questions and reports of the main
// menu.

#include "rules/game.h"

#include <string>
#include <string_view>

// The word for the cosmos in the story.
inline constexpr std::string_view cosmosWord = "universe";

inline constexpr std::int16_t firstColonyStock = 250;
inline constexpr std::int16_t firstColonyShuttles = 10;
inline constexpr std::int32_t startingSciencePoints = 10;

// Starts a new game: "Themis_1" gets its starting values and is founded and current, and the
// science team has its first points. Every player of the game (the main window, the tests,
// the fuzzer, the benchmarks) starts a game with this, once; a second call changes nothing.
void startGame(Game& game);
// The two plain boxes of the opening story, in order.
void tellOpeningStory(Game& game);
std::string openingStoryText();
extern const std::string_view secondOpeningText;

// "Really Quit?": true when the player answered Yes.
bool confirmQuit(Game& game);
// The Help menu's "E-Mail" report.
void showContactAddress(Game& game);
std::string contactText();
