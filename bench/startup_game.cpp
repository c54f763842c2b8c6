// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The game's start-up as the player sees it: the real main window, shown, then its start-up
// (the fixed windows placed, the game seeded, the story told). The first opening box is
// "read": it keeps the event loop running, as a real modal box does. The measurement has two
// end points. The first paint: the main window and the three fixed windows have been painted
// for the first time. The hidden windows built: the work the first paint leaves for the time
// the player reads (the chooser, Vehicles, Explore and Science, built and loaded) is done,
// and so are the events that work posted.

#include "bench/first_paint.h"
#include "kit/silent_ui.h"

#include "windows/colony_window.h"
#include "windows/command_center.h"
#include "windows/main_window.h"
#include "windows/watch_window.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QMdiArea>
#include <QMenuBar>

#include <cstdio>
#include <cstdlib>

namespace {

// Runs the event loop to both end points and reports each; ends the program.
[[noreturn]] void measureStartUp(const MainWindow& window) {
    // QuitOnFirstPaint ends this loop with every other.
    int status = QEventLoop().exec();
    reportEndPoint();
    if (status == 0) {
        // The main window builds the hidden windows in one call from the event loop: once the
        // loop finds the science window there, all of them are. The exit is queued behind every
        // event posted while they were built.
        bool built = false;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                         &window, [&window, &built] {
                             if (built || window.scienceWindow() == nullptr) return;
                             built = true;
                             QMetaObject::invokeMethod(
                                 qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
                         });
        // After QCoreApplication::exit() no new event loop runs until the application's own has
        // started again, so the reading goes on in that one. QuitOnFirstPaint gives up with
        // status 1 if the hidden windows never come.
        status = QCoreApplication::exec();
        if (status != 0) std::fputs("the hidden windows were never built\n", stderr);
        reportEndPoint();
    }
    // Tearing the windows down is not start-up: end here, as the game itself ends.
    std::_Exit(status);
}

class ReadingUi : public SilentUi {
public:
    bool message(MessageKind kind, std::string_view text) override {
        if (boxes == 0 && window != nullptr) measureStartUp(*window);
        return SilentUi::message(kind, text);
    }

    const MainWindow* window = nullptr;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenvarra"));
    ReadingUi ui;
    GameSession session(ui);
    MainWindow window(session);
    ui.window = &window;
    const QuitOnFirstPaint quit{window.menuBar(), window.area()->viewport(), window.colonyWindow(),
                                window.commandCenter(), window.watchWindow()};
    window.show();
    window.startUp();
    // Only if start-up told no story.
    measureStartUp(window);
}
