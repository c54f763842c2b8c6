#include "ui/pictures.h"

// The pictures are kept as XPM text, drawn by scripts/art/draw_buildings.py.
#include "ui/pictures/factory.xpm"
#include "ui/pictures/house.xpm"
#include "ui/pictures/lab.xpm"
#include "ui/pictures/mine.xpm"
#include "ui/pictures/power_plant.xpm"
#include "ui/pictures/rec_center.xpm"

#include <cmath>

namespace {

const char* const* pictureSource(BuildingKind kind) {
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

int devicePixels(int logical, qreal ratio) {
    return static_cast<int>(std::lround(logical * ratio));
}

} // namespace

QImage buildingPicture(BuildingKind kind) {
    return QImage(pictureSource(kind));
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
    makePixmap();
}

void PictureBox::makePixmap() {
    if (!art_.isNull()) setPixmap(crispPicture(art_, size(), devicePixelRatioF()));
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
