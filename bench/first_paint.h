// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Ends a start-up measurement: leaves the event loop from the paint event that completes
// the first paint of every window it watches. (A quit queued right after show() would run
// before anything is painted.) A window counts as painted when it, or any widget inside it,
// has received its first paint event. exit() only tells the loop to stop, so the rest of
// that paint pass and its flush still run; quit() would close the windows in the middle of it.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <vector>

class QuitOnFirstPaint : public QObject {
public:
    QuitOnFirstPaint(std::initializer_list<QWidget*> windows) : unpainted_(windows) {
        qApp->installEventFilter(this);
        // A window that never paints would leave the comparison waiting for ever.
        QTimer::singleShot(giveUpMilliseconds, this, [this] {
            for (const QWidget* window : unpainted_)
                std::fprintf(stderr, "never painted: %s\n", qPrintable(window->objectName()));
            QCoreApplication::exit(1);
        });
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || unpainted_.empty() || !object->isWidgetType()) return false;
        const auto* painted = static_cast<QWidget*>(object);
        std::erase_if(unpainted_, [painted](const QWidget* window) {
            return window == painted || window->isAncestorOf(painted);
        });
        if (unpainted_.empty()) QCoreApplication::exit(0);
        return false;
    }

private:
    static constexpr int giveUpMilliseconds = 20000;
    std::vector<QWidget*> unpainted_;
};

// One end point of a start-up measurement, on one line of standard output for the comparison
// script: the wall clock (microseconds since the epoch, which the script set against its own
// clock when it started the program), the CPU time (user and system, in milliseconds) the
// process has used so far, and its peak resident memory in KB. Never inlined: the comparison
// has callgrind dump its count as this function is entered, one count per end point.
[[gnu::noinline]] inline void reportEndPoint() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("%lld %.3f %ld\n", static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000, cpuMs,
                usage.ru_maxrss);
    std::fflush(stdout);
}
