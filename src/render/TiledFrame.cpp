/*
 * Makes the pixels of a frame on demand by wrapping frame coordinates into one stored tile.
 * CopyRow does the wrapping, and pixel, copy and CopyInto get their pixels through it, while Paint
 * gives the same tile and origin to a Qt brush. CopyRow does not clip to the frame's size, so
 * coordinates outside it wrap too.
 */
#include "render/TiledFrame.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

TTiledFrame::TTiledFrame(const QImage& Tile, QPoint Origin, QSize Size)
    : FTile(Tile.isNull() || Tile.format() == QImage::Format_RGB32 ? Tile : Tile.convertToFormat(QImage::Format_RGB32)),
      FOrigin(Origin), FSize(Size)
{
}

TTiledFrame::TTiledFrame(const QImage& Whole) : TTiledFrame(Whole, QPoint(0, 0), Whole.size()) {}

void TTiledFrame::CopyRow(uint32_t* To, int Y, int X0, int X1) const
{
    if (X0 > X1)
        return;
    if (FTile.isNull()) {
        std::fill(To, To + (X1 - X0 + 1), 0xFF000000u);
        return;
    }
    const int W = FTile.width(), H = FTile.height();
    // In C++ the remainder of a negative number is negative or zero, hence the second step: with H
    // = 64, a row 3 above the origin gives -3, then 61.
    const auto* Row = reinterpret_cast<const uint32_t*>(FTile.constScanLine(((Y - FOrigin.y()) % H + H) % H));
    for (int x = X0; x <= X1;) {
        const int tx = ((x - FOrigin.x()) % W + W) % W;
        // Stops each run at the tile's right edge: with W = 64, tx = 60 and 10 pixels wanted, 4
        // are copied, then 6 from column 0.
        const int n = std::min(W - tx, X1 - x + 1);
        std::memcpy(To + (x - X0), Row + tx, std::size_t(n) * 4);
        x += n;
    }
}

void TTiledFrame::CopyInto(QImage& Frame, const QRect& Area) const
{
    const QRect R = Area & Frame.rect();
    for (int y = R.top(); y <= R.bottom(); ++y)
        CopyRow(reinterpret_cast<uint32_t*>(Frame.scanLine(y)) + R.left(), y, R.left(), R.right());
}

QRgb TTiledFrame::pixel(int X, int Y) const
{
    uint32_t p = 0;
    CopyRow(&p, Y, X, X);
    return p;
}

QImage TTiledFrame::copy(const QRect& Area) const
{
    QImage Part(Area.size(), QImage::Format_RGB32);
    for (int y = 0; y < Area.height(); ++y)
        CopyRow(reinterpret_cast<uint32_t*>(Part.scanLine(y)), Area.top() + y, Area.left(), Area.right());
    return Part;
}

void TTiledFrame::Paint(QPainter& Painter, const QRect& Area) const
{
    if (FTile.isNull()) {
        Painter.fillRect(Area, Qt::black);
        return;
    }
    QBrush Brush(FTile);
    Brush.setTransform(QTransform::fromTranslate(FOrigin.x(), FOrigin.y()));
    Painter.fillRect(Area, Brush);
}
