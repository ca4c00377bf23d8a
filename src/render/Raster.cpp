#include "render/Raster.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int SubRows = 8;

// The part [Left, Right) of one sub-row inside the polygon; empty when Left >= Right.
struct TSpan {
    double Left = 0, Right = 0;
};

// One polygon edge, prepared for intersecting with rows: X at height Y is X0 + (Y - Y0) * Slope.
struct TEdge {
    double Y0, Y1, X0, Slope;
};

std::vector<TEdge> PrepareEdges(std::span<const QPointF> Polygon)
{
    std::vector<TEdge> Edges;
    const std::size_t n = Polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        QPointF A = Polygon[j], B = Polygon[i];
        if (A.y() == B.y())
            continue; // horizontal edges never cross a sub-row
        if (A.y() > B.y())
            std::swap(A, B);
        Edges.push_back({A.y(), B.y(), A.x(), (B.x() - A.x()) / (B.y() - A.y())});
    }
    return Edges;
}

[[gnu::always_inline]] inline TSpan CrossSection(const std::vector<TEdge>& Edges, double Y)
{
    double Left = 1e300, Right = -1e300;
    for (const TEdge& E : Edges) {
        if (Y < E.Y0 || Y >= E.Y1)
            continue;
        const double X = E.X0 + (Y - E.Y0) * E.Slope;
        Left = std::min(Left, X);
        Right = std::max(Right, X);
    }
    return Left < Right ? TSpan{Left, Right} : TSpan{};
}

// std::lround of a coverage (0 <= C <= 256) without the library call: C minus its whole part
// is exact, so this rounds half away from zero as lround does.
[[gnu::always_inline]] inline uint16_t RoundCoverage(double C)
{
    const int Whole = int(C);
    return uint16_t(C - Whole >= 0.5 ? Whole + 1 : Whole);
}

[[gnu::always_inline]] inline uint32_t Blend(uint32_t Src, uint32_t Dst, uint32_t Alpha) // Alpha 0..256
{
    const uint32_t rb = ((Src & 0xFF00FF) * Alpha + (Dst & 0xFF00FF) * (256 - Alpha)) >> 8;
    const uint32_t g = ((Src & 0x00FF00) * Alpha + (Dst & 0x00FF00) * (256 - Alpha)) >> 8;
    return 0xFF000000u | (rb & 0xFF00FF) | (g & 0x00FF00);
}

// Walks the rows of a convex polygon: Paint(Row, X0, X1, Coverage) is called for each run
// of pixels; Coverage (0..256) is null for a fully covered run.
template <typename TPaint>
void ScanConvex(int W, int H, std::span<const QPointF> Polygon, TPaint Paint)
{
    if (Polygon.size() < 3)
        return;
    double Top = 1e300, Bottom = -1e300;
    for (const QPointF& P : Polygon) {
        Top = std::min(Top, P.y());
        Bottom = std::max(Bottom, P.y());
    }
    int Y0 = std::max(0, int(std::floor(Top))), Y1 = std::min(H - 1, int(std::ceil(Bottom)));
    if (TFrameClip::Current()) { // rows of a frame drawn in part: only those drawn
        Y0 = std::max(Y0, TFrameClip::Bounds().top());
        Y1 = std::min(Y1, TFrameClip::Bounds().bottom());
    }
    if (Y0 > Y1)
        return;
    const std::vector<TEdge> Edges = PrepareEdges(Polygon);
    std::vector<TEdge> RowEdges; // those of Edges that reach into the row at all
    RowEdges.reserve(Edges.size());
    std::array<TSpan, SubRows> Spans;
    std::vector<uint16_t> Coverage(std::size_t(std::max(W, 1)));
    const bool InPart = TFrameClip::Current() != nullptr;
    for (int y = Y0; y <= Y1; ++y) {
        // In a frame drawn in part, only the rows drawn. (The runs keep their ends: a picture
        // is stepped along a run from its first pixel.)
        if (InPart && !TFrameClip::BandAt(y))
            continue;
        RowEdges.clear();
        for (const TEdge& E : Edges)
            if (E.Y0 < y + 1 && E.Y1 > y)
                RowEdges.push_back(E);
        double Outer0 = 1e300, Outer1 = -1e300, Inner0 = -1e300, Inner1 = 1e300;
        int Filled = 0;
        for (int s = 0; s < SubRows; ++s) {
            Spans[s] = CrossSection(RowEdges, y + (s + 0.5) / SubRows);
            if (Spans[s].Left >= Spans[s].Right)
                continue;
            ++Filled;
            Outer0 = std::min(Outer0, Spans[s].Left);
            Outer1 = std::max(Outer1, Spans[s].Right);
            Inner0 = std::max(Inner0, Spans[s].Left);
            Inner1 = std::min(Inner1, Spans[s].Right);
        }
        if (Filled == 0)
            continue;
        const int X0 = std::max(0, int(std::floor(Outer0))), X1 = std::min(W - 1, int(std::ceil(Outer1)) - 1);
        // Pixels wholly inside every sub-row span (and every sub-row filled) are full.
        int Full0 = X1 + 1, Full1 = X1;
        if (Filled == SubRows && Inner0 < Inner1) {
            Full0 = std::max(X0, int(std::ceil(Inner0)));
            Full1 = std::min(X1, int(std::floor(Inner1)) - 1);
        }
        auto Partial = [&](int From, int To) { // inclusive
            for (int x = From; x <= To; ++x) {
                double Sum = 0;
                for (const TSpan& S : Spans)
                    Sum += std::max(0.0, std::min(S.Right, x + 1.0) - std::max(S.Left, double(x)));
                Coverage[x - From] = RoundCoverage(Sum * 256 / SubRows);
            }
            if (From <= To)
                Paint(y, From, To, Coverage.data());
        };
        if (Full0 > Full1) {
            Partial(X0, X1);
        } else {
            Partial(X0, Full0 - 1);
            Paint(y, Full0, Full1, nullptr);
            Partial(Full1 + 1, X1);
        }
    }
}

// The four texels a bilinear sample at texture coordinates U, V in 16.16 fixed point mixes
// (texel centres at +0.5, the edge texels repeated outside the picture), and its fractions.
struct TTexelSquare {
    const uint32_t *R0, *R1; // the upper and lower row
    int X0, X1;
    uint32_t Fx, Fy; // 0..255
};

[[gnu::always_inline]] inline TTexelSquare TexelsAt(const uint32_t* Bits, int Stride, int Tw, int Th, int32_t U, int32_t V)
{
    U -= 0x8000;
    V -= 0x8000;
    int x0 = U >> 16, y0 = V >> 16;
    int x1 = x0 + 1, y1 = y0 + 1;
    if (unsigned(x0) >= unsigned(Tw - 1) || unsigned(y0) >= unsigned(Th - 1)) { // at the border
        x0 = std::clamp(x0, 0, Tw - 1);
        x1 = std::clamp(x1, 0, Tw - 1);
        y0 = std::clamp(y0, 0, Th - 1);
        y1 = std::clamp(y1, 0, Th - 1);
    }
    return {Bits + y0 * Stride, Bits + y1 * Stride, x0, x1, uint32_t(U >> 8) & 0xFF, uint32_t(V >> 8) & 0xFF};
}

// Bilinear sample at texture coordinates in 16.16 fixed point, each texel taken as Texel
// gives it.
template <typename TTexel>
[[gnu::always_inline]] inline uint32_t Sample(const uint32_t* Bits, int Stride, int Tw, int Th, int32_t U, int32_t V,
                                              TTexel Texel)
{
    const TTexelSquare T = TexelsAt(Bits, Stride, Tw, Th, U, V);
    const uint32_t Top = Blend(Texel(T.R0[T.X1]), Texel(T.R0[T.X0]), T.Fx);
    const uint32_t Low = Blend(Texel(T.R1[T.X1]), Texel(T.R1[T.X0]), T.Fx);
    return Blend(Low, Top, T.Fy);
}

#if defined(__SSE2__)
// Sample and ShadeTexel's steps, the four channels of a texel side by side in 16-bit lanes,
// two texels to a register: no product or sum of theirs outgrows 16 bits (255 * 256 at
// most), so the pixels are the same to the bit.
[[gnu::always_inline]] inline __m128i ShadeLanes(__m128i Texels, __m128i Level)
{
    const __m128i X = _mm_mullo_epi16(Texels, Level);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(X, _mm_srli_epi16(X, 8)), _mm_set1_epi16(1)), 8);
}

// Two rows of two texels blended across by Fx, then the rows by Fy.
[[gnu::always_inline]] inline uint32_t BlendLanes(__m128i Top, __m128i Low, uint32_t Fx, uint32_t Fy)
{
    const __m128i Wx = _mm_unpacklo_epi64(_mm_set1_epi16(short(256 - Fx)), _mm_set1_epi16(short(Fx)));
    Top = _mm_mullo_epi16(Top, Wx);
    Low = _mm_mullo_epi16(Low, Wx);
    __m128i Rows = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(Top, Low), _mm_unpackhi_epi64(Top, Low)), 8);
    const __m128i Wy = _mm_unpacklo_epi64(_mm_set1_epi16(short(256 - Fy)), _mm_set1_epi16(short(Fy)));
    Rows = _mm_mullo_epi16(Rows, Wy);
    const __m128i Out = _mm_srli_epi16(_mm_add_epi16(Rows, _mm_unpackhi_epi64(Rows, Rows)), 8);
    return 0xFF000000u | uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(Out, Out)));
}

// Sample, with each texel shaded by Level (16-bit lanes of it) when Shade.
template <bool Shade>
[[gnu::always_inline]] inline uint32_t SampleLanes(const uint32_t* Bits, int Stride, int Tw, int Th, int32_t U, int32_t V,
                                                   __m128i Level)
{
    const TTexelSquare T = TexelsAt(Bits, Stride, Tw, Th, U, V);
    const __m128i Zero = _mm_setzero_si128();
    const auto Pair = [&](const uint32_t* Row) {
        return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(Row[T.X0])), _mm_cvtsi32_si128(int(Row[T.X1]))),
                                 Zero);
    };
    __m128i Top = Pair(T.R0), Low = Pair(T.R1);
    if constexpr (Shade) {
        Top = ShadeLanes(Top, Level);
        Low = ShadeLanes(Low, Level);
    }
    return BlendLanes(Top, Low, T.Fx, T.Fy);
}
#endif

// Cuts [X0, X1] to the columns of a frame drawn in part; false when nothing is left.
bool ClipColumns(int& X0, int& X1)
{
    if (TFrameClip::Current()) {
        X0 = std::max(X0, TFrameClip::Bounds().left());
        X1 = std::min(X1, TFrameClip::Bounds().right());
    }
    return X0 <= X1;
}

// A texel's channels times Level / 255, rounded down (x / 255 == (x + (x >> 8) + 1) >> 8 for
// x <= 65025), as a shaded copy of the picture holds them. Red and blue are worked on side by
// side, each in 16 bits of its own: no step carries into the other.
[[gnu::always_inline]] inline uint32_t ShadeTexel(uint32_t P, uint32_t Level)
{
    const uint32_t rb = (P & 0xFF00FF) * Level, g = ((P >> 8) & 0xFF) * Level;
    const uint32_t RB = ((rb + ((rb >> 8) & 0xFF00FF) + 0x10001) >> 8) & 0xFF00FF;
    const uint32_t G = (g + (g >> 8) + 1) >> 8;
    return 0xFF000000u | RB | (G << 8);
}

// Appends a run of Color, or, when Color is null, one whose pixels are filled by the caller
// through the returned pointer.
uint32_t* AddRun(TLayer& Layer, int y, int X0, int X1, const uint16_t* Cover, const uint32_t* Color = nullptr)
{
    const int n = X1 - X0 + 1;
    const int Offset = int(Layer.Pixels.size()), CoverOffset = int(Layer.Cover.size());
    Layer.Runs.push_back({y, X0, X1, Offset, CoverOffset, Color ? *Color : 0, Cover == nullptr, Color != nullptr});
    if (Cover)
        Layer.Cover.insert(Layer.Cover.end(), Cover, Cover + n);
    if (Color)
        return nullptr;
    Layer.Pixels.resize(Layer.Pixels.size() + n);
    return Layer.Pixels.data() + Offset;
}

} // namespace

void TLayer::Clear()
{
    Runs.clear();
    Pixels.clear();
    Cover.clear();
    RowStart.clear();
}

void TLayer::IndexRows(int Height)
{
    std::stable_sort(Runs.begin(), Runs.end(), [](const TRun& A, const TRun& B) { return A.Y < B.Y; });
    RowStart.assign(std::size_t(std::max(Height, 0)) + 1, 0);
    std::size_t r = 0;
    for (int y = 0; y < Height; ++y) {
        RowStart[std::size_t(y)] = int(r);
        while (r < Runs.size() && Runs[r].Y <= y)
            ++r;
    }
    RowStart[std::size_t(std::max(Height, 0))] = int(r);
}

void TLayer::ReplayOnto(QImage& Target) const
{
    uchar* Bits = Target.bits();
    const qsizetype Stride = Target.bytesPerLine();
    // A kept layer (the walls) drawn into a part of the frame: most of its runs lie outside.
    const QRect Part = TFrameClip::Current() ? TFrameClip::Bounds() : Target.rect();
    const int Rows = int(RowStart.size()) - 1;
    if (TFrameClip::Current() && Rows > 0 && Rows == Target.height()) {
        for (int y = std::max(0, Part.top()); y <= std::min(Rows - 1, Part.bottom()); ++y)
            if (TFrameClip::BandAt(y))
                for (int r = RowStart[std::size_t(y)]; r < RowStart[std::size_t(y) + 1]; ++r)
                    ReplayRun(Bits, Stride, Runs[std::size_t(r)]);
        return;
    }
    for (const TRun& Run : Runs)
        if (Run.Y >= Part.top() && Run.Y <= Part.bottom() && Run.X1 >= Part.left() && Run.X0 <= Part.right())
            ReplayRun(Bits, Stride, Run);
}

void TLayer::ReplayRun(uchar* Bits, qsizetype Stride, const TRun& Run) const
{
        uint32_t* Row = reinterpret_cast<uint32_t*>(Bits + Run.Y * Stride);
        ForClippedSpans(Run.Y, Run.X0, Run.X1, [&](int X0, int X1) {
            auto* Line = Row + X0;
            const int n = X1 - X0 + 1;
            const uint16_t* C = Run.Full ? nullptr : Cover.data() + (Run.CoverOffset + X0 - Run.X0);
            if (Run.Solid) {
                if (!C)
                    std::fill(Line, Line + n, Run.Color);
                else
                    for (int i = 0; i < n; ++i)
                        Line[i] = Blend(Run.Color, Line[i], C[i]);
                return;
            }
            const uint32_t* Src = Pixels.data() + (Run.Offset + X0 - Run.X0);
            if (!C)
                std::copy(Src, Src + n, Line);
            else
                for (int i = 0; i < n; ++i)
                    Line[i] = Blend(Src[i], Line[i], C[i]);
        });
}

namespace {
const QRegion* CurrentClip = nullptr;
std::vector<QRect> ClipRects;
QRect ClipBounds;
std::vector<TFrameClip::TBand> ClipBands;
std::size_t LastBand = 0; // the band BandAt found last: shapes are walked row after row
} // namespace

TFrameClip::TFrameClip(const QRegion& Region)
{
    CurrentClip = &Region;
    ClipRects.assign(Region.begin(), Region.end());
    ClipBounds = Region.boundingRect();
    // A region's rectangles come in bands, top to bottom, each band's left to right.
    ClipBands.clear();
    LastBand = 0;
    for (int i = 0; i < int(ClipRects.size()); ++i) {
        const QRect& R = ClipRects[std::size_t(i)];
        if (ClipBands.empty() || ClipBands.back().Top != R.top() || ClipBands.back().Bottom != R.bottom())
            ClipBands.push_back({R.top(), R.bottom(), i, i, R.left(), R.right()});
        TBand& B = ClipBands.back();
        B.End = i + 1;
        B.Left = std::min(B.Left, R.left());
        B.Right = std::max(B.Right, R.right());
    }
}

const TFrameClip::TBand* TFrameClip::BandAt(int Y)
{
    if (!CurrentClip || Y < ClipBounds.top() || Y > ClipBounds.bottom())
        return nullptr;
    if (LastBand < ClipBands.size() && ClipBands[LastBand].Top <= Y && Y <= ClipBands[LastBand].Bottom)
        return &ClipBands[LastBand];
    const auto It = std::lower_bound(ClipBands.begin(), ClipBands.end(), Y,
                                     [](const TBand& B, int Row) { return B.Bottom < Row; });
    if (It == ClipBands.end() || It->Top > Y)
        return nullptr;
    LastBand = std::size_t(It - ClipBands.begin());
    return &*It;
}
TFrameClip::~TFrameClip() { CurrentClip = nullptr; }
const QRegion* TFrameClip::Current() { return CurrentClip; }
const std::vector<QRect>& TFrameClip::Rects() { return ClipRects; }
const QRect& TFrameClip::Bounds() { return ClipBounds; }

TWholeFrame::TWholeFrame() : FSaved(CurrentClip) { CurrentClip = nullptr; }
TWholeFrame::~TWholeFrame() { CurrentClip = FSaved; }

void BeginFrameClip(QPainter& Painter)
{
    if (CurrentClip)
        Painter.setClipRegion(*CurrentClip);
}

bool HasOwnClip(const QPainter& Painter) { return Painter.hasClipping() && !CurrentClip; }

bool CanRasterInto(const QImage* Image)
{
    return Image && (Image->format() == QImage::Format_RGB32 || Image->format() == QImage::Format_ARGB32_Premultiplied);
}

void RasterFillConvex(TLayer& Layer, int Width, int Height, std::span<const QPointF> Polygon, QRgb Color)
{
    const uint32_t Src = 0xFF000000u | Color;
    ScanConvex(Width, Height, Polygon, [&](int y, int X0, int X1, const uint16_t* Cover) {
        const int From = X0;
        if (!ClipColumns(X0, X1))
            return;
        AddRun(Layer, y, X0, X1, Cover ? Cover + (X0 - From) : nullptr, &Src);
    });
}

void RasterTextureConvex(TLayer& Layer, int Width, int Height, std::span<const QPointF> Polygon,
                         const QImage& Texture, const QTransform& TextureToScreen, int Level)
{
    bool Invertible = false;
    const QTransform Back = TextureToScreen.inverted(&Invertible);
    if (!Invertible || Texture.isNull())
        return;
    const QImage Source = Texture.format() == QImage::Format_RGB32 ? Texture : Texture.convertToFormat(QImage::Format_RGB32);
    const auto* Bits = reinterpret_cast<const uint32_t*>(Source.constBits());
    const int Stride = int(Source.bytesPerLine() / 4), Tw = Source.width(), Th = Source.height();
    // Texture coordinates (16.16 fixed point) of a pixel centre, stepped along the row.
    // A face seen almost edge-on maps a pixel far across the picture: the coordinates are
    // kept in range (the edge texels repeat out there anyway).
    const double Limit = double(std::max(Tw, Th) + 4) * 65536;
    const auto Fixed = [Limit](double T) { return int32_t(std::clamp(T * 65536, -Limit, Limit)); };
    ScanConvex(Width, Height, Polygon, [&](int y, int X0, int X1, const uint16_t* Cover) {
        // The picture coordinates of the run's first and last pixel centres (affine map).
        const double cy = y + 0.5, x0 = X0 + 0.5, x1 = X1 + 0.5;
        const double RowU = Back.m21() * cy + Back.dx(), RowV = Back.m22() * cy + Back.dy();
        const int n = X1 - X0 + 1;
        const int32_t U0 = Fixed(Back.m11() * x0 + RowU), V0 = Fixed(Back.m12() * x0 + RowV);
        const int32_t Du = n > 1 ? (Fixed(Back.m11() * x1 + RowU) - U0) / (n - 1) : 0;
        const int32_t Dv = n > 1 ? (Fixed(Back.m12() * x1 + RowV) - V0) / (n - 1) : 0;
        // In a frame drawn in part, only the pixels drawn, stepped to as the whole run is.
        const int From = X0;
        if (!ClipColumns(X0, X1))
            return;
        uint32_t* Out = AddRun(Layer, y, X0, X1, Cover ? Cover + (X0 - From) : nullptr);
        int32_t U = U0 + (X0 - From) * Du, V = V0 + (X0 - From) * Dv;
#if defined(__SSE2__)
        const __m128i L = _mm_set1_epi16(short(std::clamp(Level, 0, 255)));
        if (Level >= 255)
            for (int i = 0; i < X1 - X0 + 1; ++i, U += Du, V += Dv)
                Out[i] = SampleLanes<false>(Bits, Stride, Tw, Th, U, V, L);
        else
            for (int i = 0; i < X1 - X0 + 1; ++i, U += Du, V += Dv)
                Out[i] = SampleLanes<true>(Bits, Stride, Tw, Th, U, V, L);
#else
        if (Level >= 255) {
            for (int i = 0; i < X1 - X0 + 1; ++i, U += Du, V += Dv)
                Out[i] = Sample(Bits, Stride, Tw, Th, U, V, [](uint32_t P) { return P; });
            return;
        }
        const uint32_t L = uint32_t(std::max(Level, 0));
        for (int i = 0; i < X1 - X0 + 1; ++i, U += Du, V += Dv)
            Out[i] = Sample(Bits, Stride, Tw, Th, U, V, [L](uint32_t P) { return ShadeTexel(P, L); });
#endif
    });
}

void RasterLine(TLayer& Layer, int Width, int Height, QPointF From, QPointF To, QRgb Color, double PenWidth)
{
    const QPointF d = To - From;
    const double Length = std::hypot(d.x(), d.y());
    if (Length == 0)
        return;
    // A rectangle half the pen to each side of the segment, and half the pen past its ends.
    const QPointF Along = d * (PenWidth / 2 / Length), Across(-Along.y(), Along.x());
    const std::array<QPointF, 4> Quad{From - Along + Across, To + Along + Across, To + Along - Across,
                                      From - Along - Across};
    RasterFillConvex(Layer, Width, Height, Quad, Color);
}

void RasterOutlinedConvex(TLayer& Layer, int Width, int Height, std::span<const QPointF> Polygon, QRgb Color,
                          double PenWidth)
{
    std::vector<QPointF> P; // without repeated points
    for (const QPointF& Q : Polygon)
        if (P.empty() || Q != P.back())
            P.push_back(Q);
    while (P.size() > 1 && P.front() == P.back())
        P.pop_back();
    double Area2 = 0; // twice the signed area
    for (std::size_t i = 0; i < P.size(); ++i) {
        const QPointF A = P[i], B = P[(i + 1) % P.size()];
        Area2 += A.x() * B.y() - B.x() * A.y();
    }
    if (P.size() < 3 || std::abs(Area2) < 1e-9) {
        for (std::size_t i = 0; i + 1 < Polygon.size(); ++i)
            RasterLine(Layer, Width, Height, Polygon[i], Polygon[i + 1], Color, PenWidth);
        return;
    }
    // Each edge moved half the pen outwards; consecutive moved edges are joined straight.
    const double Out = (Area2 > 0 ? -0.5 : 0.5) * PenWidth;
    std::vector<QPointF> Grown;
    for (std::size_t i = 0; i < P.size(); ++i) {
        const QPointF A = P[i], B = P[(i + 1) % P.size()];
        const QPointF d = B - A;
        const double Length = std::hypot(d.x(), d.y());
        const QPointF Normal(d.y() * Out / Length, -d.x() * Out / Length);
        Grown.push_back(A + Normal);
        Grown.push_back(B + Normal);
    }
    RasterFillConvex(Layer, Width, Height, Grown, Color);
}
