// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// How the desktop knows the game: the desktop file name is the id the .desktop file is
// installed under, and the main window and every window in its main area carry the icon that
// the build renders from the game's drawing.

#include "kit/window_fixture.h"

#include "quen_config.h"
#include "ui/desktop_identity.h"
#include "windows/chooser_window.h"
#include "windows/colony_window.h"
#include "windows/command_center.h"
#include "windows/explore_window.h"
#include "windows/help_window.h"
#include "windows/science_window.h"
#include "windows/vehicles_window.h"
#include "windows/watch_window.h"

#include <QImage>

class DesktopIntegrationTest : public QObject {
    Q_OBJECT
private slots:
    // As the game's main does, before any window exists.
    void initTestCase() { applyDesktopIdentity(); }

    void desktopFileNameIsTheAppId() {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(QUENVARRA_APP_ID));
        QCOMPARE(QGuiApplication::applicationName(), QStringLiteral("Quenvarra"));
        QCOMPARE(QGuiApplication::applicationVersion(), QStringLiteral(QUENVARRA_VERSION));
    }

    void iconHoldsEachRenderedSize_data() {
        QTest::addColumn<int>("size");
        for (int size : {48, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void iconHoldsEachRenderedSize() {
        QFETCH(int, size);
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        // The drawing itself, not an empty square: clear in the corner, the planet in the middle.
        const QImage picture = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(picture.size(), QSize(size, size));
        QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(picture.pixelColor(size / 2, size / 2).alpha(), 255);
    }

    void everyWindowCarriesTheIcon() {
        RunningGame g;
        MainWindow& w = *g.window;
        const qint64 icon = QApplication::windowIcon().cacheKey();
        QCOMPARE(w.windowIcon().cacheKey(), icon);
        // The help window is built on demand, long after the others.
        w.showWindow(GameWindowId::Help);
        const std::initializer_list<QWidget*> windows{
            w.colonyWindow(),   w.commandCenter(), w.watchWindow(),   w.chooserWindow(),
            w.vehiclesWindow(), w.exploreWindow(), w.scienceWindow(), w.helpWindow()};
        for (QWidget* window : windows) {
            QVERIFY(window != nullptr);
            QMdiSubWindow* sub = g.sub(window);
            QVERIFY2(sub != nullptr, qPrintable(window->objectName()));
            QVERIFY2(sub->windowIcon().cacheKey() == icon, qPrintable(window->objectName()));
        }
    }
};

QTEST_MAIN(DesktopIntegrationTest)
#include "test_desktop_integration.moc"
