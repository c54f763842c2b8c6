#pragma once
// One whole game, from start-up to victory, played through the real windows the way a player
// plays it: ">>" on the watch window, Build New in the colony window, the chooser, the
// Vehicles window's lists, bars and Launch, the Explore window's probes and explorations, and
// Yes to every question. The route is a table of what the player does once ">>" has brought
// the game to a turn; each move checks that it did what it meant to, and says so on stdout
// ("fail|turn|what"), because the game runs in a child process that the victory ends.
//
// Why the route is what it is (each colony update is every tenth turn):
// - Themis 1 starts with 250 of everything and one mine, power plant and house. People only
//   grow while the houses have room, 3 % per update, and every building costs 35 of them, so
//   the first move is a second house and the buildings come slowly after it. Mines, power
//   plants and houses in step pay the upkeep of the labs, whose points buy the inventions.
// - The improved sensors (turn 800) find a cloaked planet; four labs at SSCoeus before turn
//   1500 invent the decloaker, and at turn 1500 Crius is opened. Its probe, its exploration
//   and the rebels' two questions follow; two labs at Crius 1 from turn 1600 cure the plague.
// - A colony on Thea lets the anomalies strike at turn 5000; at turn 5070 the force field
//   asks for two labs at Thea 1.
// - The Akius decoder (turn 9000) costs 30 of the points the labs have saved; at turn 9100 the
//   Akius destroy Themis 1, and it has no shuttle left. So SSThemis, founded by the first
//   probe, is built up before then: houses for the people shipped there, mines and power
//   plants to pay for the houses, a factory for shuttles. At turn 10000 the war ship asks for
//   15 labs at Themis 1: six loads from SSThemis pay for them, and the next turn wins.
// - Every colony founded here without houses gets its people shipped to the last one it
//   needs (plus the 10 its first update loses for want of room), so none goes below zero.

#include "list_clicks.h"

#include "colonies/chooser_window.h"
#include "colonies/colony_window.h"
#include "core/buildings.h"
#include "core/main_window.h"
#include "core/watch_window.h"
#include "logistics/explore_window.h"
#include "logistics/missions.h"
#include "logistics/science_window.h"
#include "logistics/vehicles_window.h"
#include "story/command_center.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace wholegame {

enum class Move { Build, Choose, Ship, Probe, Explore, ReadInventions };

struct Step {
    std::int32_t turn; // done once ">>" has brought the game to at least this turn
    Move move;
    BuildingKind kind = BuildingKind::Mine; // Build, in the current colony
    int times = 1;                          // Build, Ship
    std::string_view colony{};      // Choose; Ship's origin; where a probe's or exploration's shuttle is
    std::string_view destination{}; // Ship
    std::array<int, 4> cargo{};     // Ship: ore, power, life support, humans
    std::string_view planet{};      // Probe, Explore
    std::string_view hemisphere{};  // Explore
};

constexpr Step build(std::int32_t turn, BuildingKind kind, int times = 1) {
    Step s{turn, Move::Build};
    s.kind = kind;
    s.times = times;
    return s;
}
constexpr Step choose(std::int32_t turn, std::string_view colony) {
    Step s{turn, Move::Choose};
    s.colony = colony;
    return s;
}
constexpr Step ship(std::int32_t turn, std::string_view from, std::string_view to, std::array<int, 4> cargo,
                    int times = 1) {
    Step s{turn, Move::Ship};
    s.colony = from;
    s.destination = to;
    s.cargo = cargo;
    s.times = times;
    return s;
}
constexpr Step probe(std::int32_t turn, std::string_view planet, std::string_view from) {
    Step s{turn, Move::Probe};
    s.planet = planet;
    s.colony = from;
    return s;
}
constexpr Step explore(std::int32_t turn, std::string_view planet, std::string_view hemisphere,
                       std::string_view from) {
    Step s{turn, Move::Explore};
    s.planet = planet;
    s.hemisphere = hemisphere;
    s.colony = from;
    return s;
}
// Opens the Science Viewer and prints its invention list ("inventions|turn|a;b;c").
constexpr Step readInventions(std::int32_t turn) {
    return Step{turn, Move::ReadInventions};
}

constexpr BuildingKind Mine = BuildingKind::Mine;
constexpr BuildingKind PowerPlant = BuildingKind::PowerPlant;
constexpr BuildingKind House = BuildingKind::House;
constexpr BuildingKind Lab = BuildingKind::Lab;
constexpr BuildingKind Factory = BuildingKind::Factory;

// A full load: 100 of each.
constexpr std::array<int, 4> fullLoad{100, 100, 100, 100};

constexpr Step route[] = {
    // Turn 0, paused: room for the people to grow, and the probes for the two stations the
    // story needs later.
    build(0, House),
    probe(0, "Themis", "Themis 1"),
    probe(0, "Coeus", "Themis 1"),
    // Labs, with mines, power plants and houses to pay their upkeep, as the people allow.
    build(100, Mine),
    build(100, PowerPlant),
    build(100, Lab),
    build(200, House),
    build(200, Lab),
    build(300, Mine),
    build(300, PowerPlant),
    build(400, Lab),
    // Every probe, exploration and load from Themis 1 takes one of its shuttles.
    build(500, Factory),
    build(600, House),
    build(600, Lab),
    build(700, Mine),
    build(700, PowerPlant),
    // The sensors found the cloaked planet at turn 801: four labs at SSCoeus before turn 1500.
    // Its first update, at the choice, costs 10 of its 150 people: it has no houses.
    ship(1300, "Themis 1", "SSCoeus", {100, 100, 100, 75}, 2),
    choose(1300, "SSCoeus"),
    build(1300, Lab, 4),
    choose(1300, "Themis 1"),
    // Turn 1500 opened Crius: probe it, then explore it; the rebels' questions follow.
    probe(1500, "Crius", "Themis 1"),
    explore(1535, "Crius", "NW", "Themis 1"),
    // Two labs at Crius 1 cure the plague at turn 1600.
    ship(1585, "Themis 1", "Crius 1", {100, 100, 100, 80}),
    choose(1585, "Crius 1"),
    build(1585, Lab, 2),
    choose(1585, "Themis 1"),
    readInventions(1600),
    // A colony on Thea.
    probe(1600, "Thea", "Themis 1"),
    explore(1635, "Thea", "NW", "Themis 1"),
    // Room for the people that SSThemis gets later.
    build(2000, House, 4),
    build(2000, Mine),
    build(2000, PowerPlant),
    // The force field asked for two labs at Thea 1.
    ship(5070, "Themis 1", "Thea 1", {100, 100, 100, 80}),
    choose(5070, "Thea 1"),
    build(5070, Lab, 2),
    choose(5070, "Themis 1"),
    // SSThemis, before the Akius strike at 9100.
    ship(8000, "Themis 1", "SSThemis", fullLoad, 10),
    choose(8000, "SSThemis"),
    build(8000, Mine, 2),
    build(8000, PowerPlant, 2),
    build(8000, House, 4),
    build(8000, Factory),
    choose(8000, "Themis 1"),
    // The war ship needs 15 labs at the emptied Themis 1.
    ship(10000, "SSThemis", "Themis 1", fullLoad, 6),
    build(10000, Lab, 15),
    readInventions(10000),
};

// The game wins on the first turn after the last step; this is where the route gives up.
constexpr std::int32_t lastTurnTried = 10010;

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

class Player {
public:
    explicit Player(MainWindow& window) : w_(window), state_(window.game().state) {}

    // Plays the route; returns only if the game did not end where it should.
    void play() {
        w_.Form2->Command7->click(); // pause: only ">>" moves the game on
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
            w_.Form2->Command8->click();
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
        const BuildingKindRow& row = buildingKind(kind);
        for (int i = 0; i < times; ++i) {
            const Colony& here = *colonyByKey(state_, state_.currentColony);
            const std::int16_t before = buildingCount(here, kind);
            w_.Form3->control<QPushButton>(row.buildNewButton)->click();
            const std::int16_t after = buildingCount(here, kind);
            const QString shown = w_.Form3->countLabel(kind)->text();
            if (after != before + 1 || shown != qs(countLabelText(after, kind, true)))
                return fail("Build New in " + std::string(row.frameCaption) + " at " + state_.currentColony +
                            " left " + std::to_string(after) + ", shown '" + shown.toStdString() + "'");
        }
        return true;
    }

    // Other Colonies, the entry, OK.
    bool chooseColony(std::string_view shownName) {
        w_.Form3->Command9->click();
        if (!w_.Form5->isVisible()) return fail("Other Colonies did not open the chooser");
        if (!clickEntry(w_.Form5->List1, qs(shownName)))
            return fail("no '" + std::string(shownName) + "' to choose");
        w_.Form5->Command2->click();
        if (w_.Form5->isVisible() || w_.Form3->Label16->text() != "Colony - " + qs(shownName) ||
            colonyByKey(state_, state_.currentColony) != &colonyNamed(shownName))
            return fail("choosing '" + std::string(shownName) + "' did not make it current");
        return true;
    }

    // The Vehicles window: origin and destination, the four bars, Launch as often as asked.
    bool launchCargo(const Step& step) {
        w_.Form1->Command2->click();
        VehiclesWindow* v = w_.Form6;
        if (!v->isVisible()) return fail("Vehicles did not open");
        if (!clickEntry(v->List1, qs(step.colony)) || !clickEntry(v->List2, qs(step.destination)))
            return fail("no '" + std::string(step.colony) + "' or '" + std::string(step.destination) +
                        "' in the Vehicles lists");
        QScrollBar* const bars[] = {v->VScroll2, v->VScroll3, v->VScroll4, v->VScroll5};
        int total = 0;
        for (std::size_t r = 0; r < std::size(bars); ++r) {
            bars[r]->setValue(100 - step.cargo[r]);
            total += step.cargo[r];
        }
        if (v->Label13->text() != QString("%1/400").arg(total))
            return fail("the cargo total reads " + v->Label13->text().toStdString());
        Colony& from = colonyNamed(step.colony);
        Colony& to = colonyNamed(step.destination);
        const Colony fromBefore = from;
        const Colony toBefore = to;
        for (int i = 0; i < step.times; ++i)
            v->L->click();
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
        v->Command19->click();
        return true;
    }

    // The probing frame: planet, colony, Launch.
    bool launchProbe(std::string_view planetName, std::string_view from) {
        w_.Form1->Command7->click();
        ExploreWindow* e = w_.Form4;
        if (!e->isVisible()) return fail("Explore did not open");
        if (!clickEntry(e->List1, qs(planetName)) || !clickEntry(e->List4, qs(from)))
            return fail("no '" + std::string(planetName) + "' to probe or no '" + std::string(from) + "'");
        e->Command6->click();
        if (!state_.probeUnderway[planetIndex(*planetNamed(planetName))])
            return fail("the probe of " + std::string(planetName) + " did not leave");
        e->Command2->click();
        return true;
    }

    // The exploration frame: the planet's option, hemisphere, colony, Launch.
    bool launchExploration(std::string_view planetName, std::string_view hemisphere, std::string_view from) {
        w_.Form1->Command7->click();
        ExploreWindow* e = w_.Form4;
        if (!e->isVisible()) return fail("Explore did not open");
        const Planet planet = *planetNamed(planetName);
        QRadioButton* option = nullptr;
        for (QRadioButton* o : {e->Option1, e->Option2, e->Option3, e->Option4, e->Option5})
            if (o->text() == qs(planetName)) option = o;
        if (option == nullptr || !option->isVisible() || !option->isEnabled())
            return fail("the option for " + std::string(planetName) + " cannot be chosen");
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        if (!option->isChecked())
            return fail("the option for " + std::string(planetName) + " did not take the click");
        if (!clickEntry(e->List2, qs(hemisphere)) || !clickEntry(e->List3, qs(from)))
            return fail("no '" + std::string(hemisphere) + "' or no '" + std::string(from) +
                        "' to explore with");
        e->Command1->click();
        if (!state_.explorationUnderway[*hemisphereIndex(planet, *hemisphereNamed(hemisphere))])
            return fail("the exploration of " + std::string(planetName) + " did not leave");
        e->Command2->click();
        return true;
    }

    bool readInventions() {
        w_.Form1->Command5->click();
        ScienceWindow* s = w_.Form10;
        if (!s->isVisible()) return fail("Science did not open");
        std::printf("inventions|%d|%s\n", int(state_.turnNumber), qPrintable(entries(s->List1).join(';')));
        std::fflush(stdout);
        s->Command19->click();
        return true;
    }

    MainWindow& w_;
    GameState& state_;
};

} // namespace wholegame
