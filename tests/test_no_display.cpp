// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The game started where it has no display: with neither DISPLAY nor WAYLAND_DISPLAY, with a
// display that no server answers, and with a platform that cannot start. Each time it must say
// in one line on standard error what is wrong and how to give it a display, and end with status
// 1: no abort, no core file.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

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
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("names");
        QTest::newRow("no display at all") << QString() << QString() << "DISPLAY";
        QTest::newRow("a display nobody answers") << unansweredDisplay() << QString() << "DISPLAY=:";
        QTest::newRow("a platform that cannot start") << QString() << "no-such-platform"
                                                      << "QT_QPA_PLATFORM=no-such-platform";
    }
    void aClearErrorAndStatusOne() {
        QFETCH(QString, display);
        QFETCH(QString, platform);
        QFETCH(QString, names);
        QTemporaryDir folder; // where a core file would land
        QVERIFY(folder.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
        if (!platform.isEmpty()) env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        QProcess game;
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(folder.path());
        game.start(QStringLiteral(QUENVARRA_GAME), {});
        QVERIFY(game.waitForFinished(30000));
        const QString said = QString::fromLocal8Bit(game.readAllStandardError());
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        QVERIFY2(QDir(folder.path()).entryList({QStringLiteral("core*")}, QDir::Files).isEmpty(),
                 "a core file was left");
        const QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lines.size() == 1, qPrintable(said));
        const QString& line = lines.front();
        QVERIFY2(line.startsWith(QLatin1String("quenvarra: ")), qPrintable(line));
        QVERIFY2(line.contains(names), qPrintable(line));
        QVERIFY2(line.contains(QLatin1String("set DISPLAY or WAYLAND_DISPLAY")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("Reinstalling")), qPrintable(line));
    }
};

QTEST_APPLESS_MAIN(NoDisplayTest)
#include "test_no_display.moc"
