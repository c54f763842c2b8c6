// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Dismantle: one building of a kind fewer in the current colony, its price given back in full.

#include "rules/game.h"

// Refused with the beep when there is none of the kind, or when the refund would carry a
// stock past 16 bits.
void dismantle(Game& game, BuildingKind kind);
