#include "render/Box.h"

#include "dice/World.h"
#include "render/Shading.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr double F = FloorY;
constexpr double H = FloorY + WallHeight;       // height of the wall tops
constexpr double T = WallThickness;
constexpr double X0 = BoxMinX, X1 = BoxMaxX, Z0 = BoxMinZ, Z1 = BoxMaxZ;

// The eight walls, in TWallId order. Inner faces span the interior only; outer faces
// span the full outer length. Tops run from the inner edge (600) to the outer (680).
const std::array<TWallGeometry, 8> Walls{{
    // far Z at Zmax
    {{{{X1, F, Z1}, {X0, F, Z1}, {X0, H, Z1}, {X1, H, Z1}}},
     {{{X1 + T, H, Z1 + T}, {X0 - T, H, Z1 + T}, {X0, H, Z1}, {X1, H, Z1}}}, false},
    // far Z at Zmin
    {{{{X0, F, Z0}, {X1, F, Z0}, {X1, H, Z0}, {X0, H, Z0}}},
     {{{X0 - T, H, Z0 - T}, {X1 + T, H, Z0 - T}, {X1, H, Z0}, {X0, H, Z0}}}, false},
    // far X at Xmax
    {{{{X1, F, Z1}, {X1, F, Z0}, {X1, H, Z0}, {X1, H, Z1}}},
     {{{X1 + T, H, Z1 + T}, {X1 + T, H, Z0 - T}, {X1, H, Z0}, {X1, H, Z1}}}, true},
    // far X at Xmin
    {{{{X0, F, Z0}, {X0, F, Z1}, {X0, H, Z1}, {X0, H, Z0}}},
     {{{X0 - T, H, Z0 - T}, {X0 - T, H, Z1 + T}, {X0, H, Z1}, {X0, H, Z0}}}, true},
    // near Z at Zmin
    {{{{X0 - T, F, Z0 - T}, {X1 + T, F, Z0 - T}, {X1 + T, H, Z0 - T}, {X0 - T, H, Z0 - T}}},
     {{{X0, H, Z0}, {X1, H, Z0}, {X1 + T, H, Z0 - T}, {X0 - T, H, Z0 - T}}}, false},
    // near Z at Zmax
    {{{{X1 + T, F, Z1 + T}, {X0 - T, F, Z1 + T}, {X0 - T, H, Z1 + T}, {X1 + T, H, Z1 + T}}},
     {{{X1, H, Z1}, {X0, H, Z1}, {X0 - T, H, Z1 + T}, {X1 + T, H, Z1 + T}}}, false},
    // near X at Xmax
    {{{{X1 + T, F, Z1 + T}, {X1 + T, F, Z0 - T}, {X1 + T, H, Z0 - T}, {X1 + T, H, Z1 + T}}},
     {{{X1, H, Z1}, {X1, H, Z0}, {X1 + T, H, Z0 - T}, {X1 + T, H, Z1 + T}}}, true},
    // near X at Xmin
    {{{{X0 - T, F, Z0 - T}, {X0 - T, F, Z1 + T}, {X0 - T, H, Z1 + T}, {X0 - T, H, Z0 - T}}},
     {{{X0, H, Z0}, {X0, H, Z1}, {X0 - T, H, Z1 + T}, {X0 - T, H, Z0 - T}}}, true},
}};

TQuad Project(const TCamera& Camera, const std::array<TVector3, 4>& Points)
{
    TQuad Quad;
    for (int i = 0; i < 4; ++i)
        Quad[i] = Camera.WorldToScreen(Points[i].X, Points[i].Y, Points[i].Z);
    Quad[4] = Quad[0];
    return Quad;
}

bool FarZAtMax(double A) { return Pi / 2 < A && A < 3 * Pi / 2; }
bool FarXAtMax(double A) { return Pi < A && A < 2 * Pi; }

// The two walls of a pair as one layer: face outline, face, then top, wall by wall.
void RecordPair(TLayer& Layer, int Width, int Height, const TCamera& Camera, const TWallTextures& Textures,
                std::array<TWallId, 2> Pair)
{
    for (TWallId Id : Pair) {
        const TWallGeometry& Wall = WallGeometry(Id);
        const QImage& Texture = Wall.XWall ? Textures.XWall : Textures.ZWall;
        const TQuad Face = Project(Camera, Wall.Face);
        const QColor Outline = Texture.isNull() ? QColor(Qt::black) : QColor(Texture.pixel(0, 0));
        RecordQuad(Layer, Width, Height, Texture, Face, TextureCorners(Face, false), Outline, Camera.PixelScale);
        const TQuad Top = Project(Camera, Wall.Top);
        RecordTexturedPolygon(Layer, Width, Height, Textures.Plain, Top, TextureCorners(Top, true));
    }
}

// A pair of walls looks the same until the camera, the frame size or a texture changes,
// so its layer is kept and replayed.
struct TPairCache {
    std::array<double, 6> Angles{}; // the view and where it lands in the frame
    std::array<qint64, 3> Textures{};
    QSize Frame;
    std::array<int, 2> Screen{};
    std::array<TWallId, 2> Pair{};
    TLayer Layer;
    bool Valid = false;
};

void DrawPair(QPainter& Painter, const TCamera& Camera, const TWallTextures& Textures,
              std::array<TWallId, 2> Pair, TPairCache& Cache)
{
    QImage* Target = RasterTarget(Painter);
    if (!Target) {
        for (TWallId Id : Pair) {
            const TWallGeometry& Wall = WallGeometry(Id);
            DrawWall(Painter, Camera, Wall.XWall ? Textures.XWall : Textures.ZWall, Textures.Plain, Wall);
        }
        return;
    }
    const std::array<double, 6> Angles{Camera.Azimuth, Camera.Elevation, Camera.Scale,
                                       Camera.PixelScale, double(Camera.OriginX), double(Camera.OriginY)};
    const std::array<qint64, 3> Keys{Textures.Plain.cacheKey(), Textures.XWall.cacheKey(),
                                     Textures.ZWall.cacheKey()};
    const std::array<int, 2> Screen{Camera.ScreenWidth, Camera.ScreenHeight};
    if (!Cache.Valid || Cache.Angles != Angles || Cache.Textures != Keys || Cache.Frame != Target->size() ||
        Cache.Screen != Screen || Cache.Pair != Pair) {
        Cache.Layer.Clear();
        const TWholeFrame Whole; // kept for the frames to come
        RecordPair(Cache.Layer, Target->width(), Target->height(), Camera, Textures, Pair);
        Cache.Layer.IndexRows(Target->height());
        Cache = {Angles, Keys, Target->size(), Screen, Pair, std::move(Cache.Layer), true};
    }
    Cache.Layer.ReplayOnto(*Target);
}

TPairCache FarCache, NearCache;

} // namespace

double WallShadeX(double Azimuth)
{
    double a = Azimuth;
    while (a > Pi)
        a -= Pi;
    return 0.7 * std::sin(a);
}

std::array<TWallId, 2> FarWalls(double Azimuth)
{
    return {FarZAtMax(Azimuth) ? TWallId::FarZMax : TWallId::FarZMin,
            FarXAtMax(Azimuth) ? TWallId::FarXMax : TWallId::FarXMin};
}

std::array<TWallId, 2> NearWalls(double Azimuth)
{
    return {FarZAtMax(Azimuth) ? TWallId::NearZMin : TWallId::NearZMax,
            FarXAtMax(Azimuth) ? TWallId::NearXMin : TWallId::NearXMax};
}

const TWallGeometry& WallGeometry(TWallId Wall) { return Walls[static_cast<int>(Wall)]; }

TWallTextures MakeWallTextures(const QImage& WallBitmap, double Azimuth)
{
    return {WallBitmap, ShadedCopy(WallBitmap, WallShadeX(Azimuth)), ShadedCopy(WallBitmap, WallShadeZ(Azimuth))};
}

TQuad FloorQuad(const TCamera& Camera) { return Project(Camera, {{{X1, F, Z1}, {X0, F, Z1}, {X0, F, Z0}, {X1, F, Z0}}}); }

void DrawFloor(QPainter& Painter, const TCamera& Camera, QColor FloorColor)
{
    const TQuad Floor = FloorQuad(Camera);
    QPolygon Poly;
    for (TScreenPoint P : Floor)
        Poly << QPoint(P.X, P.Y);
    // Its edges lie under the walls, so the floor needs no anti-aliasing (which costs a lot
    // on a polygon this large).
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(QPen(FloorColor, 1));
    Painter.setBrush(FloorColor);
    Painter.drawPolygon(Poly);
    Painter.restore();
}

void DrawWall(QPainter& Painter, const TCamera& Camera, const QImage& Texture, const QImage& Plain,
              const TWallGeometry& Wall)
{
    DrawTexturedQuad(Painter, Texture, Project(Camera, Wall.Face), false, Camera.PixelScale);
    // The top's texture lies with its top edge on the longer, outer edge; the mapped
    // parallelogram overshoots the shorter edge, so only the trapezoid is filled. (An
    // outline of the top would lie inside the trapezoid and be covered by the picture.)
    const TQuad Top = Project(Camera, Wall.Top);
    FillTexturedPolygon(Painter, Plain, Top, TextureCorners(Top, true));
}

void DrawFarWalls(QPainter& Painter, const TCamera& Camera, const TWallTextures& Textures)
{
    DrawPair(Painter, Camera, Textures, FarWalls(Camera.Azimuth), FarCache);
}

void DrawNearWalls(QPainter& Painter, const TCamera& Camera, const TWallTextures& Textures)
{
    DrawPair(Painter, Camera, Textures, NearWalls(Camera.Azimuth), NearCache);
}
