// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// What a screen reader is told while a test runs: every accessibility event the game sends, as
// a reader's bridge receives it, with the kind of event, the role of the object it is about and
// that object's name at that moment. A reader speaks news that appears on its own, wherever
// the keyboard is, when a notification appears anew; so the news a player hears is the names of
// the notifications shown, in order, however the game makes them appear.
//
// Offscreen, no reader listens and Qt sends no events at all: a recording tells Qt that one
// does, for as long as it lasts (the one switch for that is in Qt's platform layer).

#include <QAccessible>
#include <QRect>
#include <QStringList>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

class ReaderEvents {
public:
    struct Heard {
        QAccessible::Event type;
        QAccessible::Role role;
        QString name; // as it was when the event was sent
        QRect extent; // where it was on the screen then
        // What the event is about, to be compared only: it may be gone since.
        const QObject* object;
        int child; // the entry of the object it is about, or -1 for the object itself
    };

    ReaderEvents() {
        if (current_ != nullptr) qFatal("two recordings of a reader at once");
        current_ = this;
        wasActive_ = platform()->isActive();
        previous_ = QAccessible::installUpdateHandler(&ReaderEvents::receive);
        platform()->setActive(true);
    }
    ~ReaderEvents() {
        platform()->setActive(wasActive_);
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }
    ReaderEvents(const ReaderEvents&) = delete;
    ReaderEvents& operator=(const ReaderEvents&) = delete;

    const std::vector<Heard>& heard() const { return heard_; }
    void clear() { heard_.clear(); }

    // The news a reader spoke by itself: the words of each notification that appeared.
    QStringList news() const {
        QStringList said;
        for (const Heard& h : heard_)
            if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification) said << h.name;
        return said;
    }

    // The most notifications a reader saw shown at one moment: a review of the screen would
    // read every one of them, the old news too.
    std::size_t mostNewsShownAtOnce() const {
        std::set<const QObject*> shown;
        std::size_t most = 0;
        for (const Heard& h : heard_) {
            if (h.role != QAccessible::Notification) continue;
            if (h.type == QAccessible::ObjectShow) shown.insert(h.object);
            if (h.type == QAccessible::ObjectHide) shown.erase(h.object);
            most = std::max(most, shown.size());
        }
        return most;
    }

    // The names of the list's entries told as its focused entry, in order.
    QStringList focusedEntries(const QObject* list) const {
        QStringList entries;
        for (const Heard& h : heard_)
            if (h.object == list && h.type == QAccessible::Focus && h.child >= 0) entries << h.name;
        return entries;
    }

private:
    static QPlatformAccessibility* platform() {
        QPlatformAccessibility* accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (accessibility == nullptr) qFatal("this platform has no accessibility to record");
        return accessibility;
    }

    static void receive(QAccessibleEvent* event) {
        Heard h{event->type(), QAccessible::NoRole, {}, {}, event->object(), event->child()};
        // An object on its way out is no longer asked anything, by a reader or by this.
        if (event->type() != QAccessible::ObjectDestroyed) {
            if (QAccessibleInterface* item = event->accessibleInterface();
                item != nullptr && item->isValid()) {
                h.role = item->role();
                h.name = item->text(QAccessible::Name);
                h.extent = item->rect();
            }
        }
        current_->heard_.push_back(h);
    }

    static inline ReaderEvents* current_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    bool wasActive_ = false;
    std::vector<Heard> heard_;
};
