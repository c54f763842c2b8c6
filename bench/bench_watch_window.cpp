// ">" and ">>" pressed through the real watch window of the real main window, offscreen,
// with the repaint that the new turn display asks for. The boxes are answered at once by a
// silent seam. Besides the mean per press (the benchmark's time) each run reports the
// median and the 99th percentile of single presses, the paints of the turn display per
// press (showing that the refresh is measured) and the heap allocations per press.

#include "bench/counting_allocator.h"
#include "bench/offscreen.h"
#include "bench/rich_game.h"
#include "bench/silent_seam.h"

#include "core/main_window.h"
#include "core/watch_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// Counts the paint events one widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Lets the window appear and finish its first paint before anything is measured.
void settle(MainWindow& window) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 2000 && !(window.windowHandle() && window.windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

// Single-press times, kept without allocating while the presses are measured.
class PressTimes {
public:
    PressTimes() { micros_.reserve(capacity); }
    void add(std::chrono::steady_clock::duration d) {
        if (micros_.size() < capacity)
            micros_.push_back(std::chrono::duration<double, std::micro>(d).count());
    }
    void report(benchmark::State& state) {
        if (micros_.empty()) return;
        auto at = [this](double q) {
            const auto k = static_cast<std::ptrdiff_t>(q * double(micros_.size() - 1));
            std::nth_element(micros_.begin(), micros_.begin() + k, micros_.end());
            return micros_[std::size_t(k)];
        };
        state.counters["median_us"] = at(0.5);
        state.counters["p99_us"] = at(0.99);
    }

private:
    static constexpr std::size_t capacity = 1 << 20;
    std::vector<double> micros_;
};

void pressRepeatedly(benchmark::State& state, QPushButton* WatchWindow::*button) {
    SilentSeam seam;
    MainWindow window(&seam);
    window.show();
    window.startUp();
    settle(window);
    const bool rich = state.range(0) != 0;
    if (rich) makeRich(window.game());
    const KeepRich keeper(window.game());

    PaintCounter paints(window.Form2->Label2);
    PressTimes times;
    QPushButton* pressed = window.Form2->*button;
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        if (rich) keeper.restore(window.game());
        const auto start = std::chrono::steady_clock::now();
        pressed->click();
        // The turn display's repaint: Qt posts it, the event loop would deliver it next.
        QCoreApplication::sendPostedEvents();
        times.add(std::chrono::steady_clock::now() - start);
    }
    state.counters["paints/press"] = benchmark::Counter(paints.paints, benchmark::Counter::kAvgIterations);
    state.counters["allocs/press"] =
        benchmark::Counter(double(allocationCount() - before), benchmark::Counter::kAvgIterations);
    times.report(state);
}

void BM_StepButton(benchmark::State& state) {
    pressRepeatedly(state, &WatchWindow::Command6);
}
BENCHMARK(BM_StepButton)->ArgName("rich")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FiveStepsButton(benchmark::State& state) {
    pressRepeatedly(state, &WatchWindow::Command8);
}
BENCHMARK(BM_FiveStepsButton)->ArgName("rich")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    measureOffscreen();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
