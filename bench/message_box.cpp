// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// A warm message box, from the click to its first paint: the game's report box (the Help
// menu's "E-Mail", through the GameUi to the real box) against a bare QMessageBox opened by a
// button of a plain window, alternately in one process, each box closed again from the event
// loop as soon as its first paint is on screen. The first boxes of each warm the caches and
// are not counted. Prints the medians (wall and CPU time of the thread) and the ratios.
//
//   bench_message_box [boxes of each, default 101]

#include "bench/offscreen.h"

#include "ui/desktop_identity.h"
#include "ui/desktop_ui.h"
#include "windows/main_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int warmUpBoxes = 5;

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Times one box: from open() to the end of the paint pass that first paints the box.
class BoxClock : public QObject {
public:
    BoxClock() { qApp->installEventFilter(this); }

    struct Cost {
        double wallMs;
        double cpuMs;
    };
    Cost time(const std::function<void()>& open) {
        armed_ = true;
        cpuStart_ = threadCpuMs();
        wall_.start();
        open(); // returns once the box has been closed
        return last_;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!armed_ || event->type() != QEvent::Paint || !object->isWidgetType()) return false;
        auto* box = qobject_cast<QMessageBox*>(static_cast<QWidget*>(object)->window());
        if (box == nullptr) return false;
        armed_ = false;
        // Queued: the rest of the paint pass and its flush belong to the first paint.
        QMetaObject::invokeMethod(
            box,
            [this, box] {
                last_ = {double(wall_.nsecsElapsed()) / 1e6, threadCpuMs() - cpuStart_};
                box->done(0);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool armed_ = false;
    QElapsedTimer wall_;
    double cpuStart_ = 0;
    Cost last_{};
};

} // namespace

int main(int argc, char* argv[]) {
    measureOffscreen();
    QApplication app(argc, argv);
    const int boxes = argc > 1 ? std::max(11, std::atoi(argv[1])) : 101;
    applyDesktopIdentity();

    DesktopUi ui;
    GameSession session(ui);
    MainWindow game(session);
    ui.boxesOver(&game);
    game.show();
    QAction* mail = game.findChild<QAction*>(QStringLiteral("mnuEMail"));
    // Qt's floor: a plain window whose button opens a bare box with the same text.
    QWidget plain;
    QPushButton* button = new QPushButton(QStringLiteral("Mail"), &plain);
    const QString text = QStringLiteral("To get additional help, E-Mail 'help@quenvarra.example'.");
    QObject::connect(button, &QPushButton::clicked, &plain, [&plain, &text] {
        QMessageBox box(&plain);
        box.setText(text);
        box.exec();
    });
    plain.show();

    BoxClock clock;
    std::vector<double> gameWall, gameCpu, floorWall, floorCpu;
    for (int i = 0; i < warmUpBoxes + boxes; ++i) {
        const BoxClock::Cost g = clock.time([mail] { mail->trigger(); });
        const BoxClock::Cost f = clock.time([button] { button->click(); });
        if (i < warmUpBoxes) continue;
        gameWall.push_back(g.wallMs);
        gameCpu.push_back(g.cpuMs);
        floorWall.push_back(f.wallMs);
        floorCpu.push_back(f.cpuMs);
    }
    std::printf("%-22s %10s %10s\n", "warm box, median of", "wall (ms)", "CPU (ms)");
    std::printf("%-22s %10.2f %10.2f\n", "bare QMessageBox", median(floorWall), median(floorCpu));
    std::printf("%-22s %10.2f %10.2f\n", "the game's report box", median(gameWall), median(gameCpu));
    std::printf("%-22s %10.3f %10.3f   (target: at most 1.2)\n", "ratio",
                median(gameWall) / median(floorWall), median(gameCpu) / median(floorCpu));
    std::fflush(stdout);
    std::_Exit(0);
}
