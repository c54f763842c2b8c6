// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "windows/detail_sheets.h"

#include "rules/buildings.h"
#include "rules/keyed_table.h"
#include "ui/layout.h"

#include <QPushButton>

#include <array>
#include <vector>

namespace {

// Builds the small sheets that describe one kind of building each. A sheet's content is data: a
// table of texts with their positions, and a layout row that ties the table to a kind, a window
// design and an OK button. sheetDesign and sheetControls turn that row into a window and its
// controls, working out the boxes from where the headings fall. The constructor runs both and
// makes OK the way to dismiss the sheet, which destroys it.
constexpr double headingPoints = 9.6;
constexpr int headingHeight = 270;
constexpr int lineHeight = 225;
// The light grey box around each section reaches this far beyond its texts.
constexpr int boxMargin = 90;

// In this and the tables below, a row ending in true is a heading and opens a section that runs to
// the next heading. Rows must stay in order from top to bottom, since a section's box is measured
// from its first and last rows. The figures are literal text and are not read from the rules, so a
// changed cost has to be changed here too.
constexpr SheetText factoryTexts[] = {
    {"Resources Needed To Build:", 450, 180, true},
    {"Ore - 35 per factory", 720, 540},
    {"Power - 35 per factory", 720, 810},
    {"Life - 35 per factory", 720, 1080},
    {"Humans - 35 per factory", 720, 1350},
    {"Resources Needed To Maintain:", 270, 1800, true},
    {"Ore - 5 per 10 turns per factory", 450, 2160},
    {"Power - 5 per 10 turns per factory", 450, 2430},
    {"Life - 5 per 10 turns per factory", 450, 2700},
    {"Resources Created:", 810, 3240, true},
    {"Shuttles- 1 per factory per 20 turns", 540, 3600},
};

// The longest of the tables: its 13 rows and 4 headings use up all of labelNames and boxNames.
constexpr SheetText houseTexts[] = {
    {"Resources Needed To Build:", 360, 180, true},
    {"Ore - 35 per house", 900, 540},
    {"Power- 35 per house", 900, 810},
    {"Life - 35 per house", 900, 1080},
    {"Humans - 35 per house", 900, 1350},
    {"Resources Needed To Maintain:", 270, 1890, true},
    {"Ore - 5 per 10 turns per house", 630, 2250},
    {"Power - 5 per 10 turns per house", 630, 2520},
    {"Life- 5 per 10 turns per house", 630, 2790},
    {"Resources Created:", 810, 3330, true},
    {"Life- 25 per 10 turns per house", 540, 3690},
    {"Housing Capacity:", 900, 4230, true},
    {"250 humans per house", 810, 4590},
};

constexpr SheetText mineTexts[] = {
    {"Resources Needed To Build:", 450, 270, true},
    {"Ore - 35 per mine", 810, 630},
    {"Power - 35 per mine", 810, 900},
    {"Life - 35 per mine", 810, 1170},
    {"Humans - 35 per mine", 810, 1440},
    {"Resources Needed To Maintain:", 270, 2070, true},
    {"Ore - 5 per 10 turns per mine", 630, 2340},
    {"Power - 5 per 10 turns per mine", 630, 2610},
    {"Life - 5 per 10 turns per mine", 630, 2880},
    {"Resources Created:", 810, 3510, true},
    {"Ore - 25 per 10 turns per mine", 540, 3870},
};

constexpr SheetText powerPlantTexts[] = {
    {"Resources Needed To Build:", 450, 180, true},
    {"Ore - 35 per power plant", 720, 540},
    {"Power - 35 per power plant", 720, 810},
    {"Life - 35 per power plant", 720, 1080},
    {"Humans - 35 per power plant", 720, 1350},
    {"Resources Needed To Maintain:", 270, 2070, true},
    {"Ore - 5 per 10 turns per power plant", 360, 2430},
    {"Life - 5 per 10 turns per power plant", 360, 2700},
    {"Power - 5 per 10 turns per power plant", 360, 2970},
    {"Resources Created:", 900, 3510, true},
    {"Power - 25 per 10 turns per power plant", 270, 3870},
};

constexpr SheetText recCenterTexts[] = {
    {"Resources Needed To Build:", 360, 180, true},
    {"Ore - 35 per rec. center", 810, 540},
    {"Power - 35 per rec. center", 810, 810},
    {"Life - 35 per rec. center", 810, 1080},
    {"Humans - 35 per rec. center", 810, 1350},
    {"Resources Needed To Maintain:", 270, 1890, true},
    {"Ore - 5 per 10 turns per rec. center", 450, 2250},
    {"Power - 5 per 10 turns per rec. center", 450, 2520},
    {"Life - 5 per 10 turns per rec. center", 450, 2790},
    {"Effect:", 1530, 3330, true},
    {"Increased birth rate/Improved morale", 360, 3600},
};

constexpr SheetText labTexts[] = {
    {"Resources Needed To Build:", 360, 180, true},
    {"Ore - 35 per lab", 900, 450},
    {"Power - 35 per lab", 900, 720},
    {"Life - 35 per lab", 900, 990},
    {"Humans - 35 per lab", 900, 1260},
    {"Resources Needed To Maintain:", 270, 1800, true},
    {"Ore - 5 per 10 turns per lab", 630, 2070},
    {"Power - 5 per 10 turns per lab", 630, 2340},
    {"Life - 5 per 10 turns per lab", 630, 2610},
    {"Resources Created:", 810, 3150, true},
    {"Science Points - 2 per 10 turns per lab", 270, 3420},
};

// Indexed by BuildingKind, like the kinds table.
constexpr std::array<DetailSheetLayout, buildingKindCount> sheetLayouts{{
    {BuildingKind::Mine, "Form9", "Mine Details", 2460, 1548, 3888, 4896, 1260, 4320, 1365, 465, mineTexts},
    {BuildingKind::PowerPlant, "Form11", "Power Plant Details", 1860, 1548, 3888, 4896, 990, 4320, 1815, 465,
     powerPlantTexts},
    {BuildingKind::House, "Form8", "Housing Details", 2460, 948, 3888, 5592, 1170, 5040, 1635, 465,
     houseTexts},
    {BuildingKind::Lab, "Form13", "Lab Details", 1860, 1548, 3888, 4392, 1170, 3960, 1455, 375, labTexts},
    {BuildingKind::Factory, "Form7", "Factory Details", 1860, 1548, 3888, 4596, 1080, 4050, 1725, 465,
     factoryTexts},
    {BuildingKind::RecCenter, "Form12", "Rec. Center Details", 2460, 1548, 3888, 4596, 1350, 4050, 1095, 465,
     recCenterTexts},
}};
// detailSheetLayout indexes the array by kind without looking at the kind field, so a row out of
// place would open the wrong sheet. This check stops the build instead.
static_assert(indexedBy(sheetLayouts, &DetailSheetLayout::kind));

// The controls' names: boxes are one array, the texts numbered from the top.
constexpr const char* boxNames[] = {"Shape1(0)", "Shape1(1)", "Shape1(2)", "Shape1(3)"};
constexpr const char* labelNames[] = {"Label1", "Label2", "Label3",  "Label4",  "Label5",  "Label6", "Label7",
                                      "Label8", "Label9", "Label10", "Label11", "Label12", "Label13"};
// Checking the house sheet covers the others, which have 11 rows each. A table that outgrows it
// needs a check of its own, and a sheet with more than four headings needs more boxNames.
static_assert(std::size(labelNames) >= std::size(houseTexts));

// CloseMeans::Destroy means a closed sheet is not kept for reuse, so whoever holds a pointer to
// one must notice when it goes, as the colony window does with QPointer.
WindowDesign sheetDesign(const DetailSheetLayout& sheet) {
    return {sheet.name,        sheet.title, sheet.left,          sheet.top, sheet.innerWidth,
            sheet.innerHeight, false,       CloseMeans::Destroy, true};
}

int textHeight(const SheetText& text) {
    return text.heading ? headingHeight : lineHeight;
}

// Each heading opens a section; its box runs across the sheet from just above the heading to
// just below the section's last line.
std::vector<ControlRow> sheetControls(const DetailSheetLayout& sheet) {
    std::vector<ControlRow> rows;
    std::size_t box = 0;
    for (std::size_t first = 0; first < sheet.texts.size();) {
        std::size_t last = first;
        // Stops just before the next heading or at the end of the table. A heading with no lines
        // under it leaves last equal to first, and the box then fits the heading alone.
        while (last + 1 < sheet.texts.size() && !sheet.texts[last + 1].heading)
            ++last;
        const int top = sheet.texts[first].top - boxMargin;
        const int bottom = sheet.texts[last].top + textHeight(sheet.texts[last]) + boxMargin / 2;
        // For the first factory section the top is 180 - 90 = 90 and the bottom 1350 + 225 + 45 =
        // 1620, so the box is 1530 high. The next one starts at 1800 - 90 = 1710, which leaves a
        // gap of 90 between them.
        rows.push_back({Control::Shape, boxNames[box++], "", boxMargin, top, sheet.innerWidth - 2 * boxMargin,
                        bottom - top, nullptr, normalPoints, look::Filled});
        first = last + 1;
    }
    for (std::size_t i = 0; i < sheet.texts.size(); ++i) {
        const SheetText& text = sheet.texts[i];
        // The names follow the row's place in the table, headings included, so inserting a row
        // renames each label after it.
        rows.push_back({Control::Label, labelNames[i], text.text, text.left, text.top, 0, textHeight(text),
                        nullptr, text.heading ? headingPoints : normalPoints, look::AutoSize});
    }
    rows.push_back(
        {Control::Button, "Command1", "OK", sheet.okLeft, sheet.okTop, sheet.okWidth, sheet.okHeight});
    return rows;
}

} // namespace

// The reference is to a constant table that lasts as long as the program, so it can be kept.
const DetailSheetLayout& detailSheetLayout(BuildingKind kind) {
    return sheetLayouts[kindIndex(kind)];
}

// The base class is built before kind_ is set, so the layout has to be looked up from the
// parameter.
DetailSheet::DetailSheet(BuildingKind kind, WindowHost& host)
    : GameWindow(sheetDesign(detailSheetLayout(kind)), host), kind_(kind) {
    const Controls c = buildControls(this, sheetControls(detailSheetLayout(kind)));
    okButton_ = c.get<QPushButton>("Command1");
    // OK is both default and cancel: Enter and Escape close the sheet too.
    setDefaultButton(okButton_);
    setCancelButton(okButton_);
    connect(okButton_, &QPushButton::clicked, this, &GameWindow::dismiss);
}
