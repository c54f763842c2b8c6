// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/style.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QRect>

#include <array>

namespace {

// The game's own face first, then faces of the same widths, so the layout holds.
constexpr std::array<const char*, 6> gameFaces{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans",
                                               "Arimo",         "Nimbus Sans",          "DejaVu Sans"};

// Given the whole list, Qt searches it afresh for every size and every script, asking
// fontconfig for substitutes of each face this machine lacks: a good part of start-up.
// The first face it has is found once instead.
QStringList installedGameFace() {
    const QStringList installed = QFontDatabase::families();
    for (const char* face : gameFaces)
        if (installed.contains(QLatin1String(face), Qt::CaseInsensitive)) return {QString::fromLatin1(face)};
    QStringList all;
    for (const char* face : gameFaces)
        all << QString::fromLatin1(face);
    return all;
}

} // namespace

QFont gameFont(double points) {
    static const QStringList face = installedGameFace();
    QFont font;
    font.setFamilies(face);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

void paintBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void drawOutline(QPainter& painter, const QRect& box, const QColor& colour) {
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), colour);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), colour);
}
