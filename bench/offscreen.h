// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The window benchmarks run offscreen unless told otherwise, like the window tests, and
// leave out the one warning the offscreen platform repeats for every window it sizes.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>

inline void measureOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
        std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}
