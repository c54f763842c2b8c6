// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// How numbers read in the game's labels: a plain integer, minus sign when negative, no
// padding, followed by a fixed text that begins with a blank ("250" and " Ore").

#include <cstdint>
#include <string>
#include <string_view>

inline std::string numberWithText(std::int64_t value, std::string_view text) {
    std::string out = std::to_string(value);
    out += text;
    return out;
}
