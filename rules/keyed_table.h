// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The fixed tables of the game are indexed by the key each row carries (a BuildingKind, a
// Resource, ...). A row out of place would give one key's data to another, so each table checks
// its order when it is compiled: static_assert(indexedBy(table, &Row::key)).

#include <array>
#include <cstddef>

template <class Row, class Key, std::size_t N>
constexpr bool indexedBy(const std::array<Row, N>& table, Key Row::*key) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(table[i].*key) != i) return false;
    return true;
}
