// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// A private Xvfb for a test's child processes: it picks a free display and says which, and it
// is ended by its pid when the test is done with it.

#include <QProcess>
#include <QString>

struct PrivateDisplay {
    QProcess server;
    QString name; // ":N", empty if the server did not start
    explicit PrivateDisplay(const QString& size = QStringLiteral("1280x900")) {
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), size + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp")});
        if (!server.waitForStarted(10000)) return;
        while (!server.canReadLine() && server.waitForReadyRead(10000)) {
        }
        const QString number = QString::fromLatin1(server.readLine()).trimmed();
        if (!number.isEmpty()) name = QLatin1Char(':') + number;
    }
    ~PrivateDisplay() {
        server.terminate();
        server.waitForFinished(5000);
    }
};
