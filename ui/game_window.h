// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The common ground of the game's child windows: name, caption, inner size in twips, the
// dark grey background, the right-button click that brings up the watch window, and what a
// title bar's close does.

#include "rules/game_ui.h"
#include "ui/window_host.h"

#include <QWidget>

class QMdiSubWindow;
class QPushButton;

// Gives a screen reader the frame and everything in it anew, as just made: called as the frame is
// about to be shown, in the same handler.
// A reader keeps the states it first read of each control; of a window it first read hidden it
// would keep "not visible" for good, as Qt 6.4 tells it only "showing" when the window comes up,
// and a review of the window would find nothing in it.
void renewForReader(QMdiSubWindow* frame);

enum class WatchClick { None, OnPress, OnRelease };
enum class CloseMeans { Hide, Destroy };

struct WindowDesign {
    const char* name;    // the game's name: "Form2"
    const char* caption; // the title ("Watch")
    int left;            // design position in the main area, twips
    int top;
    int innerWidth; // client area, twips
    int innerHeight;
    bool fixed = false; // no title bar, never moves
    CloseMeans close = CloseMeans::Hide;
    // A fixed-size dialog: its title bar offers no Size and its frame cannot be dragged larger.
    bool fixedSize = false;
};

class GameWindow : public QWidget {
    Q_OBJECT
public:
    GameWindow(const WindowDesign& design, WindowHost& host, QWidget* parent = nullptr);

    const WindowDesign& design() const { return design_; }
    WindowHost& host() { return host_; }

    // Which mouse edge of the right button on the bare background brings up the watch window.
    void setWatchClick(WatchClick click) { watchClick_ = click; }

    // Return/Enter press the default button (or the button that has the keyboard), Escape the
    // cancel button (either may be null).
    void setDefaultButton(QPushButton* button);
    void setCancelButton(QPushButton* button);
    QPushButton* defaultButton() const { return default_; }

    // Closes the window the way its title bar would: hidden, or destroyed for the windows
    // that the game unloads (detail sheets, help).
    void dismiss();

    // Stretches the shape that frames the window ("Shape99" in its layout) over the whole client
    // area.
    void stretchFrame();

    // Called once the window sits in its sub-window: from then on, requests to lay the window
    // out again are dropped before the sub-window sees them. A game window has a fixed size
    // and no layout, so they can change nothing; but every new caption of an auto-size label
    // posts one, and the sub-window answers each by working out its title's elision again.
    void keepFixedSize();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab go round the window's own controls and never onto the frame around it.
    bool focusNextPrevChild(bool next) override;

private:
    bool onBackground(QMouseEvent* event) const;

    WindowDesign design_;
    WindowHost& host_;
    WatchClick watchClick_ = WatchClick::None;
    QPushButton* default_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
