// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The fuzzer on the rules: its bytes become a fresh game played step by step through the
// rules alone (no windows): Build New, Dismantle, the chooser, shuttle cargo with its amounts,
// probes, explorations, the clock's turns (one, five, a run of them, and a jump ahead to the
// story's turns), the speed buttons, the quit question, and the answer to every question
// asked. After every step the same invariants as the monkey's are checked; the sanitizers
// (address, undefined, and implicit integer truncation) catch a 16-bit wrap where it happens.
//
// The GameUi throws ProgramEnded at the end of the game: nothing but the rules lies between it
// and the harness, which catches it, checks that the end came after a box that ends the game, and
// stops that input. Every input starts a new Game, so nothing carries over between inputs.

#include "kit/game_invariants.h"
#include "kit/program_ended.h"

#include "rules/build.h"
#include "rules/cargo.h"
#include "rules/choose_colony.h"
#include "rules/dismantle.h"
#include "rules/missions.h"
#include "rules/resources.h"
#include "rules/turn_clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The input read from both ends: the player's steps and their choices from the front, the
// answers to questions and the clock's ticks behind the boxes from the back. Kept apart, a
// change to one does not shift the other, and a seed can be written by hand (fuzz/seeds.py).
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : front_(data), back_(data + size) {}
    bool empty() const { return front_ == back_; }
    // A choice among n from the front; 0 once the input is used up.
    std::size_t choose(std::size_t n) { return empty() ? 0 : *front_++ % n; }
    // A yes or no from the back; No once the input is used up.
    bool yes() { return !empty() && (*--back_ & 1) != 0; }

private:
    const std::uint8_t* front_;
    const std::uint8_t* back_;
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

// The turns on which the story and the inventions look at the clock; a jump lands on the turn
// before one, so that the next turn is the story's own.
constexpr std::int32_t storyTurns[] = {20,   75,   100,  150,  200,  300,  500,  700,  800,
                                       1500, 1600, 5000, 5070, 9000, 9100, 9200, 10000};

constexpr std::string_view planetsToProbe[] = {"Artemis", "Coeus", "Phoebe", "Thea", "Themis"};
constexpr std::string_view hemispheres[] = {"NE", "NW", "SE", "SW"};
constexpr std::string_view crius = "Crius";
constexpr std::size_t maxTurnsInARun = 64;

// The GameUi: answers and clock ticks come from the bytes, as the player and the clock would
// give them. The colonies founded and Crius are the game state's; the GameUi holds the notices
// to them, as the windows need them.
class FuzzUi : public GameUi {
public:
    explicit FuzzUi(Bytes& bytes) : bytes_(bytes) {}

    Game* game = nullptr;
    // The harness's own count of the turns a step must start, and whether one of them runs.
    int expectedTurns = 0;
    int turnDepth = 0;
    // The notices of what the windows' lists would add: every colony founded after the first,
    // and Crius.
    std::size_t foundingsTold = 0;
    bool criusTold = false;
    bool storyStruck = false;
    bool ended = false;
    std::vector<Planet> explorable;
    // QUENVARRA_FUZZ_SHOW=1: every box and the game at the end of the input, to follow a seed
    // or a finding as it plays.
    const bool show = std::getenv("QUENVARRA_FUZZ_SHOW") != nullptr;

    // One turn, as the clock, ">" or ">>" starts it.
    void startTurn() {
        ++expectedTurns;
        ++turnDepth;
        if (!advanceTurn(*game)) fail("a turn was refused with none in progress");
        --turnDepth;
    }

    bool message(MessageKind kind, std::string_view text) override {
        if (ended) fail("a box after the end");
        if (show)
            std::fprintf(stderr, "turn %d box: %.70s\n", int(game->state.turnNumber),
                         std::string(text).c_str());
        storyStruck |= invariants::strikesStocks(text);
        // The clock ticks behind an open box when it runs; the boxes of that turn come and go
        // before this one is answered.
        if (game->state.speedInterval != 0 && bytes_.yes()) tick();
        lastBox_ = std::string(text);
        if (kind != MessageKind::Question) return false;
        lastYes_ = bytes_.yes();
        return lastYes_;
    }
    void beep() override {
        if (ended) fail("a beep after the end");
    }
    [[noreturn]] void endProgram() override {
        if (ended) fail("the game ended twice");
        if (!invariants::endingAfter(lastBox_, lastYes_)) fail("the game ended after \"" + lastBox_ + "\"");
        ended = true;
        throw ProgramEnded{};
    }

    void turnShown(std::int32_t) override {
        if (ended) fail("a turn after the end");
    }
    // A founding is told after the state has it, once: the windows' lists are made of these.
    void colonyFounded(std::string_view shownName) override {
        const FoundedColonies& founded = game->state.founded;
        if (founded.empty() || colonyTable[founded[founded.size() - 1]].shownName != shownName)
            fail("a founding of " + std::string(shownName) + " that the game has not recorded last");
        ++foundingsTold;
    }
    void planetExplorable(Planet planet) override {
        if (std::find(explorable.begin(), explorable.end(), planet) != explorable.end())
            fail("a planet offered for exploration twice");
        explorable.push_back(planet);
    }
    void criusOpened() override {
        if (!game->state.criusOpened) fail("Crius opened without the game recording it");
        if (criusTold) fail("Crius opened twice");
        criusTold = true;
    }
    void inventionMade(std::string_view name) override {
        if (std::find(inventions_.begin(), inventions_.end(), name) != inventions_.end())
            fail("a second invention of " + std::string(name));
        inventions_.emplace_back(name);
    }

private:
    // A tick inside a box: inside a turn it must be skipped; otherwise it is a turn of its own.
    void tick() {
        if (turnDepth > 0) {
            const std::int32_t before = game->state.turnNumber;
            if (advanceTurn(*game) || game->state.turnNumber != before) fail("a turn started inside another");
            return;
        }
        startTurn();
    }

    Bytes& bytes_;
    std::string lastBox_;
    bool lastYes_ = false;
    std::vector<std::string> inventions_;
};

// A list entry as the windows offer it: one of the founded colonies, or nothing selected.
std::string colonyChoice(Bytes& bytes, const Game& game) {
    const FoundedColonies& founded = game.state.founded;
    const std::size_t pick = bytes.choose(founded.size() + 1);
    return pick < founded.size() ? std::string(colonyTable[founded[pick]].shownName) : std::string();
}

template <std::size_t N> std::string_view entryOf(Bytes& bytes, const std::string_view (&list)[N]) {
    const std::size_t pick = bytes.choose(N + 1);
    return pick < N ? list[pick] : std::string_view();
}

BuildingKind kindOf(Bytes& bytes) {
    return static_cast<BuildingKind>(bytes.choose(buildingKinds.size()));
}

enum class Step {
    Build,
    Dismantle,
    Choose,
    Cargo,
    Probe,
    Explore,
    Turn,
    FiveTurns,
    RunTurns,
    JumpAhead,
    Speed,
    Quit,
    Contact,
    Count
};

// When no turn ran inside a step, its rule explains every change: the colonies listed take the
// records given, every other colony and (when given) the science points stay as they were.
void explained(const std::array<Colony, colonyCount>& before, const Game& game,
               std::optional<std::int32_t> points, const std::vector<std::pair<std::size_t, Colony>>& changes,
               const char* what) {
    std::array<Colony, colonyCount> expected = before;
    for (const auto& [index, colony] : changes)
        expected[index] = colony;
    for (std::size_t i = 0; i < colonyCount; ++i)
        if (!(game.state.colonies[i] == expected[i]))
            fail(std::string(what) + " changed " + std::string(colonyTable[i].shownName) +
                 " beyond its rule");
    if (points && game.state.sciencePoints != *points)
        fail(std::string(what) + " changed the science points");
}

// A launch takes at most one shuttle of the colony it leaves from, and nothing else.
void shuttleAtMost(const std::array<Colony, colonyCount>& before, const Game& game, std::int32_t points,
                   const std::string& colony, const char* what) {
    std::vector<std::pair<std::size_t, Colony>> changes;
    if (const auto at = colonyIndexByShownName(colony)) {
        Colony origin = before[*at];
        const int used = origin.shuttles - game.state.colonies[*at].shuttles;
        if (used != 0 && used != 1) fail(std::string(what) + " took " + std::to_string(used) + " shuttles");
        origin.shuttles = game.state.colonies[*at].shuttles;
        changes.push_back({*at, origin});
    }
    explained(before, game, points, changes, what);
}

// The player's steps on one game, each played through the rule its control calls and checked
// against that rule. A step reads its choices from the bytes in the order the player makes them.
class Player {
public:
    Player(Bytes& bytes, FuzzUi& ui, Game& game) : bytes_(bytes), ui_(ui), game_(game) {}

    // One step. Returns the turn number the step's turns count from (a jump moves it ahead
    // first).
    std::int32_t play(Step step) {
        from_ = game_.state.turnNumber;
        before_ = game_.state.colonies;
        points_ = game_.state.sciencePoints;
        switch (step) {
        case Step::Build:
        case Step::Dismantle:
            buildOrDismantle(step == Step::Build);
            break;
        case Step::Choose:
            choose();
            break;
        case Step::Cargo:
            cargo();
            break;
        case Step::Probe:
            probe();
            break;
        case Step::Explore:
            explore();
            break;
        case Step::Turn:
            ui_.startTurn();
            break;
        case Step::FiveTurns:
            fiveTurns();
            break;
        case Step::RunTurns:
            runTurns();
            break;
        case Step::JumpAhead:
            jumpAhead();
            break;
        case Step::Speed:
            speed();
            break;
        case Step::Quit:
            quit();
            break;
        case Step::Contact:
            contact();
            break;
        case Step::Count:
            break;
        }
        return from_;
    }

private:
    // Build New or Dismantle: one building more for its price, or one fewer for its refund; or,
    // refused, nothing.
    void buildOrDismantle(bool build) {
        const BuildingKind kind = kindOf(bytes_);
        const int sign = build ? 1 : -1;
        const std::size_t at = *colonyIndexByKey(game_.state.currentColony);
        const int countBefore = buildingCount(game_.state.colonies[at], kind);
        if (build)
            buildNew(game_, kind);
        else
            dismantle(game_, kind);
        Colony expected = before_[at];
        if (buildingCount(game_.state.colonies[at], kind) != countBefore) {
            buildingCount(expected, kind) = std::int16_t(countBefore + sign);
            for (std::int16_t Colony::*stock :
                 {&Colony::ore, &Colony::power, &Colony::lifeSupport, &Colony::humans})
                expected.*stock = std::int16_t(expected.*stock - sign * buildingCost);
        }
        if (ui_.expectedTurns == 0)
            explained(before_, game_, points_, {{at, expected}}, "Build New or Dismantle");
    }

    // The chooser: only the chosen colony changes, by one update outside its cycle.
    void choose() {
        const std::string choice = colonyChoice(bytes_, game_);
        chooseColony(game_, choice);
        if (ui_.expectedTurns == 0 && !choice.empty()) {
            const std::size_t at = *colonyIndexByShownName(choice);
            Colony updated = game_.state.colonies[at];
            if (updated.updateCountdown != before_[at].updateCountdown)
                fail("a choice moved the update cycle");
            explained(before_, game_, std::nullopt, {{at, updated}}, "a choice");
        }
    }

    // Shuttle cargo: one shuttle of the origin, and the cargo from one to the other; or,
    // refused, nothing.
    void cargo() {
        const std::string origin = colonyChoice(bytes_, game_);
        const std::string destination = colonyChoice(bytes_, game_);
        CargoAmounts amounts{};
        for (int& amount : amounts)
            amount = int(bytes_.choose(cargoBarMaximum + 1));
        const bool went = launchCargo(game_, origin, destination, amounts);
        if (ui_.expectedTurns != 0) return;
        std::vector<std::pair<std::size_t, Colony>> expected;
        if (went) {
            const std::size_t leaves = *colonyIndexByShownName(origin);
            const std::size_t arrives = *colonyIndexByShownName(destination);
            Colony o = before_[leaves];
            Colony d = before_[arrives];
            o.shuttles = std::int16_t(o.shuttles - 1);
            for (const ResourceRow& row : resourceTable) {
                const int amount = amounts[resourceIndex(row.resource)];
                stock(o, row.resource) = std::int16_t(int(stock(o, row.resource)) - amount);
                stock(d, row.resource) = std::int16_t(int(stock(d, row.resource)) + amount);
            }
            expected = {{leaves, o}, {arrives, d}};
        }
        explained(before_, game_, points_, expected, "a cargo");
    }

    // A probe: Crius joins the planets to probe only once the story has opened it.
    void probe() {
        std::string_view planet = entryOf(bytes_, planetsToProbe);
        if (game_.state.criusOpened && bytes_.choose(2) == 1) planet = crius;
        const std::string colony = colonyChoice(bytes_, game_);
        launchProbe(game_, planet, colony);
        if (ui_.expectedTurns == 0) shuttleAtMost(before_, game_, points_, colony, "a probe");
    }

    // An exploration: only the options of probed planets are enabled, Crius's only once it is
    // shown.
    void explore() {
        const std::string_view hemisphere = entryOf(bytes_, hemispheres);
        std::optional<Planet> option;
        const std::size_t pick = bytes_.choose(ui_.explorable.size() + 1);
        if (pick < ui_.explorable.size() &&
            (ui_.explorable[pick] != Planet::Crius || game_.state.criusOpened))
            option = ui_.explorable[pick];
        const std::string colony = colonyChoice(bytes_, game_);
        launchExploration(game_, hemisphere, option, colony);
        if (ui_.expectedTurns == 0) shuttleAtMost(before_, game_, points_, colony, "an exploration");
    }

    // ">>": five turns inside one press.
    void fiveTurns() {
        ui_.expectedTurns += turnsPerFastForward;
        ++ui_.turnDepth;
        advanceFiveTurns(game_);
        --ui_.turnDepth;
    }

    // The clock running for a while, one turn after another.
    void runTurns() {
        for (std::size_t n = 1 + bytes_.choose(maxTurnsInARun); n > 0; --n)
            ui_.startTurn();
    }

    // As if the game had been going on for longer: the clock stands before a story turn.
    void jumpAhead() {
        const std::int32_t target = storyTurns[bytes_.choose(std::size(storyTurns))] - 1;
        if (target > game_.state.turnNumber) game_.state.turnNumber = from_ = target;
        ui_.startTurn();
    }

    // A speed button sets its interval and nothing else.
    void speed() {
        const Speed* speeds[] = {&fastSpeed,    &medFastSpeed, &mediumSpeed,
                                 &medSlowSpeed, &slowSpeed,    &pauseSpeed};
        const Speed& chosen = *speeds[bytes_.choose(std::size(speeds))];
        setSpeed(game_, chosen);
        if (game_.state.speedInterval != chosen.interval) fail("a speed button set another interval");
        explained(before_, game_, points_, {}, "a speed button");
    }

    // A No to the quit question changes nothing.
    void quit() {
        if (confirmQuit(game_)) game_.ui.endProgram();
        if (ui_.expectedTurns == 0) explained(before_, game_, points_, {}, "a No to the quit question");
    }

    // Nor does the contact report.
    void contact() {
        showContactAddress(game_);
        if (ui_.expectedTurns == 0) explained(before_, game_, points_, {}, "the contact report");
    }

    Bytes& bytes_;
    FuzzUi& ui_;
    Game& game_;
    // The game as the step found it.
    std::int32_t from_ = 0;
    std::array<Colony, colonyCount> before_{};
    std::int32_t points_ = 0;
};

// What the windows' lists would show, built from the notices, must be what the state holds.
void checkNotices(const FuzzUi& ui, const Game& game) {
    if (ui.foundingsTold + 1 != game.state.founded.size())
        fail(std::to_string(game.state.founded.size()) + " colonies founded, " +
             std::to_string(ui.foundingsTold) + " foundings told");
    if (ui.criusTold != game.state.criusOpened)
        fail("the game and its notices disagree on whether Crius is open");
}

void showGame(const FuzzUi& ui, const Game& game) {
    std::fprintf(stderr, "turn %d, %d science points, %s%s\n", int(game.state.turnNumber),
                 int(game.state.sciencePoints), ui.ended ? "ended" : "playing",
                 game.state.criusOpened ? ", Crius open" : "");
    for (const std::size_t place : game.state.founded) {
        const std::string_view name = colonyTable[place].shownName;
        const Colony& c = game.state.colonies[place];
        std::fprintf(stderr,
                     "  %-9.*s ore %d power %d life %d humans %d shuttles %d | mines %d plants %d houses %d "
                     "labs %d factories %d rec %d\n",
                     int(name.size()), name.data(), c.ore, c.power, c.lifeSupport, c.humans, c.shuttles,
                     c.mines, c.powerPlants, c.houses, c.labs, c.factories, c.recCenters);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    FuzzUi ui(bytes);
    Game game(ui);
    ui.game = &game;
    startGame(game);
    if (const Faults faults = invariants::freshGameFaults(game); !faults.empty()) fail(faults.front());
    Player player(bytes, ui, game);

    try {
        while (!bytes.empty()) {
            const auto step = static_cast<Step>(bytes.choose(std::size_t(Step::Count)));
            const std::array<Colony, colonyCount> before = game.state.colonies;
            ui.expectedTurns = 0;
            ui.storyStruck = false;
            const std::int32_t from = player.play(step);
            if (game.state.turnNumber != from + ui.expectedTurns)
                fail("the turn went from " + std::to_string(from) + " to " +
                     std::to_string(game.state.turnNumber) + " in a step that started " +
                     std::to_string(ui.expectedTurns) + " turns");
            for (const Faults& faults :
                 {invariants::stateFaults(game),
                  invariants::stockJumpFaults(before, game.state.colonies, ui.expectedTurns, ui.storyStruck)})
                if (!faults.empty()) fail(faults.front());
            checkNotices(ui, game);
        }
    } catch (const ProgramEnded&) {
        // The end is final: the turn that ended it holds no flag any longer, nothing else runs.
        if (game.turnInProgress) fail("a turn is still held after the end");
    }
    if (ui.show) showGame(ui, game);
    return 0;
}
