// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The GameUi of a real desktop: Qt's message boxes over the main window, the
// system's beep, and the end of the program. The game is given one where it is made
// (app/main.cpp); tests give theirs instead.

#include "rules/game_ui.h"

#include <QPointer>
#include <QWidget>

class DesktopUi : public GameUi {
public:
    // The window the boxes open over and stay in front of.
    void boxesOver(QWidget* window) { window_ = window; }

    bool message(MessageKind kind, std::string_view text) override;
    void beep() override;
    [[noreturn]] void endProgram() override;

private:
    QPointer<QWidget> window_;
};
