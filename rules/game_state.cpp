// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "rules/game_state.h"

// The pointer leads into state.colonies, at the key's place in colonyTable, so it is good only
// while that state lives.
Colony* colonyByKey(GameState& state, std::string_view key) {
    const auto index = colonyIndexByKey(key);
    return index ? &state.colonies[*index] : nullptr;
}

const Colony* colonyByKey(const GameState& state, std::string_view key) {
    const auto index = colonyIndexByKey(key);
    return index ? &state.colonies[*index] : nullptr;
}
