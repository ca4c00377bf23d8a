/*
 * Places and draws menu text and tells whether a point falls on a menu item. DrawMenuText measures
 * the words in the painter's current font, so the font must be set before the call; PlaceMenuText
 * then turns a placement code into the top-left corner. The returned rectangle lets the caller
 * remember where the words stand.
 */
#include "app/Menu.h"

#include "render/Sheet.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

bool TMenuState::AnyHit(int X, int Y) const
{
    for (int i = 0; i < MenuItemCount; ++i)
        if (Hit(static_cast<TMenuItem>(i), X, Y))
            return true;
    return false;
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

// The ones digit of Placement rules x and the tens digit y. 31 gives x 20 and the text's bottom 20
// above the screen's; 2 centres x and, its tens digit being 0, takes Y as given.
void PlaceMenuText(int Placement, int X, int Y, int TextWidth, int TextHeight, int ScreenWidth, int ScreenHeight,
                   int* Left, int* Top)
{
    *Left = PlaceAlong(Placement % 10, X, TextWidth, ScreenWidth);
    *Top = PlaceAlong((Placement / 10) % 10, Y, TextHeight, ScreenHeight);
}

// At 96 pixels and 72 points to the inch, 40 points give 53.33, rounded to 53.
int PointsToPixels(int Points) { return static_cast<int>(std::lround(Points * 96.0 / 72.0)); }

TRect DrawMenuText(QPainter& Painter, const QString& Text, int Placement, int X, int Y, int Depth, int ScreenWidth,
                   int ScreenHeight)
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
    Painter.setPen(QColor(128, 128, 255));
    DrawTextAt(Painter, x, y, Text);
    return {x, y, x + width, y + height};
}
