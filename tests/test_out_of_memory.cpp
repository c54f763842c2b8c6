// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The game started with too little memory, as `ulimit -v` gives it (RLIMIT_AS, set in the child
// before the game starts), on a private Xvfb and offscreen. Wherever the memory runs out, while
// the display opens, while the windows are built or shown, or in the event loop at the first
// paint, the game must say so in one line on standard error and end with status 1: no abort, no
// crash, no core file, and no word of a display that was there all along. With enough memory
// under a limit it must play on.
//
// Each row's limit lies where this machine's game ran out at the step its name gives (seen in a
// debugger; the first paint's rows well under the least that starts); the test checks only the
// outcome. Below about 76 MiB the C library's loader itself
// cannot start the program, before any of the game's code runs; from about 107 MiB (83
// offscreen) the game starts, so the rows that must run out at the first paint draw six times as
// large.

#include "kit/private_display.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUENVARRA_UNDER_A_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define QUENVARRA_UNDER_A_SANITIZER 1
#endif
#endif

namespace {

// Qt's offscreen platform says this on every start, with memory or without.
const QLatin1String offscreenNote("This plugin does not support propagateSizeHints()");

} // namespace

class OutOfMemoryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<PrivateDisplay> display;

private slots:
    void initTestCase() {
#ifdef QUENVARRA_UNDER_A_SANITIZER
        QSKIP(
            "built with a sanitizer: its shadow memory takes terabytes of address space, so the game cannot "
            "start under an address-space limit (RLIMIT_AS), and its own allocator reports running out");
#endif
        display = std::make_unique<PrivateDisplay>();
        QVERIFY2(!display->name.isEmpty(), "the private Xvfb did not start");
    }

    void saysSoInOneLineAndEndsWithStatusOne_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("mebibytes");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("runsOut");
        QTest::newRow("X11, 80 MiB: the platform plugin cannot be loaded") << "xcb" << 80 << 1 << true;
        QTest::newRow("X11, 86 MiB: the display's event thread cannot start") << "xcb" << 86 << 1 << true;
        QTest::newRow("X11, 96 MiB: building the menus, the bus's thread cannot start")
            << "xcb" << 96 << 1 << true;
        QTest::newRow("X11, 103 MiB: showing the main window, a Qt list cannot grow")
            << "xcb" << 103 << 1 << true;
        // Six times as large, the window's first paint needs some 70 MiB more than at its size;
        // the main window keeps inside the screen, so the margin is set well under what starts.
        QTest::newRow("X11, 140 MiB drawn six times as large: the first paint") << "xcb" << 140 << 6 << true;
        QTest::newRow("offscreen, 79 MiB: the fonts") << "offscreen" << 79 << 1 << true;
        QTest::newRow("offscreen, 140 MiB drawn six times as large: the first paint")
            << "offscreen" << 140 << 6 << true;
        QTest::newRow("X11, 400 MiB: enough to play") << "xcb" << 400 << 1 << false;
    }
    void saysSoInOneLineAndEndsWithStatusOne() {
        QFETCH(QString, platform);
        QFETCH(int, mebibytes);
        QFETCH(int, scale);
        QFETCH(bool, runsOut);
        QTemporaryDir folder; // where a core file would land
        QVERIFY(folder.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                                 "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "DBUS_SESSION_BUS_ADDRESS",
                                 "AT_SPI_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (platform == QLatin1String("xcb")) env.insert(QStringLiteral("DISPLAY"), display->name);
        if (scale != 1) env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        const rlim_t limit = rlim_t(mebibytes) << 20;
        QProcess game;
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(folder.path());
        game.setChildProcessModifier([limit] {
            const rlimit addressSpace{limit, limit};
            setrlimit(RLIMIT_AS, &addressSpace);
        });
        game.start(QStringLiteral(QUENVARRA_GAME), {});
        QVERIFY(game.waitForStarted(10000));

        if (!runsOut) {
            const bool ended = game.waitForFinished(3000);
            const QString said = QString::fromLocal8Bit(game.readAllStandardError());
            if (!ended) {
                game.kill();
                game.waitForFinished(10000);
            }
            QVERIFY2(!ended,
                     qPrintable(QStringLiteral("the game ended under %1 MiB: %2").arg(mebibytes).arg(said)));
            return;
        }
        const bool ended = game.waitForFinished(30000);
        if (!ended) {
            game.kill();
            game.waitForFinished(10000);
        }
        QVERIFY2(ended,
                 qPrintable(QStringLiteral("the game still ran under %1 MiB: this row's limit no longer "
                                           "runs it out of memory")
                                .arg(mebibytes)));
        const QString said = QString::fromLocal8Bit(game.readAllStandardError());
        QVERIFY2(game.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("killed by a signal: ") + said));
        QVERIFY2(game.exitCode() == 1, qPrintable(QStringLiteral("status %1: ").arg(game.exitCode()) + said));
        QVERIFY2(QDir(folder.path()).entryList({QStringLiteral("core*")}, QDir::Files).isEmpty(),
                 "a core file was left");
        QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.removeAll(offscreenNote);
        QVERIFY2(lines.size() == 1, qPrintable(said));
        const QString& line = lines.front();
        QVERIFY2(line.startsWith(QLatin1String("quenvarra: out of memory (ulimit -v gives it ") +
                                 QString::number(mebibytes * 1024) + QLatin1String(" KiB)")),
                 qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("display")), qPrintable(line));
    }
};

QTEST_APPLESS_MAIN(OutOfMemoryTest)
#include "test_out_of_memory.moc"
