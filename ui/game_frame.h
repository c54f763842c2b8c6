// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// A frame as the game draws it: an etched line, dark with a light line inside it, along the
// four edges, and the caption on the top line, on the frame's own colour. Fusion's group box
// draws a faint line that vanishes on the game's dark grey.

#include <QGroupBox>

class GameFrame : public QGroupBox {
    Q_OBJECT
public:
    GameFrame(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
