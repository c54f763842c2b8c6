// What the game costs while the player waits, and how fast its clock really runs: the real
// main window offscreen, opening boxes answered at once, left alone at Medium (the speed it
// starts at) and then at Fast.
//
//   idle_clock [seconds at Medium, default 60] [seconds at Fast, default 10]
//
// Prints the CPU time the whole process used while waiting at each speed, the turns that
// passed with the mean and longest gap between two of them, and at Fast the turns per
// second reached (the clock asks for 10).

#include "bench/offscreen.h"
#include "bench/silent_seam.h"

#include "core/main_window.h"
#include "core/watch_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

constexpr int settleMilliseconds = 300;

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Notes the moment each turn is shown, without allocating once started.
class TurnTimes : public GameNotices {
public:
    TurnTimes() {
        clock_.start();
        nanos_.reserve(1 << 16);
    }
    void turnShown(std::int32_t) override {
        if (nanos_.size() < nanos_.capacity()) nanos_.push_back(clock_.nsecsElapsed());
    }
    void clear() { nanos_.clear(); }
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

struct Stretch {
    double seconds;
    double cpu;
    int turns;
};

// Runs the event loop for a while and measures what happened in it.
Stretch wait(MainWindow& window, int seconds) {
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    const int turnBefore = window.game().state.turnNumber;
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    loop.exec();
    return {double(wall.nsecsElapsed()) / 1e9, processCpuSeconds() - cpuBefore,
            window.game().state.turnNumber - turnBefore};
}

// Lets the windows appear and paint for the first time.
void settle() {
    QEventLoop loop;
    QTimer::singleShot(settleMilliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

int secondsArgument(int argc, char** argv, int index, int fallback) {
    if (argc <= index) return fallback;
    const int value = std::atoi(argv[index]);
    return value > 0 ? value : fallback;
}

} // namespace

int main(int argc, char** argv) {
    measureOffscreen();
    QApplication app(argc, argv);
    const int mediumSeconds = secondsArgument(argc, argv, 1, 60);
    const int fastSeconds = secondsArgument(argc, argv, 2, 10);

    SilentSeam seam;
    MainWindow window(&seam);
    TurnTimes turnTimes;
    window.listen(&turnTimes);
    window.show();
    window.startUp();
    // The clock runs from here, at Medium. The first paint is start-up's, not waiting's.
    settle();

    const Stretch medium = wait(window, mediumSeconds);
    const auto [mediumGap, mediumLongest] = turnTimes.gaps();
    std::printf("Medium: %.2f s waited, %d turns (gap mean %.1f ms, longest %.1f ms), %.4f s CPU, "
                "%.4f s CPU per 60 s\n",
                medium.seconds, medium.turns, mediumGap, mediumLongest, medium.cpu,
                medium.cpu * 60 / medium.seconds);

    turnTimes.clear();
    window.Form2->Command1->click();
    const Stretch fast = wait(window, fastSeconds);
    const auto [fastGap, fastLongest] = turnTimes.gaps();
    // Counted turns lose up to one at the edges of the stretch; the gaps do not.
    std::printf(
        "Fast: %.2f s waited, %d turns, %.2f turns/s counted, %.2f turns/s from the gaps (the clock asks "
        "for 10; gap mean %.2f ms, longest %.2f ms), %.4f s CPU\n",
        fast.seconds, fast.turns, fast.turns / fast.seconds, fastGap > 0 ? 1000 / fastGap : 0, fastGap,
        fastLongest, fast.cpu);
    std::fflush(stdout);
    return 0;
}
