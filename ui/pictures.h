// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The six building pictures, drawn for the game as 70 x 70 pixel, 16-colour pixel art, and the
// image control that shows them.

#include "rules/game_state.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSize>

// The kind's picture as the XPM text it is kept in.
const char* const* buildingPictureXpm(BuildingKind kind);
// The kind's picture at its own 70 x 70 pixels.
QImage buildingPicture(BuildingKind kind);

// A picture blown up to a size in logical pixels, made at the screen's device pixel ratio and
// without smoothing: every pixel shown is a copy of one pixel of the drawing.
QPixmap crispPicture(const QImage& art, QSize size, qreal devicePixelRatio);

// An image control. It shows its picture stretched over its whole size, as the game does, but
// pixel for pixel at the screen's resolution: on a screen scaled by two, a 70 x 70 drawing
// shown at 80 x 80 is blown up to 160 x 160 device pixels, never smoothed.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

    void setPicture(const QImage& art);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void makePixmap();

    QImage art_;
};
