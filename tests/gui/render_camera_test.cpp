// Projection, light and the mouse drags that turn, tilt and zoom the view or move the sheet.
#include "render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TProjectionCase {
    const char* Name;
    double Azimuth, Elevation, Scale;
    TVector3 World;
    TScreenPoint Expected;
};

const TCamera DefaultCamera;

class ProjectionTest : public testing::TestWithParam<TProjectionCase> {};

TEST_P(ProjectionTest, LandsOnItsPixel)
{
    const TProjectionCase& c = GetParam();
    TCamera Camera;
    Camera.Azimuth = c.Azimuth;
    Camera.Elevation = c.Elevation;
    Camera.Scale = c.Scale;
    EXPECT_EQ(Camera.WorldToScreen(c.World.X, c.World.Y, c.World.Z), c.Expected);
}

const double A0 = DefaultCamera.Azimuth, E0 = DefaultCamera.Elevation;

INSTANTIATE_TEST_SUITE_P(
    Camera, ProjectionTest,
    testing::Values(
        // The world origin lands on (500, 270) whatever the angles and zoom.
        TProjectionCase{"OriginDefault", A0, E0, 0.8, {0, 0, 0}, {500, 270}},
        TProjectionCase{"OriginTurned", 4.0, -0.3, 2.0, {0, 0, 0}, {500, 270}},
        TProjectionCase{"OriginStraightDown", 6.2, -Pi / 2, 0.5, {0, 0, 0}, {500, 270}},
        // The floor corners and a die resting at the centre, default camera.
        TProjectionCase{"FloorCornerNearRight", A0, E0, 0.8, {300, -300, 300}, {736, 532}},
        TProjectionCase{"FloorCornerNearLeft", A0, E0, 0.8, {-300, -300, 300}, {256, 524}},
        TProjectionCase{"FloorCornerFarLeft", A0, E0, 0.8, {-300, -300, -300}, {264, 45}},
        TProjectionCase{"FloorCornerFarRight", A0, E0, 0.8, {300, -300, -300}, {744, 54}},
        TProjectionCase{"RestingDie", A0, E0, 0.8, {0, -285, 0}, {500, 288}},
        TProjectionCase{"LevelView", 0, 0, 1, {100, 50, 0}, {600, 220}},
        // Halves round to the even neighbour: 500.5 -> 500, 501.5 -> 502, 269.5 -> 270.
        TProjectionCase{"HalfDownToEven", 0, 0, 1, {0.5, 0, 0}, {500, 270}},
        TProjectionCase{"HalfUpToEven", 0, 0, 1, {1.5, 0, 0}, {502, 270}},
        TProjectionCase{"HalfYToEven", 0, 0, 1, {0, 0.5, 0}, {500, 270}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(CameraTest, OddScreenSizeUsesRealHalves)
{
    TCamera Camera;
    Camera.ScreenWidth = 801; // 400.5 + 100 = 500.5 -> 500
    Camera.ScreenHeight = 601; // (601 - 300) / 2 + 120 = 270.5 -> 270
    EXPECT_EQ(Camera.WorldToScreen(0, 0, 0), (TScreenPoint{500, 270}));
}

TEST(CameraTest, LightTravelsDownAndAwayInViewSpace)
{
    for (double Azimuth : {0.0, 1.0, 3.5, 6.0})
        for (double Elevation : {0.0, -0.7, -Pi / 2}) {
            TCamera Camera;
            Camera.Azimuth = Azimuth;
            Camera.Elevation = Elevation;
            Camera.UpdateLightVector();
            const TVector3 View = Camera.RotateToView(Camera.LightVector);
            EXPECT_NEAR(View.X, 0, 1e-12);
            EXPECT_NEAR(View.Y, -1, 1e-12);
            EXPECT_NEAR(View.Z, -1, 1e-12);
            // World Y of the light is sin E - cos E: always towards the floor.
            EXPECT_NEAR(Camera.LightVector.Y, std::sin(Elevation) - std::cos(Elevation), 1e-12);
            EXPECT_LT(Camera.LightVector.Y, -0.99);
        }
}

TEST(CameraTest, RotateToViewDepthGrowsTowardsTheViewer)
{
    TCamera Camera; // looking almost straight down: up is towards the viewer
    EXPECT_GT(Camera.RotateToView({0, 1, 0}).Z, Camera.RotateToView({0, -1, 0}).Z);
}

// ---- mouse drags ----

struct TDragCase {
    const char* Name;
    double Azimuth, Elevation, Scale;
    int ScoreX, ScoreY;
    bool MenuShowing, LeftButton, Ctrl;
    int FromX, FromY, ToX, ToY;
    // expected after the move
    double ExpAzimuth, ExpElevation, ExpScale;
    int ExpScoreX, ExpScoreY;
    bool ExpDragged;
};

constexpr int SheetW = 208, SheetH = 332;
const double DegHalf = Pi / 360; // the turn of one pixel

class DragTest : public testing::TestWithParam<TDragCase> {};

TEST_P(DragTest, MovesCameraOrSheet)
{
    const TDragCase& c = GetParam();
    TCamera Camera;
    Camera.Azimuth = c.Azimuth;
    Camera.Elevation = c.Elevation;
    Camera.Scale = c.Scale;
    Camera.UpdateLightVector();
    TSheetPlacement Sheet;
    Sheet.ScoreX = c.ScoreX;
    Sheet.ScoreY = c.ScoreY;
    TMouseState Mouse;
    DragMouseDown(Mouse, c.MenuShowing, c.LeftButton, c.FromX, c.FromY);
    DragMouseMove(Mouse, Camera, Sheet, c.Ctrl, c.ToX, c.ToY, SheetW, SheetH);
    EXPECT_DOUBLE_EQ(Camera.Azimuth, c.ExpAzimuth);
    EXPECT_DOUBLE_EQ(Camera.Elevation, c.ExpElevation);
    EXPECT_DOUBLE_EQ(Camera.Scale, c.ExpScale);
    EXPECT_EQ(Sheet.ScoreX, c.ExpScoreX);
    EXPECT_EQ(Sheet.ScoreY, c.ExpScoreY);
    EXPECT_EQ(Mouse.MouseDragged, c.ExpDragged);
    EXPECT_EQ(Mouse.LastMouseX, c.ToX);
    EXPECT_EQ(Mouse.LastMouseY, c.ToY);
    EXPECT_GE(Camera.Azimuth, 0);
    EXPECT_LT(Camera.Azimuth, 2 * Pi);
    // The light follows every turning drag.
    TCamera Fresh = Camera;
    Fresh.UpdateLightVector();
    EXPECT_EQ(Camera.LightVector, Fresh.LightVector);
}

const double E = -1.2; // a tilt with room both ways, the floor in sight at every zoom
INSTANTIATE_TEST_SUITE_P(
    Mouse, DragTest,
    testing::Values(
        // Ctrl-zoom: 100 pixels add 1.0; the limits themselves are accepted, beyond them refused.
        TDragCase{"ZoomToExactlyTwo", 1, E, 1.5, 16, 150, false, true, true, 400, 100, 450, 100, 1, E, 2.0, 16, 150, true},
        TDragCase{"ZoomPastTwoRefused", 1, E, 1.95, 16, 150, false, true, true, 400, 100, 410, 100, 1, E, 1.95, 16, 150, true},
        TDragCase{"ZoomToExactlyHalf", 1, E, 1.0, 16, 150, false, true, true, 400, 100, 350, 100, 1, E, 0.5, 16, 150, true},
        TDragCase{"ZoomPastHalfRefused", 1, E, 0.6, 16, 150, false, true, true, 400, 100, 380, 100, 1, E, 0.6, 16, 150, true},
        TDragCase{"CtrlOverSheetZooms", 1, E, 1.0, 16, 150, false, true, true, 100, 200, 120, 210, 1, E, 1.2, 16, 150, true},
        // Turning: half a degree per pixel, dragging right lowers the azimuth; it wraps.
        TDragCase{"TurnRightWrapsBelowTwoPi", 0, E, 1, 16, 150, false, true, false, 400, 100, 401, 100, 2 * Pi - DegHalf, E, 1, 16, 150, true},
        TDragCase{"TurnLeftWrapsPastTwoPi", 2 * Pi - DegHalf, E, 1, 16, 150, false, true, false, 400, 100, 398, 100, 2 * Pi - DegHalf + 2 * DegHalf - 2 * Pi, E, 1, 16, 150, true},
        TDragCase{"TiltDownRaisesView", 1, E, 1, 16, 150, false, true, false, 400, 100, 400, 110, 1, E + 10 * DegHalf, 1, 16, 150, true},
        TDragCase{"TiltToTheLimit", 1, MaxElevation - 2 * DegHalf, 1, 16, 150, false, true, false, 400, 100, 400, 102, 1, MaxElevation - 2 * DegHalf + 2 * DegHalf, 1, 16, 150, true},
        TDragCase{"TiltPastTheFloorLimitRefused", 1, MaxElevation - 0.001, 1, 16, 150, false, true, false, 400, 100, 400, 101, 1, MaxElevation - 0.001, 1, 16, 150, true},
        TDragCase{"TiltPastStraightDownRefused", 1, -Pi / 2 + 0.001, 1, 16, 150, false, true, false, 400, 100, 400, 99, 1, -Pi / 2 + 0.001, 1, 16, 150, true},
        TDragCase{"TiltRefusedTurnKept", 1, MaxElevation - 0.001, 1, 16, 150, false, true, false, 400, 100, 404, 101, 1 - 4 * DegHalf, MaxElevation - 0.001, 1, 16, 150, true},
        // Inside the sheet: the sheet follows the pointer, each axis within its own bounds.
        TDragCase{"SheetMovesBothAxes", 1, E, 1, 16, 150, false, true, false, 100, 200, 110, 195, 1, E, 1, 26, 145, true},
        TDragCase{"SheetXRefusedAtRight", 1, E, 1, 745, 150, false, true, false, 760, 200, 770, 205, 1, E, 1, 745, 155, true},
        TDragCase{"SheetXRefusedAtLeft", 1, E, 1, -145, 150, false, true, false, 20, 200, 10, 190, 1, E, 1, -145, 140, true},
        TDragCase{"SheetYRefusedAtBottom", 1, E, 1, 16, 545, false, true, false, 100, 560, 103, 570, 1, E, 1, 19, 545, true},
        TDragCase{"SheetYRefusedAtTop", 1, E, 1, 16, -295, false, true, false, 100, 20, 110, 10, 1, E, 1, 26, -295, true},
        TDragCase{"SheetEdgeIsOutside", 1, E, 1, 16, 150, false, true, false, 20, 200, 16, 200, 1 + 4 * DegHalf, E, 1, 16, 150, true},
        // No drag while a menu shows, nor with another button.
        TDragCase{"MenuShowingNoDrag", 1, E, 1, 16, 150, true, true, false, 400, 100, 450, 120, 1, E, 1, 16, 150, false},
        TDragCase{"RightButtonNoDrag", 1, E, 1, 16, 150, false, false, false, 400, 100, 450, 120, 1, E, 1, 16, 150, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(DragSequenceTest, LeavingTheSheetMidDragTurnsTheView)
{
    TCamera Camera;
    Camera.UpdateLightVector();
    TSheetPlacement Sheet;
    TMouseState Mouse;
    DragMouseDown(Mouse, false, true, 100, 200);
    DragMouseMove(Mouse, Camera, Sheet, false, 120, 200, SheetW, SheetH); // inside: sheet +20
    EXPECT_EQ(Sheet.ScoreX, 36);
    const double Before = Camera.Azimuth;
    DragMouseMove(Mouse, Camera, Sheet, false, 300, 200, SheetW, SheetH); // outside now: turns
    EXPECT_EQ(Sheet.ScoreX, 36);
    EXPECT_DOUBLE_EQ(Camera.Azimuth, Before - 180 * DegHalf + 2 * Pi);
    DragMouseUp(Mouse);
    EXPECT_FALSE(Mouse.LeftButtonHeld);
    EXPECT_FALSE(Mouse.MouseDragged);
    // Moving with no button only follows the pointer.
    DragMouseMove(Mouse, Camera, Sheet, false, 350, 250, SheetW, SheetH);
    EXPECT_EQ(Mouse.LastMouseX, 350);
    EXPECT_FALSE(Mouse.MouseDragged);
    EXPECT_DOUBLE_EQ(Camera.Azimuth, Before - 180 * DegHalf + 2 * Pi);
}

// The wheel and the keys move the view through the same limits as the drags.
TEST(ViewLimitsTest, ZoomAndTiltStayWithinTheLimits)
{
    TCamera Camera;
    for (int i = 0; i < 40; ++i)
        MoveView(Camera, 0, 0, 0.1, false);
    EXPECT_LE(Camera.Scale, MaxScale);
    EXPECT_GT(Camera.Scale, MaxScale - 0.1);
    for (int i = 0; i < 40; ++i)
        MoveView(Camera, 0, 0, -0.1, false);
    EXPECT_GE(Camera.Scale, MinScale);
    EXPECT_LT(Camera.Scale, MinScale + 0.1);
    for (int i = 0; i < 400; ++i)
        MoveView(Camera, 0, DegHalf, 0, false);
    EXPECT_LE(Camera.Elevation, MaxElevation);
    EXPECT_GT(Camera.Elevation, MaxElevation - DegHalf);
    for (int i = 0; i < 400; ++i)
        MoveView(Camera, 0, -DegHalf, 0, false);
    EXPECT_GE(Camera.Elevation, MinElevation);
    EXPECT_EQ(LimitElevation(0.0), MaxElevation);
    EXPECT_EQ(LimitElevation(-2.0), MinElevation);
    EXPECT_EQ(LimitElevation(-1.0), -1.0);
}

// Tilting up as far as the limits let, at every turn and zoom, the middle of the floor stays
// on the screen above its bottom margin, and most of the floor is seen over the near wall.
TEST(ViewLimitsTest, TheFloorStaysInSight)
{
    for (double Azimuth : {0.0, 0.8, 2.0, 3.9, 5.5})
        for (double Scale : {MinScale, 0.8, 1.2, MaxScale}) {
            TCamera Camera;
            Camera.Azimuth = Azimuth;
            Camera.Scale = Scale;
            for (int i = 0; i < 400; ++i)
                MoveView(Camera, -0.01, DegHalf, 0, false);
            const TScreenPoint Centre = Camera.WorldToScreen(0, FloorY, 0);
            EXPECT_TRUE(Centre.X >= 0 && Centre.X < Camera.ScreenWidth) << Azimuth << " " << Scale;
            EXPECT_LE(Centre.Y, Camera.ScreenHeight - FloorMargin) << Azimuth << " " << Scale;
            EXPECT_TRUE(Camera.Elevation > MaxElevation - DegHalf || Centre.Y > Camera.ScreenHeight - FloorMargin - 30)
                << "the tilt went as far as it could";
            // Zooming in from there is refused rather than losing the floor.
            for (int i = 0; i < 20; ++i)
                MoveView(Camera, 0, 0, 0.1, false);
            EXPECT_LE(Camera.WorldToScreen(0, FloorY, 0).Y, Camera.ScreenHeight - FloorMargin);
        }
    // The near wall hides a strip of the floor WallHeight / tan(tilt) deep: less than a
    // third of the floor at the highest tilt.
    EXPECT_LT(WallHeight / std::tan(-MaxElevation), (BoxMaxZ - BoxMinZ) / 3.0);
    // A stored view beyond the limits is tilted down into them.
    TCamera Stored;
    Stored.Elevation = -0.2;
    Stored.Scale = 1.8;
    LimitView(Stored);
    EXPECT_TRUE(ViewWithinLimits(Stored));
    EXPECT_EQ(Stored.Scale, 1.8);
}

TEST(ViewLimitsTest, ResetReturnsToTheStartView)
{
    TCamera Camera;
    MoveView(Camera, -1.3, 0.4, 0, false);
    MoveView(Camera, 0, 0, 0.7, false);
    ResetView(Camera, 0.8);
    const TCamera Start;
    EXPECT_EQ(Camera.Azimuth, Start.Azimuth);
    EXPECT_EQ(Camera.Elevation, Start.Elevation);
    EXPECT_EQ(Camera.Scale, 0.8);
    TCamera Lit = Camera;
    Lit.UpdateLightVector();
    EXPECT_EQ(Camera.LightVector, Lit.LightVector);
    ResetView(Camera, 0.6); // a small screen starts at its fit scale
    EXPECT_EQ(Camera.Scale, 0.6);
}

// Default camera: the floor spans about (256..744, 45..532); the walls lie around it.
TEST(ViewLimitsTest, BoxBorderIsTheWoodAroundTheFloor)
{
    const TCamera Camera;
    const struct {
        int X, Y;
        bool Border;
    } Points[] = {
        {500, 288, false}, // the middle of the floor
        {270, 60, false},  // near the far left floor corner, on the floor
        {245, 290, true},  // the left wall
        {760, 290, true},  // the right wall
        {500, 30, true},   // the far wall
        {500, 545, true},  // the near wall
        {100, 290, false}, // outside the box: the sheet's side of the screen
        {790, 5, false},   // the window's corner
    };
    for (const auto& P : Points)
        EXPECT_EQ(OnBoxBorder(Camera, P.X, P.Y), P.Border) << P.X << "," << P.Y;
}

TEST(DragSequenceTest, MenuPressKeepsEarlierPointerPosition)
{
    TMouseState Mouse;
    Mouse.LastMouseX = 7;
    Mouse.LastMouseY = 9;
    DragMouseDown(Mouse, true, true, 100, 100);
    EXPECT_FALSE(Mouse.LeftButtonHeld);
    EXPECT_EQ(Mouse.LastMouseX, 7);
    EXPECT_EQ(Mouse.LastMouseY, 9);
}

TEST(MoveViewTest, StepsPastTheLimitsStopThereOrAreRefused)
{
    struct TCase {
        double Elevation, Scale, DElevation, DScale;
        bool Clamp;
        double ExpElevation, ExpScale;
    };
    const TCase cases[] = {
        {-1.2, 1.0, 0.05, 0.25, true, -1.15, 1.25}, // within: the same either way
        {-1.2, 1.0, 0.05, 0.25, false, -1.15, 1.25},
        {-0.6, 0.8, 0.3, 0.0, true, MaxElevation, 0.8}, // past the flattest tilt: stop at it
        {-0.6, 0.8, 0.3, 0.0, false, -0.6, 0.8},        // or stay where it was
        {-1.2, 1.9, 0.0, 0.25, true, -1.2, 2.0},        // past the closest zoom
        {-1.2, 1.9, 0.0, 0.25, false, -1.2, 1.9},
        {-1.5, 0.6, -0.2, -0.25, true, -Pi / 2, 0.5},  // past straight down and below a half
        {-1.5, 0.6, -0.2, -0.25, false, -1.5, 0.6},
    };
    for (const TCase& c : cases) {
        TCamera Camera;
        Camera.Elevation = c.Elevation;
        Camera.Scale = c.Scale;
        MoveView(Camera, 0, c.DElevation, c.DScale, c.Clamp);
        EXPECT_NEAR(Camera.Elevation, c.ExpElevation, 1e-9) << c.Elevation << " " << c.DElevation << " " << c.Clamp;
        EXPECT_NEAR(Camera.Scale, c.ExpScale, 1e-9) << c.Scale << " " << c.DScale << " " << c.Clamp;
        TCamera Fresh = Camera;
        Fresh.UpdateLightVector();
        EXPECT_DOUBLE_EQ(Camera.LightVector.Y, Fresh.LightVector.Y) << "the light turns with the view";
    }
}

} // namespace
