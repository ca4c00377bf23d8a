// Flat dice shadows on the floor: the die's corners moved along the light onto the
// floor, filled in a darker shade of the floor colour (paler the higher the die).
#pragma once

#include "dice/Dice.h"
#include "render/Camera.h"

#include <QColor>

#include <optional>
#include <vector>

class QPainter;

// Where the ray from P along the light meets the floor plane (X and Z; Y is FloorY).
TVector3 ProjectToFloor(TVector3 P, TVector3 LightVector);
// The shadow's outline in frame pixels (the convex outline of the eight projected
// corners), or nothing when the light is level or the centre's shadow misses the floor.
std::optional<std::vector<TScreenPoint>> ShadowRegion(const TDice& Die, const TCamera& Camera);
// The shade of the floor colour for a die whose centre is at height Y.
QColor ShadowColor(QColor FloorColor, double Y);
// Fills die Die's shadow; held dice cast none.
void DrawShadow(QPainter& Painter, const TDice& Die, const TCamera& Camera, QColor FloorColor);
