// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/pictures.h"

#include <QImage>
#include <QList>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

// The pictures are kept as XPM text, drawn by scripts/art/draw_buildings.py.
#include "ui/pictures/factory.xpm"
#include "ui/pictures/house.xpm"
#include "ui/pictures/lab.xpm"
#include "ui/pictures/mine.xpm"
#include "ui/pictures/power_plant.xpm"
#include "ui/pictures/rec_center.xpm"

const char* const* buildingPictureXpm(BuildingKind kind) {
    switch (kind) {
    case BuildingKind::Mine:
        return mine_xpm;
    case BuildingKind::PowerPlant:
        return power_plant_xpm;
    case BuildingKind::House:
        return house_xpm;
    case BuildingKind::Lab:
        return lab_xpm;
    case BuildingKind::Factory:
        return factory_xpm;
    case BuildingKind::RecCenter:
        return rec_center_xpm;
    }
    return factory_xpm;
}

namespace {

int devicePixels(int logical, qreal ratio) {
    return static_cast<int>(std::lround(logical * ratio));
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The pictures use one kind of XPM only: one character per pixel, "c #RRGGBB" colours. Read
// straight into an indexed image they cost start-up a tenth of what Qt's general XPM reader
// takes. Null for any other kind of XPM, which the general reader then takes.
QImage readGamePicture(const char* const* xpm) {
    int width = 0;
    int height = 0;
    int colours = 0;
    int charsPerPixel = 0;
    if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &charsPerPixel) != 4 ||
        charsPerPixel != 1 || width <= 0 || height <= 0 || colours <= 0 || colours > 256)
        return {};
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    std::array<int, 256> indexOf;
    indexOf.fill(-1);
    for (int i = 0; i < colours; ++i) {
        const char* line = xpm[1 + i];
        if (std::strlen(line) != 11 || std::strncmp(line + 1, " c #", 4) != 0) return {};
        int rgb = 0;
        for (int d = 5; d < 11; ++d) {
            const int digit = hexDigit(line[d]);
            if (digit < 0) return {};
            rgb = rgb * 16 + digit;
        }
        indexOf[static_cast<unsigned char>(line[0])] = i;
        table.append(qRgb(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff));
    }
    image.setColorTable(table);
    for (int y = 0; y < height; ++y) {
        const char* row = xpm[1 + colours + y];
        uchar* out = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int index = row[x] == '\0' ? -1 : indexOf[static_cast<unsigned char>(row[x])];
            if (index < 0) return {};
            out[x] = static_cast<uchar>(index);
        }
    }
    return image;
}

} // namespace

QImage buildingPicture(BuildingKind kind) {
    const char* const* xpm = buildingPictureXpm(kind);
    const QImage image = readGamePicture(xpm);
    return image.isNull() ? QImage(xpm) : image;
}

QPixmap crispPicture(const QImage& art, QSize size, qreal devicePixelRatio) {
    const QSize device(devicePixels(size.width(), devicePixelRatio),
                       devicePixels(size.height(), devicePixelRatio));
    QImage shown = art.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    shown.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(shown);
}

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    // Qt's own stretching smooths; the picture is blown up here instead.
    setScaledContents(false);
}

void PictureBox::setPicture(const QImage& art) {
    art_ = art;
    setPixmap(QPixmap());
    makePixmap();
}

void PictureBox::makePixmap() {
    if (art_.isNull()) return;
    // The resize that showing the window delivers is most often to the size it already has.
    const qreal ratio = devicePixelRatioF();
    const QPixmap shown = pixmap();
    if (!shown.isNull() && shown.devicePixelRatio() == ratio &&
        shown.size() == QSize(devicePixels(width(), ratio), devicePixels(height(), ratio)))
        return;
    setPixmap(crispPicture(art_, size(), ratio));
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    makePixmap();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    // The window may have moved to a screen of another scale since the picture was made.
    if (!art_.isNull() && pixmap().devicePixelRatio() != devicePixelRatioF()) makePixmap();
    QLabel::paintEvent(event);
}
