// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Every benchmark program that links counting_allocator.cpp counts its heap allocations:
// the global operator new is replaced by one that counts and then calls malloc.

#include <cstdint>

// Allocations made by operator new (every form) since the program started.
std::uint64_t allocationCount();
