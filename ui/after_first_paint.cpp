// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/after_first_paint.h"

#include "ui/event_watch.h"

#include <QPointer>
#include <QWidget>

#include <memory>

void afterFirstPaint(std::initializer_list<QWidget*> windows, QObject* context, std::function<void()> work) {
    struct Waiting {
        std::size_t unpainted;
        QPointer<QObject> context;
        std::function<void()> work;
    };
    const auto waiting = std::make_shared<Waiting>(Waiting{windows.size(), context, std::move(work)});
    for (QWidget* window : windows)
        onceOnEvent(window, QEvent::Paint, [waiting] {
            // Queued: the rest of this paint pass and its flush come first.
            if (--waiting->unpainted == 0 && waiting->context)
                QMetaObject::invokeMethod(waiting->context, std::move(waiting->work), Qt::QueuedConnection);
        });
}
