// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// A window's controls as data: one row per control, in twips, the way the game lays them
// out. buildControls turns the rows into widgets named after the game's controls, with the
// tab order of the table and the names a screen reader says.

#include "ui/qt_text.h"
#include "ui/style.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <span>
#include <string_view>

enum class Control { Label, Button, Frame, List, SortedList, VScroll, Option, Shape, Image, TextBox };

// How a control looks beyond its kind.
namespace look {
enum : unsigned {
    None = 0,
    White = 1u << 0,     // label with a white background
    LightGrey = 1u << 1, // label or box with a light grey background
    AutoSize = 1u << 2,  // label as wide as its text
    Filled = 1u << 3,    // shape filled with the light grey instead of only its outline
    Amount = 1u << 4,    // scroll bar that sets an amount, which grows as the thumb moves up
};
}

struct ControlRow {
    Control kind;
    // The game's name of the control. Several controls of one array share a name and are
    // told apart by an index in brackets: "Shape2(0)". The object name drops the index.
    const char* name;
    const char* caption;
    int left;
    int top;
    int width;
    int height;
    const char* parent = nullptr; // the frame that holds it, or the window itself
    double points = normalPoints;
    unsigned style = look::None;
};

// What a screen reader says for a control whose caption alone would not tell a listener what
// it is ("Build New" six times in one window, ">", a list with no caption). A label with a row
// shows a figure: it is read by what it shows and the figure together ("Ore stock: 250 Ore"),
// and a reader is told each time the figure changes. A label whose row names nothing is a
// caption that the next label's name already says ("Turn:"), and a reader passes over it.
// Controls without a row are read by their captions.
struct AccessibleName {
    const char* control; // the game's name of the control, as in the layout table
    const char* name;
    const char* description = nullptr; // a fixed hint
};

class Controls {
public:
    void add(const QString& key, QWidget* widget) { byName_.insert(key, widget); }
    QWidget* find(const QString& key) const { return byName_.value(key, nullptr); }

    // The control of that name and type; a missing one is a fault in a layout table.
    template <class T> T* get(const char* key) const {
        T* widget = qobject_cast<T*>(find(QString::fromLatin1(key)));
        if (widget == nullptr) qFatal("layout has no control %s of the expected kind", key);
        return widget;
    }

private:
    QHash<QString, QWidget*> byName_;
};

// Tab walks the controls that take the keyboard in the order of the table.
Controls buildControls(QWidget* window, std::span<const ControlRow> rows,
                       std::span<const AccessibleName> names = {});

// Writes a label's caption; a label laid out with look::AutoSize grows or shrinks to it, and
// a label that shows a figure is read with the new one. A SpokenResult notes the change.
void setCaption(QWidget* label, const QString& text);
inline void setCaption(QWidget* label, std::string_view text) {
    setCaption(label, qtText(text));
}
