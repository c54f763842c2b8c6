// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/screen_fit.h"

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

namespace {

class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* window, std::function<void()> work)
        : QObject(window), window_(window), work_(std::move(work)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The native window exists from the show on; its exposure follows.
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle() != nullptr) {
            window_->removeEventFilter(this);
            window_->windowHandle()->installEventFilter(this);
        } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose &&
                   window_->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            deleteLater();
            work_();
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> work_;
};

} // namespace

void whenFramed(QWidget* window, std::function<void()> work) {
    new FrameWatch(window, std::move(work));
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
