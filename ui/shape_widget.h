// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// A rectangle drawn on a window: the frame of a fixed window, or a panel behind controls.
// It never takes the mouse, so clicks reach the window behind it.

#include <QColor>
#include <QWidget>

class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    explicit ShapeWidget(QWidget* parent, bool filled = false);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool filled_;
};
