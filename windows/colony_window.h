// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The colony window: the current colony, its buildings and its stocks.

#include "rules/game.h"
#include "rules/resources.h"
#include "ui/game_window.h"
#include "ui/layout.h"

#include <QPointer>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class DetailSheet;
class SpacedNews;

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
    QLabel* stockLabel(Resource resource) const;
    QLabel* surplusLabel(Resource resource) const;
    QLabel* shuttlesLabel() const;
    QLabel* shuttlesSurplusLabel() const;
    // The kind's open detail sheet, or null.
    DetailSheet* detailSheet(BuildingKind kind) const;

    // What a player must act on is told at most this often, at any speed of the clock.
    static constexpr int troubleSpacingMilliseconds = 10000;
    // The news of it, whose spacing a test can end.
    SpacedNews* troubleNews() const { return troubleNews_; }

    QLabel* headingLabel() const { return headingLabel_; }
    QPushButton* otherColoniesButton() const { return otherColoniesButton_; }
    QGroupBox* resourcesFrame() const { return resourcesFrame_; }
    QGroupBox* statusFrame() const { return statusFrame_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Colony* shownColony() const;
    // A kind that went offline or came back online, and a surplus that turned negative, since
    // the screen last showed them: "2 Labs Offline. -15 Surplus Ore". Empty if none.
    QString troubleIn(const ColonyUpdateReport& report) const;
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
    // What the count and surplus labels show: online, and the sign of the surplus.
    std::array<bool, buildingKindCount> shownOnline_{};
    std::array<bool, colonyStockCount> shownNegative_{};
    SpacedNews* troubleNews_;
};
