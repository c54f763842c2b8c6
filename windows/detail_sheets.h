// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The building detail sheets, fixed texts that tell what one building of a kind costs, needs
// and gives. One window per kind; its OK destroys it.

#include "rules/game_state.h"
#include "ui/game_window.h"

#include <span>

class QPushButton;

// One line of a sheet, at its place in twips; headings use the larger face.
struct SheetText {
    const char* text;
    int left;
    int top;
    bool heading = false;
};

struct DetailSheetLayout {
    BuildingKind kind;
    const char* name; // the game's name of the sheet: "Form9"
    const char* title;
    int left;
    int top;
    int innerWidth;
    int innerHeight;
    int okLeft;
    int okTop;
    int okWidth;
    int okHeight;
    std::span<const SheetText> texts;
};

const DetailSheetLayout& detailSheetLayout(BuildingKind kind);

class DetailSheet : public GameWindow {
    Q_OBJECT
public:
    DetailSheet(BuildingKind kind, WindowHost& host);

    BuildingKind kind() const { return kind_; }

    QPushButton* okButton() const { return okButton_; }

private:
    BuildingKind kind_;
    QPushButton* okButton_;
};
