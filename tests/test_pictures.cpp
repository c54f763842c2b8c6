// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The building pictures: read by the game's own XPM reader, each must be pixel for pixel what
// Qt's general reader makes of the same text, at 70 x 70, and blown up without smoothing.

#include "ui/pictures.h"
#include "windows/colony_controls.h"

#include <QImage>
#include <QTest>

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void picturesReadAsQtReadsThem_data() {
        QTest::addColumn<int>("kind");
        for (const BuildingControls& row : buildingControls)
            QTest::newRow(row.frameCaption) << int(row.kind);
    }
    void picturesReadAsQtReadsThem() {
        QFETCH(int, kind);
        const auto k = static_cast<BuildingKind>(kind);
        const QImage byQt = QImage(buildingPictureXpm(k)).convertToFormat(QImage::Format_ARGB32);
        const QImage ours = buildingPicture(k).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(ours.size(), QSize(70, 70));
        QCOMPARE(ours, byQt);

        const QImage big = crispPicture(buildingPicture(k), QSize(80, 80), 1.0)
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(big, byQt.scaled(80, 80, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
};

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
