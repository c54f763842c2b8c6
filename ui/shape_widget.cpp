// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/shape_widget.h"

#include "ui/style.h"

#include <QPainter>

// Paints a black outline one logical pixel wide just inside the widget's edges, over a light grey
// fill if asked for, and lets clicks through.
ShapeWidget::ShapeWidget(QWidget* parent, bool filled) : QWidget(parent), filled_(filled) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (filled_) painter.fillRect(rect(), lightGrey);
    drawOutline(painter, rect(), Qt::black);
}
