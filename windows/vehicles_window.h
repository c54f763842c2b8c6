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
    QListWidget* originList() const { return originList_; }
    QListWidget* destinationList() const { return destinationList_; }
    QScrollBar* oreBar() const { return oreBar_; }
    QScrollBar* powerBar() const { return powerBar_; }
    QScrollBar* lifeSupportBar() const { return lifeSupportBar_; }
    QScrollBar* humansBar() const { return humansBar_; }
    QLabel* oreAmountLabel() const { return oreAmountLabel_; }
    QLabel* powerAmountLabel() const { return powerAmountLabel_; }
    QLabel* lifeSupportAmountLabel() const { return lifeSupportAmountLabel_; }
    QLabel* humansAmountLabel() const { return humansAmountLabel_; }
    QLabel* totalLabel() const { return totalLabel_; }
    QPushButton* launchButton() const { return launchButton_; }
    QPushButton* okButton() const { return okButton_; }

private:
    CargoAmounts cargo() const;
    void showAmounts();
    void launch();

    Game& game_;
    QListWidget* originList_;
    QListWidget* destinationList_;
    QScrollBar* oreBar_;
    QScrollBar* powerBar_;
    QScrollBar* lifeSupportBar_;
    QScrollBar* humansBar_;
    QLabel* oreAmountLabel_;
    QLabel* powerAmountLabel_;
    QLabel* lifeSupportAmountLabel_;
    QLabel* humansAmountLabel_;
    QLabel* totalLabel_;
    QPushButton* launchButton_;
    QPushButton* okButton_;
};
