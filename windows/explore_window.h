// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Form4, the explore window: probes and explorations.

#include "rules/game.h"
#include "ui/game_window.h"

#include <array>
#include <optional>
#include <utility>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class ExploreWindow : public GameWindow {
    Q_OBJECT
public:
    ExploreWindow(Game& game, WindowHost& host);

    void colonyFounded(std::string_view shownName) override;
    void planetExplorable(Planet planet) override;
    void criusOpened() override;

    QGroupBox* Frame2;  // probing
    QListWidget* List1; // planets to probe
    QListWidget* List4; // colonies, shuttle origin for probes
    QPushButton* Command6;
    QGroupBox* Frame1; // planet exploration
    QRadioButton* Option2;
    QRadioButton* Option1;
    QRadioButton* Option4;
    QRadioButton* Option3;
    QRadioButton* Option5;
    QListWidget* List2; // hemispheres
    QListWidget* List3; // colonies, shuttle origin for explorations
    QPushButton* Command1;
    QPushButton* Command2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The window's first load: centred in the main window, lists filled, once per run.
    void load();
    QRadioButton* optionFor(Planet planet) const;
    std::optional<Planet> selectedPlanet() const;

    Game& game_;
    // Which option stands for which planet: Option1 Themis, Option2 Thea, Option3 Phoebe,
    // Option4 Artemis, Option5 Crius. Coeus has none.
    std::array<std::pair<Planet, QRadioButton*>, 5> planetOptions_{};
    bool loaded_ = false;
};
