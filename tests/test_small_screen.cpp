// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The main window on screens of every size and scale. Where the whole layout fits it opens as
// it always has, centred and whole. Where it does not, the window opens inside the screen's
// available area, shrinks at the player's wish, and its main area scrolls, its scroll bars on
// screen, so that every control of the game's windows can be brought under the mouse. A
// message box taller than the screen keeps its buttons on it.
//
// Each screen is the offscreen platform's, given by a configuration file, and each scale is
// read once by Qt at start-up, so each runs in a child process of its own.

#include "kit/child_says.h"
#include "kit/window_fixture.h"

#include "ui/game_window.h"
#include "ui/message_box.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"
#include "windows/vehicles_window.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

QString sizeText(const QSize& s) {
    return QStringLiteral("%1 %2").arg(s.width()).arg(s.height());
}

QRect globalRect(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QRect available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Whether the sub-window is wholly inside the area's visible part.
bool inSight(MainWindow& w, QWidget* window) {
    return w.area()->viewport()->rect().contains(w.subWindowOf(window)->geometry());
}

// The mouse can work the control: it is wholly on screen, and the middle of it is the control
// itself, not a scroll bar, another window or a box over it.
bool underTheMouse(QWidget* control) {
    if (!available().contains(globalRect(control))) return false;
    const QWidget* hit = QApplication::widgetAt(control->mapToGlobal(control->rect().center()));
    return hit == control || control->isAncestorOf(hit);
}

// Scrolls the area as a player would drag its bars, to bring the control into sight: only a
// bar that is shown and under the mouse can be dragged.
void scrollTo(QMdiArea* area, QWidget* control) {
    const QRect seen = area->viewport()->rect();
    const QRect at(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    // Far enough for the end to come into sight, but never past the start.
    auto along = [](QScrollBar* bar, int start, int end, int seenEnd) {
        if (bar->isVisible() && underTheMouse(bar))
            bar->setValue(bar->value() + std::min(std::max(end - seenEnd, 0), start));
    };
    along(area->horizontalScrollBar(), at.left(), at.right(), seen.right());
    along(area->verticalScrollBar(), at.top(), at.bottom(), seen.bottom());
    QCoreApplication::processEvents();
}

// The controls of a window that the player works with the mouse, by their game names.
QList<QWidget*> controlsOf(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const bool worked = qobject_cast<QAbstractButton*>(child) ||
                            qobject_cast<QAbstractItemView*>(child) ||
                            (qobject_cast<QAbstractSlider*>(child) && child->parentWidget() == window);
        if (worked && child->isVisible() && !child->objectName().isEmpty() &&
            !child->objectName().startsWith(QLatin1String("qt_")))
            controls << child;
    }
    return controls;
}

// Every control of the three fixed windows and of the windows the player opens from them:
// which were tried, and which no scrolling brings under the mouse.
void sayReach(MainWindow& w, const QString& key) {
    QStringList tried, unreachable;
    for (GameWindowId id :
         {GameWindowId::Colony, GameWindowId::CommandCenter, GameWindowId::Watch, GameWindowId::Chooser,
          GameWindowId::Vehicles, GameWindowId::Explore, GameWindowId::Science, GameWindowId::Help}) {
        w.showWindow(id);
        QCoreApplication::processEvents();
        auto* window = qobject_cast<GameWindow*>(w.area()->activeSubWindow()->widget());
        for (QWidget* control : controlsOf(window)) {
            const QString name = window->objectName() + '.' + control->objectName();
            tried << name;
            scrollTo(w.area(), control);
            if (!underTheMouse(control)) unreachable << name;
        }
        if (!window->design().fixed) w.subWindowOf(window)->hide();
    }
    say(key + '|' + tried.join(' '));
    say(key + "Missed|" + unreachable.join(' '));
}

// The area's scroll bars: which are shown, and whether each shown one is wholly on screen.
void sayBars(MainWindow& w) {
    QString shown, onScreen;
    for (QScrollBar* bar : {w.area()->horizontalScrollBar(), w.area()->verticalScrollBar()}) {
        shown += bar->isVisible() ? '1' : '0';
        onScreen += !bar->isVisible() || available().contains(globalRect(bar)) ? '1' : '0';
    }
    say("bars|" + shown + ' ' + onScreen);
}

// Child side: a started game on this screen, and what the player can reach of it.
int runMainWindow() {
    RunningGame g;
    MainWindow& w = *g.window;
    if (!QTest::qWaitForWindowExposed(&w)) return 2;
    QCoreApplication::processEvents();
    say("available|" + rectText(available()));
    say("frame|" + rectText(w.frameGeometry()));
    say("geometry|" + rectText(w.geometry()));
    say("area|" + sizeText(w.area()->size()));
    sayBars(w);
    sayReach(w, QStringLiteral("reach"));

    // A titled window dragged off the right edge of the area.
    w.showWindow(GameWindowId::Vehicles);
    QMdiSubWindow* vehicles = w.subWindowOf(w.vehiclesWindow());
    vehicles->move(w.area()->viewport()->width() + 50, 10);
    QCoreApplication::processEvents();
    QScrollBar* across = w.area()->horizontalScrollBar();
    const bool barShown = across->isVisible();
    across->setValue(across->maximum());
    say(QStringLiteral("dragged|%1 %2").arg(barShown).arg(inSight(w, w.vehiclesWindow())));

    // Made small by the player, or by the window manager.
    w.area()->horizontalScrollBar()->setValue(0);
    w.area()->verticalScrollBar()->setValue(0);
    w.resize(320, 240);
    QCoreApplication::processEvents();
    say("small|" + sizeText(w.size()));
    sayReach(w, QStringLiteral("smallReach"));
    return 0;
}

// How narrow the player makes the main window before dragging it to the screen's right edge.
constexpr int narrowWidth = 160;

// Child side: the opening story's first box, the tallest of the game, as a real box on this
// screen, beside Qt's own box of the same text; its OK is clicked where it is. The player may
// have made the main window narrow and put it at the screen's right edge.
int runBox(bool atTheRightEdge) {
    RunningGame g;
    MainWindow& w = *g.window;
    if (!QTest::qWaitForWindowExposed(&w) || g.ui.boxes.empty()) return 2;
    if (atTheRightEdge) {
        const QMargins edges = frameEdges(&w);
        w.resize(QSize(narrowWidth, w.height()).expandedTo(w.minimumSizeHint()));
        w.move(available().right() + 1 - w.width() - edges.left() - edges.right(), available().top());
        QCoreApplication::processEvents();
        say("window|" + rectText(w.frameGeometry()));
    }
    const QString text = boxText(g.ui.boxes.front().text);

    QMessageBox plain(QMessageBox::Information, QString::fromLatin1(boxTitle), text, QMessageBox::Ok, &w);
    plain.setTextFormat(Qt::PlainText);
    plain.show();
    if (!QTest::qWaitForWindowExposed(&plain)) return 2;
    say("qtBox|" + sizeText(plain.size()));
    const int plainTextWidth = plain.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->width();
    plain.hide();

    say("available|" + rectText(available()));
    bool clicked = false;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->windowHandle()->isExposed() || clicked) return;
        clicked = true;
        look.stop();
        QCoreApplication::processEvents();
        say("box|" + sizeText(box->size()));
        say("boxFrame|" + rectText(box->frameGeometry()));
        QAbstractButton* ok = box->buttons().value(0);
        say(QStringLiteral("okUnderTheMouse|%1").arg(ok != nullptr && underTheMouse(ok)));
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const auto* pane = box->findChild<QScrollArea*>();
        say(QStringLiteral("scrolls|%1").arg(pane != nullptr));
        if (pane != nullptr) {
            // The whole text is laid out in the pane, which scrolls through all of it, its
            // lines as long as in Qt's own box.
            const QScrollBar* bar = pane->verticalScrollBar();
            say(QStringLiteral("text|%1 %2 %3")
                    .arg(label->height() >= label->heightForWidth(label->width()))
                    .arg(bar->isVisible() && bar->maximum() == label->height() - pane->viewport()->height())
                    .arg(label->width() == plainTextWidth));
        }
        if (ok != nullptr) QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    });
    look.start();
    showMessageBox(&w, MessageKind::Report, g.ui.boxes.front().text);
    say(QStringLiteral("answered|%1").arg(clicked));
    return 0;
}

ChildSays runOnScreen(const QRect& screen, double scale, const QStringList& part, QString* failure) {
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
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), part);
    ChildSays says;
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        *failure = QStringLiteral("the child did not finish");
        return says;
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        *failure = QStringLiteral("the child ended with status %1").arg(child.exitCode());
    says = ChildSays::from(child.readAllStandardOutput());
    return says;
}

} // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT
private slots:
    void theMainWindowFitsItsScreen_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<double>("scale");
        // The main window with the whole layout and its frame fits on the screen.
        QTest::addColumn<bool>("whole");
        QTest::newRow("640 x 480") << QRect(0, 0, 640, 480) << 1.0 << false;
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << 1.0 << false;
        QTest::newRow("640 x 480, right of another screen") << QRect(1920, 300, 640, 480) << 1.0 << false;
        // The layout itself fits, its frame's bottom edge does not.
        QTest::newRow("818 x 589") << QRect(0, 0, 818, 589) << 1.0 << false;
        QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << 1.0 << true;
        QTest::newRow("1024 x 768 at 1.5") << QRect(0, 0, 1024, 768) << 1.5 << false;
        QTest::newRow("1366 x 768 at 1.25") << QRect(0, 0, 1366, 768) << 1.25 << true;
        QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << 1.0 << true;
        QTest::newRow("1920 x 1080 at 2") << QRect(0, 0, 1920, 1080) << 2.0 << false;
    }
    void theMainWindowFitsItsScreen() {
        QFETCH(QRect, screen);
        QFETCH(double, scale);
        QFETCH(bool, whole);
        QString failure;
        const ChildSays says = runOnScreen(screen, scale, {QStringLiteral("--main-window")}, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QRect available = says.rect(QStringLiteral("available"));
        const QRect frame = says.rect(QStringLiteral("frame"));
        const QRect geometry = says.rect(QStringLiteral("geometry"));
        QCOMPARE(available.size(), (QSizeF(screen.size()) / scale).toSize());
        QVERIFY2(available.contains(frame), qPrintable(says.lines.value("frame")));

        // Every control of every window can be brought under the mouse, at the size the window
        // opens at and made small; the area's scroll bars are on screen.
        const QStringList tried = says.lines.value("reach").split(' ');
        for (const char* control :
             {"Form3.Command6", "Form1.Command4", "Form2.Command8", "Form6.Command19", "QuenHelp.Command9"})
            QVERIFY2(tried.contains(QLatin1String(control)), control);
        QCOMPARE(says.lines.value("reachMissed"), QString());
        QCOMPARE(says.lines.value("smallReach"), says.lines.value("reach"));
        QCOMPARE(says.lines.value("smallReachMissed"), QString());
        QCOMPARE(says.size(QStringLiteral("small")), QSize(320, 240));
        QCOMPARE(says.lines.value("bars").right(2), QString("11"));
        // Dragged off the area, the vehicles window gets a scroll bar that brings it back.
        QCOMPARE(says.lines.value("dragged"), QString("1 1"));

        const QSize layout = twipsSize(12032 + 240, 8276 + 240);
        const QSize area = says.size(QStringLiteral("area"));
        if (!whole) {
            // As much of the layout as there is room for; the bars reach the rest.
            QVERIFY2(area.width() < layout.width() || area.height() < layout.height(),
                     qPrintable(says.lines.value("area")));
            return;
        }
        // As it always opened: the whole layout and its margin, no scroll bar, centred.
        QCOMPARE(area, layout);
        QCOMPARE(says.lines.value("bars"), QString("00 11"));
        QRect centred(QPoint(), geometry.size());
        centred.moveCenter(available.center());
        QCOMPARE(frame.topLeft(), centred.topLeft());
    }

    // A frame is moved, never resized, to lie inside the available area as far as it can; where
    // it cannot, its top-left corner, with the title bar and the menus, stays on screen.
    void aFrameIsMovedInside_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("inside");
        const QRect screen(0, 0, 640, 480);
        const QRect beside(1920, 300, 640, 480);
        QTest::newRow("inside already") << QRect(10, 20, 300, 200) << screen << QRect(10, 20, 300, 200);
        QTest::newRow("past the right and bottom")
            << QRect(500, 400, 300, 200) << screen << QRect(340, 280, 300, 200);
        QTest::newRow("past the left and top")
            << QRect(-50, -30, 300, 200) << screen << QRect(0, 0, 300, 200);
        QTest::newRow("as large as the screen") << QRect(3, 4, 640, 480) << screen << QRect(0, 0, 640, 480);
        QTest::newRow("wider than the screen")
            << QRect(100, 50, 700, 200) << screen << QRect(0, 50, 700, 200);
        QTest::newRow("taller than the screen")
            << QRect(100, 50, 300, 600) << screen << QRect(100, 0, 300, 600);
        QTest::newRow("larger, past the left and top")
            << QRect(-80, -90, 700, 600) << screen << QRect(0, 0, 700, 600);
        QTest::newRow("on a screen beside another")
            << QRect(100, 50, 300, 200) << beside << QRect(1920, 300, 300, 200);
        QTest::newRow("wider, on a screen beside another")
            << QRect(2500, 700, 700, 200) << beside << QRect(1920, 580, 700, 200);
    }
    void aFrameIsMovedInside() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, inside);
        QCOMPARE(frameInside(frame, available), inside);
    }

    // The fit waits for the window's exposure, when the window manager has framed it: not for
    // an un-expose, which the platform sends for a window shown and at once minimised, hidden
    // or left on a desktop out of sight. And it runs once, whatever follows.
    void theFitWaitsForTheWindowToBeExposed() {
        QWidget window;
        window.resize(200, 100);
        std::vector<bool> exposedAtEachFit;
        whenFramed(&window, [&] { exposedAtEachFit.push_back(window.windowHandle()->isExposed()); });
        window.show();
        QVERIFY(!window.windowHandle()->isExposed());
        QExposeEvent unexposed{QRegion()};
        QCoreApplication::sendEvent(window.windowHandle(), &unexposed);
        QVERIFY(exposedAtEachFit.empty());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(exposedAtEachFit, std::vector<bool>{true});
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(exposedAtEachFit, std::vector<bool>{true});
    }

    void aBoxKeepsItsButtonsOnScreen_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("atTheRightEdge");
        QTest::addColumn<bool>("taller");
        QTest::newRow("640 x 480 at 2") << QRect(0, 0, 640, 480) << 2.0 << false << true;
        QTest::newRow("480 x 800 at 2, upright") << QRect(0, 0, 480, 800) << 2.0 << false << true;
        QTest::newRow("640 x 480") << QRect(0, 0, 640, 480) << 1.0 << false << false;
        QTest::newRow("1024 x 768 at 1.5") << QRect(0, 0, 1024, 768) << 1.5 << false << false;
        QTest::newRow("1920 x 1080 at 2") << QRect(0, 0, 1920, 1080) << 2.0 << false << false;
        // Centred over the window and widened by its scroll bar, the box would end past the
        // screen's right edge.
        QTest::newRow("640 x 480 at 1.5, over a window at the right edge")
            << QRect(0, 0, 640, 480) << 1.5 << true << true;
    }
    void aBoxKeepsItsButtonsOnScreen() {
        QFETCH(QRect, screen);
        QFETCH(double, scale);
        QFETCH(bool, atTheRightEdge);
        QFETCH(bool, taller);
        QString failure;
        QStringList part{QStringLiteral("--box")};
        if (atTheRightEdge) part << QStringLiteral("--at-the-right-edge");
        const ChildSays says = runOnScreen(screen, scale, part, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QRect available = says.rect(QStringLiteral("available"));
        QCOMPARE(says.size(QStringLiteral("qtBox")).height() > available.height(), taller);
        QVERIFY2(available.contains(says.rect(QStringLiteral("boxFrame"))),
                 qPrintable(says.lines.value("boxFrame")));
        QCOMPARE(says.lines.value("okUnderTheMouse"), QString("1"));
        QCOMPARE(says.lines.value("answered"), QString("1"));
        QCOMPARE(says.lines.value("scrolls"), QString::number(taller));
        if (taller)
            QCOMPARE(says.lines.value("text"), QString("1 1 1"));
        else
            QCOMPARE(says.size(QStringLiteral("box")), says.size(QStringLiteral("qtBox")));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--main-window") == 0) return runMainWindow();
    if (argc >= 2 && std::strcmp(argv[1], "--box") == 0)
        return runBox(argc == 3 && std::strcmp(argv[2], "--at-the-right-edge") == 0);
    SmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_small_screen.moc"
