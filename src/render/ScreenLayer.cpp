#include "render/ScreenLayer.h"

#include "render/Raster.h"

#include <QPainter>

#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <tuple>

QTransform LogicalToDevice(const TScreenMap& Map)
{
    return QTransform(Map.Scale, 0, 0, Map.Scale, Map.OriginX, Map.OriginY);
}

void BeginLogical(QPainter& Painter, const TScreenMap& Map) { Painter.setWorldTransform(LogicalToDevice(Map)); }

QImage ScaledPicture(const QImage& Picture, const QImage& Double, int Width, int Height)
{
    if (Picture.isNull() || Width <= 0 || Height <= 0)
        return {};
    if (Picture.width() == Width && Picture.height() == Height)
        return Picture;
    const double Scale = double(Width) / Picture.deviceIndependentSize().width();
    const QImage& Source = Scale > DoubleSizeFrom && !Double.isNull() ? Double : Picture;
    if (Source.width() == Width && Source.height() == Height)
        return Source;
    // Keyed by the source's identity and the size; a window resized through many sizes asks
    // for many, so the cache forgets the oldest once it holds ScaledCacheBytes (a window's
    // pictures at its size stay: they are asked for again at every frame that draws them).
    using TKey = std::tuple<qint64, int, int>;
    static std::map<TKey, QImage> Cache;
    static std::deque<TKey> Order;
    static qint64 Bytes = 0;
    const TKey Key{Source.cacheKey(), Width, Height};
    if (auto Found = Cache.find(Key); Found != Cache.end())
        return Found->second;
    QImage Scaled = Source.scaled(Width, Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Scaled.setDevicePixelRatio(1);
    while (!Order.empty() && (Order.size() >= 64 || Bytes + Scaled.sizeInBytes() > ScaledCacheBytes)) {
        const auto Old = Cache.find(Order.front());
        Bytes -= Old->second.sizeInBytes();
        Cache.erase(Old);
        Order.pop_front();
    }
    Bytes += Scaled.sizeInBytes();
    Order.push_back(Key);
    Cache.emplace(Key, Scaled);
    return Scaled;
}

void DrawPictureAt(QPainter& Painter, int X, int Y, const QImage& Picture, const QImage& Double)
{
    if (Picture.isNull())
        return;
    const QSizeF Size = Picture.deviceIndependentSize();
    const QTransform T = Painter.deviceTransform();
    // Only a uniform scale without rotation or mirroring can use a ready-made upright copy; other
    // transforms fall through to the painter's own scaling.
    if (T.type() <= QTransform::TxScale && T.m11() > 0 && T.m11() == T.m22()) {
        // Whole device pixels: the picture's edges rounded as the frame's rectangles are.
        const QRectF Device = T.mapRect(QRectF(X, Y, Size.width(), Size.height()));
        // Edges are rounded, not the size: at scale 1.5 and origin 0, X 10 and width 33 give 15 to
        // 64.5, so 15 to 65, and a neighbour at X 43 starts at 65 too.
        const int X0 = int(std::lround(Device.left())), Y0 = int(std::lround(Device.top()));
        const int X1 = int(std::lround(Device.right())), Y1 = int(std::lround(Device.bottom()));
        const QImage Scaled = ScaledPicture(Picture, Double, X1 - X0, Y1 - Y0);
        const QTransform Saved = Painter.worldTransform();
        Painter.resetTransform();
        // What is left of the device transform once the world transform is gone (a paint
        // device's own pixel ratio) is undone on the picture.
        const QTransform Rest = Painter.deviceTransform();
        if (Rest.isIdentity()) {
            Painter.drawImage(X0, Y0, Scaled);
        } else {
            const QTransform Back = Rest.inverted();
            Painter.drawImage(Back.mapRect(QRectF(X0, Y0, X1 - X0, Y1 - Y0)), Scaled);
        }
        Painter.setWorldTransform(Saved);
        return;
    }
    Painter.drawImage(QRectF(X, Y, Size.width(), Size.height()), Picture);
}

TTiledFrame TileFrame(const QImage& Tile, const QImage& Double, const TScreenMap& Map)
{
    const QSize Size(Map.DeviceWidth, Map.DeviceHeight);
    if (Tile.isNull())
        return TTiledFrame(QImage(), QPoint(), Size);
    const QImage Scaled = ScaledPicture(Tile, Double, std::max(1, int(std::lround(Tile.width() * Map.Scale))),
                                        std::max(1, int(std::lround(Tile.height() * Map.Scale))));
    return TTiledFrame(Scaled, QPoint(Map.OriginX, Map.OriginY), Size);
}

void RestoreMargins(QImage& Frame, const TTiledFrame& Background, const TScreenMap& Map)
{
    const TDeviceRect S = Map.Screen();
    if (Frame.size() != Background.size() || Frame.format() != QImage::Format_RGB32)
        return;
    const int W = Frame.width(), H = Frame.height();
    const int Left = std::clamp(S.Left, 0, W), Right = std::clamp(S.Left + S.Width, Left, W);
    const int Top = std::clamp(S.Top, 0, H), Bottom = std::clamp(S.Top + S.Height, Top, H);
    if (Left == 0 && Right == W && Top == 0 && Bottom == H)
        return;
    // (Only inside the part of the frame drawn, when it is drawn in part.)
    const auto Copy = [&](int y, int X0, int X1) {
        if (X0 >= X1)
            return;
        auto* To = reinterpret_cast<uint32_t*>(Frame.scanLine(y));
        ForClippedSpans(y, X0, X1 - 1, [&](int A, int B) { Background.CopyRow(To + A, y, A, B); });
    };
    for (int y = 0; y < H; ++y) {
        if (y < Top || y >= Bottom) {
            Copy(y, 0, W);
            continue;
        }
        Copy(y, 0, Left);
        Copy(y, Right, W);
    }
}
