// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "memory_guard.h"
#include "ui/desktop_identity.h"
#include "ui/desktop_ui.h"
#include "ui/game_session.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Qt ends a program whose display cannot be opened with a fatal message, an abort and a core
// file. While the application opens its display, its messages are held back: a fatal one
// ends the game with status 1, after Qt's own messages, which say why the display would not
// open, and one line of the game's that says what is wrong and how to give it a display.
struct HeldMessage {
    QtMsgType type;
    const char* category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler qtHandler = nullptr;

std::string noDisplayLine() {
    std::string tried;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty()) continue;
        tried += (tried.empty() ? "" : ", ") + std::string(name) + "=" + value.toStdString();
    }
    std::string line = "quenvarra: ";
    line += tried.empty() ? "no display to open its windows on (neither DISPLAY nor WAYLAND_DISPLAY is set)"
                          : "could not open its windows on the display (" + tried + ")";
    return line + "; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY to a running display\n";
}

void passHeldMessagesOn() {
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category);
        qtHandler(message.type, context, message.text);
    }
    heldMessages.clear();
}

void whileOpeningTheDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, context.category, text});
        return;
    }
    roomToStartOrOutOfMemory();
    // Qt's fatal message itself only suggests reinstalling the game.
    passHeldMessagesOn();
    std::fputs(noDisplayLine().c_str(), stderr);
    std::fflush(stderr);
    // Nothing of the half-opened application may run on the way out.
    std::_Exit(EXIT_FAILURE);
}

// Where the desktop gives no session bus, the first question Qt asks of one (whether the
// desktop shows menus in a bar of its own, whether a screen reader listens) would have the
// bus library start a bus daemon of its own, which outlives the game and leaves its address
// file behind. A desktop session gives its bus by DBUS_SESSION_BUS_ADDRESS or by the socket in
// XDG_RUNTIME_DIR, and both are used as they are; without either, the game asks for none.
void askForNoBusOfItsOwn() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"))) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void displayOpened() {
    qInstallMessageHandler(qtHandler);
    passHeldMessagesOn();
}

} // namespace

int main(int argc, char* argv[]) {
    spareAddressSpace();
    askForNoBusOfItsOwn();
    qtHandler = qInstallMessageHandler(whileOpeningTheDisplay);
    QApplication app(argc, argv);
    displayOpened();
    // Before the main window exists, so that every window it adopts takes the icon.
    applyDesktopIdentity();
    DesktopUi ui;
    GameSession session(ui);
    MainWindow window(session);
    ui.boxesOver(&window);
    window.show();
    // Start-up runs once the main window is on screen, so the opening story appears over it.
    QTimer::singleShot(0, &window, &MainWindow::startUp);
    return app.exec();
}
