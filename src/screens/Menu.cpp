/*
 * Places, draws and hit-tests the clickable words of the menus, and makes the focus ring picture.
 * DrawMenuText gets its corner from PlaceMenuText and returns the rectangle drawn, which
 * TMenuPainter::Item stores in Items for Hit and ItemAt to search. A point is thus tested against
 * the last drawing, and a word never drawn cannot be hit.
 */
#include "screens/Menu.h"

#include "render/Sheet.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

bool TMenuState::Hit(TMenuItem Item, int X, int Y) const
{
    const THotItem& h = Items[Item];
    if (!h.Hot || !h.Rect.Contains(X, Y))
        return false;
    // Of overlapping rectangles the larger Top wins: with tops 200 and 250 and text 60 high, y 255
    // lies in both and goes to the second. With equal tops both hit, and ItemAt takes the smaller
    // index.
    for (const THotItem& other : Items)
        if (&other != &h && other.Hot && other.Rect.Contains(X, Y) && other.Rect.Top > h.Rect.Top)
            return false;
    return true;
}

int TMenuState::ItemAt(int X, int Y) const
{
    for (int i = 0; i < MenuItemCount; ++i)
        if (Hit(static_cast<TMenuItem>(i), X, Y))
            return i;
    return NoMenuItem;
}

namespace {

int PlaceAlong(int Digit, int Argument, int Extent, int ScreenExtent)
{
    switch (Digit) {
    case 1: return 20;
    case 2: return (ScreenExtent - Extent) / 2; // truncates toward zero
    case 3: return ScreenExtent - Extent - 20;
    default: return Argument;
    }
}

} // namespace

// Placement 31 gives x 20 and y ScreenHeight - TextHeight - 20; placement 2 centres across and
// keeps Y, its tens digit being 0.
void PlaceMenuText(int Placement, int X, int Y, int TextWidth, int TextHeight, int ScreenWidth, int ScreenHeight,
                   int* Left, int* Top)
{
    *Left = PlaceAlong(Placement % 10, X, TextWidth, ScreenWidth);
    *Top = PlaceAlong((Placement / 10) % 10, Y, TextHeight, ScreenHeight);
}


TRect DrawMenuText(QPainter& Painter, const QString& Text, int Placement, int X, int Y, int Depth, int ScreenWidth,
                   int ScreenHeight, bool Highlighted)
{
    const QFontMetrics metrics = Painter.fontMetrics();
    const int width = metrics.horizontalAdvance(Text);
    const int height = metrics.height();
    int x = 0, y = 0;
    PlaceMenuText(Placement, X, Y, width, height, ScreenWidth, ScreenHeight, &x, &y);
    Painter.setPen(QColor(228, 228, 255));
    DrawTextAt(Painter, x - Depth, y - Depth, Text);
    Painter.setPen(QColor(28, 28, 255));
    DrawTextAt(Painter, x + Depth, y + Depth, Text);
    Painter.setPen(Highlighted ? MenuHighlightColor() : QColor(128, 128, 255));
    DrawTextAt(Painter, x, y, Text);
    return {x, y, x + width, y + height};
}

QColor MenuHighlightColor() { return QColor(200, 70, 0); }

QImage FocusRingPicture(const QImage& Box, QColor Transparent)
{
    const QImage box = Box.convertToFormat(QImage::Format_RGB32);
    // Alpha is forced to opaque on both sides of the comparison, so only the colour decides.
    const QRgb clear = Transparent.rgb() | 0xFF000000u;
    QImage ring(box.size(), QImage::Format_RGB32);
    ring.fill(clear);
    const int w = box.width(), h = box.height();
    auto transparentAt = [&](int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h || (box.pixel(x, y) | 0xFF000000u) == clear;
    };
    constexpr int Width = 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (transparentAt(x, y))
                continue;
            bool edge = false;
            // Searches the 5 by 5 square around the pixel; edge ends both loops at the first clear
            // neighbour.
            for (int dy = -Width; dy <= Width && !edge; ++dy)
                for (int dx = -Width; dx <= Width && !edge; ++dx)
                    edge = transparentAt(x + dx, y + dy);
            if (edge)
                ring.setPixel(x, y, MenuHighlightColor().rgb());
        }
    return ring;
}
