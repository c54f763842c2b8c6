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

// For this long after a box opens it takes no key: a key pressed for the game a moment before
// the box could be seen or heard must not answer it. Its buttons' clicks and a screen reader's
// press work at once.
inline constexpr int boxKeyGuardMilliseconds = 500;
// The single-shot timer, a child of the box, whose timeout lets the keys in.
inline constexpr const char* boxKeyGuardName = "quenKeyGuard";

// The text as a box shows it: each carriage return becomes a line break.
QString boxText(std::string_view text);

// Shows the box and waits; true only for a question answered Yes.
bool showMessageBox(QWidget* parent, MessageKind kind, std::string_view text);
