// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The explore window: probes and explorations.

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

    // A probe or exploration founded a colony: it joins both colony lists.
    void colonyFounded();
    void planetExplorable(Planet planet);
    void criusOpened();

    // Probing: the planet, the colony whose shuttle goes, Launch.
    QGroupBox* probingFrame;
    QListWidget* probePlanetList;
    QListWidget* probeColonyList;
    QPushButton* launchProbeButton;
    // Planet exploration: the planet, the hemisphere, the colony whose shuttle goes, Launch.
    QGroupBox* explorationFrame;
    QRadioButton* theaOption;
    QRadioButton* themisOption;
    QRadioButton* artemisOption;
    QRadioButton* phoebeOption;
    QRadioButton* criusOption;
    QListWidget* hemisphereList;
    QListWidget* explorationColonyList;
    QPushButton* launchExplorationButton;
    QPushButton* okButton;

private:
    QRadioButton* optionFor(Planet planet) const;
    std::optional<Planet> selectedPlanet() const;

    Game& game_;
    // Which option stands for which planet. Coeus has none.
    std::array<std::pair<Planet, QRadioButton*>, 5> planetOptions_{};
};
