// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The style that decodes the title-bar pictures once: it must keep the application's own
// style, hand every sub-window the very same pictures, and never stack on itself.

#include "kit/window_fixture.h"

#include "ui/title_bar_icons.h"

#include <QStyleFactory>

// Tests a style that keeps title-bar icons, from two sides: as installed on the application when a
// game window is built, and standing alone over fusion beside its own base style. The installed
// style belongs to the whole process, so the first test reads the style's name before it builds a
// window, then builds a second one while the first is alive.
class TitleBarIconsTest : public QObject {
    Q_OBJECT
private slots:
    void theMainWindowPutsTheCacheInFrontOfTheApplicationStyleOnce() {
        const QString before = QApplication::style()->name();
        RunningGame first(false);
        auto* style = qobject_cast<TitleBarIconStyle*>(QApplication::style());
        QVERIFY(style != nullptr);
        QCOMPARE(style->baseStyle()->name(), before);
        RunningGame second(false);
        // The same pointer shows that the second window neither replaced the style nor wrapped it
        // again.
        QCOMPARE(QApplication::style(), style);
    }

    void titleBarPicturesAreDecodedOnceAndLookTheSame_data() {
        QTest::addColumn<int>("pixmap");
        QTest::newRow("menu") << int(QStyle::SP_TitleBarMenuButton);
        QTest::newRow("minimise") << int(QStyle::SP_TitleBarMinButton);
        QTest::newRow("maximise") << int(QStyle::SP_TitleBarMaxButton);
        QTest::newRow("restore") << int(QStyle::SP_TitleBarNormalButton);
        QTest::newRow("close") << int(QStyle::SP_TitleBarCloseButton);
    }
    void titleBarPicturesAreDecodedOnceAndLookTheSame() {
        QFETCH(int, pixmap);
        const auto which = QStyle::StandardPixmap(pixmap);
        TitleBarIconStyle style(QStringLiteral("fusion"));
        const QIcon once = style.standardIcon(which);
        QVERIFY(!once.isNull());
        // Icons built separately get different cache keys, so equal keys prove a stored icon,
        // which equal pixels alone would not.
        QCOMPARE(style.standardIcon(which).cacheKey(), once.cacheKey());
        const QIcon plain = style.baseStyle()->standardIcon(which);
        QCOMPARE(once.pixmap(16, 16).toImage(), plain.pixmap(16, 16).toImage());
    }
};

QTEST_MAIN(TitleBarIconsTest)
#include "test_title_bar_icons.moc"
