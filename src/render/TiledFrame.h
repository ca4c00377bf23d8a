// A tile repeated over a whole frame (the table under the box, the menus' paper), kept as the
// one tile at the frame's scale and where its corner falls: the frame's pixels are made from
// it where they are needed instead of being kept in a frame-sized picture of their own.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>

class QPainter;

class TTiledFrame {
public:
    TTiledFrame() = default;
    // Tile (RGB32 or converted to it) repeated over a frame of Size with a tile's top-left
    // corner on the frame pixel Origin; a null tile gives a black frame.
    TTiledFrame(const QImage& Tile, QPoint Origin, QSize Size);
    // A picture as big as the frame, standing for itself (one tile at the corner).
    TTiledFrame(const QImage& Whole); // NOLINT: a plain picture is a frame of one tile

    bool isNull() const { return FSize.isEmpty(); }
    QSize size() const { return FSize; }
    int width() const { return FSize.width(); }
    int height() const { return FSize.height(); }
    // Changes whenever the pixels would.
    qint64 cacheKey() const { return FTile.cacheKey(); }
    QRgb pixel(int X, int Y) const;
    QImage copy(const QRect& Area) const;
    QImage copy(int X, int Y, int Width, int Height) const { return copy(QRect(X, Y, Width, Height)); }
    QImage copy() const { return copy(QRect(QPoint(0, 0), FSize)); }

    // The frame's pixels X0..X1 (inclusive) of row Y into To (where pixel X0 goes).
    void CopyRow(uint32_t* To, int Y, int X0, int X1) const;
    // Its pixels of Area into Frame (an RGB32 picture of its size).
    void CopyInto(QImage& Frame, const QRect& Area) const;
    // Its pixels of Area (frame pixels) painted through Painter, as they are (no transform).
    void Paint(QPainter& Painter, const QRect& Area) const;

private:
    QImage FTile;
    QPoint FOrigin;
    QSize FSize;
};
