// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// What the game costs while the player waits, and how fast its clock really runs: the real
// main window offscreen, opening boxes answered at once, left alone at Medium (the speed it
// starts at) and then at Fast. With --floor, Qt's floor for the same: a bare window whose
// timer, at the same two intervals, writes the next number into one label.
//
//   idle_clock [--floor] [seconds at Medium, default 60] [seconds at Fast, default 10]
//
// Prints the CPU time the whole process used while waiting at each speed, the turns that
// passed with the mean and longest gap between two of them, and at Fast the turns per
// second reached (the clock asks for 10).

#include "bench/offscreen.h"
#include "kit/silent_ui.h"

#include "rules/turn_clock.h"
#include "windows/main_window.h"
#include "windows/watch_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int settleMilliseconds = 300;

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Notes the moment of each turn, without allocating once started.
class TurnTimes {
public:
    TurnTimes() {
        clock_.start();
        nanos_.reserve(1 << 16);
    }
    void turn() {
        if (nanos_.size() < nanos_.capacity()) nanos_.push_back(clock_.nsecsElapsed());
    }
    void clear() { nanos_.clear(); }
    int count() const { return int(nanos_.size()); }
    // Mean and longest gap between consecutive turns, in milliseconds.
    std::pair<double, double> gaps() const {
        if (nanos_.size() < 2) return {0, 0};
        qint64 longest = 0;
        for (std::size_t i = 1; i < nanos_.size(); ++i)
            longest = std::max(longest, nanos_[i] - nanos_[i - 1]);
        const double mean = double(nanos_.back() - nanos_.front()) / double(nanos_.size() - 1);
        return {mean / 1e6, double(longest) / 1e6};
    }

private:
    QElapsedTimer clock_;
    std::vector<qint64> nanos_;
};

// What is measured: something with a clock at Medium that can be switched to Fast.
class Clocked {
public:
    virtual ~Clocked() = default;
    virtual void goFast() = 0;
    TurnTimes times;
};

// The game, through its real windows.
class RealGame final : public Clocked {
public:
    RealGame() : session_(ui_), window_(session_) {
        QObject::connect(&session_, &GameSession::turnShown, [this] { times.turn(); });
        window_.show();
        window_.startUp();
    }
    void goFast() override { window_.watchWindow()->fastButton()->click(); }

private:
    SilentUi ui_;
    GameSession session_;
    MainWindow window_;
};

// Qt's floor: one label and one timer.
class Floor final : public Clocked {
public:
    Floor() : label_(new QLabel(QStringLiteral("0"), &window_)) {
        window_.resize(149, 289);
        QObject::connect(&timer_, &QTimer::timeout, label_, [this] {
            label_->setText(QString::number(++turn_));
            label_->adjustSize();
            times.turn();
        });
        window_.show();
        timer_.start(mediumSpeed.interval);
    }
    void goFast() override { timer_.start(fastSpeed.interval); }

private:
    QWidget window_;
    QLabel* label_;
    QTimer timer_;
    int turn_ = 0;
};

struct Stretch {
    double seconds;
    double cpu;
    int turns;
};

// Runs the event loop for a while and measures what happened in it.
Stretch wait(Clocked& clocked, int milliseconds) {
    clocked.times.clear();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    loop.exec();
    return {double(wall.nsecsElapsed()) / 1e9, processCpuSeconds() - cpuBefore, clocked.times.count()};
}

} // namespace

int main(int argc, char** argv) {
    measureOffscreen();
    QApplication app(argc, argv);
    const bool useFloor = argc > 1 && std::strcmp(argv[1], "--floor") == 0;
    const int first = useFloor ? 2 : 1;
    const int mediumSeconds = argc > first ? std::max(1, std::atoi(argv[first])) : 60;
    const int fastSeconds = argc > first + 1 ? std::max(1, std::atoi(argv[first + 1])) : 10;

    std::unique_ptr<Clocked> clocked;
    if (useFloor)
        clocked = std::make_unique<Floor>();
    else
        clocked = std::make_unique<RealGame>();
    // The clock runs from here, at Medium. The first paint is start-up's, not waiting's.
    wait(*clocked, settleMilliseconds);

    const char* who = useFloor ? "floor" : "game";
    const Stretch medium = wait(*clocked, mediumSeconds * 1000);
    const auto [mediumGap, mediumLongest] = clocked->times.gaps();
    std::printf("%s, Medium: %.2f s waited, %d turns (gap mean %.1f ms, longest %.1f ms), %.4f s CPU, "
                "%.4f s CPU per 60 s\n",
                who, medium.seconds, medium.turns, mediumGap, mediumLongest, medium.cpu,
                medium.cpu * 60 / medium.seconds);

    clocked->goFast();
    const Stretch fast = wait(*clocked, fastSeconds * 1000);
    const auto [fastGap, fastLongest] = clocked->times.gaps();
    // Counted turns lose up to one at the edges of the stretch; the gaps do not.
    std::printf(
        "%s, Fast: %.2f s waited, %d turns, %.2f turns/s counted, %.2f turns/s from the gaps (the clock "
        "asks for 10; gap mean %.2f ms, longest %.2f ms), %.4f s CPU\n",
        who, fast.seconds, fast.turns, fast.turns / fast.seconds, fastGap > 0 ? 1000 / fastGap : 0, fastGap,
        fastLongest, fast.cpu);
    std::fflush(stdout);
    return 0;
}
