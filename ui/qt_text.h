// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The rules hand their texts over as UTF-8 in a std::string_view, which need not end in a
// NUL; this is the one way a window turns one into a QString.

#include <QString>

#include <string_view>

inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
