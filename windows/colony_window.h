// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Form3, the colony window: the current colony, its buildings and its stocks.

#include "rules/game.h"
#include "ui/game_window.h"
#include "ui/layout.h"

#include <QPointer>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class DetailSheet;

class ColonyWindow : public GameWindow {
    Q_OBJECT
public:
    ColonyWindow(Game& game, WindowHost& host);

    void colonyUpdated(const ColonyUpdateReport& report) override;
    void buildingCountChanged(BuildingKind kind) override;
    void stocksChanged() override;
    void colonyChosen(std::string_view shownName) override;

    // A control by its game name, e.g. one of a building kind's frame (windows/colony_controls.h).
    template <class T> T* control(const char* name) const { return controls_.get<T>(name); }
    QLabel* countLabel(BuildingKind kind) const;
    // The kind's open detail sheet, or null.
    DetailSheet* detailSheet(BuildingKind kind) const;

    QLabel* Label16;
    QPushButton* Command9;
    QGroupBox* Frame7;
    QGroupBox* Frame8;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label17;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Colony* shownColony() const;
    void showDetails(BuildingKind kind);

    Game& game_;
    Controls controls_;
    QLabel* Image1;
    // One detail sheet per kind at most; each is destroyed by its OK.
    std::array<QPointer<DetailSheet>, buildingKindCount> detailSheets_;
};
