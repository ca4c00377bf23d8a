// Writes every picture of the Data folder (24-bit Windows bitmaps), and draws the
// two check-box pictures of the menu toggles.
#include "datagen.h"
#include "pictures_paint.h"

#include <QFile>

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
// X and Y in plain pixels. A picture drawn Scale times larger asks at its own pixels' centres,
// and the square grows by the part of a plain pixel beyond its centre they reach (a quarter at
// twice the size), so the large shape covers what the plain pixels cover.
bool InBox(double X, double Y, int Scale)
{
    const double grow = 0.5 - 0.5 / Scale;
    const double lo = 1 - grow, hi = 23 + grow, radius = 5.5 + grow;
    if (X < lo || X > hi || Y < lo || Y > hi)
        return false;
    const double cx = std::clamp<double>(X, lo + radius, hi - radius);
    const double cy = std::clamp<double>(Y, lo + radius, hi - radius);
    const double dx = X - cx, dy = Y - cy;
    return dx * dx + dy * dy <= radius * radius + 0.25;
}

// Where pixel (X, Y) of the picture drawn at Scale lies on the plain one.
double Plain(int X, int Scale) { return (X + 0.5) / Scale - 0.5; }

// Steps from the shape's outline inward (0 on the outline), by 4-neighbour rings of the
// picture's own pixels, counted in plain pixels: the rings of a picture drawn at twice the size
// are two pixels wide.
int RingDepth(int X, int Y, int Scale)
{
    for (int d = 0; d < BoxSize * Scale; ++d)
        for (int oy = -d - 1; oy <= d + 1; ++oy)
            for (int ox = -d - 1; ox <= d + 1; ++ox)
                if (std::abs(ox) + std::abs(oy) == d + 1 && !InBox(Plain(X + ox, Scale), Plain(Y + oy, Scale), Scale))
                    return d / Scale;
    return BoxSize;
}

double SegmentDistance(double Px, double Py, double Ax, double Ay, double Bx, double By)
{
    const double vx = Bx - Ax, vy = By - Ay;
    const double t = Clamp01(((Px - Ax) * vx + (Py - Ay) * vy) / (vx * vx + vy * vy));
    return std::hypot(Px - Ax - t * vx, Py - Ay - t * vy);
}

// Coverage of pixel (X, Y) of the picture drawn at Scale by the tick (two thick strokes), by
// 4 x 4 supersampling.
double TickCover(int X, int Y, int Scale)
{
    constexpr int sub = 4;
    constexpr double width = 1.7; // half stroke width
    int inside = 0;
    for (int sy = 0; sy < sub; ++sy)
        for (int sx = 0; sx < sub; ++sx) {
            const double px = (X + (sx + 0.5) / sub) / Scale, py = (Y + (sy + 0.5) / sub) / Scale;
            const double d = std::min(SegmentDistance(px, py, 6.5, 12.5, 10.5, 17.5),
                                      SegmentDistance(px, py, 10.5, 17.5, 18.5, 6.5));
            inside += d <= width;
        }
    return double(inside) / (sub * sub);
}

// Every picture is stored as NAME.png (lossless, at the strongest compression), where the game
// looks for it under its design name NAME.bmp: a NAME.bmp of the player's own takes its place.
// A NAME.bmp an older build left in the folder is removed, or it would win.
bool Save(const QImage& Image, const QString& DataDir, const QString& Name)
{
    const QString path = DataDir + "/" + Name + ".png";
    QFile::remove(DataDir + "/" + Name + ".bmp");
    if (Image.convertToFormat(QImage::Format_RGB32).save(path, "PNG", 0))
        return true;
    std::fprintf(stderr, "datagen: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

QImage DrawCheckBox(bool Ticked, int Scale)
{
    // A blue rounded box like the embossed menu titles: dark outline, a bevelled
    // rim lit from the top-left, and a pale sunken well; the tick is maroon like
    // the menu labels.
    const TRgb outline{34, 34, 104}, rimLit{150, 150, 250}, rimShade{70, 70, 176};
    const TRgb well{250, 250, 255}, wellShade{198, 202, 228}, tick{128, 0, 0};
    return PaintImage(BoxSize * Scale, BoxSize * Scale, [&](int x, int y) {
        const double px = Plain(x, Scale), py = Plain(y, Scale);
        if (!InBox(px, py, Scale))
            return Magenta;
        const int depth = RingDepth(x, y, Scale);
        if (depth == 0)
            return outline;
        if (depth <= 2)
            return px + py < BoxSize - 1 ? rimLit : rimShade;
        // Sunken well: shadow under the upper-left rim.
        const double shadow = 1 - SmoothStep(3, 8, std::min(px, py));
        TRgb c = Mix(well, wellShade, shadow);
        if (depth == 3)
            c = Mix(c, rimShade, 0.35);
        return Ticked ? Mix(c, tick, TickCover(x, y, Scale)) : c;
    });
}

bool WritePictures(const QString& DataDir)
{
    const QString family = DisplayFontFamily(DataDir);
    // The pictures the game draws flat on the screen (tiles, sheets, toggles) come at twice the
    // size too, drawn so, as NAME@2x.png; the wall and stone textures and the faces are mapped
    // onto the scene and have no such use.
    std::vector<std::pair<const char*, std::function<QImage(int)>>> doubled = {
        {"start", DrawMenuTile},
        {"uncheck", [](int Scale) { return DrawCheckBox(false, Scale); }},
        {"check", [](int Scale) { return DrawCheckBox(true, Scale); }},
        {"back0", DrawWoodTable},
        {"back1", DrawSlateTable},
        {"score1", [&](int Scale) { return DrawPaperSheet(family, Scale); }},
        {"score2", [&](int Scale) { return DrawStoneSheet(family, Scale); }},
    };
    for (const auto& [name, draw] : doubled)
        if (!Save(draw(1), DataDir, name) || !Save(draw(2), DataDir, QString(name) + "@2x"))
            return false;
    std::vector<std::pair<const char*, std::function<QImage()>>> pictures = {
        {"border1", DrawWoodWall},
        {"border2", DrawGraniteWall},
        {"stone", DrawStoneStrip},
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
