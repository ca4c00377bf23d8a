// Small painting kit for the generated pictures: a hash-based value noise that
// tiles with any integer period, colour arithmetic, and per-pixel image filling.
// Everything is a pure function of its inputs and a seed, so the pictures come
// out byte for byte the same on every build.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

struct TRgb {
    double R = 0, G = 0, B = 0;
};

inline TRgb operator+(TRgb A, TRgb B) { return {A.R + B.R, A.G + B.G, A.B + B.B}; }
inline TRgb operator*(TRgb A, double K) { return {A.R * K, A.G * K, A.B * K}; }

// Linear blend: T = 0 gives A, T = 1 gives B.
TRgb Mix(TRgb A, TRgb B, double T);
// Adds the same amount to all three channels (a brightness nudge that keeps the hue).
TRgb Lift(TRgb C, double Amount);

double Clamp01(double V);
double SmoothStep(double Edge0, double Edge1, double V);
double Fract(double V);

// Uniform value in [0, 1) from integer lattice coordinates and a seed.
double HashUnit(int X, int Y, uint32_t Seed);

// Value noise on a lattice of PeriodX x PeriodY cells that repeats with that
// period: sampling (U, V) and (U + PeriodX, V + PeriodY) gives the same value.
// Result in [0, 1], smooth (quintic fade between lattice values).
double PeriodicNoise(double U, double V, int PeriodX, int PeriodY, uint32_t Seed);

// Fractal sum of PeriodicNoise over a tile: (U, V) in [0, 1) covers one tile,
// the first octave has CellsX x CellsY cells and each next octave twice as many,
// so the sum tiles exactly. Result in [0, 1] (weights 1/2, 1/4, ... normalised).
double TileFbm(double U, double V, int CellsX, int CellsY, int Octaves, uint32_t Seed);

// Fills a 24-bit picture by calling Paint(x, y) -> TRgb for every pixel;
// channels are rounded and clamped to 0..255.
template <typename TPaint>
QImage PaintImage(int Width, int Height, TPaint Paint)
{
    QImage image(Width, Height, QImage::Format_RGB888);
    for (int y = 0; y < Height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < Width; ++x) {
            const TRgb c = Paint(x, y);
            auto toByte = [](double v) { return static_cast<uchar>(v <= 0 ? 0 : v >= 255 ? 255 : v + 0.5); };
            line[3 * x] = toByte(c.R);
            line[3 * x + 1] = toByte(c.G);
            line[3 * x + 2] = toByte(c.B);
        }
    }
    return image;
}

// A pixel of a picture drawn at Scale times its plain size, seen from the plain picture: the
// plain pixel it lies in (for what is drawn a whole plain pixel at a time: lines, bands,
// grain) and its centre in plain pixel coordinates (for what is smooth: noise, shading). At
// Scale 1 both are the pixel itself, so a plain picture comes out as it always has.
struct TAt {
    int X, Y;
    double Fx, Fy;
};

// PaintImage at Scale times Width x Height, Paint(TAt) -> TRgb.
template <typename TPaint>
QImage PaintScaled(int Width, int Height, int Scale, TPaint Paint)
{
    return PaintImage(Width * Scale, Height * Scale, [&](int x, int y) {
        return Paint(TAt{x / Scale, y / Scale, (x + 0.5) / Scale - 0.5, (y + 0.5) / Scale - 0.5});
    });
}

// The display font family (loaded from the Data folder once, falling back to the
// installed family of the same name).
QString DisplayFontFamily(const QString& DataDir);

// The pictures, one function each. Those with a Scale are drawn at twice the size too
// (NAME@2x.bmp), for screens that show the game at more than one and a half device pixels a
// logical one.
QImage DrawMenuTile(int Scale = 1);            // start.bmp
QImage DrawCheckBox(bool Ticked, int Scale = 1); // uncheck.bmp / check.bmp
QImage DrawWoodTable(int Scale = 1);           // back0.bmp
QImage DrawSlateTable(int Scale = 1);          // back1.bmp
QImage DrawWoodWall();            // border1.bmp
QImage DrawGraniteWall();         // border2.bmp
QImage DrawStoneStrip();          // stone.bmp
QImage DrawIvoryFace(int Pips);   // 11..16.bmp
QImage DrawMarbleFace(int Pips);  // 21..26.bmp
QImage DrawPaperSheet(const QString& FontFamily, int Scale = 1); // score1.bmp
QImage DrawStoneSheet(const QString& FontFamily, int Scale = 1); // score2.bmp

// The slab stone shared by the stone score sheet and the stone strip, so the
// results table's top strip matches the sheet. Mottle weights the slow cloudy
// part (0 where the texture must repeat with a short period). The speckle is per plain pixel
// (X, Y), the cloud smooth (Fx, Fy).
TRgb SlabStone(int X, int Y, double Fx, double Fy, int SpeckleX, double Mottle);
