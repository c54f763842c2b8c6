// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The game started with too little memory, as `ulimit -v` gives it (RLIMIT_AS, set in the child
// before the game starts), on a private Xvfb and offscreen, at scale 1 and drawn six times as
// large. Wherever the memory runs out, while the display opens, while the windows are built or
// shown, or in the event loop at the first paint, the game must say so in one line on standard
// error and end with status 1: no abort, no crash, no core file, no hang, and no word of a display
// that was there all along. With enough memory under a limit it must play on.
//
// How much the game needs depends on the machine (Qt starts a thread for each core), so the test
// finds the least limit under which it plays here, by halving, and then starts it under limits
// spread below that one, down to where the C library's loader cannot even load the program. On
// the private Xvfb a game plays once it has drawn its windows; offscreen, where nothing can be
// seen, once it has run a while.
//
// Every game has a private font cache, and the machine's is the same at the end as before.

#include "kit/child_game.h"
#include "kit/private_display.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <memory>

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

constexpr int step = 4;                // MiB between the limits tried
constexpr int generous = 400;          // MiB under which the game must play
constexpr int playsOffscreen = 3000;   // ms a game offscreen runs before it is taken to play
constexpr int mostToDrawOrEnd = 60000; // ms: a game that neither draws nor ends by then hangs
// A game on the private Xvfb plays once this share of its black screen is drawn on.
constexpr double drawnShare = 0.05;

enum class Outcome { doesNotLoad, outOfMemory, plays };

// One run of the game, and what was wrong with it, if anything.
struct Run {
    Outcome outcome = Outcome::plays;
    QString fault;
};

// The machine's font cache, as fontconfig and its folder show it.
struct FontCache {
    qint64 fonts = -1;
    QStringList files; // name, size and time of each file of the cache folder
    static FontCache now() {
        FontCache cache;
        QProcess list;
        list.start(QStringLiteral("fc-list"), {});
        if (list.waitForFinished(60000)) cache.fonts = list.readAllStandardOutput().count('\n');
        for (const QFileInfo& file : QDir(QStringLiteral("/var/cache/fontconfig")).entryInfoList(QDir::Files))
            cache.files << QStringLiteral("%1 %2 %3")
                               .arg(file.fileName())
                               .arg(file.size())
                               .arg(file.lastModified().toMSecsSinceEpoch());
        return cache;
    }
};

} // namespace

class OutOfMemoryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<PrivateDisplay> display;
    FontCache before;

    // The game under `mebibytes` of address space (none for 0), or a fault if it crashed, hung,
    // left a core or said anything but the one line.
    // Until the last game's windows are gone from the screen.
    void clearScreen() const {
        QElapsedTimer clock;
        clock.start();
        while (display->litShare() > 0 && clock.elapsed() < mostToDrawOrEnd)
            QTest::qWait(50);
    }

    Run run(const QString& platform, int scale, int mebibytes) {
        const bool onX11 = platform == QLatin1String("xcb");
        if (onX11) clearScreen();
        ChildGame child;
        child.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (onX11) child.environment.insert(QStringLiteral("DISPLAY"), display->name);
        if (scale != 1) child.environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        child.addressSpace = rlim_t(mebibytes) << 20;
        child.start();
        QProcess& game = child.game;
        const QString under = QStringLiteral("under %1 MiB: ").arg(mebibytes);
        if (!game.waitForStarted(10000)) return {Outcome::doesNotLoad, {}}; // the exec itself found no room

        QElapsedTimer clock;
        clock.start();
        bool drawn = false;
        while (game.state() != QProcess::NotRunning && !drawn && clock.elapsed() < mostToDrawOrEnd) {
            game.waitForFinished(100);
            drawn = onX11 ? display->litShare() >= drawnShare : clock.elapsed() >= playsOffscreen;
        }
        if (game.state() != QProcess::NotRunning) {
            child.ends(0);
            if (!drawn)
                return {Outcome::plays,
                        under + QStringLiteral("the game neither drew its windows nor ended")};
            return {Outcome::plays, {}};
        }
        const QString said = QString::fromLocal8Bit(game.readAllStandardError());
        if (game.exitStatus() != QProcess::NormalExit)
            return {Outcome::plays, under + "killed by a signal: " + said};
        if (child.leftACore()) return {Outcome::plays, under + "a core file was left: " + said};
        // Below what the program needs to load, the loader says so with status 127.
        if (game.exitCode() == 127 && said.contains(QLatin1String("error while loading shared libraries")))
            return {Outcome::doesNotLoad, {}};
        if (game.exitCode() != 1)
            return {Outcome::plays, under + QStringLiteral("status %1: ").arg(game.exitCode()) + said};
        QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.removeAll(offscreenNote);
        const QString line = lines.value(0);
        if (lines.size() != 1 || line.contains(QLatin1String("display")) ||
            !line.startsWith(QLatin1String("quenvarra: out of memory (ulimit -v gives it ") +
                             QString::number(mebibytes * 1024) + QLatin1String(" KiB)")))
            return {Outcome::outOfMemory, under + "not the one line: " + said};
        return {Outcome::outOfMemory, {}};
    }

private slots:
    void initTestCase() {
#ifdef QUENVARRA_UNDER_A_SANITIZER
        QSKIP(
            "built with a sanitizer: its shadow memory takes terabytes of address space, so the game cannot "
            "start under an address-space limit (RLIMIT_AS), and its own allocator reports running out");
#endif
        before = FontCache::now();
        display = std::make_unique<PrivateDisplay>();
        QVERIFY2(!display->name.isEmpty(), "the private Xvfb did not start");
        QVERIFY2(display->litShare() >= 0, "the private Xvfb's screen cannot be read");
    }

    void everyLimitEndsInOneLineOrPlays_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("scale");
        QTest::newRow("X11") << "xcb" << 1;
        // Six times as large, the first paint needs some 70 MiB more than the rest of the start.
        QTest::newRow("X11, drawn six times as large") << "xcb" << 6;
        QTest::newRow("offscreen") << "offscreen" << 1;
        QTest::newRow("offscreen, drawn six times as large") << "offscreen" << 6;
    }
    void everyLimitEndsInOneLineOrPlays() {
        QFETCH(QString, platform);
        QFETCH(int, scale);
        const Run plenty = run(platform, scale, generous);
        QVERIFY2(plenty.fault.isEmpty(), qPrintable(plenty.fault));
        QVERIFY2(plenty.outcome == Outcome::plays,
                 qPrintable(QStringLiteral("no game under %1 MiB").arg(generous)));

        // The least limit that plays lies above `fails` and at or below `plays`.
        int fails = 0;
        int plays = generous;
        bool ranOut = false;
        while (plays - fails > step) {
            const int middle = (fails + plays) / 2 / step * step;
            const Run tried = run(platform, scale, middle);
            QVERIFY2(tried.fault.isEmpty(), qPrintable(tried.fault));
            ranOut = ranOut || tried.outcome == Outcome::outOfMemory;
            (tried.outcome == Outcome::plays ? plays : fails) = middle;
        }
        // Then ever further below it, until the program no longer loads.
        for (int below = step; below < plays; below *= 2) {
            const Run tried = run(platform, scale, plays - below);
            QVERIFY2(tried.fault.isEmpty(), qPrintable(tried.fault));
            ranOut = ranOut || tried.outcome == Outcome::outOfMemory;
            if (tried.outcome == Outcome::doesNotLoad) break;
        }
        QVERIFY2(ranOut,
                 qPrintable(
                     QStringLiteral("no limit ran the game out of memory; it plays from %1 MiB").arg(plays)));
        qInfo("plays from %d MiB", plays);
    }

    // A file that cannot be mapped into memory is read instead: the libraries do it, and the
    // game plays on; only a mapping refused for want of memory ends it.
    void aMappingRefusedForAnotherReasonIsNotOutOfMemory() {
        clearScreen();
        ChildGame child;
        child.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        child.environment.insert(QStringLiteral("DISPLAY"), display->name);
        child.environment.insert(QStringLiteral("LD_PRELOAD"),
                                 QStringLiteral(QUENVARRA_FONT_MAPPINGS_REFUSED));
        child.start();
        QVERIFY(child.game.waitForStarted(10000));
        QElapsedTimer clock;
        clock.start();
        while (child.game.state() != QProcess::NotRunning && display->litShare() < drawnShare &&
               clock.elapsed() < mostToDrawOrEnd)
            child.game.waitForFinished(100);
        const bool running = child.game.state() != QProcess::NotRunning;
        const QString said = QString::fromLocal8Bit(child.game.readAllStandardError());
        QVERIFY2(running, qPrintable(QStringLiteral("the game ended: ") + said));
        QVERIFY2(display->litShare() >= drawnShare, "the game did not draw its windows");
    }

    // A thread refused for a limit on processes and threads, with memory to spare, names that
    // limit. Root is not held to `ulimit -u`, so as root the game runs as nobody.
    void aThreadLimitIsNamedNotMemory() {
        ChildGame child;
        child.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.inTheChild = [] {
            constexpr rlim_t onlyItself = 1;
            const rlimit processes{onlyItself, onlyItself};
            setrlimit(RLIMIT_NPROC, &processes);
            constexpr uid_t nobody = 65534;
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
                _exit(2);
        };
        child.start();
        QVERIFY(child.game.waitForStarted(10000));
        QVERIFY2(child.ends(mostToDrawOrEnd), "the game did not end");
        const QString said = QString::fromLocal8Bit(child.game.readAllStandardError());
        QVERIFY2(child.endedWell(1),
                 qPrintable(QStringLiteral("status %1: ").arg(child.game.exitCode()) + said));
        const QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lines.filter(QStringLiteral("quenvarra:")).size() == 1, qPrintable(said));
        QVERIFY2(!said.contains(QLatin1String("out of memory")), qPrintable(said));
        QVERIFY2(
            said.contains(QLatin1String("quenvarra: cannot start a thread: too many processes and threads "
                                        "(ulimit -u gives the user 1)")),
            qPrintable(said));
    }

    void cleanupTestCase() {
        if (!display) return; // skipped
        display.reset();
        const FontCache after = FontCache::now();
        QCOMPARE(after.files, before.files);
        QCOMPARE(after.fonts, before.fonts);
    }
};

QTEST_APPLESS_MAIN(OutOfMemoryTest)
#include "test_out_of_memory.moc"
