// The ways the program ends, in a real process: the test runs itself again as a child that
// plays one scenario with the real main window and real message boxes, and checks that the
// child ended with status 0, showed exactly the expected boxes, and ran nothing after the end.
//
// A child is the only honest way: the end of the program never returns, and an exception
// thrown through Qt's own frames would skip their clean-up.

#include "window_fixture.h"

#include "story/command_center.h"

#include <QProcess>
#include <QPushButton>

#include <cstdio>
#include <cstring>
#include <map>

namespace {

// Child side: every box is printed as it is answered; "returned" is printed if the scenario's
// action comes back, which must never happen when the program ends.
void logBox(const BoxAnswerer::Seen& seen) {
    std::printf("box|%s|%d|%s\n", qPrintable(seen.title), int(seen.icon), qPrintable(seen.text));
    std::fflush(stdout);
}

using Scenario = void (*)(MainWindow&, BoxAnswerer&);

const std::map<std::string, Scenario>& scenarios() {
    static const std::map<std::string, Scenario> table{
        {"menu-exit-yes",
         [](MainWindow& w, BoxAnswerer& a) {
             a.presses = {"OK", "OK", "&Yes"};
             w.startUp();
             w.findChild<QAction*>("mnuExit")->trigger();
         }},
        {"command-center-quit-yes",
         [](MainWindow& w, BoxAnswerer& a) {
             a.presses = {"OK", "OK", "&Yes"};
             w.startUp();
             w.Form1->Command4->click();
         }},
    };
    return table;
}

int runChild(const char* name) {
    const auto found = scenarios().find(name);
    if (found == scenarios().end()) return 2;
    MainWindow window;
    window.show();
    BoxAnswerer answerer;
    answerer.onSeen = logBox;
    found->second(window, answerer);
    std::printf("returned\n");
    std::fflush(stdout);
    return 3;
}

struct ChildRun {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QStringList boxes; // "title|icon|text"
    bool returned = false;
};

ChildRun runScenario(const char* name) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--child", name});
    ChildRun run;
    if (!child.waitForFinished(60000)) {
        child.kill();
        return run;
    }
    run.exitCode = child.exitCode();
    run.status = child.exitStatus();
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("box|")) run.boxes << line.mid(4);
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
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!run.returned);
        QCOMPARE(run.boxes.size(), 3);
        QCOMPARE(run.boxes.last(), QString("Quenvarra|%1|%2").arg(int(QMessageBox::Question)).arg(question));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return runChild(argv[2]);
    ProgramEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_program_end.moc"
