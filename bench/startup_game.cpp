// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The game's start-up as the player sees it: the real main window, shown, then its start-up
// (the fixed windows placed, the game seeded, the story told). The first opening box is
// "read": it keeps the event loop running, as a real modal box does, until the main window
// and the three fixed windows have been painted for the first time, and the measurement ends
// there. What start-up leaves for the time the player reads is not start-up.

#include "bench/first_paint.h"
#include "kit/silent_seam.h"

#include "windows/colony_window.h"
#include "windows/command_center.h"
#include "windows/main_window.h"
#include "windows/watch_window.h"

#include <QEventLoop>
#include <QMdiArea>
#include <QMenuBar>

#include <cstdlib>

namespace {

[[noreturn]] void endMeasurement(int status) {
    printStartUpCost();
    // Tearing the windows down is not start-up: end here, as the game itself ends.
    std::_Exit(status);
}

class ReadingPlayer : public SilentSeam {
public:
    bool message(MessageKind kind, std::string_view text) override {
        // QuitOnFirstPaint ends this loop with every other.
        if (boxes == 0) endMeasurement(QEventLoop().exec());
        return SilentSeam::message(kind, text);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenvarra"));
    ReadingPlayer player;
    MainWindow window(&player);
    const QuitOnFirstPaint quit{window.menuBar(), window.area()->viewport(), window.Form3, window.Form1,
                                window.Form2};
    window.show();
    window.startUp();
    // Only if start-up told no story.
    endMeasurement(app.exec());
}
