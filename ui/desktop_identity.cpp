// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/desktop_identity.h"

#include "quen_config.h"

#include <QApplication>

namespace {

// The sizes rendered from the icon's drawing when the game is built (packaging/).
constexpr int iconSizes[] = {48, 128, 256};

} // namespace

QIcon applicationIcon() {
    QIcon icon;
    for (int size : iconSizes)
        icon.addFile(QStringLiteral(":/icons/%1x%1/" QUENVARRA_APP_ID ".png").arg(size), QSize(size, size));
    return icon;
}

void applyDesktopIdentity() {
    QApplication::setApplicationName(QStringLiteral("Quenvarra"));
    QApplication::setApplicationVersion(QStringLiteral(QUENVARRA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(QUENVARRA_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
}
