// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The game started on a display of its own, a private Xvfb, as CI starts it: where there is no
// session bus it leaves no process and no file behind; where a session bus runs, it still joins
// it (the accessibility bridge and the desktop's menus speak over it).
//
// This test is the subreaper of everything it starts, so a daemon that the game's run leaves,
// forked away and orphaned, becomes its child and is counted: the processes are its own
// children by pid, never other people's processes found by name. It ends each by its pid.

#include "kit/child_game.h"
#include "kit/private_display.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The live children of this process, by pid.
QList<pid_t> ownChildren() {
    QList<pid_t> found;
    const QString self = QString::number(getpid());
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // "pid (name) state ppid ...": the name may hold blanks, so read after its last ')'.
        const QString line = QString::fromLatin1(stat.readAll());
        const QStringList after = line.mid(line.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
        if (after.size() > 1 && after[1] == self && after[0] != QLatin1String("Z")) found << pid;
    }
    return found;
}

void reapOrphans() {
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

// A private session bus, ended by its pid.
struct PrivateBus {
    QProcess daemon;
    QString address;
    PrivateBus() {
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                     QStringLiteral("--print-address=1")});
        if (!daemon.waitForStarted(10000)) return;
        while (!daemon.canReadLine() && daemon.waitForReadyRead(10000)) {
        }
        address = QString::fromLatin1(daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        daemon.terminate();
        daemon.waitForFinished(5000);
    }
    // The pids of every connection on the bus.
    QList<qint64> connectedPids() const {
        QList<qint64> pids;
        for (const QString& name : ask(QStringLiteral("ListNames"), {})) {
            if (!name.startsWith(QLatin1Char(':'))) continue;
            const QStringList pid =
                ask(QStringLiteral("GetConnectionUnixProcessID"), {QStringLiteral("string:") + name});
            if (!pid.isEmpty()) pids << pid.front().toLongLong();
        }
        return pids;
    }

private:
    // The words and numbers of the bus's reply, its quoted strings and bare numbers.
    QStringList ask(const QString& method, const QStringList& args) const {
        QProcess send;
        send.start(QStringLiteral("dbus-send"),
                   QStringList{QStringLiteral("--bus=") + address, QStringLiteral("--print-reply"),
                               QStringLiteral("--dest=org.freedesktop.DBus"),
                               QStringLiteral("/org/freedesktop/DBus"),
                               QStringLiteral("org.freedesktop.DBus.") + method} +
                       args);
        send.waitForFinished(10000);
        QStringList words;
        for (const QString& line : QString::fromUtf8(send.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QString word = line.trimmed().section(QLatin1Char(' '), -1);
            if (line.contains(QLatin1String("string \"")) || line.contains(QLatin1String("uint32 ")))
                words << QString(word).remove(QLatin1Char('"'));
        }
        return words;
    }
};

constexpr int runMilliseconds = 2500;

} // namespace

class NothingLeftBehindTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(prctl(PR_SET_CHILD_SUBREAPER, 1) == 0); }

    void noBusDaemonOutlivesTheGame_data() {
        QTest::addColumn<bool>("sessionBus");
        QTest::newRow("no session bus") << false;
        QTest::newRow("a session bus") << true;
    }
    void noBusDaemonOutlivesTheGame() {
        QFETCH(bool, sessionBus);
        PrivateDisplay display(QStringLiteral("1024x768"));
        QVERIFY2(!display.name.isEmpty(), "the private Xvfb did not start");
        std::unique_ptr<PrivateBus> bus;
        if (sessionBus) {
            bus = std::make_unique<PrivateBus>();
            QVERIFY2(!bus->address.isEmpty(), "the private session bus did not start");
        }
        // Its runtime folder is private, and has no bus socket in it.
        ChildGame child;
        reapOrphans();
        const QList<pid_t> before = ownChildren();

        child.environment.insert(QStringLiteral("DISPLAY"), display.name);
        child.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (bus) child.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address);
        child.start();
        QProcess& game = child.game;
        QVERIFY(game.waitForStarted(10000));
        QVERIFY2(!game.waitForFinished(runMilliseconds), "the game ended by itself");
        const qint64 gamePid = game.processId();
        const QList<qint64> onTheBus = bus ? bus->connectedPids() : QList<qint64>();
        game.terminate();
        QVERIFY(game.waitForFinished(10000));
        QTest::qWait(300); // a daemon forked away has been orphaned to us by now
        reapOrphans();

        QList<pid_t> left;
        for (pid_t pid : ownChildren())
            if (!before.contains(pid)) left << pid;
        for (pid_t pid : left) // ours to end, whatever the outcome
            kill(pid, SIGTERM);
        QStringList leftNames;
        for (pid_t pid : left)
            leftNames << QString::number(pid);
        QVERIFY2(left.isEmpty(),
                 qPrintable(QStringLiteral("left running: ") + leftNames.join(QLatin1Char(' '))));
        QVERIFY2(!QDir(child.path("home") + QStringLiteral("/.dbus")).exists(),
                 "a bus address file was left");
        if (bus) QVERIFY2(onTheBus.contains(gamePid), "the game did not join the session bus");
    }
};

QTEST_GUILESS_MAIN(NothingLeftBehindTest)
#include "test_nothing_left_behind.moc"
