// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Keeping top-level windows inside the screen's available area, for screens smaller than the
// game's layout: laptops at 125 %, old 640 x 480 monitors, large scale factors.

#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

// The edges the window manager's frame adds around a top-level window; none until it has
// framed the window.
QMargins frameEdges(const QWidget* window);

// The frame moved, never resized, so that as much of it as fits lies inside `available`, and
// always its top-left corner, where the title bar and the menus are.
QRect frameInside(QRect frame, const QRect& available);

// Runs the work once, at the window's first exposure after a show: by then the window manager
// has framed it. Call before the window is shown.
void whenFramed(QWidget* window, std::function<void()> work);

// Once the window is framed, shrinks it and moves it so that its frame lies inside the
// available area of its screen. A window whose frame is inside already is left as it is.
void keepFrameOnScreen(QWidget* window);
