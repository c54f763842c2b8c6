// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The game's look: its bold face at the sizes it uses, and its two greys.

#include <QColor>
#include <QFont>
#include <QWidget>

class QPainter;
class QRect;

inline constexpr double normalPoints = 7.8;

QFont gameFont(double points = normalPoints);

inline const QColor darkGrey{128, 128, 128};
inline const QColor lightGrey{192, 192, 192};

// Gives a widget an opaque background of its own colour.
void paintBackground(QWidget* widget, const QColor& colour);

// A rectangle's outline one logical pixel wide along the inside of its edges. Filled, not
// stroked, so that on a scaled screen every edge is as thick as the others.
void drawOutline(QPainter& painter, const QRect& box, const QColor& colour);
