// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/screen_fit.h"

#include "ui/event_watch.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QMargins frameEdges(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

QRect frameInside(QRect frame, const QRect& available) {
    // Right and bottom first, then left and top: where it does not fit, the top-left wins.
    frame.moveLeft(std::max(std::min(frame.left(), available.right() + 1 - frame.width()), available.left()));
    frame.moveTop(std::max(std::min(frame.top(), available.bottom() + 1 - frame.height()), available.top()));
    return frame;
}

void whenFramed(QWidget* window, std::function<void()> work) {
    // The native window exists from the show on; its exposure follows.
    onceOnEvent(
        window, QEvent::Show,
        [window, work = std::move(work)] {
            QWindow* native = window->windowHandle();
            onceOnEvent(native, QEvent::Expose, work, [native] { return native->isExposed(); });
        },
        [window] { return window->windowHandle() != nullptr; });
}

void keepFrameOnScreen(QWidget* window) {
    whenFramed(window, [window] {
        const QScreen* screen = window->screen();
        if (screen == nullptr) return;
        const QRect available = screen->availableGeometry();
        const QRect frame = window->frameGeometry();
        if (available.contains(frame)) return;
        const QMargins edges = frameEdges(window);
        const QSize size =
            window->size().boundedTo(available.size().shrunkBy(edges)).expandedTo(window->minimumSize());
        window->resize(size);
        // move() places a top-level window's frame.
        window->move(frameInside(QRect(frame.topLeft(), size.grownBy(edges)), available).topLeft());
    });
}
