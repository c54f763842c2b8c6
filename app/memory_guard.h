// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Running out of memory ends the game with one line and status 1, wherever it happens.

// Writes the line and ends the game; safe from inside a failed allocation, on any thread.
[[noreturn]] void outOfMemory() noexcept;

// Ends the game as out of memory unless there is room for more of its start-up.
void roomToStartOrOutOfMemory() noexcept;

// Under a limit of memory, keeps the game's threads to one heap; called before any thread starts.
void spareAddressSpace() noexcept;
