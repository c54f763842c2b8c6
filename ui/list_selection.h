// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The text of a list's selected entry, as the rules take it: empty when nothing is selected;
// and the keys that choose an entry.

#include "ui/qt_text.h"

#include <QListWidget>

#include <string>
#include <string_view>

inline std::string selectedText(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? std::string() : selected.first()->text().toStdString();
}

inline void appendEntry(QListWidget* list, std::string_view text) {
    list->addItem(qtText(text));
}

// In a list with nothing chosen, Up, Down, Page Up, Page Down, Home and End choose an entry at
// once (End the last, the others the first), even in a list of one; Qt's own would only move to
// it, or stay where they are. Each entry chosen so is told to a reader as the list's focused entry.
void chooseWithKeys(QListWidget* list);
