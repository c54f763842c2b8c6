// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The windows' small event filters: a dropped kind never reaches the object, a watch on every
// event reacts to each and passes it on, a one-shot watch runs once, at the first event its
// test allows, and passes that event on too.

#include "ui/event_watch.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <map>
#include <memory>

namespace {

constexpr auto watchedKind = QEvent::User;
constexpr auto otherKind = QEvent::Type(QEvent::User + 1);

// Counts what reaches it, kind by kind.
class Target : public QObject {
public:
    std::map<int, int> received;

protected:
    bool event(QEvent* event) override {
        ++received[event->type()];
        return QObject::event(event);
    }
};

void send(QObject* to, QEvent::Type kind, int times = 1) {
    for (int i = 0; i < times; ++i) {
        QEvent event(kind);
        QCoreApplication::sendEvent(to, &event);
    }
}

} // namespace

class EventWatchTest : public QObject {
    Q_OBJECT
private slots:
    void droppedEventsNeverArriveAndOthersDo() {
        Target target;
        dropEvents(&target, watchedKind);
        send(&target, watchedKind, 3);
        send(&target, otherKind, 2);
        QCOMPARE(target.received[watchedKind], 0);
        QCOMPARE(target.received[otherKind], 2);
    }

    void aWatchOnEveryEventReactsToEachAndPassesItOn() {
        Target target;
        int reactions = 0;
        onEvents(&target, watchedKind, [&reactions] { ++reactions; });
        send(&target, watchedKind, 3);
        send(&target, otherKind);
        QCOMPARE(reactions, 3);
        QCOMPARE(target.received[watchedKind], 3);
    }

    void aOneShotWatchRunsOnceAtTheFirstEventItsTestAllows_data() {
        QTest::addColumn<int>("refusedFirst");
        QTest::newRow("no test: the first event") << 0;
        QTest::newRow("the test refuses two events") << 2;
    }
    void aOneShotWatchRunsOnceAtTheFirstEventItsTestAllows() {
        QFETCH(int, refusedFirst);
        Target target;
        int runs = 0;
        int asked = 0;
        std::function<bool()> ready;
        if (refusedFirst > 0) ready = [&asked, refusedFirst] { return ++asked > refusedFirst; };
        onceOnEvent(
            &target, watchedKind, [&runs] { ++runs; }, ready);
        send(&target, otherKind);
        QCOMPARE(runs, 0);
        send(&target, watchedKind, refusedFirst);
        QCOMPARE(runs, 0);
        send(&target, watchedKind, 3);
        QCOMPARE(runs, 1);
        // Every event went on to the object, the one that ran the work included.
        QCOMPARE(target.received[watchedKind], refusedFirst + 3);
        // Once run, the watch asks its test no more.
        QCOMPARE(asked, refusedFirst > 0 ? refusedFirst + 1 : 0);
    }

    void aWatchEndsWithItsObject() {
        auto target = std::make_unique<Target>();
        QPointer<QObject> watch;
        onceOnEvent(target.get(), watchedKind, [] {});
        for (QObject* child : target->children())
            watch = child;
        QVERIFY(watch != nullptr);
        target.reset();
        QVERIFY(watch == nullptr);
    }
};

QTEST_GUILESS_MAIN(EventWatchTest)
#include "test_event_watch.moc"
