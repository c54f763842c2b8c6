// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The game lays its windows out in twips: 1440 per inch, 15 per logical pixel. This is the
// one place that converts; Qt's high-DPI scaling does the rest.

#include <QRect>
#include <QSize>

#include <cmath>

inline constexpr int twipsPerPixel = 15;

inline int twips(int value) {
    return static_cast<int>(std::lround(static_cast<double>(value) / twipsPerPixel));
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

inline QSize twipsSize(int width, int height) {
    return QSize(twips(width), twips(height));
}
