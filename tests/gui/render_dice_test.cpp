// Which faces of a die are drawn, how they are lit, and which pixels pick the die.
#include "support/render_support.h"

#include "render/DieDraw.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QPoint Centre(const TQuad& Quad)
{
    return QPoint((Quad[0].X + Quad[1].X + Quad[2].X + Quad[3].X) / 4,
                  (Quad[0].Y + Quad[1].Y + Quad[2].Y + Quad[3].Y) / 4);
}

class DieFixture : public testing::Test {
protected:
    TRenderRig Rig{SolidTheme()};
    QImage Canvas{800, 600, QImage::Format_RGB32};

    void SetCamera(double Azimuth, double Elevation)
    {
        Rig.Camera.Azimuth = Azimuth;
        Rig.Camera.Elevation = Elevation;
        Rig.Camera.UpdateLightVector();
    }
    void DrawOne(TDice& Die)
    {
        Canvas.fill(Qt::black);
        QPainter Painter(&Canvas);
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.setRenderHint(QPainter::SmoothPixmapTransform);
        DrawDie(Painter, Die, Rig.Camera, Rig.Theme);
    }
};

TEST_F(DieFixture, NearestCornerTieKeepsTheLowerCorner)
{
    // Looking almost straight down along the Z axis, C1 and C2 are exactly equally near.
    SetCamera(0, -Pi / 2 + 1e-3);
    TDice& Die = Rig.PlaceDie(1, {0, -285, 0});
    EXPECT_EQ(ViewDepth(Rig.Camera, Die.Corners[1]), ViewDepth(Rig.Camera, Die.Corners[2]));
    ASSERT_EQ(NearestCorner(Die, Rig.Camera), 1);
    const TDieFaces Faces = ComputeFaces(Die, Rig.Camera, 1);
    EXPECT_EQ(Faces.Slots, (std::array<int, 3>{1, 3, 5}));
    EXPECT_TRUE(Faces.ShowFace1 && Faces.ShowFace3 && Faces.ShowFace5);
    // Slot 3 (+X) is seen edge-on: every corner on one screen column.
    for (const TScreenPoint& P : Faces.Quads[1])
        EXPECT_EQ(P.X, Faces.Quads[1][0].X);
}

struct TVisibleCase {
    int Nearest;
    std::array<int, 3> Slots;
};

class VisibleSlotsTest : public testing::TestWithParam<TVisibleCase> {};

TEST_P(VisibleSlotsTest, ThreeFacesMeetAtTheNearestCorner)
{
    TRenderRig Rig{SolidTheme()};
    TDice& Die = Rig.PlaceDie(1, {0, -285, 0});
    EXPECT_EQ(ComputeFaces(Die, Rig.Camera, GetParam().Nearest).Slots, GetParam().Slots);
}

INSTANTIATE_TEST_SUITE_P(Dice, VisibleSlotsTest,
                         testing::Values(TVisibleCase{1, {1, 3, 5}}, TVisibleCase{2, {1, 4, 5}},
                                         TVisibleCase{3, {1, 4, 6}}, TVisibleCase{4, {1, 3, 6}},
                                         TVisibleCase{5, {2, 3, 5}}, TVisibleCase{6, {2, 4, 5}},
                                         TVisibleCase{7, {2, 4, 6}}, TVisibleCase{8, {2, 3, 6}}));

TEST_F(DieFixture, FaceTurnedFromTheLightIsDrawnAtHalfBrightness)
{
    // A level view: world and view axes coincide and the light travels along (0, -1, -1).
    SetCamera(0, 0);
    TDice& Die = Rig.PlaceDie(1, {0, 0, 0});
    // Tip the die so its +Z face (slot 1) still faces the viewer but points downwards,
    // away from the light: outward normal (0, -sin 1, cos 1).
    for (int k = 1; k <= 8; ++k)
        RotateAboutX(Die.Corners[k], -1.0);
    const TDieFaces Faces = ComputeFaces(Die, Rig.Camera, NearestCorner(Die, Rig.Camera));
    ASSERT_EQ(Faces.Slots[0], 1);
    EXPECT_EQ(Faces.Light.X, 0);
    EXPECT_GT(Faces.Light.Z, 0.9); // slot 5 (+Y) now faces up and towards the viewer
    DrawOne(Die);
    EXPECT_EQ(Canvas.pixelColor(Centre(Faces.Quads[0])), ShadeColor(SolidFaceColor(1), 0));
    EXPECT_EQ(Canvas.pixelColor(Centre(Faces.Quads[2])), ShadeColor(SolidFaceColor(5), Faces.Light.Z));
}

TEST(FaceLightTest, CosineTowardsTheLightClampedAtZero)
{
    const TVector3 Down{0, -1, 0};
    // Slot 5 (+Y face: C6, C5, C1) meets light falling straight down squarely.
    EXPECT_DOUBLE_EQ(FaceLight({-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, Down), 1);
    // Slot 6 (-Y face: C3, C4, C8) is turned away.
    EXPECT_DOUBLE_EQ(FaceLight({-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, Down), 0);
    // No light, or a degenerate face: fully lit rather than a division by zero.
    EXPECT_DOUBLE_EQ(FaceLight({-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {0, 0, 0}), 1);
    EXPECT_DOUBLE_EQ(FaceLight({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, Down), 1);
}

TEST_F(DieFixture, VisibleSlotsFollowTheCamera)
{
    SetCamera(Pi, -0.5); // looking from the -Z side: slot 2 in front
    const TDice& Die = Rig.PlaceDie(1, {0, -285, 0});
    const TDieFaces Faces = ComputeFaces(Die, Rig.Camera, NearestCorner(Die, Rig.Camera));
    EXPECT_FALSE(Faces.ShowFace1);
    EXPECT_TRUE(Faces.ShowFace5);
}

TEST_F(DieFixture, PickingMatchesTheDrawnFaces)
{
    TDice& Die = Rig.PlaceDie(1, {40, -200, -30});
    for (int k = 1; k <= 8; ++k)
        RotateAboutZ(Die.Corners[k], 0.5);
    DrawOne(Die);
    // Every pixel fully covered by the die picks it; every untouched pixel does not.
    int Mismatches = 0, Inside = 0;
    for (int y = 150; y < 400; ++y)
        for (int x = 400; x < 650; ++x) {
            const QColor C = Canvas.pixelColor(x, y);
            const bool Hit = ContainsPoint(Die, Rig.Camera, x, y);
            Inside += Hit;
            if (C == QColor(Qt::black) && Hit)
                ++Mismatches;
            bool Covered = true; // the pixel and its neighbours all painted: not an edge
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    Covered = Covered && Canvas.pixelColor(x + dx, y + dy) != QColor(Qt::black);
            if (Covered && !Hit)
                ++Mismatches;
        }
    EXPECT_GT(Inside, 400);
    EXPECT_EQ(Mismatches, 0);
}

TEST_F(DieFixture, OverlappingDiceBothContainAPointInTheOverlap)
{
    const TDice& A = Rig.PlaceDie(1, {0, -285, 0});
    const TDice& B = Rig.PlaceDie(2, {12, -285, 8});
    const TScreenPoint Mid = Rig.Camera.WorldToScreen(6, -270, 4);
    EXPECT_TRUE(ContainsPoint(A, Rig.Camera, Mid.X, Mid.Y));
    EXPECT_TRUE(ContainsPoint(B, Rig.Camera, Mid.X, Mid.Y));
    const TScreenPoint Far = Rig.Camera.WorldToScreen(100, -285, 100);
    EXPECT_FALSE(ContainsPoint(A, Rig.Camera, Far.X, Far.Y));
}

struct TPolygonCase {
    int X, Y;
    bool Inside;
};

class PolygonContainsTest : public testing::TestWithParam<TPolygonCase> {};

TEST_P(PolygonContainsTest, EvenOddRule)
{
    // Pixels count by their centres: the left and top edges are in, the right and bottom out.
    const TQuad Square{{{10, 10}, {30, 10}, {30, 30}, {10, 30}, {10, 10}}};
    EXPECT_EQ(PolygonContains(Square, GetParam().X, GetParam().Y), GetParam().Inside);
}

INSTANTIATE_TEST_SUITE_P(Dice, PolygonContainsTest,
                         testing::Values(TPolygonCase{20, 20, true}, TPolygonCase{10, 10, true},
                                         TPolygonCase{29, 29, true}, TPolygonCase{30, 20, false},
                                         TPolygonCase{20, 30, false}, TPolygonCase{9, 20, false},
                                         TPolygonCase{-5, -5, false}));

TEST(PolygonContainsTest, EdgeOnQuadContainsNothing)
{
    const TQuad Line{{{10, 10}, {10, 10}, {10, 30}, {10, 30}, {10, 10}}};
    for (int y = 5; y < 35; ++y)
        EXPECT_FALSE(PolygonContains(Line, 10, y));
}

} // namespace
