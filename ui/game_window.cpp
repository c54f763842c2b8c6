// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/game_window.h"

#include "ui/event_watch.h"
#include "ui/style.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>

void renewForReader(QMdiSubWindow* frame) {
    if (!QAccessible::isActive() || frame == nullptr) return;
    // The reader finds the frame among the children of the main area, which it keeps too: the
    // area goes, taking all inside it along...
    QMdiArea* area = frame->mdiArea();
    QWidget* top = area != nullptr ? static_cast<QWidget*>(area) : frame;
    QAccessibleEvent gone(top, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QList<QWidget*> renewed = frame->findChildren<QWidget*>();
    renewed.prepend(frame);
    if (top != frame) renewed.prepend(top);
    for (QWidget* widget : renewed)
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
    // ...and a new one comes, which the reader reads afresh once this handler is done: the frame
    // shown by then, visible, and all in it. (Given anew once shown, the keyboard's arrival in the
    // window would have been told of the old controls, and lost with them.)
    QAccessibleEvent made(top, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&made);
}

GameWindow::GameWindow(const WindowDesign& design, WindowHost& host, QWidget* parent)
    : QWidget(parent), design_(design), host_(host) {
    setObjectName(QString::fromLatin1(design.name));
    setWindowTitle(QString::fromUtf8(design.caption));
    setFixedSize(twipsSize(design.innerWidth, design.innerHeight));
    setFont(gameFont());
    paintBackground(this, darkGrey);
}

void GameWindow::setDefaultButton(QPushButton* button) {
    if (default_ != nullptr) default_->setDefault(false);
    default_ = button;
    if (default_ != nullptr) default_->setDefault(true);
}

void GameWindow::setCancelButton(QPushButton* button) {
    cancel_ = button;
}

void GameWindow::dismiss() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void GameWindow::stretchFrame() {
    if (QWidget* frame = findChild<QWidget*>(QStringLiteral("Shape99"), Qt::FindDirectChildrenOnly)) {
        frame->setGeometry(rect());
        frame->lower();
    }
}

void GameWindow::keepFixedSize() {
    // The filter installed last is asked first: after the sub-window's own.
    dropEvents(this, QEvent::LayoutRequest);
}

void GameWindow::showEvent(QShowEvent* event) {
    // The frame in the main area holds the window's own fixed size: once it is known, as the
    // window is shown, the frame is locked to it.
    if (design_.fixedSize)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->setFixedSize(sub->sizeHint());
    QWidget::showEvent(event);
}

bool GameWindow::onBackground(QMouseEvent* event) const {
    // Clicks that a control passed on to its window do not count: only the bare window does.
    return childAt(event->position().toPoint()) == nullptr;
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    if (watchClick_ == WatchClick::OnPress && event->button() == Qt::RightButton && onBackground(event))
        host_.showWindow(GameWindowId::Watch);
    QWidget::mousePressEvent(event);
}

void GameWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (watchClick_ == WatchClick::OnRelease && event->button() == Qt::RightButton && onBackground(event))
        host_.showWindow(GameWindowId::Watch);
    QWidget::mouseReleaseEvent(event);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter presses the button that has the keyboard, as on every desktop; elsewhere in the
    // window it presses the default button.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (enter && focused != nullptr && isAncestorOf(focused) && focused->isEnabled()) {
        focused->click();
        return;
    }
    if (enter && default_ != nullptr && default_->isEnabled()) {
        default_->click();
        return;
    }
    if (event->key() == Qt::Key_Escape && cancel_ != nullptr && cancel_->isEnabled()) {
        cancel_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool GameWindow::focusNextPrevChild(bool next) {
    // The focus chain runs through the whole main window; this window's stops are the part of
    // it inside the window, in the order of its layout table.
    QList<QWidget*> stops;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this))
            stops.append(w);
    if (stops.isEmpty()) return QWidget::focusNextPrevChild(next);
    const qsizetype at = stops.indexOf(focusWidget());
    const qsizetype count = stops.size();
    qsizetype to = 0;
    if (at < 0)
        to = next ? 0 : count - 1;
    else
        to = (at + (next ? 1 : count - 1)) % count;
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void GameWindow::closeEvent(QCloseEvent* event) {
    if (design_.close == CloseMeans::Destroy) {
        event->accept();
        return;
    }
    // A title bar's close only hides the window: its lists carry game history.
    event->ignore();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->hide();
    else
        hide();
}
