// The dice box: the floor and four walls, drawn in two halves around the dice.
// Which wall of each opposite pair is far and which near follows from the azimuth.
#pragma once

#include "render/Camera.h"
#include "render/Shading.h"

#include <QColor>
#include <QImage>

#include <array>

class QPainter;

// A wall as drawn: its visible face, its top, and which of the two shaded textures it takes.
struct TWallGeometry {
    std::array<TVector3, 4> Face; // P0 at floor level: the texture's top row runs along the floor
    std::array<TVector3, 4> Top;  // the mitred trapezoid; its last two points are Face P2, P3
    bool XWall = false;           // shaded by WallShadeX, else WallShadeZ
};

enum class TWallId { FarZMax, FarZMin, FarXMax, FarXMin, NearZMin, NearZMax, NearXMax, NearXMin };

// 0.7 * |sin Azimuth| for the X walls (faced at a quarter turn), the rest of 0.7 for the Z walls.
double WallShadeX(double Azimuth);
inline double WallShadeZ(double Azimuth) { return 0.7 - WallShadeX(Azimuth); }
// The far pair (Z wall, X wall) drawn before the dice, and the near pair drawn after them.
std::array<TWallId, 2> FarWalls(double Azimuth);
std::array<TWallId, 2> NearWalls(double Azimuth);
const TWallGeometry& WallGeometry(TWallId Wall);

// The wall textures of one frame: shaded copies of WallBitmap for the X and Z walls.
struct TWallTextures {
    QImage Plain, XWall, ZWall;
};
TWallTextures MakeWallTextures(const QImage& WallBitmap, double Azimuth);

void DrawFloor(QPainter& Painter, const TCamera& Camera, QColor FloorColor);
// The floor's corners as DrawFloor projects them.
TQuad FloorQuad(const TCamera& Camera);
// One wall: its face with Texture, then its top with the plain texture clipped to the trapezoid.
void DrawWall(QPainter& Painter, const TCamera& Camera, const QImage& Texture, const QImage& Plain,
              const TWallGeometry& Wall);
void DrawFarWalls(QPainter& Painter, const TCamera& Camera, const TWallTextures& Textures);
void DrawNearWalls(QPainter& Painter, const TCamera& Camera, const TWallTextures& Textures);
