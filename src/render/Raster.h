// A small scan converter for the convex shapes of the scene (faces, wall tops, shadows,
// outlines), writing into an RGB32 frame. Edges are anti-aliased by their exact
// horizontal overlap with each pixel on eight sub-rows; pixel centres sit at +0.5.
//
// Shapes are first turned into runs of finished pixels (a layer); replaying a layer onto
// a frame gives exactly the pixels drawing the shapes there would. A layer that depends
// only on the camera (the walls) is kept and replayed until the camera moves.
//
// (Qt's raster engine hands large polygon fills to a thread pool, which costs far more
// than the fill itself for the many small shapes of a frame.)
#pragma once

#include <QImage>
#include <QPointF>
#include <QTransform>

#include <cstdint>
#include <span>
#include <vector>

// Runs of pixels in drawing order. A run's pixels either replace the frame's (full
// coverage) or are mixed into it by their coverage (0..256).
struct TLayer {
    struct TRun {
        int Y, X0, X1; // inclusive
        int Offset;    // into Pixels (and Cover, when not Full)
        bool Full;
    };
    std::vector<TRun> Runs;
    std::vector<uint32_t> Pixels;
    std::vector<uint16_t> Cover;

    void Clear();
    bool Empty() const { return Runs.empty(); }
    void ReplayOnto(QImage& Target) const;
};

// Whether the frame can be drawn into directly: a 32-bit RGB image.
bool CanRasterInto(const QImage* Image);
// A convex polygon (vertices in order, either turn) in a plain colour. Width, Height: the frame.
void RasterFillConvex(TLayer& Layer, int Width, int Height, std::span<const QPointF> Polygon, QRgb Color);
// A convex polygon filled with Texture seen through TextureToScreen (bilinear sampling,
// the picture's edge pixels repeated beyond its border).
void RasterTextureConvex(TLayer& Layer, int Width, int Height, std::span<const QPointF> Polygon,
                         const QImage& Texture, const QTransform& TextureToScreen);
// The outline of a convex polygon with a pen PenWidth pixels wide, filled together with the
// inside: the polygon grown by half the pen on every side (corners bevelled). Cheaper than four
// lines when the inside is painted over next, as a textured face's is. A polygon without
// area (a face seen edge-on) is drawn as lines.
void RasterOutlinedConvex(TLayer& Layer, int Width, int Height, std::span<const QPointF> Polygon, QRgb Color,
                          double PenWidth = 1);
// An anti-aliased line PenWidth pixels wide between two points (pixel corners at integers, so
// the one-pixel line through integer points straddles two pixel columns or rows, as a 1-pixel
// pen does).
void RasterLine(TLayer& Layer, int Width, int Height, QPointF From, QPointF To, QRgb Color, double PenWidth = 1);
