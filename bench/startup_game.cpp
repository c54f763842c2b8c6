// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The game's start-up as the player sees it, with the two opening boxes answered at once by
// a silent seam: the real main window, shown, then its start-up (the fixed windows placed,
// the game seeded, the story told, the clock started). It quits once the main window and
// the three fixed windows have been painted for the first time.

#include "bench/first_paint.h"
#include "kit/silent_seam.h"

#include "windows/colony_window.h"
#include "windows/command_center.h"
#include "windows/main_window.h"
#include "windows/watch_window.h"

#include <QMdiArea>
#include <QMenuBar>

#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenvarra"));
    SilentSeam seam;
    MainWindow window(&seam);
    const QuitOnFirstPaint quit{window.menuBar(), window.area()->viewport(), window.Form3, window.Form1,
                                window.Form2};
    window.show();
    window.startUp();
    const int status = app.exec();
    printStartUpCost();
    // Tearing the windows down is not start-up: end here, as the game itself ends.
    std::_Exit(status);
}
