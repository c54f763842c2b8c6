// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The lists of colonies show the game's record of the founded ones, in the order they were
// founded (a sorted list sorts them itself).

#include "rules/game_state.h"
#include "ui/list_selection.h"

#include <QListWidget>

// Brings a colony list up to the record. The record only grows, so the colonies past those the
// list shows join it, and whatever the player has chosen in it stays chosen.
inline void showFoundedColonies(QListWidget* list, const FoundedColonies& founded) {
    for (auto shown = static_cast<std::size_t>(list->count()); shown < founded.size(); ++shown)
        appendEntry(list, colonyTable[founded[shown]].shownName);
}
