// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The floor Qt sets for a program of the game's shape: an application, a main window with
// a menu bar and a multiple-document area, and three frameless child windows of the sizes
// and at the places of the game's fixed windows. Nothing else. It quits once all of them
// have been painted for the first time. Like the game, it decodes the sub-windows' title-bar
// icons once (the game's own cache), not once for each sub-window: that saving is not the
// game's to count against its floor.

#include "bench/first_paint.h"
#include "ui/title_bar_icons.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <cstdlib>
#include <vector>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    cacheTitleBarIcons();
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    // The game's main area: the fixed layout and a small margin, in pixels.
    area->setMinimumSize(818, 568);
    main.setCentralWidget(area);
    main.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    main.menuBar()->addMenu(QStringLiteral("&Windows"))->addAction(QStringLiteral("&Vehicles"));
    main.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("Help!"));

    // Colony window, command center and watch window, in pixels.
    const QRect fixed[] = {{3, 3, 640, 461}, {3, 466, 640, 86}, {653, 3, 149, 289}};
    std::vector<QWidget*> windows;
    for (const QRect& place : fixed) {
        auto* window = new QWidget;
        window->setFixedSize(place.size());
        QMdiSubWindow* sub = area->addSubWindow(window, Qt::SubWindow | Qt::FramelessWindowHint);
        sub->adjustSize();
        sub->move(place.topLeft());
        sub->show();
        windows.push_back(window);
    }
    main.resize(main.minimumSizeHint());

    const QuitOnFirstPaint quit{main.menuBar(), area->viewport(), windows[0], windows[1], windows[2]};
    main.show();
    const int status = app.exec();
    // The floor has no hidden windows to build after its first paint: it ends here, and the
    // comparison counts this one end point for both of the game's.
    reportEndPoint();
    // Tearing the windows down is not start-up: end here, as the game itself ends.
    std::_Exit(status);
}
