// Shading of pictures and colours by a light factor, and textured quadrilaterals.
// A factor 1 keeps a colour, 0 halves it: every channel is scaled by a level
// between 128 (unlit grey) and 255 (lit white).
#pragma once

#include "render/Camera.h"
#include "render/Raster.h"

#include <QColor>
#include <QImage>

#include <array>

class QPainter;

using TQuad = std::array<TScreenPoint, 5>; // P0..P3 and P0 again; P0->P1 is the texture's top edge

// Round(|Lit - Unlit| * F + Unlit) with Lit 255 and Unlit 128, half to even.
int ShadeLevel(double F);
QColor ShadeColor(QColor Color, double F);
// Every pixel's channels become channel * level div 255. The image is converted to RGB32.
void ShadeBitmap(QImage& Bmp, double F);
// A shaded copy of Source, kept in a small cache keyed by picture and level: the level is
// an integer, so equal levels give identical pictures and the copy can be reused. Returned
// by value (pictures are shared, not copied), so a later trim of the cache cannot pull a
// picture from under a caller.
QImage ShadedCopy(const QImage& Source, double F);
// How many shaded copies ShadedCopy has made so far (not found in its cache).
long long ShadedCopiesMade();
// What the shaded copies may hold in all (a face picture's copy is 64 KB).
inline constexpr qint64 ShadedCacheBytes = 16 * 1024 * 1024;

// Maps the whole of Bmp onto the parallelogram P0 (top-left), P1 (top-right), P3 (bottom-left);
// with UseLongerEdge the top edge goes on the longer of P0P1 and P3P2. The outline in the
// colour of Bmp's pixel (0, 0) is drawn first.
void DrawTexturedQuad(QPainter& Painter, const QImage& Bmp, const TQuad& Points, bool UseLongerEdge,
                      double PenWidth = 1);
// The three corners the picture's top-left, top-right and bottom-left go to.
std::array<TScreenPoint, 3> TextureCorners(const TQuad& Points, bool UseLongerEdge);
// Fills the polygon Points with Bmp mapped as by BlitQuad, without an outline: the same
// pixels as the mapped picture clipped to the polygon, when the polygon lies inside the
// mapped parallelogram (as the wall tops do).
void FillTexturedPolygon(QPainter& Painter, const QImage& Bmp, const TQuad& Points,
                         const std::array<TScreenPoint, 3>& Corners);
// The quad outlined in Outline (a pen PenWidth pixels wide), then Bmp mapped with its
// top-left at Corners[0].
void BlitQuad(QPainter& Painter, const QImage& Bmp, const TQuad& Points,
              const std::array<TScreenPoint, 3>& Corners, QColor Outline, double PenWidth = 1);

// BlitQuad with Bmp shaded by the light factor F, as ShadedCopy shades it: drawn into the
// frame, the picture is shaded as it is sampled and no shaded copy is kept (tumbling dice meet
// a great many levels).
void BlitShadedQuad(QPainter& Painter, const QImage& Bmp, double F, const TQuad& Points,
                    const std::array<TScreenPoint, 3>& Corners, QColor Outline, double PenWidth = 1);

// The same two drawings as runs of a layer for a Width x Height frame (see Raster.h), the
// picture shaded to Level (255: as it is).
void RecordQuad(TLayer& Layer, int Width, int Height, const QImage& Bmp, const TQuad& Points,
                const std::array<TScreenPoint, 3>& Corners, QColor Outline, double PenWidth = 1, int Level = 255);
void RecordTexturedPolygon(TLayer& Layer, int Width, int Height, const QImage& Bmp, const TQuad& Points,
                           const std::array<TScreenPoint, 3>& Corners);
// The frame image Painter draws on, when layers can be replayed onto it directly (an
// RGB32 image, no transform, no clip); otherwise null and drawing goes through Painter.
QImage* RasterTarget(QPainter& Painter);
