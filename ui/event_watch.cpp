// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/event_watch.h"

#include <QObject>

namespace {

enum class Then { Drop, PassOn, StopWatching };

class EventWatch : public QObject {
public:
    // The watched object becomes the parent, so it owns the watch and deletes it with itself;
    // callers keep no pointer.
    EventWatch(QObject* watched, QEvent::Type type, Then then, std::function<void()> work,
               std::function<bool()> ready)
        : QObject(watched), type_(type), then_(then), work_(std::move(work)), ready_(std::move(ready)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The test is asked only for events of the right type. While it fails, the event goes on
        // and the watch stays for the next one.
        if (event->type() != type_ || (ready_ && !ready_())) return false;
        switch (then_) {
        case Then::Drop:
            return true;
        case Then::PassOn:
            work_();
            return false;
        case Then::StopWatching: {
            // Unhooked before the work runs: if the work spins an event loop, a second event of
            // this type must not start it again.
            watched->removeEventFilter(this);
            // The work may delete the object watched, and this watch with it.
            const std::function<void()> work = std::move(work_);
            // Requested before the work, since this object may be gone afterwards; the deletion
            // itself waits for the event loop.
            deleteLater();
            work();
            return false;
        }
        }
        return false;
    }

private:
    QEvent::Type type_;
    Then then_;
    std::function<void()> work_;
    std::function<bool()> ready_;
};

} // namespace

// A dropping watch returns before any call to its work, so it is given none.
void dropEvents(QObject* watched, QEvent::Type type) {
    new EventWatch(watched, type, Then::Drop, {}, {});
}

void onEvents(QObject* watched, QEvent::Type type, std::function<void()> react) {
    new EventWatch(watched, type, Then::PassOn, std::move(react), {});
}

void onceOnEvent(QObject* watched, QEvent::Type type, std::function<void()> work,
                 std::function<bool()> ready) {
    new EventWatch(watched, type, Then::StopWatching, std::move(work), std::move(ready));
}
