// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/desktop_ui.h"

#include "ui/message_box.h"

#include <QApplication>

#include <cstdlib>

bool DesktopUi::message(MessageKind kind, std::string_view text) {
    return showMessageBox(window_, kind, text);
}

void DesktopUi::beep() {
    QApplication::beep();
}

void DesktopUi::endProgram() {
    // The only way to stop every further step of a turn at once: later boxes, later story
    // events and the rest of the handler never run.
    std::exit(0);
}
