// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Which of the colony window's controls shows what: the frame, picture, count label and
// buttons of each kind of building, and the labels of each stock and of its change over the
// last update. The rules report counts and stocks; these tables say where they are shown.

#include "rules/game_state.h"
#include "rules/keyed_table.h"
#include "rules/resources.h"

#include <array>
#include <cstddef>

struct BuildingControls {
    BuildingKind kind;
    const char* frame;
    const char* frameCaption;
    const char* picture;
    const char* countLabel;
    const char* buildNewButton;
    const char* dismantleButton;
    const char* detailsButton;
};

// Indexed by BuildingKind, like the kinds table.
inline constexpr std::array<BuildingControls, buildingKindCount> buildingControls{{
    {BuildingKind::Mine, "Frame2", "Mines", "Image3", "Label2", "Command11", "Command10", "Command21"},
    {BuildingKind::PowerPlant, "Frame4", "Power Plants", "Image4", "Label5", "Command15", "Command14",
     "Command23"},
    {BuildingKind::House, "Frame5", "Houses", "Image2", "Label4", "Command12", "Command13", "Command24"},
    {BuildingKind::Lab, "Frame6", "Labs", "Image6", "Label6", "Command6", "Command18", "Command20"},
    {BuildingKind::Factory, "Frame1", "Factories", "Image1", "Label1", "Command7", "Command8", "Command1"},
    {BuildingKind::RecCenter, "Frame3", "Recreation Center", "Image5", "Label3", "Command16", "Command17",
     "Command22"},
}};
static_assert(indexedBy(buildingControls, &BuildingControls::kind));

inline constexpr const BuildingControls& buildingControlsOf(BuildingKind kind) {
    return buildingControls[static_cast<std::size_t>(kind)];
}

// A stock's label and the label of its change over the last update.
struct StockLabels {
    const char* label;
    const char* surplusLabel;
};

struct ResourceLabels {
    Resource resource;
    StockLabels labels;
};

// Indexed by Resource, like the resource table.
inline constexpr std::array<ResourceLabels, resourceCount> resourceLabels{{
    {Resource::Ore, {"Label7", "Label12"}},
    {Resource::Power, {"Label8", "Label15"}},
    {Resource::LifeSupport, {"Label9", "Label14"}},
    {Resource::Humans, {"Label10", "Label13"}},
}};
static_assert(indexedBy(resourceLabels, &ResourceLabels::resource));

inline constexpr StockLabels shuttleLabels{"Label11", "Label17"};
