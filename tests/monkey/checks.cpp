// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// What must hold after every action of the monkey: the game's invariants (kit/game_invariants.h,
// shared with the fuzzer), the turns started as many as the action started, no stock jumping
// further than the rules can move it, the colony window showing what the game last wrote
// there, every list holding what the game founded or invented, the fixed windows in place, the
// clock at the speed shown, and nothing of a colony changed that the action did not touch.
// The first fault is reported with the actions that led to it.

#include "monkey.h"

#include "kit/game_invariants.h"
#include "kit/list_clicks.h"

#include "rules/buildings.h"
#include "rules/choose_colony.h"
#include "rules/colony_update.h"
#include "rules/resources.h"
#include "rules/turn_clock.h"
#include "ui/qt_text.h"
#include "windows/chooser_window.h"
#include "windows/colony_controls.h"
#include "windows/colony_window.h"
#include "windows/command_center.h"
#include "windows/explore_window.h"
#include "windows/science_window.h"
#include "windows/vehicles_window.h"
#include "windows/watch_window.h"

#include <QListWidget>
#include <QMdiArea>
#include <QRadioButton>

#include <algorithm>

namespace monkey {

void MonkeyUi::fault(const std::string& what) {
    if (faulted_) return;
    faulted_ = true;
    say("fault|action " + std::to_string(done_) + " (" + lastAction_ + "), turn " +
        std::to_string(state().turnNumber) + ": " + what);
    for (const std::string& line : log_)
        say("log|" + line);
}

void MonkeyUi::colonyUpdated(const ColonyUpdateReport& report) {
    ColonyWindow* colonyWindow = window_->colonyWindow();
    const Colony& colony = current();
    for (const BuildingKindRow& kind : buildingKinds)
        remember(colonyWindow->countLabel(kind.kind),
                 buildingCountText(colony.*kind.count, kind.kind, report.online[kindIndex(kind.kind)]));
    for (const ResourceRow& row : resourceTable) {
        remember(colonyWindow->surplusLabel(row.resource), surplusText(row.stock, report));
        remember(colonyWindow->stockLabel(row.resource), stockText(row.stock, colony));
    }
    remember(colonyWindow->shuttlesSurplusLabel(), surplusText(shuttleStock, report));
    remember(colonyWindow->shuttlesLabel(), stockText(shuttleStock, colony));
    checkLabels("after the update of the current colony");
}

void MonkeyUi::buildingCountChanged(BuildingKind kind) {
    remember(window_->colonyWindow()->countLabel(kind),
             buildingCountText(buildingCount(current(), kind), kind, true));
    checkLabels("after a count was shown");
}

void MonkeyUi::stocksChanged() {
    for (const ResourceRow& row : resourceTable)
        remember(window_->colonyWindow()->stockLabel(row.resource), stockText(row.stock, current()));
    checkLabels("after the stocks were shown");
}

void MonkeyUi::colonyChosen(std::string_view shownName) {
    const auto index = colonyIndexByKey(state().currentColony);
    if (!index || colonyTable[*index].shownName != shownName)
        fault("the heading names " + std::string(shownName) + " while " + state().currentColony +
              " is current");
    remember(window_->colonyWindow()->headingLabel(), colonyHeadingText(shownName));
    checkLabels("after the heading was shown");
}

void MonkeyUi::inventionMade(std::string_view name) {
    if (std::find(inventions_.begin(), inventions_.end(), name) != inventions_.end())
        fault("a second invention of " + std::string(name));
    inventions_.emplace_back(name);
}

void MonkeyUi::checkFresh() {
    for (const std::string& f : invariants::freshGameFaults(game()))
        fault("a new game: " + f);
    if (window_->chooserWindow()->coloniesList()->count() != 1 ||
        window_->vehiclesWindow()->originList()->count() != 1 ||
        window_->scienceWindow()->inventionsList()->count() != 0)
        fault("a new game's lists are not fresh");
}

void MonkeyUi::checkLabels(const char* when) {
    for (const auto& [label, shown] : shadow_)
        if (label->text() != shown)
            fault(std::string("the colony window's ") + text(label->objectName()) + " shows \"" +
                  text(label->text()) + "\" instead of \"" + text(shown) + "\" " + when);
}

void MonkeyUi::checkWindows() {
    std::map<QString, int> visible;
    std::map<QString, int> alive;
    for (QMdiSubWindow* sub : window_->area()->subWindowList()) {
        if (sub->widget() == nullptr) continue;
        const QString name = sub->widget()->objectName();
        ++alive[name];
        if (sub->isVisible()) ++visible[name];
    }
    for (const auto& [name, count] : visible)
        if (count > 1) fault("two windows " + text(name) + " are open");
    for (const auto& [name, count] : alive)
        if (count > 1) fault(std::to_string(count) + " windows " + text(name) + " exist");
    // The three fixed windows stay for the whole game.
    for (GameWindow* fixed : {static_cast<GameWindow*>(window_->colonyWindow()),
                              static_cast<GameWindow*>(window_->commandCenter()),
                              static_cast<GameWindow*>(window_->watchWindow())})
        if (!window_->subWindowOf(fixed)->isVisible() || !fixed->isVisible())
            fault("the fixed window " + text(fixed->objectName()) + " is gone");
}

void MonkeyUi::checkClock() {
    const std::int16_t interval = state().speedInterval;
    if (timer_->isActive() != (interval != 0) || (interval != 0 && timer_->interval() != interval))
        fault("the clock runs at " + std::to_string(timer_->isActive() ? timer_->interval() : 0) +
              " ms, not " + std::to_string(interval));
    // The speed shown is the speed set.
    for (const Speed* speed :
         {&fastSpeed, &medFastSpeed, &mediumSpeed, &medSlowSpeed, &slowSpeed, &pauseSpeed})
        if (speed->interval == interval &&
            window_->watchWindow()->speedLabel()->text() != qtText(speed->caption))
            fault("the watch window shows \"" + text(window_->watchWindow()->speedLabel()->text()) +
                  "\" at " + std::to_string(interval) + " ms");
    const std::int32_t turn = state().turnNumber;
    const QString shown = turn == 0 ? QString("0") : QString::fromStdString(turnText(turn));
    if (window_->watchWindow()->turnLabel()->text() != shown)
        fault("the watch window shows turn \"" + text(window_->watchWindow()->turnLabel()->text()) + "\"");
}

// The windows' lists, filled from the notices, hold what the game state holds: every colony
// list the colonies founded, in the order they were founded (the chooser's sorted), and the
// planets to probe Crius, and the explore window its option, once the story has opened it.
void MonkeyUi::checkLists() {
    const GameState& s = state();
    QStringList founded;
    for (const std::size_t place : s.founded)
        founded << qtText(colonyTable[place].shownName);
    for (const QListWidget* list :
         {window_->vehiclesWindow()->originList(), window_->vehiclesWindow()->destinationList(),
          window_->exploreWindow()->probeColonyList(), window_->exploreWindow()->explorationColonyList()})
        if (entries(list) != founded)
            fault("the colony list " + text(list->objectName()) + " differs from the founded");
    QStringList sorted = founded;
    sorted.sort();
    if (entries(window_->chooserWindow()->coloniesList()) != sorted)
        fault("the chooser's list differs from the founded colonies");
    QStringList inventions;
    for (const std::string& item : inventions_)
        inventions << QString::fromStdString(item);
    if (entries(window_->scienceWindow()->inventionsList()) != inventions)
        fault("the science viewer's list differs from the inventions");
    // Planet options: enabled once probed, Crius shown once the story opens it.
    ExploreWindow* explore = window_->exploreWindow();
    const std::pair<Planet, QRadioButton*> options[] = {{Planet::Themis, explore->themisOption()},
                                                        {Planet::Thea, explore->theaOption()},
                                                        {Planet::Phoebe, explore->phoebeOption()},
                                                        {Planet::Artemis, explore->artemisOption()},
                                                        {Planet::Crius, explore->criusOption()}};
    for (const auto& [planet, option] : options)
        if (option->isEnabled() != s.probed[planetIndex(planet)])
            fault(text(option->objectName()) +
                  (option->isEnabled() ? " is enabled unprobed" : " stays disabled"));
    if (explore->criusOption()->isVisibleTo(explore) != s.criusOpened)
        fault("the Crius option does not follow the story");
    if (entries(explore->probePlanetList()).contains("Crius") != s.criusOpened)
        fault("the planets to probe do not follow the story on Crius");
}

// What the game promises to show whatever it notices: after a choice in the chooser the stock
// labels and the heading name the new colony; after Build New or Dismantle the kind's count
// (with its Online text) and the four stocks.
void MonkeyUi::checkPromisedLabels(const std::string& colonyBefore, const Colony& recordBefore) {
    ColonyWindow* colonyWindow = window_->colonyWindow();
    const Colony& colony = current();
    auto expect = [&](QLabel* label, const std::string& shown, const char* after) {
        if (label->text() != QString::fromStdString(shown))
            fault(std::string("the colony window's ") + text(label->objectName()) + " shows \"" +
                  text(label->text()) + "\" instead of \"" + shown + "\" after " + after);
    };
    if (state().currentColony != colonyBefore) {
        for (const ResourceRow& row : resourceTable)
            expect(colonyWindow->stockLabel(row.resource), stockText(row.stock, colony), "a choice");
        expect(colonyWindow->shuttlesLabel(), stockText(shuttleStock, colony), "a choice");
        expect(colonyWindow->headingLabel(),
               colonyHeadingText(colonyTable[*colonyIndexByKey(state().currentColony)].shownName),
               "a choice");
        return;
    }
    for (const BuildingKindRow& kind : buildingKinds) {
        if (colony.*kind.count == recordBefore.*kind.count) continue;
        expect(colonyWindow->countLabel(kind.kind), buildingCountText(colony.*kind.count, kind.kind, true),
               "a build or dismantle");
        for (const ResourceRow& row : resourceTable)
            expect(colonyWindow->stockLabel(row.resource), stockText(row.stock, colony),
                   "a build or dismantle");
    }
}

// The colonies an action may change when no turn runs in it: the current one (before and
// after a choice) and the colonies chosen in the vehicles and explore windows' lists.
std::set<std::size_t> MonkeyUi::touchable(const std::string& colonyBefore, std::set<std::size_t> also) {
    also.insert(*colonyIndexByKey(colonyBefore));
    also.insert(*colonyIndexByKey(state().currentColony));
    for (const QListWidget* list :
         {window_->vehiclesWindow()->originList(), window_->vehiclesWindow()->destinationList(),
          window_->exploreWindow()->probeColonyList(), window_->exploreWindow()->explorationColonyList()})
        for (const QListWidgetItem* item : list->selectedItems())
            if (const auto index = colonyIndexByShownName(item->text().toStdString())) also.insert(*index);
    return also;
}

void MonkeyUi::checkOnlyTouched(const std::array<Colony, colonyCount>& before,
                                const std::set<std::size_t>& touchable) {
    for (std::size_t i = 0; i < colonyCount; ++i)
        if (!touchable.contains(i) && !(state().colonies[i] == before[i]))
            fault(invariants::colonyName(i) + " changed in an action that did not touch it");
}

// What holds between any two actions, whatever they were.
void MonkeyUi::checkInvariants() {
    for (const std::string& f : invariants::stateFaults(game()))
        fault(f);
    checkWindows();
    checkLabels("after the action");
    checkClock();
    checkLists();
}

MonkeyUi::Before MonkeyUi::before() {
    const std::string colony = state().currentColony;
    return {state().turnNumber, colony, current(), touchable(colony, {}), state().colonies};
}

void MonkeyUi::checkAfterAction(const Before& was) {
    if (state().turnNumber != was.turn + expectedTurns_)
        fault("the turn went from " + std::to_string(was.turn) + " to " + std::to_string(state().turnNumber) +
              " in an action that started " + std::to_string(expectedTurns_) + " turns");
    if (turnsShown_ != expectedTurns_)
        fault("the turn display was written " + std::to_string(turnsShown_) + " times in " +
              std::to_string(expectedTurns_) + " turns");
    for (const std::string& f :
         invariants::stockJumpFaults(was.colonies, state().colonies, expectedTurns_, storyStruck_))
        fault(f);
    if (expectedTurns_ == 0) {
        checkPromisedLabels(was.colony, was.record);
        checkOnlyTouched(was.colonies, touchable(was.colony, was.touchable));
    }
    checkInvariants();
}

} // namespace monkey
