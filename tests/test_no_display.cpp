// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The game started where it has no display: with neither DISPLAY nor WAYLAND_DISPLAY, with an X
// or a Wayland display that no server answers, and with a platform that cannot start. Each time
// it must end with status 1, no abort and no core file, and say on standard error why the
// display would not open, in Qt's own words (a refused connection, a missing server, a plugin
// that is not there), and then, in one line of its own, what is wrong and how to give it a
// display.

#include "kit/child_game.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

// A display number that no X server on this machine answers.
QString unansweredDisplay() {
    for (;;) {
        const int number = 200 + int(QRandomGenerator::global()->bounded(700));
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
}

} // namespace

class NoDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void aClearErrorAndStatusOne_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("reason"); // what Qt says first
        const QString nobody = unansweredDisplay();
        QTest::newRow("no display at all") << QString() << QString() << QString() << "DISPLAY"
                                           << "could not connect to display";
        QTest::newRow("a display nobody answers") << nobody << QString() << QString() << "DISPLAY=" + nobody
                                                  << "could not connect to display " + nobody;
        QTest::newRow("a Wayland display nobody answers") << QString() << "quenvarra-nobody"
                                                          << "wayland"
                                                          << "WAYLAND_DISPLAY=quenvarra-nobody"
                                                          << "Failed to create wl_display";
        QTest::newRow("a platform that cannot start")
            << QString() << QString() << "no-such-platform"
            << "QT_QPA_PLATFORM=no-such-platform"
            << "Could not find the Qt platform plugin \"no-such-platform\"";
    }
    void aClearErrorAndStatusOne() {
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, platform);
        QFETCH(QString, names);
        QFETCH(QString, reason);
        ChildGame child;
        if (!display.isEmpty()) child.environment.insert(QStringLiteral("DISPLAY"), display);
        if (!wayland.isEmpty()) child.environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
        if (!platform.isEmpty()) child.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        child.start();
        QVERIFY(child.ends(30000));
        const QString said = QString::fromLocal8Bit(child.game.readAllStandardError());
        QCOMPARE(child.game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.game.exitCode(), 1);
        QVERIFY2(!child.leftACore(), "a core file was left");
        const QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(!lines.isEmpty(), "nothing was said");
        // The game's own line is the last, and its only one.
        const QString& line = lines.back();
        QVERIFY2(line.startsWith(QLatin1String("quenvarra: ")), qPrintable(said));
        QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^quenvarra:"))).size() == 1,
                 qPrintable(said));
        QVERIFY2(line.contains(names), qPrintable(line));
        QVERIFY2(line.contains(QLatin1String("set DISPLAY or WAYLAND_DISPLAY")), qPrintable(line));
        // Qt's reason comes before it; Qt's last word, which suggests reinstalling, is left out.
        const auto reasonAt = std::find_if(lines.begin(), lines.end(),
                                           [&](const QString& written) { return written.contains(reason); });
        QVERIFY2(reasonAt < lines.end() - 1, qPrintable(said));
        QVERIFY2(!said.contains(QLatin1String("Reinstalling")), qPrintable(said));
    }
};

QTEST_APPLESS_MAIN(NoDisplayTest)
#include "test_no_display.moc"
