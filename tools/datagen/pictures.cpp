// Writes every picture of the Data folder (24-bit Windows bitmaps), and draws the
// two check-box pictures of the menu toggles.
#include "datagen.h"
#include "pictures_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr int BoxSize = 25;
const TRgb Magenta{255, 0, 255}; // the toggles' transparent colour

// The rounded square of the toggle: pixel centres within it belong to the shape.
// No partial pixels: the shape's edge must not blend into the transparent colour.
bool InBox(int X, int Y)
{
    constexpr double lo = 1, hi = 23, radius = 5.5;
    if (X < lo || X > hi || Y < lo || Y > hi)
        return false;
    const double cx = std::clamp<double>(X, lo + radius, hi - radius);
    const double cy = std::clamp<double>(Y, lo + radius, hi - radius);
    const double dx = X - cx, dy = Y - cy;
    return dx * dx + dy * dy <= radius * radius + 0.25;
}

// Steps from the shape's outline inward (0 on the outline), by 4-neighbour rings.
int RingDepth(int X, int Y)
{
    for (int d = 0; d < BoxSize; ++d)
        for (int oy = -d - 1; oy <= d + 1; ++oy)
            for (int ox = -d - 1; ox <= d + 1; ++ox)
                if (std::abs(ox) + std::abs(oy) == d + 1 && !InBox(X + ox, Y + oy))
                    return d;
    return BoxSize;
}

double SegmentDistance(double Px, double Py, double Ax, double Ay, double Bx, double By)
{
    const double vx = Bx - Ax, vy = By - Ay;
    const double t = Clamp01(((Px - Ax) * vx + (Py - Ay) * vy) / (vx * vx + vy * vy));
    return std::hypot(Px - Ax - t * vx, Py - Ay - t * vy);
}

// Coverage of the tick (two thick strokes), by 4 x 4 supersampling.
double TickCover(int X, int Y)
{
    constexpr int sub = 4;
    constexpr double width = 1.7; // half stroke width
    int inside = 0;
    for (int sy = 0; sy < sub; ++sy)
        for (int sx = 0; sx < sub; ++sx) {
            const double px = X + (sx + 0.5) / sub, py = Y + (sy + 0.5) / sub;
            const double d = std::min(SegmentDistance(px, py, 6.5, 12.5, 10.5, 17.5),
                                      SegmentDistance(px, py, 10.5, 17.5, 18.5, 6.5));
            inside += d <= width;
        }
    return double(inside) / (sub * sub);
}

bool Save(const QImage& Image, const QString& DataDir, const char* Name)
{
    const QString path = DataDir + "/" + Name + ".bmp";
    if (Image.save(path, "BMP"))
        return true;
    std::fprintf(stderr, "datagen: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

QImage DrawCheckBox(bool Ticked)
{
    // A blue rounded box like the embossed menu titles: dark outline, a bevelled
    // rim lit from the top-left, and a pale sunken well; the tick is maroon like
    // the menu labels.
    const TRgb outline{34, 34, 104}, rimLit{150, 150, 250}, rimShade{70, 70, 176};
    const TRgb well{250, 250, 255}, wellShade{198, 202, 228}, tick{128, 0, 0};
    return PaintImage(BoxSize, BoxSize, [&](int x, int y) {
        if (!InBox(x, y))
            return Magenta;
        const int depth = RingDepth(x, y);
        if (depth == 0)
            return outline;
        if (depth <= 2)
            return x + y < BoxSize - 1 ? rimLit : rimShade;
        // Sunken well: shadow under the upper-left rim.
        const double shadow = 1 - SmoothStep(3, 8, std::min(x, y));
        TRgb c = Mix(well, wellShade, shadow);
        if (depth == 3)
            c = Mix(c, rimShade, 0.35);
        return Ticked ? Mix(c, tick, TickCover(x, y)) : c;
    });
}

bool WritePictures(const QString& DataDir)
{
    const QString family = DisplayFontFamily(DataDir);
    std::vector<std::pair<const char*, std::function<QImage()>>> pictures = {
        {"start", DrawMenuTile},
        {"uncheck", [] { return DrawCheckBox(false); }},
        {"check", [] { return DrawCheckBox(true); }},
        {"back0", DrawWoodTable},
        {"back1", DrawSlateTable},
        {"border1", DrawWoodWall},
        {"border2", DrawGraniteWall},
        {"stone", DrawStoneStrip},
        {"score1", [&] { return DrawPaperSheet(family); }},
        {"score2", [&] { return DrawStoneSheet(family); }},
    };
    static const char* faceNames[2][6] = {{"11", "12", "13", "14", "15", "16"},
                                          {"21", "22", "23", "24", "25", "26"}};
    for (int pips = 1; pips <= 6; ++pips) {
        pictures.push_back({faceNames[0][pips - 1], [pips] { return DrawIvoryFace(pips); }});
        pictures.push_back({faceNames[1][pips - 1], [pips] { return DrawMarbleFace(pips); }});
    }
    for (const auto& [name, draw] : pictures)
        if (!Save(draw(), DataDir, name))
            return false;
    return true;
}
