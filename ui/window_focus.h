// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The keyboard follows the windows of the main area. When the active window is hidden (by its
// OK, its title bar's close, or start-up loading a window and hiding it again), the window
// that was active before it takes the keyboard, so keys never go to a window no one can see.

class QMdiSubWindow;

// Call once for each window taken into the main area.
void keepKeyboardOnShownWindows(QMdiSubWindow* sub);
