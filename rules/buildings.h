#pragma once
// The six kinds of building, once: the count each one raises, how its count label reads, and
// the names of its frame, picture, label, buttons and detail sheet in the colony window. The
// colony update, Build New, Dismantle and the windows all read this one table.

#include "rules/game_state.h"
#include "rules/label_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What one building costs, of each of ore, power, life support and humans; Dismantle gives the
// same back.
inline constexpr std::int16_t buildingCost = 35;
// The most buildings of one kind that one colony may hold.
inline constexpr std::int16_t maxBuildingsPerKind = 20;

struct BuildingKindRow {
    BuildingKind kind;
    std::int16_t Colony::*count;
    std::string_view onlineText;
    std::string_view offlineText;
    // The colony window's controls for this kind, by their game names.
    const char* frame;
    const char* frameCaption;
    const char* picture;
    const char* countLabel;
    const char* buildNewButton;
    const char* dismantleButton;
    const char* detailsButton;
    const char* detailWindow;
};

// Indexed by BuildingKind (Mine, PowerPlant, House, Lab, Factory, RecCenter).
inline constexpr std::array<BuildingKindRow, 6> buildingKinds{{
    {BuildingKind::Mine, &Colony::mines, " Mines Online", " Mines Offline", "Frame2", "Mines", "Image3",
     "Label2", "Command11", "Command10", "Command21", "Form9"},
    {BuildingKind::PowerPlant, &Colony::powerPlants, " Power Plants Online", " Power Plants Offline",
     "Frame4", "Power Plants", "Image4", "Label5", "Command15", "Command14", "Command23", "Form11"},
    {BuildingKind::House, &Colony::houses, " Houses Online", " Houses Offline", "Frame5", "Houses", "Image2",
     "Label4", "Command12", "Command13", "Command24", "Form8"},
    {BuildingKind::Lab, &Colony::labs, " Labs Online", " Labs Offline", "Frame6", "Labs", "Image6", "Label6",
     "Command6", "Command18", "Command20", "Form13"},
    {BuildingKind::Factory, &Colony::factories, " Factories Online", " Factories Offline", "Frame1",
     "Factories", "Image1", "Label1", "Command7", "Command8", "Command1", "Form7"},
    {BuildingKind::RecCenter, &Colony::recCenters, " Rec. Centers Online", " Rec. Centers Offline", "Frame3",
     "Recreation Center", "Image5", "Label3", "Command16", "Command17", "Command22", "Form12"},
}};

inline constexpr std::size_t kindIndex(BuildingKind kind) {
    return static_cast<std::size_t>(kind);
}

inline constexpr const BuildingKindRow& buildingKind(BuildingKind kind) {
    return buildingKinds[kindIndex(kind)];
}

inline std::int16_t& buildingCount(Colony& colony, BuildingKind kind) {
    return colony.*buildingKind(kind).count;
}
inline std::int16_t buildingCount(const Colony& colony, BuildingKind kind) {
    return colony.*buildingKind(kind).count;
}

// "1 Mines Online", "0 Mines Offline".
inline std::string countLabelText(std::int16_t count, BuildingKind kind, bool online) {
    const BuildingKindRow& row = buildingKind(kind);
    return numberWithText(count, online ? row.onlineText : row.offlineText);
}

// The table is indexed by kind; a row out of place would show one kind's count under another.
static_assert([] {
    for (std::size_t i = 0; i < buildingKinds.size(); ++i)
        if (kindIndex(buildingKinds[i].kind) != i) return false;
    return true;
}());
