// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "windows/explore_window.h"

#include "rules/missions.h"
#include "ui/layout.h"
#include "ui/list_selection.h"
#include "ui/spoken_result.h"
#include "windows/colony_lists.h"
#include "windows/launch_words.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <utility>

namespace {

// Builds the window that sends probes and explorers, and turns the player's choices into launches.
// The constructor makes widgets from a table of controls, keeps pointers to them and wires two
// halves, probing on the left and exploration on the right. Each Launch button reads the
// selections of its own half, passes them to the game's rules and, on success, words the outcome
// for a screen reader. The colony lists are filled from the game's state; later notices refresh
// them, enable planets and bring in Crius.
constexpr WindowDesign exploreDesign{"Form4", "Exlpore", 1140, 1284, 9480, 4596};

// A row that ends in a frame's name is placed relative to that frame. Command1, at left 990 in
// Frame1, which is itself at 4320, thus stands 5310 twips from the window's left edge. The
// constructor and exploreNames refer to these rows by name, so a renamed control must be renamed
// there too.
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
// Kept out of planetsToProbe, because the list must not offer it until criusOpened runs.
constexpr std::string_view crius = "Crius";

} // namespace

ExploreWindow::ExploreWindow(Game& game, WindowHost& host) : GameWindow(exploreDesign, host), game_(game) {
    const Controls c = buildControls(this, exploreControls, exploreNames);
    for (QListWidget* list : findChildren<QListWidget*>())
        chooseWithKeys(list);
    probingFrame_ = c.get<QGroupBox>("Frame2");
    probePlanetList_ = c.get<QListWidget>("List1");
    probeColonyList_ = c.get<QListWidget>("List4");
    launchProbeButton_ = c.get<QPushButton>("Command6");
    explorationFrame_ = c.get<QGroupBox>("Frame1");
    theaOption_ = c.get<QRadioButton>("Option2");
    themisOption_ = c.get<QRadioButton>("Option1");
    artemisOption_ = c.get<QRadioButton>("Option4");
    phoebeOption_ = c.get<QRadioButton>("Option3");
    criusOption_ = c.get<QRadioButton>("Option5");
    hemisphereList_ = c.get<QListWidget>("List2");
    explorationColonyList_ = c.get<QListWidget>("List3");
    launchExplorationButton_ = c.get<QPushButton>("Command1");
    okButton_ = c.get<QPushButton>("Command2");
    // Filled only now, since it copies the option pointers set above. The loops below, optionFor
    // and selectedPlanet all go through this table.
    planetOptions_ = {{{Planet::Themis, themisOption_},
                       {Planet::Thea, theaOption_},
                       {Planet::Phoebe, phoebeOption_},
                       {Planet::Artemis, artemisOption_},
                       {Planet::Crius, criusOption_}}};

    // The captions here are laid out two lines high: they wrap at their width.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setWordWrap(true);
        // QLabel centres its text vertically by default, which would shift a caption that needs
        // fewer lines than its height allows.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    // No planet can be explored before its probe; Crius is not even known yet.
    for (const auto& [planet, option] : planetOptions_)
        option->setEnabled(false);
    // The two locks on Crius are lifted separately: criusOpened shows the option, planetExplorable
    // enables it, and the player needs both to choose it.
    criusOption_->setVisible(false);

    // Enter launches what the player last chose for: a probe or an exploration.
    for (QListWidget* list : {probePlanetList_, probeColonyList_}) {
        // Both signals are needed: a click on the row already selected changes no selection, and a
        // move by keyboard is no click.
        connect(list, &QListWidget::itemClicked, this, [this] { setDefaultButton(launchProbeButton_); });
        connect(list, &QListWidget::itemSelectionChanged, this,
                [this] { setDefaultButton(launchProbeButton_); });
    }
    for (QListWidget* list : {hemisphereList_, explorationColonyList_}) {
        connect(list, &QListWidget::itemClicked, this,
                [this] { setDefaultButton(launchExplorationButton_); });
        connect(list, &QListWidget::itemSelectionChanged, this,
                [this] { setDefaultButton(launchExplorationButton_); });
    }
    for (const auto& [planet, option] : planetOptions_)
        connect(option, &QRadioButton::clicked, this, [this] { setDefaultButton(launchExplorationButton_); });

    // A launch shows nothing new on the screen; a reader is told where the shuttle went, and what
    // the colony shown has left.
    connect(launchProbeButton_, &QPushButton::clicked, this, [this] {
        SpokenResult result(this);
        // Taken before the launch, because changes() compares these figures with those it reads
        // afterwards.
        const ShownColonyFigures shown(game_);
        // A refused launch leaves here, before result is given any words.
        if (!launchProbe(game_, selectedText(probePlanetList_), selectedText(probeColonyList_))) return;
        result.add(QStringLiteral("Probe launched to %1 from %2")
                       .arg(qtText(selectedText(probePlanetList_)), qtText(selectedText(probeColonyList_))));
        // These are the stocks of the colony shown, which need not be the one that sent the
        // shuttle. If none of them changed, only the launch itself is told.
        if (const QString changes = shown.changes(); !changes.isEmpty()) result.add(changes);
    });
    connect(launchExplorationButton_, &QPushButton::clicked, this, [this] {
        SpokenResult result(this);
        const ShownColonyFigures shown(game_);
        const std::optional<Planet> planet = selectedPlanet();
        // The planet goes in as an optional, empty when no option is checked. The dereference
        // below relies on such a launch returning false. For a planet that is set, optionFor finds
        // a button, since both lookups use the same table.
        if (!launchExploration(game_, selectedText(hemisphereList_), planet,
                               selectedText(explorationColonyList_)))
            return;
        result.add(QStringLiteral("Explorers launched to %1 of %2 from %3")
                       .arg(qtText(selectedText(hemisphereList_)), optionFor(*planet)->text(),
                            qtText(selectedText(explorationColonyList_))));
        if (const QString changes = shown.changes(); !changes.isEmpty()) result.add(changes);
    });
    connect(okButton_, &QPushButton::clicked, this, &GameWindow::dismiss);
    setWatchClick(WatchClick::OnPress);

    // The window's load: its lists filled, and the probe's Launch the default.
    for (std::string_view planet : planetsToProbe)
        appendEntry(probePlanetList_, planet);
    for (std::string_view hemisphere : hemispheresToExplore)
        appendEntry(hemisphereList_, hemisphere);
    // Colonies founded before this window was built come in here, later ones through
    // colonyFounded.
    for (QListWidget* list : {explorationColonyList_, probeColonyList_})
        showFoundedColonies(list, game_.state.founded);
    // Comes last, so that a selection signal raised while the lists were being filled cannot leave
    // the exploration's button as the default.
    setDefaultButton(launchProbeButton_);
}

// Null is a regular answer here, so a caller with a planet from outside must test for it, as
// planetExplorable does.
QRadioButton* ExploreWindow::optionFor(Planet planet) const {
    for (const auto& [optionPlanet, option] : planetOptions_)
        if (optionPlanet == planet) return option;
    return nullptr; // Coeus has none
}

// Gives the first checked option, or nothing if none is checked. Radio buttons in one frame
// exclude each other, so the order of the table does not affect the answer.
std::optional<Planet> ExploreWindow::selectedPlanet() const {
    for (const auto& [planet, option] : planetOptions_)
        if (option->isChecked()) return planet;
    return std::nullopt;
}

// Hands over the whole founded state instead of the new colony alone, just as the constructor
// does, so both lists are derived from the same source.
void ExploreWindow::colonyFounded() {
    for (QListWidget* list : {probeColonyList_, explorationColonyList_})
        showFoundedColonies(list, game_.state.founded);
}

// A notice for Coeus does nothing, as it has no option. Crius may be enabled while still hidden.
void ExploreWindow::planetExplorable(Planet planet) {
    if (QRadioButton* option = optionFor(planet)) option->setEnabled(true);
}

// Makes Crius known but not yet explorable: its option appears, disabled unless planetExplorable
// has already come for it. An entry is appended without a look at the list, so this counts on
// being called once.
void ExploreWindow::criusOpened() {
    appendEntry(probePlanetList_, crius);
    criusOption_->setVisible(true);
}
