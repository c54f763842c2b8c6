// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The main window on screens of every size: on a small one its top-left corner, where the
// menus are, stays on the screen; on 1024 x 768 and larger it opens as it always has, centred
// and whole. A window dragged past the edge of the area can always be scrolled back into sight.
//
// Each screen is the offscreen platform's, given by a configuration file, so each runs in a
// child process of its own.

#include "kit/window_fixture.h"

#include "ui/twips.h"
#include "windows/vehicles_window.h"

#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString rectText(const QRect& r) {
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether the sub-window is wholly inside the area's visible part.
bool inSight(MainWindow& w, QWidget* window) {
    return w.area()->viewport()->rect().contains(w.subWindowOf(window)->geometry());
}

// Child side: a started game on this screen, and what the player can reach of it.
int runChild() {
    RunningGame g;
    MainWindow& w = *g.window;
    if (!QTest::qWaitForWindowExposed(&w)) return 2;
    QCoreApplication::processEvents();
    say("available|" + rectText(QGuiApplication::primaryScreen()->availableGeometry()));
    say("frame|" + rectText(w.frameGeometry()));
    say("geometry|" + rectText(w.geometry()));
    say("area|" + QStringLiteral("%1 %2").arg(w.area()->width()).arg(w.area()->height()));
    QScrollBar* across = w.area()->horizontalScrollBar();
    say(QStringLiteral("bars|%1 %2")
            .arg(across->isVisible())
            .arg(w.area()->verticalScrollBar()->isVisible()));
    // A titled window dragged off the right edge of the area.
    w.showWindow(GameWindowId::Vehicles);
    QMdiSubWindow* vehicles = w.subWindowOf(w.Form6);
    vehicles->move(w.area()->viewport()->width() + 50, 10);
    QCoreApplication::processEvents();
    const bool barShown = across->isVisible();
    across->setValue(across->maximum());
    say(QStringLiteral("dragged|%1 %2").arg(barShown).arg(inSight(w, w.Form6)));
    return 0;
}

struct ChildSays {
    QMap<QString, QString> lines;
    QRect rect(const QString& key) const {
        const QStringList f = lines.value(key).split(' ');
        return f.size() == 4 ? QRect(f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt()) : QRect();
    }
};

ChildSays runOnScreen(const QRect& screen, QString* failure) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        *failure = QStringLiteral("could not write the screen's configuration");
        return {};
    }
    file.write(QStringLiteral(R"({"screens": [{"name": "small", "x": %1, "y": %2, "width": %3, "height": %4,
        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(screen.x())
                   .arg(screen.y())
                   .arg(screen.width())
                   .arg(screen.height())
                   .toUtf8());
    file.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
    ChildSays says;
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        *failure = QStringLiteral("the child did not finish");
        return says;
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        *failure = QStringLiteral("the child ended with status %1").arg(child.exitCode());
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n')) {
        const auto bar = line.indexOf('|');
        if (bar > 0) says.lines.insert(line.left(bar), line.mid(bar + 1));
    }
    return says;
}

} // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT
private slots:
    void theMainWindowFitsItsScreen_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<bool>("small");
        QTest::newRow("640 x 480") << QRect(0, 0, 640, 480) << true;
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << true;
        QTest::newRow("640 x 480, right of another screen") << QRect(1920, 300, 640, 480) << true;
        QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << false;
        QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << false;
    }
    void theMainWindowFitsItsScreen() {
        QFETCH(QRect, screen);
        QFETCH(bool, small);
        QString failure;
        const ChildSays says = runOnScreen(screen, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QRect available = says.rect(QStringLiteral("available"));
        const QRect frame = says.rect(QStringLiteral("frame"));
        QCOMPARE(available, screen);
        QVERIFY2(available.contains(frame.topLeft()), qPrintable(says.lines.value("frame")));
        // The area holds the whole layout and its margin, with no scroll bar while every window
        // is inside it; dragged off the area, the vehicles window gets a scroll bar that brings
        // it back.
        const QSize layout = twipsSize(12032 + 240, 8276 + 240);
        QCOMPARE(says.lines.value("area"), QStringLiteral("%1 %2").arg(layout.width()).arg(layout.height()));
        QCOMPARE(says.lines.value("bars"), QString("0 0"));
        QCOMPARE(says.lines.value("dragged"), QString("1 1"));
        if (small) return;
        // Centred, as it always opened.
        QRect centred(QPoint(), says.rect(QStringLiteral("geometry")).size());
        centred.moveCenter(available.center());
        QCOMPARE(frame.topLeft(), centred.topLeft());
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--child") == 0) return runChild();
    SmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_small_screen.moc"
