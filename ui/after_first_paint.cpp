// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/after_first_paint.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(std::initializer_list<QWidget*> windows, QObject* context, std::function<void()> work)
        : QObject(context), unpainted_(windows.begin(), windows.end()), work_(std::move(work)) {
        for (QObject* window : unpainted_)
            window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        watched->removeEventFilter(this);
        std::erase(unpainted_, watched);
        if (unpainted_.empty()) {
            // Queued: the rest of this paint pass and its flush come first.
            QMetaObject::invokeMethod(parent(), std::move(work_), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::vector<QObject*> unpainted_;
    std::function<void()> work_;
};

} // namespace

void afterFirstPaint(std::initializer_list<QWidget*> windows, QObject* context, std::function<void()> work) {
    new FirstPaintWatch(windows, context, std::move(work));
}
