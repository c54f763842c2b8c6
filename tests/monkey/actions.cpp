// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// What the monkey does: everything a player can do with the mouse and the keyboard. It clicks
// every visible enabled button and planet option, picks and double-clicks list entries, moves
// the cargo bars, chooses every menu entry, presses and releases any mouse button on the bare
// background of a window and on the pictures, presses Enter, Escape, Space, the arrows and
// Tab, closes titled windows as their title bar would, and lets the clock run for a while.
// Each action is a candidate with a weight, and the dice pick one.

#include "monkey.h"

#include "rules/buildings.h"
#include "rules/turn_clock.h"
#include "windows/colony_controls.h"
#include "windows/colony_window.h"
#include "windows/command_center.h"
#include "windows/watch_window.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimerEvent>
#include <QWheelEvent>

#include <optional>

namespace monkey {

namespace {

// How often a kind of action comes up: each candidate has a weight. Quitting is rare, or no
// game would last long enough to meet the story.
constexpr int controlWeight = 20;
constexpr int quitWeight = 1;
constexpr int clockWeight = 60;
constexpr int maxTicksPerWait = 100;

// A point of the window's bare background, where no control takes the mouse; none if the
// dice find none.
std::optional<QPoint> backgroundPoint(Dice& dice, QWidget* w) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QPoint p(dice.below(w->width()), dice.below(w->height()));
        if (w->childAt(p) == nullptr) return p;
    }
    return std::nullopt;
}

} // namespace

MonkeyUi::Action MonkeyUi::pickAction() {
    std::vector<Action> actions = candidates();
    int total = 0;
    for (const Action& a : actions)
        total += a.weight;
    int roll = dice_.below(total);
    std::size_t pick = 0;
    while (roll >= actions[pick].weight)
        roll -= actions[pick++].weight;
    return std::move(actions[pick]);
}

void MonkeyUi::tick(bool behindABox) {
    const bool insideATurn = turnDepth_ > 0 || behindABox;
    const std::int32_t before = state().turnNumber;
    const bool wasTicking = ticking_;
    ticking_ = true;
    if (!insideATurn) {
        ++expectedTurns_;
        ++turnDepth_;
    }
    QTimerEvent event(timer_->timerId());
    QCoreApplication::sendEvent(timer_, &event);
    if (!insideATurn)
        --turnDepth_;
    else if (state().turnNumber != before)
        fault(behindABox ? "the clock started a turn behind a message box"
                         : "the clock started a turn while another was in progress");
    ticking_ = wasTicking;
}

void MonkeyUi::pressTurnButton(QPushButton* button, int turns) {
    expectedTurns_ += turns;
    ++turnDepth_;
    QTest::mouseClick(button, Qt::LeftButton);
    --turnDepth_;
}

void MonkeyUi::clickButton(QPushButton* button) {
    WatchWindow* watch = window_->watchWindow();
    if (button == watch->nextTurnButton())
        pressTurnButton(button, 1);
    else if (button == watch->nextFiveTurnsButton())
        pressTurnButton(button, turnsPerFastForward);
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

void MonkeyUi::addKeyActions(std::vector<Action>& out, GameWindow* w) {
    // Enter for a focused button or else the default one, Escape for the cancel button, Space
    // for a focused button, and the keys that move about a list: arrows, pages, ends, and a
    // letter that finds an entry.
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"},
        {Qt::Key_Escape, "Escape"}, {Qt::Key_Space, "Space"},
        {Qt::Key_Up, "Up"},         {Qt::Key_Down, "Down"},
        {Qt::Key_Tab, "Tab"},       {Qt::Key_PageDown, "PageDown"},
        {Qt::Key_Home, "Home"},     {Qt::Key_End, "End"},
        {Qt::Key_T, "T"},           {Qt::Key_S, "S"},
    };
    // Keys go where the keyboard is: the window's focused control, or the window itself.
    QWidget* target = w->focusWidget();
    if (target == nullptr || !w->isAncestorOf(target) || !target->isVisible()) target = w;
    WatchWindow* watch = window_->watchWindow();
    for (const auto& [key, name] : keys) {
        // Space, Return and Enter press a focused button, ">" and ">>" included.
        const bool presses = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        int turns = 0;
        if (presses && target == watch->nextTurnButton()) turns = 1;
        if (presses && target == watch->nextFiveTurnsButton()) turns = turnsPerFastForward;
        out.push_back({"key " + std::string(name) + " on " + text(target->objectName()) + " of " +
                           text(w->objectName()),
                       controlWeight / 4, [this, target = QPointer<QWidget>(target), key = key, turns] {
                           if (target.isNull()) return;
                           expectedTurns_ += turns;
                           turnDepth_ += turns > 0;
                           QTest::keyClick(target.data(), key);
                           turnDepth_ -= turns > 0;
                       }});
    }
    // The main area's own shortcut for closing its active window.
    out.push_back(
        {"Ctrl+F4 on " + text(w->objectName()), controlWeight / 4, [this, w = QPointer<GameWindow>(w)] {
             if (w.isNull()) return;
             window_->area()->setActiveSubWindow(window_->subWindowOf(w));
             QTest::keyClick(w.data(), Qt::Key_F4, Qt::ControlModifier);
         }});
}

void MonkeyUi::addWindowActions(std::vector<Action>& out, QMdiSubWindow* sub, GameWindow* w) {
    const std::string wname = text(w->objectName());
    addButtonActions(out, w, wname);
    addOptionActions(out, w, wname);
    addListActions(out, w, wname);
    addScrollBarActions(out, w, wname);
    addBackgroundActions(out, w, wname);
    if (w == window_->colonyWindow()) addPictureActions(out);
    addKeyActions(out, w);
    addTitleBarActions(out, sub, w, wname);
}

// Every visible enabled button; Quit is rare.
void MonkeyUi::addButtonActions(std::vector<Action>& out, GameWindow* w, const std::string& wname) {
    const bool quitButton = w == window_->commandCenter();
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (!b->isVisible() || !b->isEnabled()) continue;
        const int weight =
            quitButton && b == window_->commandCenter()->quitButton() ? quitWeight : controlWeight;
        out.push_back(
            {"click " + wname + "." + text(b->objectName()), weight, [this, b = QPointer<QPushButton>(b)] {
                 if (!b.isNull()) clickButton(b);
             }});
    }
}

// Every visible enabled planet option.
void MonkeyUi::addOptionActions(std::vector<Action>& out, GameWindow* w, const std::string& wname) {
    for (QRadioButton* o : w->findChildren<QRadioButton*>()) {
        if (!o->isVisible() || !o->isEnabled()) continue;
        out.push_back(
            {"click " + wname + "." + text(o->objectName()), controlWeight, [o = QPointer<QRadioButton>(o)] {
                 // On the round indicator, which always takes the click.
                 if (!o.isNull()) QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
             }});
    }
}

// Every entry of a visible list, picked or double-clicked, and the empty space below them.
void MonkeyUi::addListActions(std::vector<Action>& out, GameWindow* w, const std::string& wname) {
    for (QListWidget* list : w->findChildren<QListWidget*>()) {
        if (!list->isVisible()) continue;
        const std::string lname = wname + "." + text(list->objectName());
        const int rows = list->count();
        auto atRow = [list](int row) {
            QListWidgetItem* item = list->item(row);
            list->scrollToItem(item);
            return list->visualItemRect(item).center();
        };
        for (int row = 0; row < rows; ++row) {
            const std::string entry = text(list->item(row)->text());
            out.push_back({"pick " + entry + " in " + lname, controlWeight,
                           [list = QPointer<QListWidget>(list), row, atRow] {
                               if (list.isNull() || row >= list->count()) return;
                               QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, atRow(row));
                           }});
            out.push_back({"double-click " + entry + " in " + lname, controlWeight / 2,
                           [list = QPointer<QListWidget>(list), row, atRow] {
                               if (list.isNull() || row >= list->count()) return;
                               const QPoint at = atRow(row);
                               QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
                               QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
                               QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
                               if (!list.isNull())
                                   QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
                           }});
        }
        out.push_back(
            {"click below the entries of " + lname, controlWeight / 4, [list = QPointer<QListWidget>(list)] {
                 if (list.isNull()) return;
                 const QPoint low(4, list->viewport()->height() - 3);
                 QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, low);
             }});
    }
}

// The cargo bars: dragged, clicked on, and turned by the mouse wheel.
void MonkeyUi::addScrollBarActions(std::vector<Action>& out, GameWindow* w, const std::string& wname) {
    for (QScrollBar* bar : w->findChildren<QScrollBar*>()) {
        if (!bar->isVisible() || !bar->objectName().startsWith("VScroll")) continue;
        const std::string bname = wname + "." + text(bar->objectName());
        out.push_back({"drag " + bname, controlWeight, [this, bar = QPointer<QScrollBar>(bar)] {
                           if (!bar.isNull()) bar->setValue(dice_.below(bar->maximum() + 1));
                       }});
        out.push_back({"click on " + bname, controlWeight / 2, [this, bar = QPointer<QScrollBar>(bar)] {
                           if (bar.isNull()) return;
                           const QPoint at(bar->width() / 2, dice_.below(bar->height()));
                           QTest::mouseClick(bar, Qt::LeftButton, {}, at);
                       }});
        out.push_back(
            {"turn the mouse wheel on " + bname, controlWeight / 2, [this, bar = QPointer<QScrollBar>(bar)] {
                 if (bar.isNull()) return;
                 const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
                 const int notches = dice_.below(7) - 3;
                 QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                                   Qt::NoModifier, Qt::NoScrollPhase, false);
                 QCoreApplication::sendEvent(bar, &wheel);
             }});
    }
}

// Any button of the mouse, pressed or released on the bare background.
void MonkeyUi::addBackgroundActions(std::vector<Action>& out, GameWindow* w, const std::string& wname) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        for (const bool press : {true, false})
            out.push_back({std::string(press ? "press" : "release") + " mouse button " +
                               std::to_string(int(button)) + " on the background of " + wname,
                           controlWeight / 3, [this, w = QPointer<GameWindow>(w), button, press] {
                               if (w.isNull()) return;
                               const auto at = backgroundPoint(dice_, w);
                               if (!at) return;
                               if (press)
                                   QTest::mousePress(w.data(), button, {}, *at);
                               else
                                   QTest::mouseRelease(w.data(), button, {}, *at);
                           }});
}

// The right button on the colony window's pictures.
void MonkeyUi::addPictureActions(std::vector<Action>& out) {
    for (const BuildingControls& kind : buildingControls)
        out.push_back({std::string("right button on ") + kind.picture, controlWeight / 3,
                       [this, picture = QPointer<QLabel>(window_->colonyWindow()->picture(kind.kind))] {
                           if (picture.isNull()) return;
                           QTest::mousePress(picture.data(), Qt::RightButton);
                           QTest::mouseRelease(picture.data(), Qt::RightButton);
                       }});
}

// A title bar's close, and the entries of its window menu (moving and sizing aside); the fixed
// windows have neither.
void MonkeyUi::addTitleBarActions(std::vector<Action>& out, QMdiSubWindow* sub, GameWindow* w,
                                  const std::string& wname) {
    if (w->design().fixed) return;
    out.push_back(
        {"close " + wname + " by its title bar", controlWeight / 2, [sub = QPointer<QMdiSubWindow>(sub)] {
             if (!sub.isNull()) sub->close();
         }});
    QMenu* menu = sub->systemMenu();
    if (menu == nullptr) return;
    for (QAction* entry : menu->actions()) {
        const QString caption = entry->text().remove('&');
        if (entry->isSeparator() || !entry->isVisible() || !entry->isEnabled() || caption == "Move" ||
            caption == "Size")
            continue;
        out.push_back({"window menu " + text(caption) + " of " + wname, controlWeight / 4,
                       [entry = QPointer<QAction>(entry)] {
                           if (!entry.isNull()) entry->trigger();
                       }});
    }
}

std::vector<MonkeyUi::Action> MonkeyUi::candidates() {
    std::vector<Action> out;
    for (QMdiSubWindow* sub : window_->area()->subWindowList()) {
        auto* w = qobject_cast<GameWindow*>(sub->widget());
        if (w != nullptr && sub->isVisible() && w->isVisible()) addWindowActions(out, sub, w);
    }
    for (QMenu* menu : window_->menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isEnabled()) continue;
            const bool quit = action->objectName() == "mnuExit";
            out.push_back({"menu " + text(action->objectName()), quit ? quitWeight : controlWeight,
                           [action = QPointer<QAction>(action)] {
                               if (!action.isNull()) action->trigger();
                           }});
        }
    // The player sits back while the clock runs.
    if (timer_->isActive())
        out.push_back({"let the clock run", clockWeight, [this] {
                           const int ticks = 1 + dice_.below(maxTicksPerWait);
                           for (int i = 0; i < ticks && timer_->isActive(); ++i)
                               tick();
                       }});
    return out;
}

} // namespace monkey
