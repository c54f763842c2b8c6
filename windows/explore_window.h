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
    QGroupBox* probingFrame() const { return probingFrame_; }
    QListWidget* probePlanetList() const { return probePlanetList_; }
    QListWidget* probeColonyList() const { return probeColonyList_; }
    QPushButton* launchProbeButton() const { return launchProbeButton_; }
    // Planet exploration: the planet, the hemisphere, the colony whose shuttle goes, Launch.
    QGroupBox* explorationFrame() const { return explorationFrame_; }
    QRadioButton* theaOption() const { return theaOption_; }
    QRadioButton* themisOption() const { return themisOption_; }
    QRadioButton* artemisOption() const { return artemisOption_; }
    QRadioButton* phoebeOption() const { return phoebeOption_; }
    QRadioButton* criusOption() const { return criusOption_; }
    QListWidget* hemisphereList() const { return hemisphereList_; }
    QListWidget* explorationColonyList() const { return explorationColonyList_; }
    QPushButton* launchExplorationButton() const { return launchExplorationButton_; }
    QPushButton* okButton() const { return okButton_; }

private:
    QRadioButton* optionFor(Planet planet) const;
    std::optional<Planet> selectedPlanet() const;

    Game& game_;
    // Which option stands for which planet. Coeus has none.
    std::array<std::pair<Planet, QRadioButton*>, 5> planetOptions_{};
    QGroupBox* probingFrame_;
    QListWidget* probePlanetList_;
    QListWidget* probeColonyList_;
    QPushButton* launchProbeButton_;
    QGroupBox* explorationFrame_;
    QRadioButton* theaOption_;
    QRadioButton* themisOption_;
    QRadioButton* artemisOption_;
    QRadioButton* phoebeOption_;
    QRadioButton* criusOption_;
    QListWidget* hemisphereList_;
    QListWidget* explorationColonyList_;
    QPushButton* launchExplorationButton_;
    QPushButton* okButton_;
};
