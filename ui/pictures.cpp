#include "ui/pictures.h"

// The pictures are kept as XPM text, drawn by scripts/art/draw_buildings.py.
#include "ui/pictures/factory.xpm"
#include "ui/pictures/house.xpm"
#include "ui/pictures/lab.xpm"
#include "ui/pictures/mine.xpm"
#include "ui/pictures/power_plant.xpm"
#include "ui/pictures/rec_center.xpm"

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

} // namespace

QPixmap buildingPicture(BuildingKind kind) {
    return QPixmap(pictureSource(kind));
}

QPixmap buildingPicture(BuildingKind kind, QSize size) {
    return buildingPicture(kind).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
