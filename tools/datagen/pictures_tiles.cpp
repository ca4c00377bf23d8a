// Tiled textures: menu paper, the two table tops, the two wall materials and the
// stone strip. Every noise term repeats with the picture's size, so copies laid
// side by side and on top of each other join without a seam.
#include "pictures_paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// Pale cream paper with a faint cool mottling and soft fibres: calm enough for
// both the blue embossed titles and the maroon labels.
TRgb MenuPaper(TAt P, int Size)
{
    const double u = P.Fx / Size, v = P.Fy / Size;
    const double cloud = TileFbm(u, v, 3, 3, 5, 11) - 0.5;
    // Short fibres lying both ways, as in laid-down paper pulp.
    const double fibre = (TileFbm(u, v, 8, 48, 2, 12) + TileFbm(u, v, 48, 8, 2, 14)) * 0.5 - 0.5;
    const double grain = HashUnit(P.X, P.Y, 13) - 0.5;
    const TRgb cream{244, 239, 224};
    const TRgb mist{230, 233, 242};
    TRgb c = Mix(cream, mist, SmoothStep(-0.2, 0.25, cloud) * 0.35);
    return Lift(c, fibre * 6 + grain * 2);
}

// Wood grain along x for a board: Rings counts the growth lines across the board,
// Phase shifts them (a different board), Warp bends them with periodic noise.
double WoodRing(double U, double V, int CellsX, int CellsY, double Rings, double Phase, uint32_t Seed)
{
    const double warp = TileFbm(U, V, CellsX, CellsY, 4, Seed);
    const double ring = Fract(V * Rings + warp * 2.4 + Phase);
    // Late wood: a thin dark band at the end of every ring, sharper on one side.
    return SmoothStep(0.55, 0.92, ring) * (1 - SmoothStep(0.94, 1.0, ring));
}

} // namespace

QImage DrawMenuTile(int Scale)
{
    constexpr int size = 256;
    return PaintScaled(size, size, Scale, [](TAt p) { return MenuPaper(p, size); });
}

QImage DrawWoodTable(int Scale)
{
    // Four horizontal planks, 64 px high, each made of two boards of unequal
    // length. The gaps between planks sit inside the tile (y 32, 96, ...), so the
    // tile's own top and bottom rows are plank middles; the board that crosses the
    // tile's right edge continues at its left edge. Grain and figure change only
    // at the butt joints.
    constexpr int width = 512, height = 256, plank = 64;
    constexpr int joints[4][2] = {{40, 300}, {170, 400}, {100, 330}, {230, 480}};
    const TRgb dark{34, 19, 10}, mid{74, 44, 24}, light{104, 66, 37};
    return PaintScaled(width, height, Scale, [&](TAt p) {
        const int x = p.X, y = p.Y; // the joints and gaps: whole pixels
        const int shifted = (y + height - plank / 2) % height; // 0 at the first gap
        const int index = shifted / plank, inPlank = shifted % plank;
        const int first = joints[index][0], second = joints[index][1];
        const int fromFirst = (x - first + width) % width;
        const int board = fromFirst < second - first ? 0 : 1;
        const int boardStart = board == 0 ? first : second;
        const int boardLength = board == 0 ? second - first : width - (second - first);
        const int fromJoint = (x - boardStart + width) % width;
        const double along = double(fromJoint) / boardLength; // 0..1 along the board
        const uint32_t seed = 20 + 2 * index + board;
        const double u = p.Fx / width, v = p.Fy / height;
        const double ring = WoodRing(u, v, 4, 8, 26, index * 0.37 + board * 0.53 + along * 0.9, seed);
        const double figure = TileFbm(u, v, 8, 16, 4, seed + 30);
        const double fibre = TileFbm(u, v, 16, 128, 2, seed + 60) - 0.5;
        const double pore = TileFbm(u, v, 64, 256, 1, seed + 90) - 0.5;
        TRgb c = Mix(mid, light, SmoothStep(0.35, 0.75, figure) * 0.8);
        c = Mix(c, dark, ring * 0.65);
        c = Lift(c, fibre * 16 + pore * 8 + ((index + board) % 2 ? -5 : 3));
        // Gap between planks: a dark line, the board edges either side slightly worn.
        if (inPlank == 0)
            return Mix(c, TRgb{14, 8, 4}, 0.85);
        if (inPlank == 1 || inPlank == plank - 1)
            c = c * 0.8;
        if (fromJoint == 0)
            return Mix(c, TRgb{18, 10, 5}, 0.7);
        if (fromJoint == 1 || fromJoint == boardLength - 1)
            c = c * 0.85;
        return c;
    });
}

QImage DrawSlateTable(int Scale)
{
    // Dark blue-grey slate: slow clouds, faint cleavage streaks on a slant, fine
    // grit. A large tile keeps the repeat from showing on the screen.
    constexpr int size = 512;
    const TRgb deep{40, 45, 53}, slate{58, 65, 75}, sheen{78, 86, 97};
    return PaintScaled(size, size, Scale, [&](TAt p) {
        const double u = p.Fx / size, v = p.Fy / size;
        const double cloud = TileFbm(u, v, 4, 4, 6, 50);
        const double warp = TileFbm(u, v, 3, 3, 4, 51);
        // A whole number of periods across the tile in both directions keeps it seamless.
        const double streak = 0.5 + 0.5 * std::sin(TwoPi * (5 * u + 2 * v) + warp * 9);
        const double grit = HashUnit(p.X, p.Y, 52) - 0.5;
        const double layers = TileFbm(u, v, 16, 16, 3, 53) - 0.5;
        TRgb c = Mix(deep, slate, SmoothStep(0.25, 0.75, cloud) * 0.8);
        c = Mix(c, sheen, std::pow(streak, 14) * 0.22);
        return Lift(c, grit * 6 + layers * 8);
    });
}

QImage DrawWoodWall()
{
    // Warm oak, grain along the wall; the long rows darken a little toward both
    // edges (rounded board edges), so the corner colour that outlines each wall is
    // a deeper oak.
    constexpr int width = 512, height = 64;
    const TRgb dark{96, 54, 24}, mid{152, 96, 50}, light{190, 132, 74};
    return PaintImage(width, height, [&](int x, int y) {
        const double u = double(x) / width, v = double(y) / height;
        const double ring = WoodRing(u, v, 3, 2, 6, 0.2, 60);
        const double figure = TileFbm(u, v, 6, 2, 4, 61);
        const double fibre = TileFbm(u, v, 32, 32, 2, 62) - 0.5;
        TRgb c = Mix(mid, light, SmoothStep(0.3, 0.8, figure) * 0.7);
        c = Mix(c, dark, ring * 0.7);
        c = Lift(c, fibre * 16);
        const double edge = std::min(y, height - 1 - y) / 6.0; // 0 at the edge rows
        return c * (0.72 + 0.28 * SmoothStep(0, 1, edge));
    });
}

QImage DrawGraniteWall()
{
    // Grey granite: feldspar patches, dark mica and white quartz specks.
    constexpr int width = 512, height = 64;
    const TRgb base{128, 126, 124}, feldspar{158, 134, 128}, mica{38, 36, 38}, quartz{214, 212, 206};
    return PaintImage(width, height, [&](int x, int y) {
        const double u = double(x) / width, v = double(y) / height;
        const double patch = TileFbm(u, v, 32, 4, 3, 70);
        // Two grain lattices of unrelated sizes blended and sampled through a small
        // periodic warp (about 3 px), so the crystals come out irregular, not square.
        const double wu = u + (TileFbm(u, v, 64, 8, 2, 76) - 0.5) * 6.0 / width;
        const double wv = v + (TileFbm(u, v, 64, 8, 2, 77) - 0.5) * 6.0 / height;
        const double dark = TileFbm(wu, wv, 160, 20, 2, 71) * 0.55 + TileFbm(wu, wv, 97, 12, 2, 74) * 0.45;
        const double bright = TileFbm(wu, wv, 151, 19, 2, 72) * 0.55 + TileFbm(wu, wv, 109, 14, 2, 75) * 0.45;
        const double grain = HashUnit(x, y, 73) - 0.5;
        TRgb c = Mix(base, feldspar, SmoothStep(0.5, 0.7, patch) * 0.7);
        c = Mix(c, mica, SmoothStep(0.59, 0.69, dark) * 0.7);
        c = Mix(c, quartz, SmoothStep(0.61, 0.71, bright) * 0.5);
        c = Lift(c, grain * 12);
        const double edge = std::min(y, height - 1 - y) / 5.0;
        return c * (0.75 + 0.25 * SmoothStep(0, 1, edge));
    });
}

TRgb SlabStone(int X, int Y, double Fx, double Fy, int SpeckleX, double Mottle)
{
    // Mid-grey limestone slab (about 140): black and white numbers both read on it.
    // The speckle repeats every SpeckleX pixels; the slow cloud is weighted by Mottle.
    const TRgb stone{142, 141, 137}, cloudy{131, 132, 133};
    const double u = Fx / 208.0, v = Fy / 332.0;
    const double cloud = PeriodicNoise(u * 8, v * 13, 1000, 1000, 80) * 0.55 + PeriodicNoise(u * 21, v * 34, 1000, 1000, 81) * 0.45;
    const double speckle = HashUnit(((X % SpeckleX) + SpeckleX) % SpeckleX, Y, 82) - 0.5;
    const double pit = HashUnit(((X % SpeckleX) + SpeckleX) % SpeckleX, Y, 83);
    TRgb c = Mix(stone, cloudy, SmoothStep(0.35, 0.75, cloud) * Mottle);
    c = Lift(c, speckle * 10);
    if (pit > 0.985)
        c = c * 0.82; // tiny dark pores
    return c;
}

QImage DrawStoneStrip()
{
    // Top strip of the stone results table: the sheet's slab with a carved groove
    // along the bottom, where the table's rows begin. Repeats every 64 px.
    constexpr int width = 64, height = 53;
    return PaintImage(width, height, [](int x, int y) {
        TRgb c = SlabStone(x, y, x, y, width, 0);
        if (y == height - 3)
            c = c * 0.62;
        else if (y == height - 2)
            c = Lift(c, 26);
        else if (y < 3)
            c = Lift(c, 14 - 5 * y); // light catching the upper edge
        return c;
    });
}
