// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The text of a list's selected entry, as the rules take it: empty when nothing is selected.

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
