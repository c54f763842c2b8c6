// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// Draws the game as a new player sees it a few turns in, and saves the picture as a PNG: the
// README's screenshot. Every message box is answered at once by the ScriptedUi, so nothing
// waits for a player; the turns are played with the clock paused, so the picture is the same
// on every machine.
//
//   screenshot OUT.png        (scripts/screenshot runs it under Xvfb)

#include "kit/scripted_ui.h"

#include "ui/desktop_identity.h"
#include "windows/colony_window.h"
#include "windows/main_window.h"
#include "windows/watch_window.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

#include <cstdio>

namespace {

void play(MainWindow& window) {
    window.watchWindow()->pauseButton()->click(); // Pause
    // A lab and a second mine in the first colony, and two updates of its economy.
    window.colonyWindow()->buildNewButton(BuildingKind::Lab)->click();
    window.colonyWindow()->buildNewButton(BuildingKind::Mine)->click();
    for (int i = 0; i < 4; ++i)
        window.watchWindow()->nextFiveTurnsButton()->click(); // >>
    // Back to the speed a game starts at; the picture is taken long before its first tick.
    window.watchWindow()->mediumButton()->click(); // Medium
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    applyDesktopIdentity();
    ScriptedUi ui;
    GameSession session(ui);
    MainWindow window(session);
    window.show();
    window.startUp();
    play(window);
    QApplication::processEvents();

    const QPixmap picture = window.grab();
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d x %d device pixels\n", argv[1], int(picture.width()), int(picture.height()));
    return 0;
}
