// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/window_focus.h"

#include "ui/event_watch.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// When a sub-window is hidden while it is its area's current one, activates the visible window
// that was active most recently before it; if none is visible, nothing is activated.
void handOn(QMdiSubWindow* sub) {
    QMdiArea* area = sub->mdiArea();
    if (area == nullptr || area->currentSubWindow() != sub) return;
    const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    // The history ends with the latest activated window, so it is read backwards.
    for (auto it = history.crbegin(); it != history.crend(); ++it) {
        if (*it != sub && (*it)->isVisible()) {
            area->setActiveSubWindow(*it);
            return;
        }
    }
}

} // namespace

void keepKeyboardOnShownWindows(QMdiSubWindow* sub) {
    onEvents(sub, QEvent::Hide, [sub] { handOn(sub); });
}
