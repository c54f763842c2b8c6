// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// One whole game, from start-up to victory, played through the real windows the way a player
// plays it: ">>" on the watch window, Build New in the colony window, the chooser, the
// Vehicles window's lists, bars and Launch, the Explore window's probes and explorations, and
// Yes to every question. The route is a table of what the player does once ">>" has brought
// the game to a turn; each move checks that it did what it meant to, and says so on stdout
// ("fail|turn|what"), because the game runs in a child process that the victory ends.

#include "kit/list_clicks.h"
#include "kit/whole_game_route.h"

#include "rules/buildings.h"
#include "rules/missions.h"
#include "ui/qt_text.h"
#include "windows/chooser_window.h"
#include "windows/colony_controls.h"
#include "windows/colony_window.h"
#include "windows/command_center.h"
#include "windows/explore_window.h"
#include "windows/main_window.h"
#include "windows/science_window.h"
#include "windows/vehicles_window.h"
#include "windows/watch_window.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace wholegame {

class Player {
public:
    explicit Player(MainWindow& window) : w_(window), state_(window.game().state) {}

    // Plays the route; returns only if the game did not end where it should.
    void play() {
        w_.watchWindow()->pauseButton()->click(); // pause: only ">>" moves the game on
        for (const Step& step : route) {
            fastForwardTo(step.turn);
            if (!carryOut(step)) return;
        }
        fastForwardTo(lastTurnTried);
        fail("the game did not end");
    }

private:
    void fastForwardTo(std::int32_t turn) {
        while (state_.turnNumber < turn)
            w_.watchWindow()->nextFiveTurnsButton()->click();
    }

    bool carryOut(const Step& step) {
        switch (step.move) {
        case Move::Build:
            return buildHere(step.kind, step.times);
        case Move::Choose:
            return chooseColony(step.colony);
        case Move::Ship:
            return launchCargo(step);
        case Move::Probe:
            return launchProbe(step.planet, step.colony);
        case Move::Explore:
            return launchExploration(step.planet, step.hemisphere, step.colony);
        case Move::ReadInventions:
            return readInventions();
        }
        return false;
    }

    bool fail(const std::string& what) {
        std::printf("fail|%d|%s\n", int(state_.turnNumber), what.c_str());
        std::fflush(stdout);
        return false;
    }

    Colony& colonyNamed(std::string_view shownName) {
        return state_.colonies[*colonyIndexByShownName(shownName)];
    }

    // Build New in the kind's frame of the colony window, for the colony it shows.
    bool buildHere(BuildingKind kind, int times) {
        const BuildingControls& row = buildingControlsOf(kind);
        for (int i = 0; i < times; ++i) {
            const Colony& here = *colonyByKey(state_, state_.currentColony);
            const std::int16_t before = buildingCount(here, kind);
            w_.colonyWindow()->buildNewButton(kind)->click();
            const std::int16_t after = buildingCount(here, kind);
            const QString shown = w_.colonyWindow()->countLabel(kind)->text();
            if (after != before + 1 || shown != qtText(buildingCountText(after, kind, true)))
                return fail("Build New in " + std::string(row.frameCaption) + " at " + state_.currentColony +
                            " left " + std::to_string(after) + ", shown '" + shown.toStdString() + "'");
        }
        return true;
    }

    // Other Colonies, the entry, OK.
    bool chooseColony(std::string_view shownName) {
        w_.colonyWindow()->otherColoniesButton()->click();
        if (!w_.chooserWindow()->isVisible()) return fail("Other Colonies did not open the chooser");
        if (!clickEntry(w_.chooserWindow()->coloniesList(), qtText(shownName)))
            return fail("no '" + std::string(shownName) + "' to choose");
        w_.chooserWindow()->okButton()->click();
        if (w_.chooserWindow()->isVisible() ||
            w_.colonyWindow()->headingLabel()->text() != "Colony - " + qtText(shownName) ||
            colonyByKey(state_, state_.currentColony) != &colonyNamed(shownName))
            return fail("choosing '" + std::string(shownName) + "' did not make it current");
        return true;
    }

    // The Vehicles window: origin and destination, the four bars, Launch as often as asked.
    bool launchCargo(const Step& step) {
        w_.commandCenter()->vehiclesButton()->click();
        VehiclesWindow* v = w_.vehiclesWindow();
        if (!v->isVisible()) return fail("Vehicles did not open");
        if (!clickEntry(v->originList(), qtText(step.colony)) ||
            !clickEntry(v->destinationList(), qtText(step.destination)))
            return fail("no '" + std::string(step.colony) + "' or '" + std::string(step.destination) +
                        "' in the Vehicles lists");
        QScrollBar* const bars[] = {v->oreBar(), v->powerBar(), v->lifeSupportBar(), v->humansBar()};
        int total = 0;
        for (std::size_t r = 0; r < std::size(bars); ++r) {
            bars[r]->setValue(100 - step.cargo[r]);
            total += step.cargo[r];
        }
        if (v->totalLabel()->text() != QString("%1/400").arg(total))
            return fail("the cargo total reads " + v->totalLabel()->text().toStdString());
        Colony& from = colonyNamed(step.colony);
        Colony& to = colonyNamed(step.destination);
        const Colony fromBefore = from;
        const Colony toBefore = to;
        for (int i = 0; i < step.times; ++i)
            v->launchButton()->click();
        // In the order of the bars: ore, power, life support, humans.
        constexpr std::int16_t Colony::*stocks[] = {&Colony::ore, &Colony::power, &Colony::lifeSupport,
                                                    &Colony::humans};
        bool asLaunched =
            from.shuttles == fromBefore.shuttles - step.times && to.shuttles == toBefore.shuttles;
        for (std::size_t r = 0; r < std::size(stocks); ++r) {
            const int load = step.times * step.cargo[r];
            asLaunched = asLaunched && to.*stocks[r] == toBefore.*stocks[r] + load &&
                         from.*stocks[r] == fromBefore.*stocks[r] - load;
            if (from.*stocks[r] < 0) return fail(std::string(step.colony) + " shipped more than it had");
        }
        if (!asLaunched)
            return fail("cargo from " + std::string(step.colony) + " to " + std::string(step.destination) +
                        " did not go as launched");
        v->okButton()->click();
        return true;
    }

    // The probing frame: planet, colony, Launch.
    bool launchProbe(std::string_view planetName, std::string_view from) {
        w_.commandCenter()->exploreButton()->click();
        ExploreWindow* e = w_.exploreWindow();
        if (!e->isVisible()) return fail("Explore did not open");
        if (!clickEntry(e->probePlanetList(), qtText(planetName)) ||
            !clickEntry(e->probeColonyList(), qtText(from)))
            return fail("no '" + std::string(planetName) + "' to probe or no '" + std::string(from) + "'");
        e->launchProbeButton()->click();
        if (!state_.probeUnderway[planetIndex(*planetNamed(planetName))])
            return fail("the probe of " + std::string(planetName) + " did not leave");
        e->okButton()->click();
        return true;
    }

    // The exploration frame: the planet's option, hemisphere, colony, Launch.
    bool launchExploration(std::string_view planetName, std::string_view hemisphere, std::string_view from) {
        w_.commandCenter()->exploreButton()->click();
        ExploreWindow* e = w_.exploreWindow();
        if (!e->isVisible()) return fail("Explore did not open");
        const Planet planet = *planetNamed(planetName);
        QRadioButton* option = nullptr;
        for (QRadioButton* o :
             {e->themisOption(), e->theaOption(), e->phoebeOption(), e->artemisOption(), e->criusOption()})
            if (o->text() == qtText(planetName)) option = o;
        if (option == nullptr || !option->isVisible() || !option->isEnabled())
            return fail("the option for " + std::string(planetName) + " cannot be chosen");
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        if (!option->isChecked())
            return fail("the option for " + std::string(planetName) + " did not take the click");
        if (!clickEntry(e->hemisphereList(), qtText(hemisphere)) ||
            !clickEntry(e->explorationColonyList(), qtText(from)))
            return fail("no '" + std::string(hemisphere) + "' or no '" + std::string(from) +
                        "' to explore with");
        e->launchExplorationButton()->click();
        if (!state_.explorationUnderway[*hemisphereIndex(planet, *hemisphereNamed(hemisphere))])
            return fail("the exploration of " + std::string(planetName) + " did not leave");
        e->okButton()->click();
        return true;
    }

    bool readInventions() {
        w_.commandCenter()->scienceButton()->click();
        ScienceWindow* s = w_.scienceWindow();
        if (!s->isVisible()) return fail("Science did not open");
        std::printf("inventions|%d|%s\n", int(state_.turnNumber),
                    qPrintable(entries(s->inventionsList()).join(';')));
        std::fflush(stdout);
        s->okButton()->click();
        return true;
    }

    MainWindow& w_;
    GameState& state_;
};

} // namespace wholegame
