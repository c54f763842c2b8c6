// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The game's one interface to the screen, the GameUi: the four kinds of message box, the
// beep, the end of the game, and the notices that windows follow. The Qt side shows real boxes;
// tests use a scripted fake that records every box and answers questions from a script.

#include "rules/game_state.h"

#include <array>
#include <cstdint>
#include <string_view>

enum class MessageKind {
    Report,   // OK, information icon
    Question, // Yes and No, question icon; only Yes accepts
    Warning,  // OK, exclamation icon
    Plain,    // OK, no icon
};

// What one colony update found, for the colony window when that colony is current.
struct ColonyUpdateReport {
    // Online state per BuildingKind, indexed by static_cast<size_t>(BuildingKind).
    std::array<bool, buildingKindCount> online{};
    // Change of ore, power, life support, humans and shuttles over the update.
    int surplusOre = 0;
    int surplusPower = 0;
    int surplusLifeSupport = 0;
    int surplusHumans = 0;
    int surplusShuttles = 0;
};

// The notices a window must follow. Each has a do-nothing default, so a window or a fake
// overrides only what it shows.
class GameNotices {
public:
    virtual ~GameNotices() = default;

    // Turn clock: the turn display, the clock interval (0 stops it) and the science display.
    virtual void turnShown(std::int32_t /*turnNumber*/) {}
    virtual void clockIntervalApplied(std::int16_t /*milliseconds*/) {}
    virtual void sciencePointsShown(std::int32_t /*points*/) {}

    // The current colony, and only it: it ran its update; Build New or Dismantle changed its
    // count of one kind, then its ore, power, life support and humans; the player chose it.
    virtual void colonyUpdated(const ColonyUpdateReport& /*report*/) {}
    virtual void buildingCountChanged(BuildingKind /*kind*/) {}
    virtual void stocksChanged() {}
    virtual void colonyChosen(std::string_view /*shownName*/) {}

    // A probe or exploration founded a colony; it goes by its shown name.
    virtual void colonyFounded(std::string_view /*shownName*/) {}
    // A probe finished: the planet's hemispheres may be explored.
    virtual void planetExplorable(Planet /*planet*/) {}
    // The story opened Crius: it may be probed, and explored once probed.
    virtual void criusOpened() {}
    // The science team invented something, by the name the science viewer lists it under.
    virtual void inventionMade(std::string_view /*name*/) {}
};

class GameUi : public GameNotices {
public:
    // A modal box titled "Quenvarra". Texts keep character 13 between lines. Returns true
    // only for a Question answered Yes.
    virtual bool message(MessageKind kind, std::string_view text) = 0;
    virtual void beep() = 0;
    // Ends the program at once, after a lost or won game or when the player quits: no
    // further step of anything may run, and nothing is saved.
    [[noreturn]] virtual void endProgram() = 0;
};

// Shorthands for the four kinds of box.
inline void report(GameUi& ui, std::string_view text) {
    ui.message(MessageKind::Report, text);
}
inline bool ask(GameUi& ui, std::string_view text) {
    return ui.message(MessageKind::Question, text);
}
inline void warn(GameUi& ui, std::string_view text) {
    ui.message(MessageKind::Warning, text);
}
inline void plain(GameUi& ui, std::string_view text) {
    ui.message(MessageKind::Plain, text);
}
