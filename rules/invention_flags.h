// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Which inventions have been made. Apart from the invention table, so that a game can hold
// it without seeing the table.

#include <array>
#include <cstddef>

// Every invention but the last, the improved sensors, has a flag of its own; the sensors are
// remembered by the decloak stage.
inline constexpr std::size_t flaggedInventionCount = 10;

struct InventionFlags {
    std::array<bool, flaggedInventionCount> done{};
};
