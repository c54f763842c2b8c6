// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The colony window: the current colony, its buildings and its stocks.

#include "rules/colony_update.h"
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

    void colonyUpdated(const ColonyUpdateReport& report);
    void buildingCountChanged(BuildingKind kind);
    void stocksChanged();
    void colonyChosen(std::string_view shownName);

    // Each kind of building has a frame of the same controls, and each stock a label and a
    // label of its change: they are reached by kind and by stock (windows/colony_controls.h
    // says which game control each one is).
    QGroupBox* buildingFrame(BuildingKind kind) const;
    QLabel* picture(BuildingKind kind) const;
    QLabel* countLabel(BuildingKind kind) const;
    QPushButton* buildNewButton(BuildingKind kind) const;
    QPushButton* dismantleButton(BuildingKind kind) const;
    QPushButton* detailsButton(BuildingKind kind) const;
    QLabel* stockLabel(Stock stock) const;
    QLabel* surplusLabel(Stock stock) const;
    // The kind's open detail sheet, or null.
    DetailSheet* detailSheet(BuildingKind kind) const;

    QLabel* headingLabel() const { return headingLabel_; }
    QPushButton* otherColoniesButton() const { return otherColoniesButton_; }
    QGroupBox* resourcesFrame() const { return resourcesFrame_; }
    QGroupBox* statusFrame() const { return statusFrame_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Colony* shownColony() const;
    void showDetails(BuildingKind kind);

    template <class T> T* control(const char* name) const { return controls_.get<T>(name); }

    Game& game_;
    Controls controls_;
    QLabel* factoryPicture_;
    // One detail sheet per kind at most; each is destroyed by its OK.
    std::array<QPointer<DetailSheet>, buildingKindCount> detailSheets_;
    QLabel* headingLabel_;
    QPushButton* otherColoniesButton_;
    QGroupBox* resourcesFrame_;
    QGroupBox* statusFrame_;
};
