// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "windows/explore_window.h"

#include "rules/missions.h"
#include "ui/layout.h"
#include "ui/list_selection.h"
#include "ui/spoken_result.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <utility>

namespace {

constexpr WindowDesign exploreDesign{"Form4", "Exlpore", 1140, 1284, 9480, 4596};

constexpr ControlRow exploreControls[] = {
    {Control::Frame, "Frame2", "Probing", 180, 132, 4065, 3885},
    {Control::Label, "Label2", "Planet to probe", 540, 450, 1320, 195, "Frame2"},
    {Control::SortedList, "List1", "", 360, 720, 1632, 2160, "Frame2"},
    {Control::Label, "Label6", "Use shuttle from which colony", 2250, 270, 1455, 390, "Frame2"},
    {Control::List, "List4", "", 2160, 720, 1632, 2160, "Frame2"},
    {Control::Button, "Command6", "Launch", 360, 3240, 3435, 465, "Frame2"},
    {Control::Frame, "Frame1", "Planet exploration", 4320, 132, 4965, 3885},
    {Control::Label, "Label3", "Planet for exploration", 450, 360, 930, 390, "Frame1"},
    {Control::Option, "Option2", "Thea", 270, 810, 1275, 285, "Frame1"},
    {Control::Option, "Option1", "Themis", 270, 1260, 1275, 285, "Frame1"},
    {Control::Option, "Option4", "Artemis", 270, 1710, 1275, 285, "Frame1"},
    {Control::Option, "Option3", "Phoebe", 270, 2160, 1275, 285, "Frame1"},
    {Control::Option, "Option5", "Crius", 270, 2610, 1275, 285, "Frame1"},
    {Control::Label, "Label4", "Hemisphere to explore", 1710, 360, 1005, 375, "Frame1"},
    {Control::List, "List2", "", 1710, 810, 1008, 1968, "Frame1"},
    {Control::Label, "Label5", "Use shuttle from which colony", 2970, 360, 1575, 390, "Frame1"},
    {Control::List, "List3", "", 2880, 810, 1812, 1968, "Frame1"},
    {Control::Button, "Command1", "Launch", 990, 3240, 3708, 468, "Frame1"},
    {Control::Button, "Command2", "OK", 3072, 4128, 2604, 396},
};

// The two Launch buttons and the four lists, told apart for a screen reader.
constexpr AccessibleName exploreNames[] = {
    {"List1", "Planet to probe"},
    {"List4", "Colony sending the probe"},
    {"Command6", "Launch the probe"},
    {"List2", "Hemisphere to explore"},
    {"List3", "Colony sending the explorers"},
    {"Command1", "Launch the exploration"},
};

// In the order the load adds them; the list shows them sorted.
constexpr std::array<std::string_view, 5> planetsToProbe{"Artemis", "Thea", "Coeus", "Phoebe", "Themis"};
constexpr std::array<std::string_view, 4> hemispheresToExplore{"NE", "NW", "SE", "SW"};
constexpr std::string_view firstColony = "Themis 1";
constexpr std::string_view crius = "Crius";

} // namespace

ExploreWindow::ExploreWindow(Game& game, WindowHost& host) : GameWindow(exploreDesign, host), game_(game) {
    const Controls c = buildControls(this, exploreControls, exploreNames);
    Frame2 = c.get<QGroupBox>("Frame2");
    List1 = c.get<QListWidget>("List1");
    List4 = c.get<QListWidget>("List4");
    Command6 = c.get<QPushButton>("Command6");
    Frame1 = c.get<QGroupBox>("Frame1");
    Option2 = c.get<QRadioButton>("Option2");
    Option1 = c.get<QRadioButton>("Option1");
    Option4 = c.get<QRadioButton>("Option4");
    Option3 = c.get<QRadioButton>("Option3");
    Option5 = c.get<QRadioButton>("Option5");
    List2 = c.get<QListWidget>("List2");
    List3 = c.get<QListWidget>("List3");
    Command1 = c.get<QPushButton>("Command1");
    Command2 = c.get<QPushButton>("Command2");
    planetOptions_ = {{{Planet::Themis, Option1},
                       {Planet::Thea, Option2},
                       {Planet::Phoebe, Option3},
                       {Planet::Artemis, Option4},
                       {Planet::Crius, Option5}}};

    // The captions here are laid out two lines high: they wrap at their width.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    // No planet can be explored before its probe; Crius is not even known yet.
    for (const auto& [planet, option] : planetOptions_)
        option->setEnabled(false);
    Option5->setVisible(false);

    // Enter launches what the player last chose for: a probe or an exploration.
    for (QListWidget* list : {List1, List4}) {
        connect(list, &QListWidget::itemClicked, this, [this] { setDefaultButton(Command6); });
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { setDefaultButton(Command6); });
    }
    for (QListWidget* list : {List2, List3}) {
        connect(list, &QListWidget::itemClicked, this, [this] { setDefaultButton(Command1); });
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { setDefaultButton(Command1); });
    }
    for (const auto& [planet, option] : planetOptions_)
        connect(option, &QRadioButton::clicked, this, [this] { setDefaultButton(Command1); });

    // A launch shows nothing new on the screen; a reader is told that the shuttle is away.
    connect(Command6, &QPushButton::clicked, this, [this] {
        SpokenResult result(this);
        if (launchProbe(game_, selectedText(List1), selectedText(List4)))
            result.add(QStringLiteral("Probe launched to %1 from %2")
                           .arg(qtText(selectedText(List1)), qtText(selectedText(List4))));
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        SpokenResult result(this);
        if (launchExploration(game_, selectedText(List2), selectedPlanet(), selectedText(List3)))
            result.add(QStringLiteral("Explorers launched to %1 from %2")
                           .arg(qtText(selectedText(List2)), qtText(selectedText(List3))));
    });
    connect(Command2, &QPushButton::clicked, this, &GameWindow::dismiss);
    setWatchClick(WatchClick::OnPress);
}

void ExploreWindow::load() {
    if (loaded_) return;
    loaded_ = true;
    host().centre(this);
    for (std::string_view planet : planetsToProbe)
        appendEntry(List1, planet);
    for (std::string_view hemisphere : hemispheresToExplore)
        appendEntry(List2, hemisphere);
    appendEntry(List3, firstColony);
    appendEntry(List4, firstColony);
    setDefaultButton(Command6);
}

void ExploreWindow::showEvent(QShowEvent* event) {
    load();
    GameWindow::showEvent(event);
}

QRadioButton* ExploreWindow::optionFor(Planet planet) const {
    for (const auto& [optionPlanet, option] : planetOptions_)
        if (optionPlanet == planet) return option;
    return nullptr; // Coeus has none
}

std::optional<Planet> ExploreWindow::selectedPlanet() const {
    for (const auto& [planet, option] : planetOptions_)
        if (option->isChecked()) return planet;
    return std::nullopt;
}

void ExploreWindow::colonyFounded(std::string_view shownName) {
    load();
    appendEntry(List4, shownName);
    appendEntry(List3, shownName);
}

void ExploreWindow::planetExplorable(Planet planet) {
    load();
    if (QRadioButton* option = optionFor(planet)) option->setEnabled(true);
}

void ExploreWindow::criusOpened() {
    load();
    appendEntry(List1, crius);
    Option5->setVisible(true);
}
