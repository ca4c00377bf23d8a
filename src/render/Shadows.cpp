/*
 * Draws a die's shadow as one filled convex polygon. ShadowRegion drops the eight corners along
 * the light with ProjectToFloor, turns them into screen points and keeps their convex hull;
 * DrawShadow fills that in ShadowColor's shade, through a raster layer when the painter's image
 * allows it and through the painter otherwise.
 */
#include "render/Shadows.h"

#include "dice/World.h"
#include "render/Raster.h"
#include "render/Shading.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {

long long CrossZ(TScreenPoint O, TScreenPoint A, TScreenPoint B)
{
    // Positive when O, A, B turn clockwise on a screen whose Y grows downwards, zero when they lie
    // on one line. The products are widened so that they cannot overflow an int.
    return (long long)(A.X - O.X) * (B.Y - O.Y) - (long long)(A.Y - O.Y) * (B.X - O.X);
}

// Andrew's monotone chain. Under a parallel projection the six projected faces of a
// cube cover exactly the convex outline of its eight corners, so the hull is the union.
std::vector<TScreenPoint> ConvexHull(std::vector<TScreenPoint> Points)
{
    std::sort(Points.begin(), Points.end(),
              [](TScreenPoint A, TScreenPoint B) { return A.X < B.X || (A.X == B.X && A.Y < B.Y); });
    Points.erase(std::unique(Points.begin(), Points.end()), Points.end());
    if (Points.size() < 3)
        return Points;
    std::vector<TScreenPoint> Hull(2 * Points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        // Popping on zero as well drops points in the middle of a straight edge, leaving only true
        // corners.
        while (k >= 2 && CrossZ(Hull[k - 2], Hull[k - 1], Points[i]) <= 0)
            --k;
        Hull[k++] = Points[i];
    }
    // The way back starts at t = k + 1, so the last point of the finished first chain is never
    // popped.
    for (std::size_t i = Points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && CrossZ(Hull[k - 2], Hull[k - 1], Points[i - 1]) <= 0)
            --k;
        Hull[k++] = Points[i - 1];
    }
    // The second chain ends on the starting point again, so the last entry is cut: a square yields
    // five entries and keeps four.
    Hull.resize(k - 1);
    return Hull;
}

} // namespace

TVector3 ProjectToFloor(TVector3 P, TVector3 LightVector)
{
    // LightVector.Y must not be zero; ShadowRegion checks this first. For a point 100 above the
    // floor and light (1, -2, 0), t is 50 and X moves by 50.
    const double t = (FloorY - P.Y) / LightVector.Y;
    return {P.X + t * LightVector.X, FloorY, P.Z + t * LightVector.Z};
}

std::optional<std::vector<TScreenPoint>> ShadowRegion(const TDice& Die, const TCamera& Camera)
{
    const TVector3 L = Camera.LightVector;
    if (L.Y == 0)
        return std::nullopt;
    const TVector3 S = ProjectToFloor(Die.Position, L);
    if (S.X > BoxMaxX || S.X < BoxMinX || S.Z > BoxMaxZ || S.Z < BoxMinZ)
        return std::nullopt;
    std::vector<TScreenPoint> Points;
    Points.reserve(8);
    for (int k = 1; k <= 8; ++k) {
        // The corner direction turned into view orientation (not the world one the
        // die is drawn with), placed around the centre and dropped along the light.
        const TVector3 V = VectorSum(Die.Position, ScaleVector(Camera.RotateToView(Die.Corners[k]), DieHalfSize));
        const TVector3 W = ProjectToFloor(V, L);
        Points.push_back(Camera.WorldToScreen(W.X, FloorY, W.Z));
    }
    return ConvexHull(std::move(Points));
}

QColor ShadowColor(QColor FloorColor, double Y)
{
    // At Y 0 the factor 0.8 gives level 230, so a channel of 200 becomes 180. From Y 120 up the
    // level is 255 and the shadow has the floor's own colour.
    return ShadeColor(FloorColor, Y / 600 + 0.8);
}

void DrawShadow(QPainter& Painter, const TDice& Die, const TCamera& Camera, QColor FloorColor)
{
    if (Camera.LightVector.Y == 0 || Die.Held)
        return;
    const auto Region = ShadowRegion(Die, Camera);
    if (!Region)
        return;
    const QColor Shade = ShadowColor(FloorColor, Die.Position.Y);
    if (QImage* Target = RasterTarget(Painter)) {
        static TLayer Layer;
        Layer.Clear();
        std::vector<QPointF> Polygon;
        for (const TScreenPoint& P : *Region)
            Polygon.emplace_back(P.X, P.Y);
        RasterFillConvex(Layer, Target->width(), Target->height(), Polygon, Shade.rgb());
        Layer.ReplayOnto(*Target);
        return;
    }
    QPolygon Poly(int(Region->size()));
    for (int i = 0; i < int(Region->size()); ++i)
        Poly.setPoint(i, (*Region)[i].X, (*Region)[i].Y);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Shade);
    Painter.drawPolygon(Poly, Qt::OddEvenFill);
}
