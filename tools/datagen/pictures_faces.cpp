// Die faces: ivory with black drilled pips (Classic) and grey marble with
// engraved pips (Stone). The outermost ring of pixels is exactly the face's edge
// colour, which the game reads from pixel (0, 0) to outline the face.
#include "pictures_paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int FaceSize = 128;
constexpr int Sub = 4; // supersamples per axis for the pip edges

struct TPip {
    double X, Y, Radius;
};

// Standard layouts on a 3 x 3 grid (the two-pip and three-pip diagonals run from
// top-left to bottom-right); the single pip is drawn a little larger.
std::vector<TPip> PipLayout(int Pips)
{
    constexpr double lo = 33, mid = 63.5, hi = 94, r = 12.5;
    switch (Pips) {
    case 1: return {{mid, mid, 16}};
    case 2: return {{lo, lo, r}, {hi, hi, r}};
    case 3: return {{lo, lo, r}, {mid, mid, r}, {hi, hi, r}};
    case 4: return {{lo, lo, r}, {hi, lo, r}, {lo, hi, r}, {hi, hi, r}};
    case 5: return {{lo, lo, r}, {hi, lo, r}, {mid, mid, r}, {lo, hi, r}, {hi, hi, r}};
    default: return {{lo, lo, r}, {hi, lo, r}, {lo, mid, r}, {hi, mid, r}, {lo, hi, r}, {hi, hi, r}};
    }
}

// Rounded-edge shading: 1 on the flat of the face, falling toward the border
// along a squircle metric, so the corners round off softly. 0 on the outer ring.
double EdgeRoundness(int X, int Y)
{
    const double half = (FaceSize - 1) / 2.0;
    const double u = std::abs(X - half) / half, v = std::abs(Y - half) / half;
    const double e = std::pow(std::pow(u, 10) + std::pow(v, 10), 0.1); // 1 at the border
    return 1 - SmoothStep(0.78, 1.0, e);
}

bool OnOuterRing(int X, int Y)
{
    return X == 0 || Y == 0 || X == FaceSize - 1 || Y == FaceSize - 1;
}

// Light on the inside of a round hollow at (Dx, Dy) from its centre, in units of
// its radius: the wall facing the top-left light source is the lit one, that is
// the lower-right part of the bowl. Result 0 (shadowed) .. 1 (lit).
double BowlLight(double Dx, double Dy)
{
    const double z = std::sqrt(std::max(0.0, 1 - Dx * Dx - Dy * Dy));
    // Bowl normal (-Dx, -Dy, z); light direction (-1, -1, 1.6) normalised (|L| = sqrt(4.56)).
    const double d = (Dx + Dy + 1.6 * z) / std::sqrt(4.56);
    return Clamp01(d);
}

struct TPipHit {
    double Cover = 0;   // fraction of the pixel inside a pip
    double Light = 0;   // mean bowl light over the covered part
    double Rim = 0;     // fraction within a thin band just outside a pip (lower-right lip)
};

TPipHit SamplePips(int X, int Y, const std::vector<TPip>& Pips)
{
    TPipHit hit;
    double light = 0;
    for (int sy = 0; sy < Sub; ++sy)
        for (int sx = 0; sx < Sub; ++sx) {
            const double px = X + (sx + 0.5) / Sub, py = Y + (sy + 0.5) / Sub;
            for (const TPip& p : Pips) {
                const double dx = (px - p.X - 0.5) / p.Radius, dy = (py - p.Y - 0.5) / p.Radius;
                const double d2 = dx * dx + dy * dy;
                if (d2 <= 1) {
                    hit.Cover += 1;
                    light += BowlLight(dx, dy);
                } else if (d2 <= 1.2 && dx + dy > 0) {
                    hit.Rim += 1;
                }
            }
        }
    constexpr double n = Sub * Sub;
    if (hit.Cover > 0)
        hit.Light = light / hit.Cover;
    hit.Cover /= n;
    hit.Rim /= n;
    return hit;
}

} // namespace

QImage DrawIvoryFace(int Pips)
{
    const TRgb ivory{246, 239, 218}, shade{202, 189, 158}, edge{168, 154, 124};
    const TRgb pipDark{14, 12, 11}, pipLit{62, 56, 50};
    const std::vector<TPip> pips = PipLayout(Pips);
    const uint32_t seed = 300 + Pips;
    return PaintImage(FaceSize, FaceSize, [&](int x, int y) {
        if (OnOuterRing(x, y))
            return edge;
        const double u = double(x) / FaceSize, v = double(y) / FaceSize;
        const double cloud = TileFbm(u, v, 3, 3, 4, seed) - 0.5;
        TRgb c = Lift(ivory, cloud * 6);
        // Warm tint toward the top-left, as if lit from there.
        c = Lift(c, (2 - (u + v)) * 3 - 3);
        c = Mix(shade, c, EdgeRoundness(x, y));
        const TPipHit hit = SamplePips(x, y, pips);
        c = Mix(c, c * 1.0 + TRgb{8, 8, 8}, hit.Rim * 0.6); // polished lip
        const TRgb inside = Mix(pipDark, pipLit, hit.Light * hit.Light);
        return Mix(c, inside, hit.Cover);
    });
}

QImage DrawMarbleFace(int Pips)
{
    // Pale grey marble with soft dark veins; pips are carved hollows, dark in the
    // shadowed upper-left and catching light on their lower-right wall.
    const TRgb marble{214, 214, 210}, cloudy{186, 188, 190}, vein{118, 120, 128}, edge{112, 112, 112};
    const TRgb carvedDark{30, 31, 35}, carvedLit{88, 88, 92};
    const std::vector<TPip> pips = PipLayout(Pips);
    const uint32_t seed = 400 + Pips * 7;
    const double slant = 0.6 + 0.15 * Pips; // each face gets its own vein direction
    return PaintImage(FaceSize, FaceSize, [&](int x, int y) {
        if (OnOuterRing(x, y))
            return edge;
        const double u = double(x) / FaceSize, v = double(y) / FaceSize;
        const double turb = TileFbm(u, v, 3, 3, 5, seed);
        const double cloud = TileFbm(u, v, 2, 2, 4, seed + 1);
        const double t = std::sin((u * slant + v) * 9 + turb * 9);
        const double veins = std::pow(1 - std::abs(t), 9);
        const double fine = std::pow(1 - std::abs(std::sin((u - v * slant) * 23 + turb * 14)), 24);
        TRgb c = Mix(marble, cloudy, SmoothStep(0.35, 0.7, cloud));
        c = Mix(c, vein, veins * 0.5 + fine * 0.22);
        c = Lift(c, (HashUnit(x, y, seed + 2) - 0.5) * 4);
        c = Mix(c * 0.78, c, EdgeRoundness(x, y));
        const TPipHit hit = SamplePips(x, y, pips);
        c = Mix(c, Lift(c, 22), hit.Rim * 0.7); // chiselled lip catching the light
        const TRgb inside = Mix(carvedDark, carvedLit, hit.Light * hit.Light);
        return Mix(c, inside, hit.Cover);
    });
}
