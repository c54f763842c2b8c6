// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The main window and the message boxes on small screens as a desktop shows them: on a private
// X server under a window manager (openbox), which frames each window with a title bar and
// edges the game learns of only once the window is on screen. Where each window first appears
// counts as much as where it ends: it must not open past the screen's edge and jump inside.
// And the game itself, started as a player starts it, opens its boxes over its main window.
//
// Each run of the windows is a child process of this program on a display of its own; the
// game is the built program.

#include "kit/child_game.h"
#include "kit/child_says.h"
#include "kit/private_display.h"
#include "kit/window_fixture.h"
#include "kit/window_manager.h"

#include "ui/message_box.h"
#include "ui/screen_fit.h"

#include <QScreen>
#include <QScrollArea>
#include <QWindow>

#include <cstdio>
#include <cstring>

namespace {

// The display a child runs on, as its first argument.
QString childDisplay;

QRect available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Child side: each top-level window as the player first sees it, at its first exposure, before
// the game's own handling of that exposure (an application's filter sees events first).
class FirstSight : public QObject {
public:
    struct Seen {
        QRect geometry; // its frame's edges are the X server's to tell
    };
    FirstSight() { qApp->installEventFilter(this); }
    std::optional<Seen> of(const QWidget& window) const {
        const auto found = seen_.constFind(window.windowHandle());
        return found == seen_.cend() ? std::nullopt : std::optional<Seen>(*found);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* shown = qobject_cast<QWindow*>(watched);
        if (event->type() != QEvent::Expose || shown == nullptr || !shown->isExposed() ||
            seen_.contains(shown))
            return false;
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->windowHandle() == shown) seen_.insert(shown, {window->geometry()});
        return false;
    }

private:
    QHash<const QWindow*, Seen> seen_;
};

// Child side: waits for the window's first exposure, then until the X server has the window
// where the game has put it. Says where the window was first seen and where it settled, each
// with the frame the window manager gives it; whether it settled. (Qt learns the frame's edges
// when it asks for them, and may keep ones it asked for too early: the X server's are the
// edges.)
bool settles(const QWidget& window, const FirstSight& sight, const QString& key) {
    const bool seen = QTest::qWaitFor([&] { return sight.of(window).has_value(); }, desktopTimeoutMs);
    // The X server's pixels are Qt's here: the children run at scale 1.
    std::optional<XPlace> onServer;
    const bool agreed = seen && QTest::qWaitFor(
                                    [&] {
                                        onServer = xPlace(childDisplay, window.winId());
                                        return onServer && onServer->window == window.geometry();
                                    },
                                    desktopTimeoutMs);
    const std::optional<FirstSight::Seen> first = sight.of(window);
    const QMargins edges = onServer ? onServer->edges : QMargins();
    say(key + "First|" + (first ? rectText(first->geometry) : QString()));
    say(key + "FirstFrame|" + (first ? rectText(first->geometry.marginsAdded(edges)) : QString()));
    say(key + "|" + rectText(window.geometry()));
    say(key + "Frame|" + (onServer ? rectText(onServer->frame()) : QString()));
    return agreed;
}

// The mouse can work the control: it is wholly on screen, and the middle of it is the control.
bool underTheMouse(QWidget* control) {
    const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
    if (!available().contains(onScreen)) return false;
    const QWidget* hit = QApplication::widgetAt(control->mapToGlobal(control->rect().center()));
    return hit == control || control->isAncestorOf(hit);
}

// Child side: the main window as it opens on this screen.
int runMainWindow() {
    const FirstSight sight;
    RunningGame g(false);
    MainWindow& w = *g.window;
    say("available|" + rectText(available()));
    say(QStringLiteral("layout|%1 %2").arg(w.sizeHint().width()).arg(w.sizeHint().height()));
    say(QStringLiteral("settled|%1").arg(settles(w, sight, QStringLiteral("main"))));
    return 0;
}

// A report of so many lines, each short enough never to wrap.
QString reportOfLines(int lines) {
    QStringList text;
    for (int line = 1; line <= lines; ++line)
        text << QStringLiteral("Line %1 of the report.").arg(line);
    return text.join(QChar(13));
}

// Qt's own box for the text: its height, which it takes from its text alone.
int qtBoxHeight(const QString& text) {
    QMessageBox plain(QMessageBox::Information, QString::fromLatin1(boxTitle), text, QMessageBox::Ok);
    plain.setTextFormat(Qt::PlainText);
    plain.setAttribute(Qt::WA_DontShowOnScreen);
    plain.show();
    const int height = plain.height();
    plain.hide();
    return height;
}

// How many lines the box of each kind of report has, on this screen under this frame.
int linesFor(const QString& kind, int room) {
    if (kind == QLatin1String("fits")) return 10;
    if (kind == QLatin1String("taller")) return 80;
    // Just too tall: the fewest lines that do not fit in the room the frame leaves.
    int lines = 1;
    while (qtBoxHeight(boxText(reportOfLines(lines).toStdString())) <= room)
        ++lines;
    return lines;
}

// How narrow the player makes the main window before dragging it to the screen's right edge.
constexpr int narrowWidth = 160;

// Child side: a report over the settled main window, as it opens and settles; its OK is then
// clicked where it is. The player may have made the window narrow and put it at the right edge.
int runBox(const QString& kind, bool atTheRightEdge) {
    const FirstSight sight;
    RunningGame g(false);
    MainWindow& w = *g.window;
    if (!settles(w, sight, QStringLiteral("main"))) return 2;
    const QMargins edges = frameEdges(&w);
    if (atTheRightEdge) {
        w.resize(QSize(narrowWidth, w.height()).expandedTo(w.minimumSizeHint()));
        w.move(available().right() + 1 - w.width() - edges.left() - edges.right(), available().top());
        if (!settles(w, sight, QStringLiteral("moved"))) return 2;
    }
    const int room = available().height() - edges.top() - edges.bottom();
    const std::string text = reportOfLines(linesFor(kind, room)).toStdString();
    say("available|" + rectText(available()));
    say(QStringLiteral("room|%1").arg(room));
    say(QStringLiteral("qtBox|%1").arg(qtBoxHeight(boxText(text))));

    bool answered = false;
    QTimer look;
    look.setInterval(xPollMs);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !sight.of(*box) || answered) return;
        answered = true;
        look.stop();
        say(QStringLiteral("settled|%1").arg(settles(*box, sight, QStringLiteral("box"))));
        QAbstractButton* ok = box->buttons().value(0);
        say(QStringLiteral("okUnderTheMouse|%1").arg(ok != nullptr && underTheMouse(ok)));
        say(QStringLiteral("scrolls|%1").arg(box->findChild<QScrollArea*>() != nullptr));
        box->accept();
    });
    look.start();
    showMessageBox(&w, MessageKind::Report, text);
    say(QStringLiteral("answered|%1").arg(answered));
    return 0;
}

// The environment of a child on the display: the X11 platform at scale 1, no session bus.
QProcessEnvironment onDisplay(const QString& display) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "XDG_SESSION_TYPE", "AT_SPI_BUS_ADDRESS"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    return env;
}

// A private X server and its window manager now and then fail to start, or to let a window in,
// when many start at once on a loaded machine; then the run is tried afresh on a new display.
// A window the game never shows fails every try.
constexpr int desktopTries = 3;

// Runs one part of this program as a child on a framed screen of this size: what the child
// said, and what kept the desktop from working, if anything did.
ChildSays runFramedOnce(const QString& screen, const QStringList& part, QString* failure, QString* broken) {
    ChildSays says;
    PrivateDisplay display(screen);
    if (display.name.isEmpty()) {
        *broken = QStringLiteral("the private Xvfb did not start");
        return says;
    }
    WindowManager manager(display.name);
    if (!manager.running) {
        *broken = QStringLiteral("the window manager did not start: ") + manager.failure;
        return says;
    }
    QProcess child;
    child.setProcessEnvironment(onDisplay(display.name));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList{display.name} + part);
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        *failure = QStringLiteral("the child did not finish");
    } else if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        *failure = QStringLiteral("the child ended with status %1").arg(child.exitCode());
    }
    says = ChildSays::from(child.readAllStandardOutput());
    if (says.lines.value("mainFirst").isEmpty())
        *broken = QStringLiteral("the main window was never on screen");
    return says;
}

ChildSays runFramed(const QString& screen, const QStringList& part, QString* failure) {
    ChildSays says;
    for (int attempt = 1; attempt <= desktopTries; ++attempt) {
        QString broken;
        failure->clear();
        says = runFramedOnce(screen, part, failure, &broken);
        if (broken.isEmpty()) return says;
        *failure = broken + (failure->isEmpty() ? QString() : "; " + *failure);
        qWarning("try %d of %d: %s", attempt, desktopTries, qPrintable(*failure));
    }
    return says;
}

QRect screenRect(const QString& screen) {
    const QStringList size = screen.split('x');
    return QRect(0, 0, size.value(0).toInt(), size.value(1).toInt());
}

// What the X server says of the game's windows: the managed top-level windows, each with its
// frame where it has one, its kind, and the window it stands over.
struct ServerWindow {
    qulonglong id = 0;
    QRect frame;
    bool dialog = false;
    qulonglong over = 0;
};
QList<ServerWindow> serverWindows(const QString& display) {
    QList<ServerWindow> windows;
    for (qulonglong id : xNumbers(xProperty(display, QStringLiteral("-root"), "_NET_CLIENT_LIST"))) {
        const std::optional<XPlace> place = xPlace(display, id);
        if (!place) continue;
        const QString window = QString::number(id);
        const QList<qulonglong> over = xNumbers(xProperty(display, window, "WM_TRANSIENT_FOR"));
        windows << ServerWindow{id, place->frame(),
                                xProperty(display, window, "_NET_WM_WINDOW_TYPE").contains("_DIALOG"),
                                over.value(0)};
    }
    return windows;
}

// Starts the game as a player would on a framed screen of this size and scale, and waits for
// its window and its opening box to settle inside the screen: what the X server then says of
// them, and what kept the desktop from working, if anything did.
QString runGameOnce(const QString& screen, const QString& scale, QList<ServerWindow>* windows,
                    bool* settled) {
    PrivateDisplay display(screen);
    if (display.name.isEmpty()) return QStringLiteral("the private Xvfb did not start");
    WindowManager manager(display.name);
    if (!manager.running) return QStringLiteral("the window manager did not start: ") + manager.failure;
    ChildGame child;
    child.environment.insert(QStringLiteral("DISPLAY"), display.name);
    child.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    child.start();
    if (!child.game.waitForStarted(desktopTimeoutMs)) return QStringLiteral("the game did not start");
    // Both framed, and inside the screen.
    const QRect onScreen = screenRect(screen);
    *settled = waitUntil([&] {
        *windows = serverWindows(display.name);
        int dialogs = 0;
        for (const ServerWindow& window : *windows) {
            if (!onScreen.contains(window.frame)) return false;
            dialogs += window.dialog ? 1 : 0;
        }
        return windows->size() == 2 && dialogs == 1;
    });
    return {};
}

} // namespace

class FramedScreenTest : public QObject {
    Q_OBJECT
private slots:
    void theMainWindowOpensInside_data() {
        QTest::addColumn<QString>("screen");
        // The whole layout and its frame fit on the screen.
        QTest::addColumn<bool>("whole");
        QTest::newRow("640 x 480") << QStringLiteral("640x480") << false;
        QTest::newRow("800 x 600") << QStringLiteral("800x600") << false;
        // The layout itself fits, its frame does not.
        QTest::newRow("820 x 600") << QStringLiteral("820x600") << false;
        QTest::newRow("1024 x 768") << QStringLiteral("1024x768") << true;
    }
    void theMainWindowOpensInside() {
        QFETCH(QString, screen);
        QFETCH(bool, whole);
        QString failure;
        const ChildSays says = runFramed(screen, {QStringLiteral("--main-window")}, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure + ": " + says.all()));
        const QRect available = says.rect(QStringLiteral("available"));
        QCOMPARE(available, screenRect(screen));
        const QRect first = says.rect(QStringLiteral("mainFirst"));
        const QRect firstFrame = says.rect(QStringLiteral("mainFirstFrame"));
        const QRect frame = says.rect(QStringLiteral("mainFrame"));
        const QString seen = says.all();

        // Where it first appears: no larger than the screen, its title bar on it. Only the
        // frame's far edges may lie past the screen's until the window learns their size.
        QVERIFY2(available.size().expandedTo(first.size()) == available.size(), qPrintable(seen));
        QVERIFY2(available.contains(firstFrame.topLeft()), qPrintable(seen));
        // Where it settles: its frame inside the screen.
        QVERIFY2(says.lines.value("settled") == QLatin1String("1"), qPrintable(seen));
        QVERIFY2(available.contains(frame), qPrintable(seen));

        const QStringList layout = says.lines.value("layout").split(' ');
        const QSize wholeLayout(layout.value(0).toInt(), layout.value(1).toInt());
        const QRect settled = says.rect(QStringLiteral("main"));
        if (!whole) {
            // As much of the layout as there is room for; the area scrolls to the rest.
            QVERIFY2(settled.width() < wholeLayout.width() || settled.height() < wholeLayout.height(),
                     qPrintable(seen));
            return;
        }
        // Where there is room, it opens whole, centred, and stays where it opened.
        QCOMPARE(first.size(), wholeLayout);
        QCOMPARE(settled, first);
        QCOMPARE(firstFrame, frame);
        const QPoint offCentre = frame.center() - available.center();
        QVERIFY2(offCentre.manhattanLength() <=
                     frame.height() - first.height() + frame.width() - first.width(),
                 qPrintable(seen));
    }

    void aBoxOpensInside_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("atTheRightEdge");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("a short report") << QStringLiteral("fits") << false << false;
        QTest::newRow("a report just too tall for the room the frame leaves")
            << QStringLiteral("just") << false << true;
        QTest::newRow("a report taller than the screen") << QStringLiteral("taller") << false << true;
        QTest::newRow("a report taller than the screen over a window at the right edge")
            << QStringLiteral("taller") << true << true;
    }
    void aBoxOpensInside() {
        QFETCH(QString, kind);
        QFETCH(bool, atTheRightEdge);
        QFETCH(bool, scrolls);
        QString failure;
        QStringList part{QStringLiteral("--box"), kind};
        if (atTheRightEdge) part << QStringLiteral("--at-the-right-edge");
        const ChildSays says = runFramed(QStringLiteral("640x480"), part, &failure);
        const QString seen = says.all();
        QVERIFY2(failure.isEmpty(), qPrintable(failure + ": " + seen));
        const QRect available = says.rect(QStringLiteral("available"));
        if (kind == QLatin1String("just")) {
            // Qt's own box would fit on the screen, but not with its frame.
            QVERIFY2(says.number("qtBox") > says.number("room"), qPrintable(seen));
            QVERIFY2(says.number("qtBox") <= available.height(), qPrintable(seen));
        }
        QCOMPARE(says.lines.value("answered"), QString("1"));
        QCOMPARE(says.lines.value("scrolls"), QString::number(scrolls));
        // It first appears inside the screen, frame and all, at the size it keeps: it neither
        // jumps nor shrinks once the window manager has framed it.
        QVERIFY2(available.contains(says.rect(QStringLiteral("boxFirstFrame"))), qPrintable(seen));
        QCOMPARE(says.rect(QStringLiteral("boxFirst")).size(), says.rect(QStringLiteral("box")).size());
        QVERIFY2(says.lines.value("settled") == QLatin1String("1"), qPrintable(seen));
        QVERIFY2(available.contains(says.rect(QStringLiteral("boxFrame"))), qPrintable(seen));
        QCOMPARE(says.lines.value("okUnderTheMouse"), QString("1"));
    }

    // The game as a player starts it, on a small screen under a window manager: its first
    // window and the opening story's box over it, both inside the screen.
    void theGameOpensItsBoxOverItsWindow_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("scale");
        QTest::newRow("640 x 480") << QStringLiteral("640x480") << QStringLiteral("1");
        // The opening box is taller than the screen there, and scrolls.
        QTest::newRow("800 x 600 at 2") << QStringLiteral("800x600") << QStringLiteral("2");
    }
    void theGameOpensItsBoxOverItsWindow() {
        QFETCH(QString, screen);
        QFETCH(QString, scale);
        bool settled = false;
        QList<ServerWindow> windows;
        QString seen;
        for (int attempt = 1; attempt <= desktopTries && windows.isEmpty(); ++attempt) {
            const QString broken = runGameOnce(screen, scale, &windows, &settled);
            if (broken.isEmpty() && !windows.isEmpty()) break;
            seen = broken.isEmpty() ? QStringLiteral("the game showed no window") : broken;
            qWarning("try %d of %d: %s", attempt, desktopTries, qPrintable(seen));
        }
        for (const ServerWindow& window : windows)
            seen += QStringLiteral("%1%2 over %3 at %4; ")
                        .arg(window.dialog ? "box " : "window ")
                        .arg(window.id)
                        .arg(window.over)
                        .arg(rectText(window.frame));
        QVERIFY2(settled, qPrintable(seen));
        const ServerWindow& box = windows[0].dialog ? windows[0] : windows[1];
        const ServerWindow& main = windows[0].dialog ? windows[1] : windows[0];
        // The window manager keeps the box over the game's window, and in front of it.
        QVERIFY2(box.over == main.id, qPrintable(seen));
        QVERIFY2(main.frame.contains(box.frame.center()), qPrintable(seen));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc >= 3 && std::strcmp(argv[2], "--main-window") == 0) {
        childDisplay = QString::fromLocal8Bit(argv[1]);
        return runMainWindow();
    }
    if (argc >= 4 && std::strcmp(argv[2], "--box") == 0) {
        childDisplay = QString::fromLocal8Bit(argv[1]);
        return runBox(QString::fromLocal8Bit(argv[3]),
                      argc == 5 && std::strcmp(argv[4], "--at-the-right-edge") == 0);
    }
    FramedScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_framed_screen.moc"
