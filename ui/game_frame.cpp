// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/game_frame.h"

#include "ui/style.h"

#include <QPainter>

namespace {

// The caption starts this far in from the frame's left edge and keeps this much of the
// frame's colour on each side of it, in logical pixels.
constexpr int captionIndent = 6;
constexpr int captionPadding = 2;

const QColor etchedDark{0, 0, 0};
const QColor etchedLight{255, 255, 255};

} // namespace

GameFrame::GameFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void GameFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The line runs through the middle of the caption.
    const int lineTop = metrics.height() / 2;
    const QRect line(0, lineTop, width() - 1, height() - lineTop - 1);
    // Etched: the dark line, with a light line one pixel below and to the right of it.
    drawOutline(painter, line.translated(1, 1), etchedLight);
    drawOutline(painter, line, etchedDark);
    if (title().isEmpty()) return;
    const QRect caption(captionIndent, 0, metrics.horizontalAdvance(title()) + 2 * captionPadding,
                        metrics.height());
    painter.fillRect(caption, palette().color(backgroundRole()));
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}
