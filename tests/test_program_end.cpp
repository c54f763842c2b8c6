// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The ways the program ends, in a real process: the test runs itself again as a child that
// plays one scenario with the real main window and real message boxes, and checks that the
// child ended with status 0, showed exactly the expected boxes, and ran nothing after the end.
//
// A child is the only honest way: the end of the program never returns, and an exception
// thrown through Qt's own frames would skip their clean-up.

#include "kit/whole_game_windows.h"
#include "kit/window_fixture.h"

#include "windows/command_center.h"

#include <QElapsedTimer>

#include <QProcess>
#include <QPushButton>

#include <cstdio>
#include <cstring>
#include <map>

namespace {

// Child side: every box is printed as it is answered, with the turn it came in, on one line;
// "returned" is printed if the scenario's action comes back, which must never happen when the
// program ends.
void logBox(const BoxAnswerer::Seen& seen, std::int32_t turn) {
    // runScenario cuts the output at every newline, so a line break inside a box's text is written
    // as a backslash and an n. The two-line text "a", "b" travels as a\nb on one line.
    QString text = seen.text;
    text.replace('\n', QLatin1String("\\n"));
    std::printf("box|%d|%s|%d|%s\n", int(turn), qPrintable(seen.title), int(seen.icon), qPrintable(text));
    // Output to a pipe is normally held back in a buffer. Flushing after each box hands the record
    // to the parent at once, so it does not depend on how the process ends.
    std::fflush(stdout);
}

using Scenario = void (*)(MainWindow&, BoxAnswerer&);

// The key is both the name a test passes to runScenario and the child's last argument, so the two
// must be spelled alike. The lambdas capture nothing, which lets them convert to the plain
// function pointer Scenario.
const std::map<std::string, Scenario>& scenarios() {
    static const std::map<std::string, Scenario> table{
        {"menu-exit-yes",
         [](MainWindow& w, BoxAnswerer& a) {
             // One answer for each of the three boxes the parent counts: OK twice for the boxes
             // before the quit question, then Yes to it.
             a.presses = {"OK", "OK", "&Yes"};
             w.startUp();
             // The action's slots run inside trigger(), so if the program ends as expected this
             // call never comes back to runChild.
             w.findChild<QAction*>("mnuExit")->trigger();
         }},
        {"command-center-quit-yes",
         [](MainWindow& w, BoxAnswerer& a) {
             a.presses = {"OK", "OK", "&Yes"};
             w.startUp();
             w.commandCenter()->quitButton()->click();
         }},
        // Every question answered Yes by the boxes' default button, every other box OK.
        {"whole-game",
         [](MainWindow& w, BoxAnswerer&) {
             w.startUp();
             wholegame::Player(w).play();
         }},
    };
    return table;
}

// Plays one scenario in this process. Its own results are failures for the parent, which demands
// 0: 2 for a name not in the table, 3 for a scenario that came back. A 0 can therefore only come
// from the game ending the process itself.
int runChild(const char* name) {
    const auto found = scenarios().find(name);
    if (found == scenarios().end()) return 2;
    DesktopGame desktop;
    MainWindow& window = desktop.window;
    window.show();
    BoxAnswerer answerer;
    // Set before the scenario runs, since start-up already shows boxes. The turn is read from the
    // live game at the moment a box is seen, not when the scenario began.
    answerer.onSeen = [&window](const BoxAnswerer::Seen& seen) {
        logBox(seen, window.game().state.turnNumber);
    };
    found->second(window, answerer);
    std::printf("returned\n");
    std::fflush(stdout);
    return 3;
}

// One "box|" record read back; the fields follow the order in which logBox prints them after the
// prefix.
struct ShownBox {
    int turn;
    QString title;
    int icon;
    QString text; // line breaks as "\\n"
};

// The starting values describe a failed run: a child that never finished is returned with -1 and
// CrashExit, so the tests' first checks on status and exit code reject it.
struct ChildRun {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    std::vector<ShownBox> boxes;
    QStringList lines; // everything else the child printed, "returned" included
    bool returned = false;
    qint64 milliseconds = 0;

    QStringList linesStartingWith(const QString& head) const {
        QStringList found;
        for (const QString& line : lines)
            if (line.startsWith(head)) found << line;
        return found;
    }
};

// Starts this same executable with "--child" and the scenario's name, waits for it, then sorts its
// output into boxes and other lines. It judges nothing itself; the tests compare the result.
ChildRun runScenario(const char* name) {
    QProcess child;
    // The child's error output goes straight to the test's own, so warnings stay readable there
    // and never mix with the records parsed below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {"--child", name});
    ChildRun run;
    // After 60 seconds, or if the child could not be started, the run is given up. What the child
    // had printed by then is dropped, and the untouched defaults report the failure.
    if (!child.waitForFinished(60000)) {
        child.kill();
        return run;
    }
    run.milliseconds = clock.elapsed();
    run.exitCode = child.exitCode();
    run.status = child.exitStatus();
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("box|")) {
            const QStringList f = line.split('|');
            // The text comes last because it may hold the separator itself: "box|5|T|1|a|b" splits
            // into six parts, and joining those from index 4 on gives back "a|b". A title holding
            // "|" would shift the fields after it.
            run.boxes.push_back({f.value(1).toInt(), f.value(2), f.value(3).toInt(), f.mid(4).join('|')});
        } else if (!line.isEmpty()) {
            run.lines << line;
        }
        if (line == "returned") run.returned = true;
    }
    return run;
}

} // namespace

class ProgramEndTest : public QObject {
    Q_OBJECT
private slots:
    void quittingEndsTheProgramAtOnce_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("question");
        QTest::newRow("File, Exit") << "menu-exit-yes"
                                    << "Really Quit?";
        QTest::newRow("command center, Quit") << "command-center-quit-yes"
                                              << "Return to reality?";
    }
    void quittingEndsTheProgramAtOnce() {
        QFETCH(QString, scenario);
        QFETCH(QString, question);
        const ChildRun run = runScenario(qPrintable(scenario));
        // Checked before the exit code, which means something only when the process ended
        // normally.
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!run.returned);
        // A failed QCOMPARE leaves the test function, so the calls to back() below are reached
        // only with boxes present.
        QCOMPARE(run.boxes.size(), std::size_t(3));
        QCOMPARE(run.boxes.back().title, QString("Quenvarra"));
        QCOMPARE(run.boxes.back().icon, int(QMessageBox::Question));
        QCOMPARE(run.boxes.back().text, question);
    }

    // The whole game through the real windows: every box it shows, in order, with its turn
    // and kind, ending with the victory, after which nothing runs.
    void aWholeGameIsWon() {
        const ChildRun run = runScenario("whole-game");
        qInfo("the whole game took %lld ms", run.milliseconds);
        // Checked first, so that the child's own "fail|" lines become the failure message instead
        // of a bare exit code.
        QVERIFY2(run.linesStartingWith("fail|").isEmpty(),
                 qPrintable(run.linesStartingWith("fail|").join('\n')));
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!run.returned);

        constexpr int plainBox = QMessageBox::NoIcon;
        constexpr int reportBox = QMessageBox::Information;
        constexpr int questionBox = QMessageBox::Question;
        constexpr int warningBox = QMessageBox::Warning;
        struct Expected {
            int turn;
            int icon;
            const char* start; // the box's text begins so
        };
        // Order counts, also within a turn: the five boxes of turn 1585 must come just so. The
        // beginnings are matched letter for letter, spellings such as "Captian" included, so a
        // changed text in the game needs the same change here.
        const Expected story[] = {
            {0, plainBox, "Your ship, the EAGLE, was investigating"},
            {0, plainBox, "Captian...  I suggest that we start building up our colonies"},
            {20, reportBox, "Your science team has invented a new chemical compound"},
            {33, reportBox, "Themis has been probed."},
            {33, reportBox, "Coeus has been probed."},
            {201, reportBox, "Your science team has designed a more efficient lab."},
            {271, reportBox, "Your science team has designed a more efficient mine."},
            {331, reportBox, "Your science team has designed a more efficient Power Plant."},
            {441, reportBox, "Your science team has invented a new high temperature superconducter."},
            {500, reportBox, "Your science team has designed a more efficient Rec. Center."},
            {641, reportBox, "Your science team has invented an anti-matter beam array."},
            {700, reportBox, "Your science team has designed a more efficient House."},
            {800, reportBox, "Your science team has designed a more efficient Factory."},
            {800, reportBox, "Your science team has invented an improved sensor array."},
            {801, reportBox, "With the improved sensors we invented, we were able to detect"},
            {1301, questionBox, "With the four labs at SSCoeus, we were able to invent a decloaking device."},
            {1301, reportBox, "Good choice, captain.  We have decloaked a planet"},
            {1500, questionBox, "Captain, I suggest that we start to probe and explore Crius."},
            {1500, reportBox, "Good choice!"},
            {1500, reportBox, "Your science team has invented a new type of weapon."},
            {1533, reportBox, "Crius has been probed."},
            {1585, reportBox, "Crius has been explored."},
            {1585, questionBox, "Captian, the colony we found on Crius is actually the rebel colony."},
            {1585, warningBox, "Good choice!"},
            {1585, questionBox, "Captain, the rebels are suffering from a horrible plague."},
            {1585, reportBox, "To cure the plague, I require two labs on the Crius colony."},
            {1600, reportBox, "Captain, we have found the cure for the plague!"},
            {1633, reportBox, "Thea has been probed."},
            {1685, plainBox, "The North West hemisphere of Thea has been explored."},
            {5000, plainBox, "Captain, powerful electrical anomalies are destroying resources"},
            {5070, questionBox, "Captian, I think if we can invent a proton force field"},
            {5070, reportBox, "Good choice!"},
            {5071, reportBox, "We have invented the force field!"},
            {9000, plainBox, "Captian, since we have been getting strange radio signals"},
            {9100, plainBox, "Captian, our 'Themis 1' colony has been destroyed!"},
            {9200, questionBox, "Captain, I fear that the Akius are planning an other attack."},
            {9200, reportBox, "The cloaking system seems to work.  Good work!"},
            {10000, reportBox, "Captain, we have found an Akius war ship."},
            {10001, warningBox,
             "We were able to build the new ship that will be able to take us back to our old universe!  "
             "Good job!  You win the game!!!"},
        };
        QStringList shown;
        for (const ShownBox& box : run.boxes)
            shown << QString("%1 %2 %3").arg(box.turn).arg(box.icon).arg(box.text);
        // Must come before the loop, which uses one index for both the story and the boxes shown.
        QCOMPARE(run.boxes.size(), std::size(story));
        for (std::size_t i = 0; i < std::size(story); ++i) {
            const ShownBox& box = run.boxes[i];
            const bool matches = box.title == "Quenvarra" && box.turn == story[i].turn &&
                                 box.icon == story[i].icon &&
                                 box.text.startsWith(QString::fromUtf8(story[i].start));
            QVERIFY2(matches, qPrintable(QString("box %1 was: %2").arg(i).arg(shown[qsizetype(i)])));
        }
        // The loop matched only beginnings; the victory text must match to its last character.
        QCOMPARE(run.boxes.back().text, QString::fromUtf8(story[std::size(story) - 1].start));

        // The Science Viewer after the plague cure, and before the last turn.
        const QStringList inventions = run.linesStartingWith("inventions|");
        // Guards the two indexed reads below, and a third such line would fail too.
        QCOMPARE(inventions.size(), 2);
        const QString upToTheCure =
            "Dense Chemical compound;Improved lab;Improved Mine;Improved Power Plant;"
            "High temperature superconducter;Improved Rec. Center;Anti-matter beam array;"
            "Improved Housing;Improved Factory;Improved sensors;Decloaker;Neutron Beam;"
            "Alien Virus Cure;Cloaker";
        QCOMPARE(inventions[0], "inventions|1600|" + upToTheCure);
        // The later list must be the earlier one with a single invention added at its end.
        QCOMPARE(inventions[1], "inventions|10000|" + upToTheCure + ";Proton force field");
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Handled before QtTest sees the arguments, as it would reject "--child" as an unknown option.
    // The child still needs the QApplication made above for its windows.
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return runChild(argv[2]);
    ProgramEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_program_end.moc"
