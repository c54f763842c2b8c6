// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The story line: twelve events on their turns and conditions, and the rebel dialogue.

#include "rules/story_flags.h"

#include <cstdint>

struct Game;

// The twelve events in their order, once per turn, before the inventions.
void checkStoryline(Game& game);
// The rebels of Crius, right after Crius has been explored.
void askRebelTerms(Game& game);

// The anomalies' halving: v / 2 to the nearest whole number, a half going to the even
// neighbour (5 -> 2, 7 -> 4, -3 -> -2).
std::int16_t halvedToEven(std::int16_t value);
