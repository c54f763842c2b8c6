// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Every sub-window of the main area builds a system menu with the title-bar icons, and the
// style decodes those pictures afresh for each one: a good part of start-up. This proxy of
// the application's own style decodes each of them once.

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

class TitleBarIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit TitleBarIconStyle(const QString& baseStyle);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // The style keeps each button face it draws for the next button of the same size, state
    // and palette; but it tells palettes apart by their copy, not their colours, and every
    // widget has a copy of its own. A button is drawn with the first palette of the same
    // colours instead, so that equal buttons share one face.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<int, QIcon> titleBarIcons_;
    mutable QList<QPalette> buttonPalettes_;
};

// Puts the application's style behind a TitleBarIconStyle, once; call before the first
// sub-window is made.
void cacheTitleBarIcons();
