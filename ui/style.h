#pragma once
// The game's look: its bold face at the sizes it uses, and its two greys.

#include <QColor>
#include <QFont>
#include <QWidget>

inline constexpr double normalPoints = 7.8;

QFont gameFont(double points = normalPoints);

inline const QColor darkGrey{128, 128, 128};
inline const QColor lightGrey{192, 192, 192};

// Gives a widget an opaque background of its own colour.
void paintBackground(QWidget* widget, const QColor& colour);
