// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// ">" and ">>" pressed through the real watch window of the real main window, offscreen,
// with the repaint that the new turn display asks for, and beside them Qt's floor for such a
// press. The boxes are answered at once by a SilentUi. Besides the mean per press (the benchmark's time)
// each run reports the median and the 99th percentile of single presses, the paints of the turn display per
// press (showing that the refresh is measured) and the heap allocations per press.

#include "bench/counting_allocator.h"
#include "bench/offscreen.h"
#include "bench/rich_game.h"
#include "kit/silent_ui.h"

#include "rules/game_state.h"

#include "windows/colony_window.h"
#include "windows/main_window.h"
#include "windows/watch_window.h"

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
void settle(QWidget& window) {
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

// One press and what the event loop does after it: Qt posts the repaint, and the objects the
// press let go for deletion (deleteLater), and a player's event loop delivers both before the
// next press. sendPostedEvents() alone never runs deferred deletions, which would pile up from
// press to press and be paid for nowhere. Kept out of line so that a profile can take exactly
// the presses: valgrind --tool=callgrind --toggle-collect='*pressOnce*' bench_watch_window ...
[[gnu::noinline]] void pressOnce(QPushButton* button) {
    button->click();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Presses a button again and again, each press with the repaint it asks for, and reports
// the times, the paints of one watched label and the allocations per press.
template <class BeforeEach>
void measurePresses(benchmark::State& state, QPushButton* button, QLabel* watched, BeforeEach beforeEach) {
    PaintCounter paints(watched);
    PressTimes times;
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        beforeEach();
        const auto start = std::chrono::steady_clock::now();
        pressOnce(button);
        times.add(std::chrono::steady_clock::now() - start);
    }
    state.counters["paints/press"] = benchmark::Counter(paints.paints, benchmark::Counter::kAvgIterations);
    state.counters["allocs/press"] =
        benchmark::Counter(double(allocationCount() - before), benchmark::Counter::kAvgIterations);
    times.report(state);
}

// Which turns the presses play: the game's own cycle, or only turns on which no colony updates.
enum class Turns { AsTheyCome, CountdownOnly };

void pressRepeatedly(benchmark::State& state, QPushButton* (WatchWindow::*button)() const,
                     Turns turns = Turns::AsTheyCome) {
    SilentUi ui;
    GameSession session(ui);
    MainWindow window(session);
    window.show();
    window.startUp();
    settle(window);
    Game& game = window.game();
    const bool rich = state.range(0) != 0;
    if (rich) makeRich(game);
    const KeepRich keeper(game);
    measurePresses(state, (window.watchWindow()->*button)(), window.watchWindow()->turnLabel(), [&] {
        if (rich) keeper.restore(game);
        if (turns == Turns::CountdownOnly)
            for (Colony& colony : game.state.colonies)
                colony.updateCountdown = updateCycleTurns;
    });
}

void BM_StepButton(benchmark::State& state) {
    pressRepeatedly(state, &WatchWindow::nextTurnButton);
}
BENCHMARK(BM_StepButton)->ArgName("rich")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// ">" on turns on which no colony updates, nine in ten: only the turn display and the science
// label are written, the press that the one-label floor stands for. Its mean is that of such
// presses alone, where BM_StepButton's mixes in the tenth turn; callgrind counts it exactly.
void BM_StepButtonCountdownTurn(benchmark::State& state) {
    pressRepeatedly(state, &WatchWindow::nextTurnButton, Turns::CountdownOnly);
}
BENCHMARK(BM_StepButtonCountdownTurn)->ArgName("rich")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// ">" on the rich game when every colony's update falls due, the current one included: the
// colony window rewrites its sixteen labels besides the turn display. One turn in ten is
// such a turn. The current colony's stocks swing between two levels from press to press
// (near the caps, where production stops, and well below them, where it runs), so that
// every stock and surplus label changes and is painted again.
void BM_StepButtonUpdateTurn(benchmark::State& state) {
    SilentUi ui;
    GameSession session(ui);
    MainWindow window(session);
    window.show();
    window.startUp();
    settle(window);
    Game& game = window.game();
    makeRich(game);
    const KeepRich keeper(game);
    Colony& shown = *colonyByKey(game.state, game.state.currentColony);
    bool high = false;
    measurePresses(state, window.watchWindow()->nextTurnButton(),
                   window.colonyWindow()->stockLabel(Resource::Ore), [&] {
                       keeper.restore(game);
                       for (Colony& colony : game.state.colonies)
                           colony.updateCountdown = 1;
                       high = !high;
                       const std::int16_t stock = high ? 31900 : 20000;
                       shown.ore = shown.power = shown.lifeSupport = stock;
                       // Room to grow near the caps, ten too many below them.
                       shown.humans = high ? 4990 : 5010;
                       shown.shuttles = stock;
                   });
}
BENCHMARK(BM_StepButtonUpdateTurn)->Unit(benchmark::kMicrosecond);

void BM_FiveStepsButton(benchmark::State& state) {
    pressRepeatedly(state, &WatchWindow::nextFiveTurnsButton);
}
BENCHMARK(BM_FiveStepsButton)->ArgName("rich")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Qt's floor for the same press: a bare window with one button that writes the next number
// into labels sized to their text, the least a turn display can cost. With one label it is
// the floor of a countdown turn; with eleven (the turn display, and the five stocks and five
// surpluses an update turn changes in the colony window) that of an update turn.
void BM_FloorButtonWritesLabels(benchmark::State& state) {
    QWidget window;
    window.resize(640, 461);
    auto* button = new QPushButton(QStringLiteral(">"), &window);
    std::vector<QLabel*> labels;
    for (int i = 0; i < state.range(0); ++i) {
        labels.push_back(new QLabel(QStringLiteral("0 Surplus"), &window));
        labels.back()->move(20 + 200 * (i % 3), 40 + 30 * (i / 3));
    }
    int turn = 0;
    QObject::connect(button, &QPushButton::clicked, &window, [&] {
        ++turn;
        for (QLabel* label : labels) {
            label->setText(QString::number(turn) + QStringLiteral(" Surplus"));
            label->adjustSize();
        }
    });
    window.show();
    settle(window);
    measurePresses(state, button, labels.front(), [] {});
}
BENCHMARK(BM_FloorButtonWritesLabels)->ArgName("labels")->Arg(1)->Arg(11)->Unit(benchmark::kMicrosecond);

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
