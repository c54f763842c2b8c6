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

    void colonyFounded(std::string_view shownName);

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
