// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The vehicles window: shuttle cargo from one colony to another.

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

    // A probe or exploration founded a colony: it joins both lists.
    void colonyFounded();

    // The cargo's two colonies, a bar and its amount label for each resource, and the total.
    QListWidget* originList;
    QListWidget* destinationList;
    QScrollBar* oreBar;
    QScrollBar* powerBar;
    QScrollBar* lifeSupportBar;
    QScrollBar* humansBar;
    QLabel* oreAmountLabel;
    QLabel* powerAmountLabel;
    QLabel* lifeSupportAmountLabel;
    QLabel* humansAmountLabel;
    QLabel* totalLabel;
    QPushButton* launchButton;
    QPushButton* okButton;

private:
    CargoAmounts cargo() const;
    void showAmounts();
    void launch();

    Game& game_;
};
