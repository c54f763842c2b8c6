// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Form6, the vehicles window: shuttle cargo from one colony to another.

#include "rules/cargo.h"
#include "rules/game.h"
#include "ui/game_window.h"

class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

class VehiclesWindow : public GameWindow {
    Q_OBJECT
public:
    VehiclesWindow(Game& game, WindowHost& host);

    void colonyFounded(std::string_view shownName) override;

    QListWidget* List1;   // origin
    QListWidget* List2;   // destination
    QScrollBar* VScroll2; // Ore
    QScrollBar* VScroll3; // Power
    QScrollBar* VScroll4; // Life Support
    QScrollBar* VScroll5; // Humans
    QLabel* Label8;
    QLabel* Label10;
    QLabel* Label9;
    QLabel* Label11;
    QLabel* Label13; // total
    QPushButton* L;  // Launch
    QPushButton* Command19;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The window's first load: the lists get the first colony, once per run.
    void load();
    CargoAmounts cargo() const;
    void showAmounts();
    void launch();

    Game& game_;
    bool loaded_ = false;
};
