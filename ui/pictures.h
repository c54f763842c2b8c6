#pragma once
// The six building pictures, drawn for the game as 70 x 70 pixel, 16-colour pixel art.

#include "core/game_state.h"

#include <QPixmap>
#include <QSize>

// The kind's picture as the XPM text it is kept in.
const char* const* buildingPictureXpm(BuildingKind kind);
// The kind's picture at its own 70 x 70 pixels.
QPixmap buildingPicture(BuildingKind kind);
// The same, blown up to a size without smoothing, so the pixels stay crisp.
QPixmap buildingPicture(BuildingKind kind, QSize size);
