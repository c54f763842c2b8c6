// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/window_focus.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class HandOnWhenHidden : public QObject {
public:
    explicit HandOnWhenHidden(QMdiSubWindow* sub) : QObject(sub), sub_(sub) { sub->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == sub_ && event->type() == QEvent::Hide) handOn();
        return QObject::eventFilter(watched, event);
    }

private:
    void handOn() {
        QMdiArea* area = sub_->mdiArea();
        if (area == nullptr || area->currentSubWindow() != sub_) return;
        const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = history.crbegin(); it != history.crend(); ++it) {
            if (*it != sub_ && (*it)->isVisible()) {
                area->setActiveSubWindow(*it);
                return;
            }
        }
    }

    QMdiSubWindow* sub_;
};

} // namespace

void keepKeyboardOnShownWindows(QMdiSubWindow* sub) {
    new HandOnWhenHidden(sub);
}
