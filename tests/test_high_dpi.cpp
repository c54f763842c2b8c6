// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The game on a screen scaled by two (QT_SCALE_FACTOR=2, set before the application starts):
// the building pictures are drawn at the screen's resolution and are pixel-for-pixel copies of
// the drawings, never smoothed; frames and outlines are as thick on every edge.

#include "kit/window_fixture.h"

#include "ui/pictures.h"
#include "windows/colony_controls.h"
#include "windows/colony_window.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <cmath>
#include <set>

namespace {

constexpr qreal scale = 2;
const QColor black{0, 0, 0};
const QColor white{255, 255, 255};

QImage grabbed(QWidget* widget) {
    const QPixmap picture = widget->grab();
    QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(picture.devicePixelRatio());
    return image;
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
public:
    // Qt reads the scale once, when the application starts.
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private slots:
    void screenIsScaled() { QCOMPARE(qApp->devicePixelRatio(), scale); }

    void picturesAreCopiesOfTheDrawingAtDeviceResolution_data() {
        QTest::addColumn<int>("kind");
        for (const BuildingControls& kind : buildingControls)
            QTest::newRow(kind.picture) << int(kind.kind);
    }
    void picturesAreCopiesOfTheDrawingAtDeviceResolution() {
        QFETCH(int, kind);
        RunningGame g;
        const BuildingControls& row = buildingControlsOf(BuildingKind(kind));
        auto* picture = g.window->colonyWindow()->picture(row.kind);
        const QImage art = buildingPicture(row.kind).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(art.size(), QSize(70, 70));

        // Made for the screen: 160 device pixels for the 80 logical ones.
        QCOMPARE(picture->pixmap().devicePixelRatio(), scale);
        const QImage shown = grabbed(picture);
        QCOMPARE(shown.size(), picture->size() * scale);

        // Not one colour that the drawing does not have: nothing blended.
        std::set<QRgb> palette;
        for (int y = 0; y < art.height(); ++y)
            for (int x = 0; x < art.width(); ++x)
                palette.insert(art.pixel(x, y));
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QVERIFY2(palette.count(shown.pixel(x, y)) == 1,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));

        // And each pixel of the drawing lies under the middle of its own patch on screen.
        const double across = double(shown.width()) / art.width();
        const double down = double(shown.height()) / art.height();
        for (int y = 0; y < art.height(); ++y)
            for (int x = 0; x < art.width(); ++x) {
                const int sx = int(std::floor((x + 0.5) * across));
                const int sy = int(std::floor((y + 0.5) * down));
                QVERIFY2(shown.pixel(sx, sy) == art.pixel(x, y),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
    }

    // A frame's etched line: dark, then light one logical pixel further in on the top and
    // left, further out on the bottom and right; each line two device pixels thick.
    void framesAreEtchedAsThickOnEveryEdge() {
        RunningGame g;
        QGroupBox* frame = g.window->colonyWindow()->resourcesFrame();
        const QImage shown = grabbed(frame);
        const int w = shown.width();
        const int h = shown.height();
        const int middleX = w / 2;
        const int middleY = h / 2;
        const QColor left[] = {shown.pixelColor(0, middleY), shown.pixelColor(1, middleY),
                               shown.pixelColor(2, middleY), shown.pixelColor(3, middleY)};
        const QColor right[] = {shown.pixelColor(w - 4, middleY), shown.pixelColor(w - 3, middleY),
                                shown.pixelColor(w - 2, middleY), shown.pixelColor(w - 1, middleY)};
        const QColor bottom[] = {shown.pixelColor(middleX, h - 4), shown.pixelColor(middleX, h - 3),
                                 shown.pixelColor(middleX, h - 2), shown.pixelColor(middleX, h - 1)};
        const QColor expected[] = {black, black, white, white};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(left[i], expected[i]);
            QCOMPARE(right[i], expected[i]);
            QCOMPARE(bottom[i], expected[i]);
        }
    }

    // The frame of a fixed window runs along its very edge, two device pixels on each side.
    void fixedWindowOutlinesAreEven() {
        RunningGame g;
        const QImage shown = grabbed(g.window->colonyWindow());
        const int w = shown.width();
        const int h = shown.height();
        const QColor grey = shown.pixelColor(w / 2, h - 8);
        QVERIFY(grey != black);
        const QPoint edges[][2] = {
            {{0, h / 3}, {1, h / 3}},         // left
            {{w - 2, h / 3}, {w - 1, h / 3}}, // right
            {{w / 3, 0}, {w / 3, 1}},         // top
            {{w / 3, h - 2}, {w / 3, h - 1}}, // bottom
        };
        for (const auto& edge : edges)
            for (const QPoint& at : edge)
                QVERIFY2(shown.pixelColor(at) == black,
                         qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        QCOMPARE(shown.pixelColor(2, h / 3), grey);
        QCOMPARE(shown.pixelColor(w - 3, h / 3), grey);
    }
};

QTEST_MAIN(HighDpiTest)
#include "test_high_dpi.moc"
