/*
 * Turns hashed integer lattice points into smooth repeating noise, and supplies the colour
 * blending used with it. TileFbm sums octaves of PeriodicNoise, which hashes the four corners
 * around a point with HashUnit and blends them. The noise and colour functions keep no state, so
 * pixels can be computed in any order.
 */
#include "pictures_paint.h"

#include <QFontDatabase>
#include <cmath>

TRgb Mix(TRgb A, TRgb B, double T)
{
    // T is not clamped: values outside 0..1 extrapolate, and channels stay unbounded until
    // PaintImage writes bytes.
    return {A.R + (B.R - A.R) * T, A.G + (B.G - A.G) * T, A.B + (B.B - A.B) * T};
}

TRgb Lift(TRgb C, double Amount)
{
    return {C.R + Amount, C.G + Amount, C.B + Amount};
}

double Clamp01(double V)
{
    return V < 0 ? 0 : V > 1 ? 1 : V;
}

double SmoothStep(double Edge0, double Edge1, double V)
{
    // The edges must differ, or this divides by zero.
    const double t = Clamp01((V - Edge0) / (Edge1 - Edge0));
    return t * t * (3 - 2 * t);
}

double Fract(double V)
{
    return V - std::floor(V);
}

double HashUnit(int X, int Y, uint32_t Seed)
{
    // A 32-bit integer mix (xorshift-multiply rounds); good enough spread for textures.
    uint32_t h = Seed * 0x9E3779B9u;
    h ^= static_cast<uint32_t>(X) * 0x85EBCA6Bu;
    h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
    h ^= static_cast<uint32_t>(Y) * 0xC2B2AE35u;
    h = (h ^ (h >> 13)) * 0x297A2D39u;
    h ^= h >> 16;
    // The top 24 bits give at most 16777215 / 16777216, so 1 is never reached.
    return (h >> 8) * (1.0 / 16777216.0);
}

namespace {

int WrapIndex(int I, int Period)
{
    // % keeps the sign of I: -1 with period 4 gives -1, corrected to 3.
    const int m = I % Period;
    return m < 0 ? m + Period : m;
}

double Fade(double T)
{
    return T * T * T * (T * (T * 6 - 15) + 10);
}

} // namespace

double PeriodicNoise(double U, double V, int PeriodX, int PeriodY, uint32_t Seed)
{
    const double fx = std::floor(U), fy = std::floor(V);
    const int x0 = WrapIndex(static_cast<int>(fx), PeriodX), y0 = WrapIndex(static_cast<int>(fy), PeriodY);
    // The last cell borrows the first lattice column or row (period 3: 2 + 1 wraps to 0), which
    // closes the seam.
    const int x1 = WrapIndex(x0 + 1, PeriodX), y1 = WrapIndex(y0 + 1, PeriodY);
    const double tx = Fade(U - fx), ty = Fade(V - fy);
    const double top = HashUnit(x0, y0, Seed) + (HashUnit(x1, y0, Seed) - HashUnit(x0, y0, Seed)) * tx;
    const double bottom = HashUnit(x0, y1, Seed) + (HashUnit(x1, y1, Seed) - HashUnit(x0, y1, Seed)) * tx;
    return top + (bottom - top) * ty;
}

double TileFbm(double U, double V, int CellsX, int CellsY, int Octaves, uint32_t Seed)
{
    double sum = 0, weight = 0.5, total = 0;
    for (int i = 0; i < Octaves; ++i) {
        // Coordinates and period double together, so every octave still repeats after one tile.
        sum += weight * PeriodicNoise(U * CellsX, V * CellsY, CellsX, CellsY, Seed + 101u * i);
        total += weight;
        weight *= 0.5;
        CellsX *= 2;
        CellsY *= 2;
    }
    // Needs at least one octave; otherwise this is 0 / 0.
    return sum / total;
}

QString DisplayFontFamily(const QString& DataDir)
{
    const int id = QFontDatabase::addApplicationFont(DataDir + "/LobsterTwo-BoldItalic.otf");
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    return families.isEmpty() ? QStringLiteral("Lobster Two") : families.first();
}
