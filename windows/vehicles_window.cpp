// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "windows/vehicles_window.h"

#include "rules/cargo.h"
#include "ui/layout.h"
#include "ui/list_selection.h"
#include "ui/spoken_result.h"
#include "windows/colony_lists.h"
#include "windows/launch_words.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Collects a cargo for a shuttle: two colony lists pick the route and four scroll bars set the
// load, one for each resource. The window keeps no separate copy of the amounts; cargo() works
// them out from the bar positions whenever the labels are redrawn or a launch is made. A launch
// hands those amounts and the two selected names to the rules and, if it is accepted, puts the
// outcome into words.
constexpr WindowDesign vehiclesDesign{"Form6", "Vehicles", 936, 1368, 9048, 5376};

// The constructor looks controls up by the names in the second column, so renaming such a row
// means changing its lookup too. The 0/100 and 0/400 captions stand until a bar first moves.
constexpr ControlRow vehiclesControls[] = {
    {Control::Label, "Label2", "Origin Colony:", 192, 156, 1200, 192},
    {Control::List, "List1", "", 180, 432, 1728, 3696},
    {Control::Label, "Label1", "Destination Colony:", 2160, 156, 1668, 192},
    {Control::List, "List2", "", 2160, 432, 1728, 3696},
    {Control::Label, "Label3", "Cargo:", 6036, 84, 948, 360},
    // The panel behind the cargo controls, one box per resource, and the box of the total.
    {Control::Shape, "Shape1", "", 4128, 528, 4716, 4188, nullptr, normalPoints, look::Filled},
    {Control::Shape, "Shape2(0)", "", 4224, 612, 2220, 1452},
    {Control::Shape, "Shape2(1)", "", 6552, 612, 2196, 1452},
    {Control::Shape, "Shape2(2)", "", 4224, 2136, 2220, 1452},
    {Control::Shape, "Shape2(3)", "", 6552, 2136, 2196, 1452},
    {Control::Shape, "Shape2(4)", "", 5760, 3648, 1548, 972},
    {Control::Label, "Label4", "Ore", 4704, 708, 588, 300},
    {Control::VScroll, "VScroll2", "", 4320, 768, 288, 1212, nullptr, normalPoints, look::Amount},
    {Control::Label, "Label8", "0/100", 4800, 1152, 720, 348},
    {Control::Label, "Label6", "Power", 7008, 708, 876, 300},
    {Control::VScroll, "VScroll3", "", 6624, 768, 288, 1212, nullptr, normalPoints, look::Amount},
    {Control::Label, "Label10", "0/100", 7104, 1152, 720, 348},
    {Control::Label, "Label5", "Life Support", 4704, 2208, 1560, 300},
    {Control::VScroll, "VScroll4", "", 4320, 2304, 288, 1212, nullptr, normalPoints, look::Amount},
    {Control::Label, "Label9", "0/100", 4800, 2676, 720, 348},
    {Control::Label, "Label7", "Humans", 7008, 2220, 1104, 300},
    {Control::VScroll, "VScroll5", "", 6648, 2304, 288, 1212, nullptr, normalPoints, look::Amount},
    {Control::Label, "Label11", "0/100", 7104, 2688, 720, 348},
    {Control::Label, "Label12", "Total", 6048, 3744, 900, 348},
    {Control::Label, "Label13", "0/400", 6204, 4128, 720, 348},
    {Control::Button, "L", "Launch", 144, 4224, 3795, 465},
    {Control::Button, "Command19", "OK", 144, 4704, 3795, 465},
};

// Each bar is read as the amount it sets, each amount label by what it shows.
constexpr const char* moveUpToLoad = "Move up to load more";
constexpr AccessibleName vehiclesNames[] = {
    {"List1", "Origin colony"},
    {"List2", "Destination colony"},
    {"VScroll2", "Ore amount", moveUpToLoad},
    {"Label8", "Ore loaded"},
    {"VScroll3", "Power amount", moveUpToLoad},
    {"Label10", "Power loaded"},
    {"VScroll4", "Life support amount", moveUpToLoad},
    {"Label9", "Life support loaded"},
    {"VScroll5", "Humans amount", moveUpToLoad},
    {"Label11", "Humans loaded"},
    {"Label13", "Total loaded"},
    {"L", "Launch the shuttle"},
};

} // namespace

VehiclesWindow::VehiclesWindow(Game& game, WindowHost& host) : GameWindow(vehiclesDesign, host), game_(game) {
    const Controls c = buildControls(this, vehiclesControls, vehiclesNames);
    for (QListWidget* list : findChildren<QListWidget*>())
        chooseWithKeys(list);
    originList_ = c.get<QListWidget>("List1");
    destinationList_ = c.get<QListWidget>("List2");
    oreBar_ = c.get<QScrollBar>("VScroll2");
    powerBar_ = c.get<QScrollBar>("VScroll3");
    lifeSupportBar_ = c.get<QScrollBar>("VScroll4");
    humansBar_ = c.get<QScrollBar>("VScroll5");
    // The label numbers do not follow the resource order: Power shows in Label10 and Life Support
    // in Label9, though their bars are VScroll3 and VScroll4.
    oreAmountLabel_ = c.get<QLabel>("Label8");
    powerAmountLabel_ = c.get<QLabel>("Label10");
    lifeSupportAmountLabel_ = c.get<QLabel>("Label9");
    humansAmountLabel_ = c.get<QLabel>("Label11");
    totalLabel_ = c.get<QLabel>("Label13");
    launchButton_ = c.get<QPushButton>("L");
    okButton_ = c.get<QPushButton>("Command19");

    // Every bar starts at the bottom: nothing loaded yet.
    for (QScrollBar* bar : {oreBar_, powerBar_, lifeSupportBar_, humansBar_}) {
        // Set before the connection below, so this does not run showAmounts(); the labels already
        // read zero from the table. The scale is upside down because a vertical bar has its
        // highest value at the bottom.
        bar->setValue(cargoBarMaximum);
        connect(bar, &QScrollBar::valueChanged, this, &VehiclesWindow::showAmounts);
    }
    connect(launchButton_, &QPushButton::clicked, this, &VehiclesWindow::launch);
    connect(okButton_, &QPushButton::clicked, this, &GameWindow::dismiss);
    setWatchClick(WatchClick::OnPress);
    // The window's load: both lists show the colonies founded so far.
    colonyFounded();
}

// Reads the founded colonies from the game's state instead of taking a name, so a founding must be
// recorded there before this is called.
void VehiclesWindow::colonyFounded() {
    for (QListWidget* list : {originList_, destinationList_})
        showFoundedColonies(list, game_.state.founded);
}

CargoAmounts VehiclesWindow::cargo() const {
    // Indexed by Resource: Ore, Power, Life Support, Humans.
    return {cargoAmount(oreBar_->value()), cargoAmount(powerBar_->value()),
            cargoAmount(lifeSupportBar_->value()), cargoAmount(humansBar_->value())};
}

// Runs when any bar changes and redraws all five labels, since the total depends on the four bars
// together.
void VehiclesWindow::showAmounts() {
    const CargoAmounts amounts = cargo();
    QLabel* const amountLabels[] = {oreAmountLabel_, powerAmountLabel_, lifeSupportAmountLabel_,
                                    humansAmountLabel_};
    // Entry r of the labels must belong to entry r of the amounts: r = 2 pairs the Life Support
    // label with the third bar read in cargo(). The label array needs at least resourceCount
    // entries.
    for (std::size_t r = 0; r < resourceCount; ++r)
        setCaption(amountLabels[r], cargoAmountText(amounts[r]));
    setCaption(totalLabel_, cargoTotalText(cargoTotal(amounts)));
}

void VehiclesWindow::launch() {
    // A launch shows nothing new on the screen; a reader is told what went where, and what the
    // colony shown has left or gained.
    SpokenResult result(this);
    // Built before launchCargo() so that changes() below can compare with the figures as they
    // stood before the cargo left.
    const ShownColonyFigures shown(game_);
    const CargoAmounts amounts = cargo();
    // A refused launch ends here with nothing added to the spoken result. After an accepted one
    // this method leaves the bars alone, so the same load stays set for the next press.
    if (!launchCargo(game_, selectedText(originList_), selectedText(destinationList_), amounts)) return;
    result.add(QStringLiteral("Shuttle launched from %1 to %2 with %3")
                   .arg(qtText(selectedText(originList_)), qtText(selectedText(destinationList_)),
                        cargoWords(amounts)));
    if (const QString changes = shown.changes(); !changes.isEmpty()) result.add(changes);
}
