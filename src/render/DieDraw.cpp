#include "render/DieDraw.h"

#include "dice/World.h"
#include "render/Theme.h"

#include <QPainter>

#include <cmath>

namespace {

// One row per face slot: its corners P0..P3 (picture top-left, top-right, bottom-right,
// bottom-left) and the corners at which it is the visible slot of its pair. The light
// factor is taken over P0, P1, P2.
struct TFaceRow {
    std::array<int, 4> Corners;
    std::array<int, 4> ShownFrom;
};

constexpr std::array<TFaceRow, 7> FaceTable{{
    {{0, 0, 0, 0}, {0, 0, 0, 0}},
    {{2, 1, 4, 3}, {1, 2, 3, 4}}, // 1: +Z
    {{5, 6, 7, 8}, {5, 6, 7, 8}}, // 2: -Z
    {{1, 5, 8, 4}, {1, 4, 5, 8}}, // 3: +X
    {{6, 2, 3, 7}, {2, 3, 6, 7}}, // 4: -X
    {{6, 5, 1, 2}, {1, 2, 5, 6}}, // 5: +Y
    {{3, 4, 8, 7}, {3, 4, 7, 8}}, // 6: -Y
}};

bool ShownFrom(int Slot, int Nearest)
{
    for (int c : FaceTable[Slot].ShownFrom)
        if (c == Nearest)
            return true;
    return false;
}

TQuad FaceQuad(const TDice& Die, const TCamera& Camera, int Slot)
{
    const auto& C = FaceTable[Slot].Corners;
    TQuad Quad;
    for (int i = 0; i < 4; ++i)
        Quad[i] = CornerToScreen(Die, Camera, Die.Corners[C[i]]);
    Quad[4] = Quad[0];
    return Quad;
}

double SlotLight(const TDice& Die, const TCamera& Camera, int Slot)
{
    const auto& C = FaceTable[Slot].Corners;
    return FaceLight(Die.Corners[C[0]], Die.Corners[C[1]], Die.Corners[C[2]], Camera.LightVector);
}

} // namespace

TScreenPoint CornerToScreen(const TDice& Die, const TCamera& Camera, TVector3 Corner)
{
    const TVector3 P = VectorSum(Die.Position, ScaleVector(Corner, DieHalfSize));
    return Camera.WorldToScreen(P.X, P.Y, P.Z);
}

int NearestCorner(const TDice& Die, const TCamera& Camera)
{
    int n = 1;
    double Best = ViewDepth(Camera, Die.Corners[1]);
    for (int k = 2; k <= 8; ++k) {
        const double Depth = ViewDepth(Camera, Die.Corners[k]);
        if (Depth > Best) {
            Best = Depth;
            n = k;
        }
    }
    return n;
}

double FaceLight(TVector3 P, TVector3 Q, TVector3 R, TVector3 LightVector)
{
    // (Q - P) x (R - Q) points into the die for the table's corner orders, so its dot
    // product with the light's travel direction is positive for a face turned to the light.
    const TVector3 n = Cross(VectorFromTo(P, Q), VectorFromTo(Q, R));
    double d = Dot(n, LightVector);
    if (d < 0)
        d = 0;
    const double m = VectorLength(n) * VectorLength(LightVector);
    return m == 0 ? 1 : d / m;
}

TDieFaces ComputeFaces(const TDice& Die, const TCamera& Camera, int Nearest)
{
    TDieFaces Faces;
    std::array<double, 3> Light{};
    for (int Pair = 0; Pair < 3; ++Pair) {
        const int Odd = 2 * Pair + 1;
        const int Slot = ShownFrom(Odd, Nearest) ? Odd : Odd + 1;
        Faces.Slots[Pair] = Slot;
        Faces.Quads[Pair] = FaceQuad(Die, Camera, Slot);
        Light[Pair] = SlotLight(Die, Camera, Slot);
    }
    Faces.Light = {Light[0], Light[1], Light[2]};
    Faces.ShowFace1 = Faces.Slots[0] == 1;
    Faces.ShowFace3 = Faces.Slots[1] == 3;
    Faces.ShowFace5 = Faces.Slots[2] == 5;
    return Faces;
}

void DrawFace(QPainter& Painter, const TTheme& Theme, int Slot, const TQuad& Points, double F, double PenWidth)
{
    const QImage& Face = Theme.FaceBitmaps[Slot];
    // Outlined in the shaded colour of the picture's corner.
    const QColor Outline = Face.isNull() ? QColor(Qt::black) : ShadeColor(QColor(Face.pixel(0, 0)), F);
    // A die face under a parallel projection is a parallelogram: no longer-edge choice.
    BlitShadedQuad(Painter, Face, F, Points, {Points[0], Points[1], Points[3]}, Outline, PenWidth);
}

void DrawDie(QPainter& Painter, const TDice& Die, const TCamera& Camera, const TTheme& Theme)
{
    const TDieFaces Faces = ComputeFaces(Die, Camera, NearestCorner(Die, Camera));
    const std::array<double, 3> Light{Faces.Light.X, Faces.Light.Y, Faces.Light.Z};
    for (int Pair = 0; Pair < 3; ++Pair)
        DrawFace(Painter, Theme, Faces.Slots[Pair], Faces.Quads[Pair], Light[Pair], Camera.PixelScale);
}

bool PolygonContains(const TQuad& Points, int X, int Y)
{
    // Crossing count of a ray to the right, each edge taken half-open in y so a vertex
    // on the ray is counted once. The point is tested at the pixel's centre.
    const double px = X + 0.5, py = Y + 0.5;
    bool Inside = false;
    for (std::size_t i = 0, j = Points.size() - 1; i < Points.size(); j = i++) {
        const double xi = Points[i].X, yi = Points[i].Y, xj = Points[j].X, yj = Points[j].Y;
        if ((yi > py) != (yj > py)) {
            const double xCross = xi + (py - yi) * (xj - xi) / (yj - yi);
            if (px < xCross)
                Inside = !Inside;
        }
    }
    return Inside;
}

bool ContainsPoint(const TDice& Die, const TCamera& Camera, int X, int Y)
{
    const TDieFaces Faces = ComputeFaces(Die, Camera, NearestCorner(Die, Camera));
    bool Hit = false;
    for (const TQuad& Quad : Faces.Quads)
        Hit = PolygonContains(Quad, X, Y) || Hit;
    return Hit;
}
