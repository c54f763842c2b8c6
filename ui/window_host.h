// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// What a window may ask of the main window: to take it into the main area, and to show a
// window of the game (the watch window among them).

class GameWindow;
class QWidget;

enum class GameWindowId { Colony, CommandCenter, Watch, Chooser, Vehicles, Explore, Science, Help };

class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Takes a window into the main area, hidden, at its design position. Fixed windows get
    // no title bar and never move; the others get an ordinary title bar.
    virtual void adopt(GameWindow* window) = 0;
    // Makes a window visible, brings it to the front and activates it.
    virtual void present(GameWindow* window) = 0;
    // Shows one of the game's windows, loading it first if needed.
    virtual void showWindow(GameWindowId id) = 0;
};
