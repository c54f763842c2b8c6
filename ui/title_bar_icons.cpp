// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/title_bar_icons.h"

#include <QApplication>
#include <QStyleOption>

#include <algorithm>
#include <iterator>

namespace {

// Puts a proxy around the application's style that remembers two things as they are first met: the
// plain title-bar icons, keyed by icon, and the distinct palettes of drawn button faces. Neither
// store is emptied, so an icon stays as the base style first gave it. Other requests go straight
// to the base style.
bool isTitleBarIcon(QStyle::StandardPixmap icon) {
    switch (icon) {
    case QStyle::SP_TitleBarMenuButton:
    case QStyle::SP_TitleBarMinButton:
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_TitleBarNormalButton:
    case QStyle::SP_TitleBarShadeButton:
    case QStyle::SP_TitleBarUnshadeButton:
    case QStyle::SP_TitleBarContextHelpButton:
        return true;
    default:
        return false;
    }
}

} // namespace

TitleBarIconStyle::TitleBarIconStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

QIcon TitleBarIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
    // Only the plain request, with no option, is the same for every window.
    if (option != nullptr || !isTitleBarIcon(icon)) return QProxyStyle::standardIcon(icon, option, widget);
    // The first caller's widget is passed to the base style but is not part of the key, so later
    // callers get that same icon whatever their widget.
    auto found = titleBarIcons_.constFind(icon);
    if (found == titleBarIcons_.constEnd())
        found = titleBarIcons_.insert(icon, QProxyStyle::standardIcon(icon, nullptr, widget));
    return *found;
}

void TitleBarIconStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const {
    if (element != PE_PanelButtonCommand || option == nullptr)
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Equality compares the palettes' contents, whereas cacheKey tells copies apart: two palettes
    // given the same colours separately match here but have different keys below.
    auto same = std::find(buttonPalettes_.cbegin(), buttonPalettes_.cend(), option->palette);
    if (same == buttonPalettes_.cend()) {
        buttonPalettes_.append(option->palette);
        same = std::prev(buttonPalettes_.cend());
    }
    // Equal keys mean the option already carries the kept palette, as after the append above, so
    // no copy of it is needed.
    if (same->cacheKey() == option->palette.cacheKey())
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    QStyleOptionButton shared;
    // An option that is not a button's fills only the base part; the button's own fields keep
    // their defaults.
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
        shared = *button;
    else
        static_cast<QStyleOption&>(shared) = *option;
    shared.palette = *same;
    QProxyStyle::drawPrimitive(element, &shared, painter, widget);
}

void cacheTitleBarIcons() {
    // A second call would otherwise put one proxy behind another.
    if (qobject_cast<TitleBarIconStyle*>(QApplication::style()) != nullptr) return;
    // Keep the style the application was given (the platform's, or -style on the command line).
    QApplication::setStyle(new TitleBarIconStyle(QApplication::style()->name()));
}
