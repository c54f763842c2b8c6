// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The main window: the menus, the main area that holds every other window, and the game's
// notices passed on to them. Every box, beep and end of the program passes through it to the
// seam's far side it was given, with no turn started while a box is open.
//
// How the code names the windows and their controls: a member is named for what it is, by its
// window's own words and its kind (colonyWindow, watchWindow->pauseButton, ->turnLabel,
// exploreWindow->probeColonyList, vehiclesWindow->oreBar, ->clock for the watch window's
// timer). A control that each kind of building or each stock has once is reached by its kind
// or stock (colonyWindow->buildNewButton(BuildingKind::Mine), ->stockLabel(Stock::Ore)). The
// game's own names of the windows and controls ("Form3", "Command11", "Label7") are their
// object names, which players' tools and the layout tables use; they meet the members' names
// only in each window's layout table and the lines of its constructor that read it, and in
// setObjectName.

#include "rules/game.h"
#include "ui/window_host.h"

#include <QMainWindow>
#include <QPointer>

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

class MainWindow : public QMainWindow, public NoticeFanOut, public WindowHost {
    Q_OBJECT
public:
    // The message boxes, the beep and the end of the program go to the seam's far side: Qt's
    // own on the desktop (DesktopUi, given by app/main.cpp), a scripted one in the tests.
    explicit MainWindow(GameUi& boxes);
    ~MainWindow() override;

    Game& game() { return game_; }

    // The main window's load: places the fixed windows, seeds the game, tells the opening
    // story and starts the clock.
    void startUp();

    bool message(MessageKind kind, std::string_view text) override;
    void beep() override;
    [[noreturn]] void endProgram() override;

    void adopt(GameWindow* window) override;
    void present(GameWindow* window) override;
    void showWindow(GameWindowId id) override;
    void centre(GameWindow* window) override;

    QMdiArea* area() const { return area_; }
    QMdiSubWindow* subWindowOf(const QWidget* window) const;

    ColonyWindow* colonyWindow;
    CommandCenter* commandCenter;
    WatchWindow* watchWindow;
    // The windows start-up loads hidden: null until the watch window's first load has
    // built them (after the first paint, while the opening story is read).
    ChooserWindow* chooserWindow = nullptr;
    VehiclesWindow* vehiclesWindow = nullptr;
    ExploreWindow* exploreWindow = nullptr;
    ScienceWindow* scienceWindow = nullptr;
    QPointer<HelpWindow> helpWindow;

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

    GameUi& boxes_;
    Game game_;
    // Holds every game window; the destructor deletes it before game_ goes.
    QMdiArea* area_;
    bool busy_ = false;
    bool startedUp_ = false;
    bool hiddenWindowsDue_ = false;
};
