/*
 * Finds colonies by key or shown name and turns a planet and hemisphere into a flag index. A
 * position in colonyTable is also the index into the state's colonies, so both must keep the same
 * order.
 */
#include "core/game_state.h"

std::optional<std::size_t> colonyIndexByKey(std::string_view key) {
    for (std::size_t i = 0; i < colonyTable.size(); ++i)
        if (colonyTable[i].key == key) return i;
    return std::nullopt;
}

std::optional<std::size_t> colonyIndexByShownName(std::string_view shownName) {
    for (std::size_t i = 0; i < colonyTable.size(); ++i)
        if (colonyTable[i].shownName == shownName) return i;
    return std::nullopt;
}

// The pointer refers into the state itself, so writes change the game; an unknown key gives null.
Colony* colonyByKey(GameState& state, std::string_view key) {
    const auto index = colonyIndexByKey(key);
    return index ? &state.colonies[*index] : nullptr;
}

const Colony* colonyByKey(const GameState& state, std::string_view key) {
    const auto index = colonyIndexByKey(key);
    return index ? &state.colonies[*index] : nullptr;
}

std::optional<std::size_t> hemisphereIndex(Planet planet, Hemisphere hemisphere) {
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
    // Coeus has no row, so callers must check for an empty result before indexing.
    case Planet::Coeus:
        return std::nullopt;
    }
    // Phoebe, row 4, starts at 4 * hemisphereCount, right after Crius's entries.
    return row * hemisphereCount + static_cast<std::size_t>(hemisphere);
}
