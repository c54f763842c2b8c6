// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// A vertical scroll bar that sets an amount: its value runs from the amount's maximum with the
// thumb at the top to 0 at the bottom, so the amount grows as the thumb moves up, as the
// game's cargo bars do. Its value stays the game's; a screen reader hears and sets the amount,
// and Increase loads more.

#include <QScrollBar>

class AmountBar : public QScrollBar {
    Q_OBJECT
public:
    explicit AmountBar(QWidget* parent = nullptr);

    // The amount the bar sets: 0 with the thumb at the bottom.
    int amount() const { return maximum() - value() + minimum(); }
    void setAmount(int amount) { setValue(maximum() - amount + minimum()); }

protected:
    // A bar that has the keyboard says so: the style's scroll bar draws no focus of its own.
    void paintEvent(QPaintEvent* event) override;
};
