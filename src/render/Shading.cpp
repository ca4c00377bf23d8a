#include "render/Shading.h"

#include "render/Raster.h"

#include <QPainter>
#include <QPolygon>
#include <QTransform>

#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr int LitLevel = 255;   // white
constexpr int UnlitLevel = 128; // grey 128

inline int ShadeChannel(int Channel, int Level) { return Channel * Level / 255; }

QPolygon ToPolygon(const TQuad& Points)
{
    QPolygon Poly(int(Points.size()));
    for (int i = 0; i < int(Points.size()); ++i)
        Poly.setPoint(i, Points[i].X, Points[i].Y);
    return Poly;
}

int SquaredDistance(TScreenPoint A, TScreenPoint B)
{
    const int dx = A.X - B.X, dy = A.Y - B.Y;
    return dx * dx + dy * dy;
}

} // namespace

int ShadeLevel(double F)
{
    // Clamped before the conversion: far beyond either end (a die high above the floor
    // casts a pale shadow) the level stays at 0 or 255 instead of wrapping round.
    const double Level = std::nearbyint(std::abs(LitLevel - UnlitLevel) * F + UnlitLevel);
    return Level >= 255 ? 255 : Level > 0 ? static_cast<int>(Level) : 0;
}

QColor ShadeColor(QColor Color, double F)
{
    const int Level = ShadeLevel(F);
    return QColor(ShadeChannel(Color.red(), Level), ShadeChannel(Color.green(), Level),
                  ShadeChannel(Color.blue(), Level));
}

namespace {

// Each channel c of Count pixels becomes c * Level / 255, rounded down as ShadeChannel does:
// for x = c * Level <= 65025, x / 255 == (x + (x >> 8) + 1) >> 8, and every step fits in 16
// bits. Byte by byte, so the compiler can shade many channels at once; alpha is set after.
void ShadePixels(const uint32_t* Source, uint32_t* Target, int Count, uint32_t Level)
{
    const auto* From = reinterpret_cast<const uint8_t*>(Source);
    auto* To = reinterpret_cast<uint8_t*>(Target);
    const auto L = uint16_t(Level);
    for (int i = 0; i < Count * 4; ++i) {
        const auto x = uint16_t(From[i] * L);
        To[i] = uint8_t(uint16_t(x + uint16_t(x >> 8) + 1) >> 8);
    }
    for (int i = 0; i < Count; ++i)
        Target[i] |= 0xFF000000u;
}

// A shaded picture of Source (any format) in RGB32.
QImage Shaded(const QImage& Source, double F)
{
    const QImage From = Source.format() == QImage::Format_RGB32 ? Source : Source.convertToFormat(QImage::Format_RGB32);
    QImage To(From.size(), QImage::Format_RGB32);
    if (To.isNull())
        return To;
    const uint32_t Level = uint32_t(ShadeLevel(F));
    for (int y = 0; y < From.height(); ++y)
        ShadePixels(reinterpret_cast<const uint32_t*>(From.constScanLine(y)), reinterpret_cast<uint32_t*>(To.scanLine(y)),
                    From.width(), Level);
    return To;
}

} // namespace

void ShadeBitmap(QImage& Bmp, double F)
{
    if (!Bmp.isNull())
        Bmp = Shaded(Bmp, F);
}

namespace {
long long CopiesMade = 0;
} // namespace

long long ShadedCopiesMade() { return CopiesMade; }

QImage ShadedCopy(const QImage& Source, double F)
{
    // Keyed by the picture's identity and the level. Tumbling dice meet many levels, so the
    // cache is bounded by bytes: the oldest copies go first once it holds ShadedCacheBytes.
    static std::map<std::pair<qint64, int>, QImage> Cache;
    static std::deque<std::pair<qint64, int>> Order;
    static qint64 Bytes = 0;
    const auto Key = std::make_pair(Source.cacheKey(), ShadeLevel(F));
    auto Found = Cache.find(Key);
    if (Found != Cache.end())
        return Found->second;
    ++CopiesMade;
    QImage Copy = Source.isNull() ? QImage() : Shaded(Source, F);
    while (!Order.empty() && Bytes + Copy.sizeInBytes() > ShadedCacheBytes) {
        const auto Old = Cache.find(Order.front());
        Bytes -= Old->second.sizeInBytes();
        Cache.erase(Old);
        Order.pop_front();
    }
    Bytes += Copy.sizeInBytes();
    Order.push_back(Key);
    return Cache.emplace(Key, std::move(Copy)).first->second;
}

std::array<TScreenPoint, 3> TextureCorners(const TQuad& Points, bool UseLongerEdge)
{
    if (UseLongerEdge && SquaredDistance(Points[2], Points[3]) > SquaredDistance(Points[0], Points[1]))
        return {Points[3], Points[2], Points[0]};
    return {Points[0], Points[1], Points[3]};
}

namespace {

// The transform that takes the picture's rectangle onto the parallelogram:
// (0,0) -> UL, (w,0) -> UR, (0,h) -> LL, so the fourth corner is UR + LL - UL.
QTransform PictureToQuad(const QImage& Bmp, const std::array<TScreenPoint, 3>& Corners)
{
    const double w = Bmp.width(), h = Bmp.height();
    const auto [UL, UR, LL] = Corners;
    return QTransform((UR.X - UL.X) / w, (UR.Y - UL.Y) / w, (LL.X - UL.X) / h, (LL.Y - UL.Y) / h, UL.X, UL.Y);
}

} // namespace

QImage* RasterTarget(QPainter& Painter)
{
    auto* Image = dynamic_cast<QImage*>(Painter.device());
    if (!CanRasterInto(Image) || !Painter.deviceTransform().isIdentity() || HasOwnClip(Painter))
        return nullptr;
    return Image;
}


void RecordQuad(TLayer& Layer, int Width, int Height, const QImage& Bmp, const TQuad& Points,
                const std::array<TScreenPoint, 3>& Corners, QColor Outline, double PenWidth, int Level)
{
    std::array<QPointF, 5> Corners5;
    for (int i = 0; i < 5; ++i)
        Corners5[i] = QPointF(Points[i].X, Points[i].Y);
    RasterOutlinedConvex(Layer, Width, Height, Corners5, Outline.rgb(), PenWidth);
    if (Bmp.isNull())
        return;
    const QTransform Map = PictureToQuad(Bmp, Corners);
    if (!Map.isInvertible())
        return; // a face seen edge-on: only its outline shows
    const auto [UL, UR, LL] = Corners;
    const std::array<QPointF, 4> Parallelogram{QPointF(UL.X, UL.Y), QPointF(UR.X, UR.Y),
                                               QPointF(UR.X + LL.X - UL.X, UR.Y + LL.Y - UL.Y),
                                               QPointF(LL.X, LL.Y)};
    RasterTextureConvex(Layer, Width, Height, Parallelogram, Bmp, Map, Level);
}

void RecordTexturedPolygon(TLayer& Layer, int Width, int Height, const QImage& Bmp, const TQuad& Points,
                           const std::array<TScreenPoint, 3>& Corners)
{
    if (Bmp.isNull())
        return;
    const QTransform Map = PictureToQuad(Bmp, Corners);
    if (!Map.isInvertible())
        return;
    std::array<QPointF, 4> Polygon;
    for (int i = 0; i < 4; ++i)
        Polygon[i] = QPointF(Points[i].X, Points[i].Y);
    RasterTextureConvex(Layer, Width, Height, Polygon, Bmp, Map);
}

namespace {

// Records with Record into a scratch layer and replays it onto Target at once.
template <typename TRecord>
void DrawNow(QImage& Target, TRecord Record)
{
    static TLayer Scratch;
    Scratch.Clear();
    Record(Scratch);
    Scratch.ReplayOnto(Target);
}

} // namespace

void FillTexturedPolygon(QPainter& Painter, const QImage& Bmp, const TQuad& Points,
                         const std::array<TScreenPoint, 3>& Corners)
{
    if (QImage* Target = RasterTarget(Painter)) {
        DrawNow(*Target, [&](TLayer& L) { RecordTexturedPolygon(L, Target->width(), Target->height(), Bmp, Points, Corners); });
        return;
    }
    // Through the painter (a transform or a clip is set): the same checks as the raster path.
    if (Bmp.isNull())
        return;
    const QTransform Map = PictureToQuad(Bmp, Corners);
    if (!Map.isInvertible())
        return;
    QBrush Texture(Bmp);
    Texture.setTransform(Map);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Texture);
    Painter.drawPolygon(ToPolygon(Points), Qt::OddEvenFill);
    Painter.setBrush(Qt::NoBrush);
}

void BlitQuad(QPainter& Painter, const QImage& Bmp, const TQuad& Points,
              const std::array<TScreenPoint, 3>& Corners, QColor Outline, double PenWidth)
{
    if (QImage* Target = RasterTarget(Painter)) {
        DrawNow(*Target, [&](TLayer& L) {
            RecordQuad(L, Target->width(), Target->height(), Bmp, Points, Corners, Outline, PenWidth);
        });
        return;
    }
    Painter.setPen(QPen(Outline, PenWidth));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPolyline(ToPolygon(Points));
    if (Bmp.isNull())
        return;
    const QTransform Map = PictureToQuad(Bmp, Corners);
    if (!Map.isInvertible())
        return; // a face seen edge-on: only its outline shows
    const QTransform Saved = Painter.worldTransform();
    Painter.setWorldTransform(Map, true);
    Painter.drawImage(0, 0, Bmp);
    Painter.setWorldTransform(Saved);
}

void BlitShadedQuad(QPainter& Painter, const QImage& Bmp, double F, const TQuad& Points,
                    const std::array<TScreenPoint, 3>& Corners, QColor Outline, double PenWidth)
{
    if (QImage* Target = RasterTarget(Painter)) {
        DrawNow(*Target, [&](TLayer& L) {
            RecordQuad(L, Target->width(), Target->height(), Bmp, Points, Corners, Outline, PenWidth, ShadeLevel(F));
        });
        return;
    }
    BlitQuad(Painter, ShadedCopy(Bmp, F), Points, Corners, Outline, PenWidth);
}

void DrawTexturedQuad(QPainter& Painter, const QImage& Bmp, const TQuad& Points, bool UseLongerEdge,
                      double PenWidth)
{
    const QColor Outline = Bmp.isNull() ? QColor(Qt::black) : QColor(Bmp.pixel(0, 0));
    BlitQuad(Painter, Bmp, Points, TextureCorners(Points, UseLongerEdge), Outline, PenWidth);
}
