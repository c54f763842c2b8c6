// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// Writes down what the game's windows hold, for the start-up floor with the same content
// (startup_same_content): the real main window is built offscreen and started, its hidden
// windows loaded, and every window's widgets written as rows of C++ (kind, place, text, font,
// background, list entries, picture), which the floor compiles in and builds with Qt's own
// widgets. Run by the build, never by the comparison itself.
//
//   floor_content_dump OUTPUT-FILE

#include "bench/offscreen.h"
#include "kit/silent_ui.h"

#include "ui/pictures.h"
#include "windows/chooser_window.h"
#include "windows/colony_window.h"
#include "windows/command_center.h"
#include "windows/explore_window.h"
#include "windows/main_window.h"
#include "windows/science_window.h"
#include "windows/vehicles_window.h"
#include "windows/watch_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cstdio>
#include <vector>

namespace {

// A text as a C++ string literal, every character outside printable ASCII escaped.
QByteArray literal(const QString& text) {
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u >= 0x7f) {
            out += QByteArray("\\") + QByteArray::number(u, 8).rightJustified(3, '0');
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The kinds the floor knows, by the stock Qt class it builds for each (FloorKind there).
const char* kindOf(const QWidget* w) {
    if (qobject_cast<const PictureBox*>(w)) return "Picture";
    if (qobject_cast<const QLabel*>(w)) return "Label";
    if (qobject_cast<const QPushButton*>(w)) return "Button";
    if (qobject_cast<const QRadioButton*>(w)) return "Option";
    if (qobject_cast<const QGroupBox*>(w)) return "Frame";
    if (qobject_cast<const QListWidget*>(w)) return "List";
    if (qobject_cast<const QScrollBar*>(w)) return "Scroll";
    if (qobject_cast<const QPlainTextEdit*>(w)) return "TextBox";
    return "Shape";
}

QString textOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(w)) return frame->title();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(w)) return box->toPlainText();
    if (auto* list = qobject_cast<const QListWidget*>(w)) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
        return entries.join(QLatin1Char('\n'));
    }
    return {};
}

// The picture's place in the colony window's six ("Image1" the first): its building kind.
int pictureOf(const QWidget* w) {
    if (!qobject_cast<const PictureBox*>(w)) return -1;
    return w->objectName().mid(int(qstrlen("Image"))).toInt() - 1;
}

// A control's own children, in creation order, skipping the inner parts of Qt's compound
// widgets (a list's viewport and bars, a text box's), which the floor's widgets make themselves.
void walk(const QWidget* parent, int parentRow, std::vector<QByteArray>& rows, int& next) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr || w->isWindow()) continue;
        const int row = next++;
        const QRect g = w->geometry();
        const QFont f = w->font();
        const bool painted = w->autoFillBackground();
        const QRgb background = w->palette().color(w->backgroundRole()).rgb();
        QByteArray line = "    {" + QByteArray::number(parentRow) + ", FloorKind::" + kindOf(w) + ", " +
                          QByteArray::number(g.x()) + ", " + QByteArray::number(g.y()) + ", " +
                          QByteArray::number(g.width()) + ", " + QByteArray::number(g.height()) + ", " +
                          literal(textOf(w)) + ", " + QByteArray::number(f.pointSizeF()) + ", " +
                          (painted ? "0x" + QByteArray::number(background & 0xffffff, 16) : "-1") + ", " +
                          QByteArray::number(pictureOf(w)) + ", " + (w->isHidden() ? "false" : "true") + "},";
        rows.push_back(line);
        const bool compound = qobject_cast<QListWidget*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                              qobject_cast<QScrollBar*>(w) || qobject_cast<QPushButton*>(w) ||
                              qobject_cast<QRadioButton*>(w) || qobject_cast<QLabel*>(w);
        if (!compound) walk(w, row, rows, next);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: floor_content_dump OUTPUT-FILE\n");
        return 2;
    }
    measureOffscreen();
    QApplication app(argc, argv);
    SilentUi player;
    GameSession session(player);
    MainWindow window(session);
    window.show();
    // The silent player closes the opening story's first box at once, and the hidden windows
    // are loaded with it.
    window.startUp();
    if (window.scienceWindow() == nullptr) {
        std::fprintf(stderr, "the hidden windows were not loaded\n");
        return 1;
    }
    const GameWindow* windows[] = {window.colonyWindow(),  window.commandCenter(),  window.watchWindow(),
                                   window.chooserWindow(), window.vehiclesWindow(), window.exploreWindow(),
                                   window.scienceWindow()};
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) return 1;
    std::fputs("// Written by floor_content_dump from the game's windows; not to be edited.\n", out);
    std::fputs("// clang-format off\n", out);
    std::fprintf(out, "inline const QStringList floorFontFamilies{");
    for (const QString& family : window.colonyWindow()->font().families())
        std::fprintf(out, "%s, ", literal(family).constData());
    std::fprintf(out, "};\ninline constexpr double floorWindowPoints = %g;\n",
                 window.colonyWindow()->font().pointSizeF());
    std::fputs("inline constexpr FloorWindow floorWindows[] = {\n", out);
    std::vector<QByteArray> rows;
    int next = 0;
    for (const GameWindow* w : windows) {
        const int first = next;
        walk(w, -1, rows, next);
        const WindowDesign& d = w->design();
        // Where start-up left its sub-window, in pixels.
        const QPoint at = window.subWindowOf(w)->pos();
        std::fprintf(out, "    {%s, %s, %d, %d, %d, %d, %s, %d, %d, 0x%06x},\n",
                     literal(w->objectName()).constData(), literal(w->windowTitle()).constData(), at.x(),
                     at.y(), w->width(), w->height(), d.fixed ? "true" : "false", first, next,
                     unsigned(w->palette().color(w->backgroundRole()).rgb() & 0xffffff));
    }
    std::fputs("};\ninline constexpr FloorControl floorControls[] = {\n", out);
    for (const QByteArray& row : rows)
        std::fprintf(out, "%s\n", row.constData());
    std::fputs("};\n// clang-format on\n", out);
    std::fclose(out);
    std::_Exit(0);
}
