// Drawing and picking one die: the three faces that meet at the corner nearest the
// viewer, each a projected parallelogram with its face picture shaded by the light.
#pragma once

#include "dice/Dice.h"
#include "render/Camera.h"
#include "render/Shading.h"

#include <array>

class QPainter;
struct TTheme;

// The three visible faces of a die: one slot of each opposite pair, in the order
// Z pair (slots 1/2), X pair (3/4), Y pair (5/6).
struct TDieFaces {
    std::array<TQuad, 3> Quads;     // QuadZ, QuadX, QuadY
    std::array<int, 3> Slots{};     // the slot shown of each pair
    TVector3 Light;                 // light factors of the Z, X and Y faces in X, Y, Z
    bool ShowFace1 = false, ShowFace3 = false, ShowFace5 = false;
};

TScreenPoint CornerToScreen(const TDice& Die, const TCamera& Camera, TVector3 Corner);
// The corner (1..8) with the greatest view depth; ties keep the lower number.
int NearestCorner(const TDice& Die, const TCamera& Camera);
// Cosine between a face's outward normal and the way to the light, clamped at 0.
double FaceLight(TVector3 P, TVector3 Q, TVector3 R, TVector3 LightVector);
TDieFaces ComputeFaces(const TDice& Die, const TCamera& Camera, int Nearest);
// Draws the three visible faces.
void DrawDie(QPainter& Painter, const TDice& Die, const TCamera& Camera, const TTheme& Theme);
// Face slot Slot's picture, shaded by F, outlined (a pen PenWidth pixels wide) and mapped onto Points.
void DrawFace(QPainter& Painter, const TTheme& Theme, int Slot, const TQuad& Points, double F, double PenWidth = 1);
// Whether frame pixel (X, Y) lies on one of the die's visible faces (even-odd rule).
bool ContainsPoint(const TDice& Die, const TCamera& Camera, int X, int Y);
// The even-odd rule for a closed polygon of screen points.
bool PolygonContains(const TQuad& Points, int X, int Y);
