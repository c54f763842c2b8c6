// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// A private Xvfb for a test's child processes: it picks a free display and says which, and it
// is ended by its pid when the test is done with it. Its screen starts black and is kept in a
// file, so that a test can see whether a game drew anything on it. The server starts afresh, its
// screen black again, each time its last client leaves, so each game is seen on a screen of its
// own; a client that connects in that moment is refused, and the window manager's kit retries.

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QtEndian>

struct PrivateDisplay {
    QTemporaryDir screenFolder;
    QProcess server;
    QString name; // ":N", empty if the server did not start
    explicit PrivateDisplay(const QString& size = QStringLiteral("1280x900")) {
        if (!screenFolder.isValid()) return;
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), size + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp"), QStringLiteral("-br"), QStringLiteral("-fbdir"),
                      screenFolder.path()});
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
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // The share of the screen's pixels that are not black, from 0 to 1; -1 if it cannot be read.
    [[nodiscard]] double litShare() const {
        QFile file(screenFolder.filePath(QStringLiteral("Xvfb_screen0")));
        if (!file.open(QIODevice::ReadOnly)) return -1;
        const uchar* image = file.map(0, file.size());
        if (image == nullptr) return -1;
        // The screen is an XWD image: a header of 32-bit big-endian fields, a colour map, the pixels.
        constexpr qint64 fieldsRead = 20;
        if (file.size() < fieldsRead * 4) return -1;
        const auto field = [&](int index) { return qFromBigEndian<quint32>(image + index * 4); };
        const quint32 headerSize = field(0), width = field(4), height = field(5), bitsPerPixel = field(11),
                      bytesPerLine = field(12), colours = field(19);
        // The pixel's unused byte is its last in memory on a little-endian server, its first on another.
        const int colourAt = field(7) == 0 ? 0 : 1;
        constexpr quint32 colourSize = 12;
        const qint64 pixelsAt = qint64(headerSize) + qint64(colours) * colourSize;
        if (bitsPerPixel != 32 || width == 0 || pixelsAt + qint64(bytesPerLine) * height > file.size())
            return -1;
        qint64 lit = 0;
        for (quint32 y = 0; y < height; ++y) {
            const uchar* line = image + pixelsAt + qint64(y) * bytesPerLine;
            for (quint32 x = 0; x < width; ++x)
                lit += (line[4 * x + colourAt] | line[4 * x + colourAt + 1] | line[4 * x + colourAt + 2]) != 0
                           ? 1
                           : 0;
        }
        return double(lit) / (double(width) * height);
    }
};
