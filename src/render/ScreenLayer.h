// Drawing the logical screen into a frame of any size. A painter set up with BeginLogical
// takes logical coordinates; text (DrawTextAt) and pictures (DrawPictureAt) drawn through it
// come out sharp at the frame's real pixels: text is set with the font at the scaled size,
// pictures are scaled once (from their double-size version where one is given and the
// scale calls for it) and then copied pixel for pixel.
#pragma once

#include "render/ScreenMap.h"
#include "render/TiledFrame.h"

#include <QImage>
#include <QTransform>

class QPainter;

// Logical coordinates to device pixels.
QTransform LogicalToDevice(const TScreenMap& Map);
// Painter now draws in logical coordinates onto a frame laid out by Map.
void BeginLogical(QPainter& Painter, const TScreenMap& Map);

// From this scale up, a picture's double-size version is the sharper source.
inline constexpr double DoubleSizeFrom = 1.5;

// Picture (whose logical size is its deviceIndependentSize) at Scale device pixels per
// logical pixel: Width x Height pixels exactly. Made from Double, a picture of the same thing
// at twice the size, when Scale is above DoubleSizeFrom and Double is not null. Kept in a
// small cache, so a picture drawn every frame is scaled once.
QImage ScaledPicture(const QImage& Picture, const QImage& Double, int Width, int Height);
// What the scaled pictures kept may hold in all.
inline constexpr qint64 ScaledCacheBytes = 24 * 1024 * 1024;

// Picture with its top-left corner at the logical point (X, Y), at its logical size.
void DrawPictureAt(QPainter& Painter, int X, int Y, const QImage& Picture, const QImage& Double = QImage());

// The frame of Tile repeated at Map's scale, lined up so that a tile's corner sits on the
// logical point (0, 0) and continuing into the margins.
TTiledFrame TileFrame(const QImage& Tile, const QImage& Double, const TScreenMap& Map);

// Puts the margins of Frame (everything outside the logical screen; an RGB32 picture of
// Background's size) back to Background's pixels, so nothing drawn past the screen's edge shows.
void RestoreMargins(QImage& Frame, const TTiledFrame& Background, const TScreenMap& Map);
