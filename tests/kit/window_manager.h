// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// A window manager (openbox) on a private X server, so that a test sees windows framed as a
// desktop frames them; and what the X server itself says of a window: its frame, its kind,
// the window it stands over. Ended by its pid when the test is done with it.

#include <QDeadlineTimer>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <optional>

// How long a window manager or a window may take, on a loaded machine, to do what it is asked.
inline constexpr int desktopTimeoutMs = 20000;
// How often a test asks the X server again while it waits for a window to settle.
inline constexpr int xPollMs = 20;

// What an X client prints, run on the display; empty if it fails.
inline QString xClient(const QString& display, const QString& program, const QStringList& arguments) {
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    client.setProcessEnvironment(env);
    client.start(program, arguments);
    if (!client.waitForFinished(desktopTimeoutMs) || client.exitCode() != 0) return {};
    return QString::fromLocal8Bit(client.readAllStandardOutput());
}

// One property of a window (or of the root window, "-root") as xprop prints it, after its name
// and type ("(CARDINAL) = 1, 1, 20, 5", "(WINDOW): window id # 0x400006"); empty if it has none.
inline QString xProperty(const QString& display, const QString& window, const char* name) {
    const QStringList which =
        window == QLatin1String("-root") ? QStringList{window} : QStringList{QStringLiteral("-id"), window};
    const QString line =
        xClient(display, QStringLiteral("xprop"), which + QStringList{QString::fromLatin1(name)});
    const auto type = line.indexOf(QLatin1String(")"));
    if (type < 0) return {};
    QString value = line.mid(type + 1).trimmed();
    if (value.startsWith(QLatin1Char(':')) || value.startsWith(QLatin1Char('='))) value.remove(0, 1);
    return value.trimmed();
}

// The numbers in a property's value, in order ("1, 1, 20, 5"; "window id # 0x400006").
inline QList<qulonglong> xNumbers(const QString& value) {
    QList<qulonglong> numbers;
    static const QRegularExpression number(QStringLiteral("0x[0-9a-fA-F]+|\\d+"));
    for (const QRegularExpressionMatch& m : number.globalMatch(value))
        numbers << m.captured().toULongLong(nullptr, 0);
    return numbers;
}

// Where a top-level window is on the root window, in the X server's pixels, and the edges the
// window manager says its frame adds. Nothing while it is unmapped or unframed.
struct XPlace {
    QRect window;
    QMargins edges;
    QRect frame() const { return window.marginsAdded(edges); }
};
inline std::optional<XPlace> xPlace(const QString& display, qulonglong window) {
    const QString id = QString::number(window);
    const QString info = xClient(display, QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    if (!info.contains(QLatin1String("IsViewable"))) return std::nullopt;
    const auto field = [&](const char* label) {
        const QRegularExpression line(QString::fromLatin1(label) + QStringLiteral(":\\s*(-?\\d+)"));
        return line.match(info).captured(1).toInt();
    };
    const QList<qulonglong> edges = xNumbers(xProperty(display, id, "_NET_FRAME_EXTENTS"));
    if (edges.size() != 4) return std::nullopt;
    // The property gives left, right, top, bottom.
    return XPlace{QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                        field("Height")),
                  QMargins(int(edges[0]), int(edges[2]), int(edges[1]), int(edges[3]))};
}

// Asks until the check holds or the time is up; whether it held.
template <typename Check> bool waitUntil(Check check, int timeoutMs = desktopTimeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!check()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(xPollMs);
    }
    return true;
}

struct WindowManager {
    QTemporaryDir home; // openbox's settings and cache go here, not into the user's
    QProcess process;
    bool running = false;
    QString failure; // why it is not running

    explicit WindowManager(const QString& display) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        process.setProcessEnvironment(env);
        // It tells of missing menus on its output: nobody reads that here.
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A new X server may tell its number a moment before it lets clients in; the window
        // manager, refused, would end at once.
        const bool answers = waitUntil([&] {
            return !xClient(display, QStringLiteral("xprop"),
                            {QStringLiteral("-root"), QStringLiteral("WM_NAME")})
                        .isEmpty();
        });
        if (!answers) {
            failure = QStringLiteral("the X server on %1 lets no client in").arg(display);
            return;
        }
        process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!process.waitForStarted(desktopTimeoutMs)) return;
        // It names itself on the root window once it manages the screen.
        QString named;
        const bool ended = !waitUntil([&] {
            if (process.waitForFinished(0)) return true;
            named = xProperty(display, QStringLiteral("-root"), "_NET_SUPPORTING_WM_CHECK");
            return named.contains("window id");
        });
        running = !ended && process.state() == QProcess::Running;
        if (!running)
            failure = QStringLiteral("openbox %1 (status %2), the root window says \"%3\"")
                          .arg(process.state() == QProcess::Running ? "runs" : "ended")
                          .arg(process.exitCode())
                          .arg(named);
    }
    ~WindowManager() {
        process.terminate();
        if (!process.waitForFinished(5000)) process.kill();
        process.waitForFinished(5000);
    }
};
