// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The game's real message boxes: modal, titled "Quenvarra", with the buttons and icon of
// their kind. Character 13 in a text starts a new line; no text is ever read as markup.

#include "rules/game_ui.h"

#include <QString>

#include <string_view>

class QWidget;

inline constexpr const char* boxTitle = "Quenvarra";

// The text as a box shows it: each carriage return becomes a line break.
QString boxText(std::string_view text);

// Shows the box and waits; true only for a question answered Yes.
bool showMessageBox(QWidget* parent, MessageKind kind, std::string_view text);
