// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// Monkey play: fresh games driven through the real windows by thousands of random player
// actions, the game's invariants checked after every one. This is the harness: the seeds, the
// games of a seed run one after another in child processes, and what each child reported.
// What the monkey does is in actions.cpp, what it checks in checks.cpp.
//
// How an ending is handled. Every action goes through Qt (a click, a key, a menu entry), so
// the end of a game is reached from inside Qt's own frames, where no exception may pass. So
// each game runs in a child process of this test, as a player's game runs in its own: when
// the game ends, the child's GameUi prints "ended" and leaves with std::exit(0), as the real
// main window does after its box (GameUi::endProgram is [[noreturn]], so it leaves itself
// rather than return into the main window). The parent then checks the child's report: exit
// status 0, "ended" as its very last line (nothing ran after the end), the end coming right
// after a box that ends the game; and it starts the next game in a new child, which first
// checks that it begins from a fresh state.
//
// Replaying. The dice are our own, the clock's real timer events are held back by an event
// filter, and a tick happens only when the dice say so, as the timer's own event. So a seed
// replays exactly: QUENVARRA_MONKEY_SEED=<seed> (and QUENVARRA_MONKEY_ACTIONS=<n> per seed),
// or one game alone with `test_monkey --child <seed> <game> <actions>` (with
// QUENVARRA_MONKEY_TRACE=1 it prints every action as it plays it).

#include "dice.h"
#include "monkey.h"

#include <QApplication>
#include <QDateTime>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

using monkey::text;

// Sized so the suite stays quick under the sanitizers too; the long run plays far more.
constexpr int defaultActionsPerSeed = 2500;
constexpr quint64 fixedSeeds[] = {1, 2, 3};

// ---------------------------------------------------------------------------------------------
// The parent: games in a row, each in its own child.

struct GameRun {
    bool ok = false;
    std::string problem;
    int actions = 0;
    std::string ending; // "quit", "lost", "won"; empty when the actions ran out first
    int lastTurn = 0;
    QStringList output;
};

GameRun runGame(quint64 seed, int game, int actions) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"--child", QString::number(seed), QString::number(game), QString::number(actions)});
    GameRun run;
    if (!child.waitForStarted(-1)) {
        run.problem = "the game could not start: " + text(child.errorString());
        return run;
    }
    if (!child.waitForFinished(-1)) {
        run.problem = "the game did not finish";
        return run;
    }
    run.output = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const QString last = run.output.isEmpty() ? QString() : run.output.last();
    if (child.exitStatus() != QProcess::NormalExit) {
        run.problem = "the game crashed";
        return run;
    }
    for (const QString& line : run.output)
        if (line.startsWith("fault|")) {
            run.problem = text(line.mid(6));
            return run;
        }
    if (run.output.isEmpty() || run.output.first() != "fresh") {
        run.problem = "the game did not start fresh";
        return run;
    }
    const QStringList parts = last.split('|');
    if (parts.first() == "ended" && parts.size() == 4) {
        // The end is the very last thing the game did, and the process left with status 0.
        if (child.exitCode() != 0) {
            run.problem = "the game ended with status " + std::to_string(child.exitCode());
            return run;
        }
        run.ending = text(parts[2]);
    } else if (parts.first() == "finished" && parts.size() == 3) {
        if (child.exitCode() != 0) {
            run.problem = "the game finished with status " + std::to_string(child.exitCode());
            return run;
        }
    } else {
        run.problem = "something ran after the end, or the game stopped short: \"" + text(last) + "\"";
        return run;
    }
    run.actions = parts[1].toInt();
    run.lastTurn = parts.last().toInt();
    run.ok = true;
    return run;
}

int envNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void randomPlayKeepsTheGameWhole_data() {
        QTest::addColumn<quint64>("seed");
        const QByteArray chosen = qgetenv("QUENVARRA_MONKEY_SEED");
        if (!chosen.isEmpty()) {
            QTest::newRow(("seed " + chosen).constData()) << chosen.toULongLong();
            return;
        }
        for (quint64 seed : fixedSeeds)
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
        // One seed that is new each run, printed so that a failure replays.
        const quint64 fresh = quint64(QDateTime::currentMSecsSinceEpoch());
        QTest::newRow(qPrintable(QString("seed %1 (from the time)").arg(fresh))) << fresh;
    }

    void randomPlayKeepsTheGameWhole() {
        QFETCH(quint64, seed);
        const int budget = envNumber("QUENVARRA_MONKEY_ACTIONS", defaultActionsPerSeed);
        int played = 0;
        int maxTurn = 0;
        std::map<std::string, int> endings;
        for (int game = 0; played < budget; ++game) {
            const GameRun run = runGame(seed, game, budget - played);
            if (!run.ok) {
                for (const QString& line : run.output)
                    qInfo().noquote() << line;
                QFAIL(qPrintable(QString("seed %1, game %2: %3\nreplay: test_monkey --child %1 %2 %4")
                                     .arg(seed)
                                     .arg(game)
                                     .arg(QString::fromStdString(run.problem))
                                     .arg(budget - played)));
            }
            played += run.actions;
            maxTurn = std::max(maxTurn, run.lastTurn);
            ++endings[run.ending.empty() ? "played on" : run.ending];
        }
        QString summary = QString("seed %1: %2 actions, games").arg(seed).arg(played);
        for (const auto& [ending, count] : endings)
            summary += QString(" %1 %2").arg(QString::fromStdString(ending)).arg(count);
        qInfo().noquote() << summary << "- highest turn" << maxTurn;
    }
};

namespace {

// Qt's complaints about keys and clicks that no control wanted are the monkey's daily bread.
void quietAboutUnwantedInput(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg && (message.contains("not accepted by receiving widget") ||
                                 message.contains("occurs outside target window")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) std::abort();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0) {
        qInstallMessageHandler(quietAboutUnwantedInput);
        monkey::MonkeyUi ui(monkey::gameSeed(std::strtoull(argv[2], nullptr, 10), std::atoi(argv[3])),
                            std::atoi(argv[4]));
        return ui.play();
    }
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "harness.moc"
