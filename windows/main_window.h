// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The main window: the menus and the main area that holds every other window of the game
// session it is given, each following the session's notices it shows.

#include "ui/game_session.h"
#include "ui/window_host.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QMdiArea;
class QMdiSubWindow;
class ColonyWindow;
class ChooserWindow;
class CommandCenter;
class WatchWindow;
class VehiclesWindow;
class ExploreWindow;
class ScienceWindow;
class HelpWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(GameSession& session);
    ~MainWindow() override;

    GameSession& session() const { return session_; }
    Game& game() const { return session_.game(); }

    // The main window's load: places the fixed windows, seeds the game, tells the opening
    // story and starts the clock.
    void startUp();

    // What the windows ask of it (ui/window_host.h), and how they ask.
    WindowHost& host() const { return *host_; }
    void adopt(GameWindow* window);
    void present(GameWindow* window);
    void showWindow(GameWindowId id);

    QMdiArea* area() const { return area_; }
    QMdiSubWindow* subWindowOf(const QWidget* window) const;

    ColonyWindow* colonyWindow() const { return colonyWindow_; }
    CommandCenter* commandCenter() const { return commandCenter_; }
    WatchWindow* watchWindow() const { return watchWindow_; }
    // The windows start-up loads hidden: null until the watch window's first load has
    // built them (after the first paint, while the opening story is read, at the latest as
    // its first box closes).
    ChooserWindow* chooserWindow() const { return chooserWindow_; }
    VehiclesWindow* vehiclesWindow() const { return vehiclesWindow_; }
    ExploreWindow* exploreWindow() const { return exploreWindow_; }
    ScienceWindow* scienceWindow() const { return scienceWindow_; }
    // The help window while it is loaded, else null.
    HelpWindow* helpWindow() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    // Centres the window on the screen, no larger than the screen's available area.
    void placeOnScreen();
    // Start-up's busy pointer, over every window of the program.
    void showBusy(bool busy);
    // Builds, adopts and loads the hidden windows, once.
    void loadHiddenWindows();
    void placeAt(GameWindow* window, int left, int top);
    // Moves a window to the middle of the main area (outer sizes).
    void centre(GameWindow* window);

    class Host;

    GameSession& session_;
    // What the windows hold to ask for the above.
    std::unique_ptr<WindowHost> host_;
    // Holds every game window; the destructor deletes it before host_ goes.
    QMdiArea* area_;
    bool busy_ = false;
    ColonyWindow* colonyWindow_;
    CommandCenter* commandCenter_;
    WatchWindow* watchWindow_;
    ChooserWindow* chooserWindow_ = nullptr;
    VehiclesWindow* vehiclesWindow_ = nullptr;
    ExploreWindow* exploreWindow_ = nullptr;
    ScienceWindow* scienceWindow_ = nullptr;
    QPointer<HelpWindow> helpWindow_;
};
