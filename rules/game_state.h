// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The one record of a game: everything the player builds, ships, probes and explores.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The four stocks of a colony (rules/resources.h holds their table).
enum class Resource { Ore, Power, LifeSupport, Humans };
enum class BuildingKind { Mine, PowerPlant, House, Lab, Factory, RecCenter };
enum class Planet { Themis, Thea, Artemis, Crius, Coeus, Phoebe };
enum class Hemisphere { NW, SW, NE, SE };

inline constexpr std::size_t resourceCount = 4;
inline constexpr std::size_t buildingKindCount = 6;
inline constexpr std::size_t planetCount = 6;
inline constexpr std::size_t hemisphereCount = 4;
// Coeus has no hemispheres, so 5 planets x 4 hemispheres.
inline constexpr std::size_t hemisphereFlagCount = 20;
inline constexpr std::size_t colonyCount = 14;

inline constexpr std::int16_t updateCycleTurns = 10;

struct Colony {
    std::int16_t ore = 0;
    std::int16_t power = 0;
    std::int16_t lifeSupport = 0;
    std::int16_t humans = 0;
    std::int16_t shuttles = 0;
    std::int16_t factories = 0;
    std::int16_t houses = 0;
    std::int16_t labs = 0;
    std::int16_t mines = 0;
    std::int16_t powerPlants = 0;
    std::int16_t recCenters = 0;
    // Bookkeeping of the colony update only; never shown.
    std::int16_t updateCountdown = updateCycleTurns;
    std::int16_t factoryPhase = 1;

    bool operator==(const Colony&) const = default;
};

// The colonies founded so far, as places in the colony table, in the order they were founded:
// the order in which the colony lists offer them (the chooser sorts its own). Fixed in size,
// so that a founding never allocates and a copy of the state stays cheap.
class FoundedColonies {
public:
    // Records one more. There is room for every colony of the table once; a founding past
    // that, which only a colony founded twice could cause, is dropped.
    void add(std::size_t place) {
        if (count_ < places_.size()) places_[count_++] = static_cast<std::uint8_t>(place);
    }
    bool contains(std::size_t place) const {
        for (std::uint8_t at : *this)
            if (at == place) return true;
        return false;
    }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::size_t operator[](std::size_t i) const { return places_[i]; }
    const std::uint8_t* begin() const { return places_.data(); }
    const std::uint8_t* end() const { return places_.data() + count_; }

    bool operator==(const FoundedColonies&) const = default;

private:
    std::array<std::uint8_t, colonyCount> places_{};
    std::uint8_t count_ = 0;
};

struct GameState {
    std::int16_t decloakStage = 0;
    std::int32_t sciencePoints = 0;
    std::array<bool, hemisphereFlagCount> explorationUnderway{};
    std::array<bool, hemisphereFlagCount> explored{};
    std::array<bool, planetCount> probed{};
    std::array<bool, planetCount> probeUnderway{};
    std::string currentColony;
    std::int32_t turnNumber = 0;
    std::int16_t speedInterval = 5000;
    std::array<Colony, colonyCount> colonies{};
    // The first colony from the start of the game, then each probe's station and each
    // exploration's colony as it finishes.
    FoundedColonies founded;
    // The story has opened Crius to probes, and to exploration once probed.
    bool criusOpened = false;
};

// One row of the fixed colony table: the key used in code and the name shown to the player.
struct ColonySite {
    std::string_view key;
    std::string_view shownName;
    Planet planet;
    bool spaceStation;
};

// In the order of GameState::colonies.
inline constexpr std::array<ColonySite, colonyCount> colonyTable{{
    {"Themis_1", "Themis 1", Planet::Themis, false},
    {"Themis_2", "Themis 2", Planet::Themis, false},
    {"Thea_1", "Thea 1", Planet::Thea, false},
    {"Thea_2", "Thea 2", Planet::Thea, false},
    {"Phoebe_1", "Phoebe 1", Planet::Phoebe, false},
    {"Phoebe_2", "Phoebe 2", Planet::Phoebe, false},
    {"Crius_1", "Crius 1", Planet::Crius, false},
    {"Artemis_1", "Artemis 1", Planet::Artemis, false},
    {"SSArtemis_1", "SSArtemis", Planet::Artemis, true},
    {"SSThea_1", "SSThea", Planet::Thea, true},
    {"SSThemis_1", "SSThemis", Planet::Themis, true},
    {"SSCrius_1", "SSCrius", Planet::Crius, true},
    {"SSCoeus_1", "SSCoeus", Planet::Coeus, true},
    {"SSPhoebe_1", "SSPhoebe", Planet::Phoebe, true},
}};

inline constexpr std::string_view firstColonyKey = "Themis_1";

// Exact, case-sensitive look-ups in the colony table. The compiler can answer them for a
// key written in the code, so a rule that names its colony pays nothing for the look-up.
constexpr std::optional<std::size_t> colonyIndexByKey(std::string_view key) {
    for (std::size_t i = 0; i < colonyTable.size(); ++i)
        if (colonyTable[i].key == key) return i;
    return std::nullopt;
}
constexpr std::optional<std::size_t> colonyIndexByShownName(std::string_view shownName) {
    for (std::size_t i = 0; i < colonyTable.size(); ++i)
        if (colonyTable[i].shownName == shownName) return i;
    return std::nullopt;
}

// The record for a key of the colony table; nullptr for any other text.
Colony* colonyByKey(GameState& state, std::string_view key);
const Colony* colonyByKey(const GameState& state, std::string_view key);

// Index of a hemisphere flag: planet x 4 + hemisphere, planets counted Themis 0, Thea 1,
// Artemis 2, Crius 3, Phoebe 4. Coeus has no hemispheres and no index. The mission passes ask
// this for every hemisphere on every turn, so it is worked out where it is asked.
constexpr std::optional<std::size_t> hemisphereIndex(Planet planet, Hemisphere hemisphere) {
    // Phoebe follows Crius in the flag tables; Coeus sits between them in the planet order.
    std::size_t row = 0;
    switch (planet) {
    case Planet::Themis:
        row = 0;
        break;
    case Planet::Thea:
        row = 1;
        break;
    case Planet::Artemis:
        row = 2;
        break;
    case Planet::Crius:
        row = 3;
        break;
    case Planet::Phoebe:
        row = 4;
        break;
    case Planet::Coeus:
        return std::nullopt;
    }
    return row * hemisphereCount + static_cast<std::size_t>(hemisphere);
}

inline constexpr std::size_t planetIndex(Planet planet) {
    return static_cast<std::size_t>(planet);
}
