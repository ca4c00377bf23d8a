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
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

class QPainter;

// Runs of pixels in drawing order. A run's pixels either replace the frame's (full
// coverage) or are mixed into it by their coverage (0..256). A run of one colour (a fill,
// an outline, a shadow) keeps the colour alone.
struct TLayer {
    struct TRun {
        int Y, X0, X1;   // inclusive
        int Offset;      // into Pixels (a run of pictures' pixels)
        int CoverOffset; // into Cover (when not Full)
        uint32_t Color;  // of every pixel of a Solid run
        bool Full, Solid;
    };
    std::vector<TRun> Runs;
    std::vector<uint32_t> Pixels;
    std::vector<uint16_t> Cover;
    // Where each row's runs begin, once IndexRows has put them in row order (empty before).
    std::vector<int> RowStart;

    void Clear();
    // Puts the runs in row order, each row's in the order drawn (runs of different rows never
    // share a pixel, so the layer replays to the same pixels), and indexes them by row: a layer
    // kept for many frames drawn in part then replays only the rows drawn.
    void IndexRows(int Height);
    bool Empty() const { return Runs.empty(); }
    void ReplayOnto(QImage& Target) const;

private:
    void ReplayRun(uchar* Bits, qsizetype Stride, const TRun& Run) const;
};

// A frame drawn in part: while one stands, what is drawn straight into the frame (layers,
// the masks of text) lands only inside its region of frame pixels, and the painters of the
// frame are clipped to it (BeginFrameClip), so the part comes out as drawing the whole frame
// would have made it there.
class TFrameClip {
public:
    explicit TFrameClip(const QRegion& Region);
    ~TFrameClip();
    TFrameClip(const TFrameClip&) = delete;
    TFrameClip& operator=(const TFrameClip&) = delete;
    // The region of the frame drawn in part; null while the whole frame is drawn.
    static const QRegion* Current();
    // Its rectangles and the rectangle round them (valid while Current is not null).
    static const std::vector<QRect>& Rects();
    static const QRect& Bounds();
    // A band of the region: the rows Top..Bottom, where the rectangles [Begin, End) of Rects
    // lie side by side (left to right), reaching from column Left to Right.
    struct TBand {
        int Top, Bottom, Begin, End, Left, Right;
    };
    // The band row Y lies in; null when the row is not drawn.
    static const TBand* BandAt(int Y);
};
// While one stands, shapes are drawn over the whole frame again (a layer kept for later
// frames is recorded whole).
class TWholeFrame {
public:
    TWholeFrame();
    ~TWholeFrame();
    TWholeFrame(const TWholeFrame&) = delete;
    TWholeFrame& operator=(const TWholeFrame&) = delete;

private:
    const QRegion* FSaved;
};
// A painter of the frame, before any transform is set: clipped to the part drawn, if any.
void BeginFrameClip(QPainter& Painter);
// Whether Painter clips by a clip of its own (not the part of the frame drawn).
bool HasOwnClip(const QPainter& Painter);
// Row Y's pixels [X0, X1] (inclusive) cut to the part of the frame drawn, by Each(X0, X1).
template <typename TEach>
void ForClippedSpans(int Y, int X0, int X1, TEach Each)
{
    if (!TFrameClip::Current()) {
        Each(X0, X1);
        return;
    }
    const TFrameClip::TBand* Band = TFrameClip::BandAt(Y);
    if (!Band || X0 > Band->Right || X1 < Band->Left)
        return;
    const std::vector<QRect>& Rects = TFrameClip::Rects();
    for (int i = Band->Begin; i < Band->End; ++i) {
        const QRect& R = Rects[std::size_t(i)];
        if (R.left() > X1)
            break;
        if (X0 <= R.right())
            Each(std::max(X0, R.left()), std::min(X1, R.right()));
    }
}

// Whether the frame can be drawn into directly: a 32-bit RGB image.
bool CanRasterInto(const QImage* Image);
// A convex polygon (vertices in order, either turn) in a plain colour. Width, Height: the frame.
void RasterFillConvex(TLayer& Layer, int Width, int Height, std::span<const QPointF> Polygon, QRgb Color);
// A convex polygon filled with Texture seen through TextureToScreen (bilinear sampling,
// the picture's edge pixels repeated beyond its border). Below 255, Level shades the texture
// as it is sampled: every channel c of a texel is taken as c * Level / 255 (rounded down), so
// the pixels are those of a copy shaded so, without the copy.
void RasterTextureConvex(TLayer& Layer, int Width, int Height, std::span<const QPointF> Polygon,
                         const QImage& Texture, const QTransform& TextureToScreen, int Level = 255);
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
