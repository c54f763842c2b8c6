// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// How the desktop knows the game: its name and version, the icon every window carries, and
// the id of its .desktop file, which lets the desktop group the windows under the launcher.
// Called once, right after the application is made and before any window exists: a window
// takes the icon when it is adopted into the main area.

#include <QIcon>

// The application icon from the game's resources, in every size the resources hold.
QIcon applicationIcon();

void applyDesktopIdentity();
