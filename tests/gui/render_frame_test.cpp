// The game frame: the results branch, kept frames, the drawing order of dice and walls,
// shadows, and the wall choice by azimuth.
#include "support/render_support.h"
#include "../unit/game_edit.h"

#include "render/Box.h"
#include "render/DieDraw.h"
#include "render/Frame.h"
#include "render/Shading.h"
#include "render/Shadows.h"
#include "render/Sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace {

const std::array<std::pair<double, double>, 5> RestingPlaces{{{-150, -150}, {150, -150}, {-150, 150}, {150, 150}, {0, 0}}};

QPoint Centre(const TQuad& Quad)
{
    return QPoint((Quad[0].X + Quad[1].X + Quad[2].X + Quad[3].X) / 4,
                  (Quad[0].Y + Quad[1].Y + Quad[2].Y + Quad[3].Y) / 4);
}

QPoint At(const TScreenPoint P) { return QPoint(P.X, P.Y); }

// ---- results ----

TEST(FrameTest, NothingStepsWhileTheResultsShow)
{
    TRenderRig Rig{SolidTheme()};
    Rig.PlaceDice(RestingPlaces);
    TDice& Flying = Edit(Rig.Game).DiceSet[1];
    Flying.Moving = true;
    Flying.Velocity = {5, 5, 5};
    const TVector3 Before = Flying.Position;
    QImage Results(100, 80, QImage::Format_RGB32);
    Results.fill(QColor(255, 0, 255));
    Rig.Results = &Results;
    Edit(Rig.Game).Phase = TGamePhase::Results;
    Edit(Rig.Game).LastTick = 1000;
    EXPECT_FALSE(Rig.Game.Tick(1500));
    TScene Scene = Rig.Scene();
    GameFrame(Scene);
    EXPECT_EQ(Rig.Game.LastTick(), 1000u);
    EXPECT_EQ(Flying.Position, Before);
    // The table in the middle of the background, no box.
    EXPECT_EQ(Rig.BackBuffer.pixelColor(400, 300), QColor(255, 0, 255));
    EXPECT_EQ(Rig.BackBuffer.pixelColor(350, 260), QColor(255, 0, 255)); // (800-100)/2, (600-80)/2
    EXPECT_EQ(Rig.BackBuffer.pixelColor(349, 259), SolidBackground);
    const TScreenPoint Floor = Rig.Camera.WorldToScreen(-40, FloorY, -60);
    EXPECT_EQ(Rig.BackBuffer.pixelColor(At(Floor)), SolidBackground);
}

TEST(FrameTest, ThemeWithoutPicturesStillGivesAFrame)
{
    TRenderRig Rig{TTheme{}}; // every picture null, as after a failed load
    Rig.PlaceDice(RestingPlaces);
    Edit(Rig.Game).DiceSet[2].Held = true;
    Edit(Rig.Game).Phase = TGamePhase::Playing;
    Edit(Rig.Game).AwaitingThrow = true; // "Click on the screen or press Space to throw."
    TScene Scene = Rig.Scene();
    GameFrame(Scene);
    EXPECT_EQ(Rig.BackBuffer.size(), QSize(800, 600));
    const QImage Results = ComposeResults(Rig.Game, Rig.Theme, Rig.Font, 800);
    EXPECT_EQ(Results.size(), QSize(170 + ResultsColumnWidth(Rig.Font, "Ann"), 23));
}

// ---- keeping an unchanged frame ----

// A frame the tick kept must be the frame it would have drawn. Each case changes one thing
// the picture shows while the dice rest; the next tick must draw, and the picture must be
// that of the new state.
struct TKeepCase {
    const char* Name;
    std::function<void(TRenderRig&)> Change;
};

class KeepFrameTest : public testing::TestWithParam<TKeepCase> {
public:
    TRenderRig Rig{true, ZINDARO_DATA_DIR};
    std::optional<TFrameKey> Shown;
    uint32_t Now = 1000;

    // The window's tick: the game's, then the frame's.
    bool Tick()
    {
        Rig.Game.Tick(Now += 10);
        TScene Scene = Rig.Scene();
        return GameFrameIfChanged(Scene, Shown);
    }
    QImage FreshPicture()
    {
        QImage Picture = Rig.BackBuffer.copy();
        TScene Scene = Rig.SceneOn(Picture);
        GameFrame(Scene);
        return Picture;
    }
};

TEST_P(KeepFrameTest, DrawsAgainWhenWhatItShowsChanges)
{
    Rig.PlaceDice(RestingPlaces);
    Edit(Rig.Game).PlayerCount = 2;
    Edit(Rig.Game).PlayerName[1] = "Ann";
    Edit(Rig.Game).PlayerName[2] = "Bo";
    Edit(Rig.Game).Phase = TGamePhase::Playing; // thrown dice: the view tip and the first prompt
    EXPECT_TRUE(Tick()) << "the first tick draws";
    EXPECT_FALSE(Tick());
    EXPECT_FALSE(Tick());
    EXPECT_EQ(Rig.Game.LastTick(), Now) << "the game ticks in kept frames";
    EXPECT_EQ(Rig.BackBuffer, FreshPicture());

    GetParam().Change(Rig);
    EXPECT_TRUE(Tick());
    EXPECT_EQ(Rig.BackBuffer, FreshPicture());
    Tick();
    EXPECT_FALSE(Tick()) << "and keeps the new picture once it is drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Frame, KeepFrameTest,
    testing::Values(
        TKeepCase{"HoveredRow", [](TRenderRig& R) { R.View.SetHoverRow(4); }},
        TKeepCase{"Message", [](TRenderRig& R) { R.BonusRefused = true; }},
        TKeepCase{"Prompt", [](TRenderRig& R) { Edit(R.Game).AwaitingThrow = true; }},
        TKeepCase{"Score", [](TRenderRig& R) { Edit(R.Game).ScoreCard.Cell[3][2] = 9; }},
        TKeepCase{"Candidates", [](TRenderRig& R) { Edit(R.Game).CandidateScores[6] = 24; }},
        TKeepCase{"Player", [](TRenderRig& R) { Edit(R.Game).CurrentPlayer = 2; }},
        TKeepCase{"Name", [](TRenderRig& R) { Edit(R.Game).PlayerName[2] = "Cy"; }},
        TKeepCase{"HeldDie", [](TRenderRig& R) { Edit(R.Game).DiceSet[3].Held = true; Edit(R.Game).DiceSet[3].SetPosition(TGame::HoldPosition(3)); }},
        TKeepCase{"Turned", [](TRenderRig& R) { R.Camera.Azimuth += 0.05; R.Camera.UpdateLightVector(); }},
        TKeepCase{"Zoomed", [](TRenderRig& R) { R.Camera.Scale = 1.1; }},
        TKeepCase{"SheetMoved", [](TRenderRig& R) { R.Sheet.ScoreX += 12; }},
        TKeepCase{"ShadowsOff", [](TRenderRig& R) { R.DrawShadows = false; }},
        TKeepCase{"OtherTheme", [](TRenderRig& R) { R.Theme = LoadTestTheme(false, ZINDARO_DATA_DIR); }},
        TKeepCase{"Results", [](TRenderRig& R) {
            static QImage Table(120, 90, QImage::Format_RGB32);
            Table.fill(Qt::darkRed);
            R.Results = &Table;
            Edit(R.Game).Phase = TGamePhase::Results;
        }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// While a die moves every tick draws, and each picture is the plain tick's picture; once it
// rests the kept frame is the last one drawn.
TEST_F(KeepFrameTest, AMovingDieIsDrawnAsByThePlainTick)
{
    TRenderRig Plain{true, ZINDARO_DATA_DIR};
    for (TRenderRig* R : {&Rig, &Plain}) {
        R->PlaceDice(RestingPlaces);
        Edit(R->Game).DiceSet[2].SetPosition({0, -100, 0});
        Edit(R->Game).DiceSet[2].Moving = true;
        Edit(R->Game).DiceSet[2].Velocity = {4, 6, -3};
        Edit(R->Game).DiceSet[2].Spin = {0.3, 0.1, 0.2};
    }
    int Drawn = 0, Kept = 0;
    for (int i = 0; i < 600; ++i) {
        const bool Moving = Rig.Game.DiceSet()[2].Moving;
        const bool Draws = Tick();
        Plain.Game.Tick(Now);
        TScene PlainScene = Plain.Scene();
        GameFrame(PlainScene);
        ASSERT_EQ(Rig.BackBuffer, Plain.BackBuffer) << "tick " << i;
        if (Moving) {
            ASSERT_TRUE(Draws) << "tick " << i;
        }
        (Draws ? Drawn : Kept) += 1;
    }
    EXPECT_GT(Drawn, 10);
    EXPECT_GT(Kept, 100) << "the die came to rest and the frame was kept";
}

// Anything else drawn into the frame (a menu) makes the next game tick draw in full.
TEST_F(KeepFrameTest, ForgettingTheShownPictureDrawsAgain)
{
    Rig.PlaceDice(RestingPlaces);
    Tick();
    Tick();
    ASSERT_FALSE(Tick());
    Rig.BackBuffer.fill(Qt::black);
    Shown.reset();
    EXPECT_TRUE(Tick());
    EXPECT_EQ(Rig.BackBuffer, FreshPicture());
}

// ---- drawing order ----

struct TSortCase {
    std::array<double, 6> Depth; // [1..5]
    std::array<int, 6> Order;    // [1..5]
};

class SortByDepthTest : public testing::TestWithParam<TSortCase> {};

TEST_P(SortByDepthTest, ExchangeSortFarToNear) { EXPECT_EQ(SortByDepth(GetParam().Depth), GetParam().Order); }

INSTANTIATE_TEST_SUITE_P(Frame, SortByDepthTest,
                         testing::Values(
                             // Not stable: dice 1 and 2, equally deep, change places.
                             TSortCase{{0, 5, 5, 3, 8, 9}, {0, 3, 2, 1, 4, 5}},
                             TSortCase{{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
                             TSortCase{{0, 9, 8, 7, 6, 5}, {0, 5, 4, 3, 2, 1}},
                             TSortCase{{0, 4, 4, 4, 4, 4}, {0, 1, 2, 3, 4, 5}},
                             TSortCase{{0, -1, 7, -3, 2, 0}, {0, 3, 1, 5, 4, 2}}));

class HeldDieFixture : public testing::Test {
protected:
    TRenderRig Rig{SolidTheme()};
    // Die 3 on the top of the wall at BoxMinZ.
    TDice& PlaceOnWall(bool Held)
    {
        Rig.PlaceDice(RestingPlaces);
        TDice& Die = Rig.PlaceDie(3, TGame::HoldPosition(3));
        Die.Held = Held;
        return Die;
    }
    QColor TopFaceColour(const TDice& Die)
    {
        const TDieFaces Faces = ComputeFaces(Die, Rig.Camera, NearestCorner(Die, Rig.Camera));
        return Rig.BackBuffer.pixelColor(Centre(Faces.Quads[2]));
    }
    QColor ExpectedTop(const TDice& Die)
    {
        const TDieFaces Faces = ComputeFaces(Die, Rig.Camera, NearestCorner(Die, Rig.Camera));
        return ShadeColor(SolidFaceColor(Faces.Slots[2]), Faces.Light.Z);
    }
};

TEST_F(HeldDieFixture, HeldDieIsDrawnOverTheNearWall)
{
    Rig.Camera.Azimuth = Pi + 0.01; // the wall at BoxMinZ is the near one now
    Rig.Camera.UpdateLightVector();
    ASSERT_EQ(NearWalls(Rig.Camera.Azimuth)[0], TWallId::NearZMin);
    TDice& Die = PlaceOnWall(true);
    Rig.Draw();
    EXPECT_EQ(TopFaceColour(Die), ExpectedTop(Die));
    // The same die not held goes before the near walls and disappears under the wall top.
    Die.Held = false;
    Rig.Draw();
    EXPECT_EQ(TopFaceColour(Die), SolidWallColor);
}

TEST_F(HeldDieFixture, HeldDieIsDrawnAfterANearerLooseDie)
{
    TDice& Held = PlaceOnWall(true);
    // A loose die right above it, nearer the viewer, with another face (slot 1) on top.
    TDice& Loose = Rig.PlaceDie(2, VectorSum(Held.Position, {0, 60, 0}));
    for (int k = 1; k <= 8; ++k)
        RotateAboutX(Loose.Corners[k], Pi / 2);
    ASSERT_GT(ViewDepth(Rig.Camera, Loose.Position), ViewDepth(Rig.Camera, Held.Position));
    ASSERT_NE(ComputeFaces(Loose, Rig.Camera, NearestCorner(Loose, Rig.Camera)).Slots[2], 5);
    Rig.Draw();
    EXPECT_EQ(TopFaceColour(Held), ExpectedTop(Held));
}

// ---- shadows ----

class ShadowFixture : public testing::Test {
protected:
    TRenderRig Rig{true, ZINDARO_DATA_DIR}; // the Classic floor, RGB(0, 128, 0)

    // A pixel well inside die i's shadow and clear of the die itself.
    QPoint ShadowPixel(int i)
    {
        const TDice& Die = Rig.Game.DiceSet()[i];
        const auto Region = ShadowRegion(Die, Rig.Camera);
        if (!Region)
            return {-1, -1};
        QPolygon Poly;
        for (const TScreenPoint& P : *Region)
            Poly << QPoint(P.X, P.Y);
        const QRect Box = Poly.boundingRect();
        for (int y = Box.top(); y <= Box.bottom(); ++y)
            for (int x = Box.left(); x <= Box.right(); ++x) {
                bool Clear = true;
                for (int dy = -2; dy <= 2 && Clear; ++dy)
                    for (int dx = -2; dx <= 2 && Clear; ++dx)
                        Clear = Poly.containsPoint(QPoint(x + dx, y + dy), Qt::OddEvenFill) &&
                                !ContainsPoint(Die, Rig.Camera, x + dx, y + dy);
                if (Clear)
                    return {x, y};
            }
        return {-1, -1};
    }
};

TEST_F(ShadowFixture, RestingDieShadowIsTwoThirdsOfTheFloor)
{
    Rig.PlaceDice(RestingPlaces);
    const QPoint P = ShadowPixel(5);
    ASSERT_GE(P.x(), 0);
    Rig.Draw();
    EXPECT_EQ(Rig.BackBuffer.pixelColor(P), QColor(0, 84, 0));
}

TEST_F(ShadowFixture, HeldDieCastsNoneTheOthersKeepTheirs)
{
    Rig.PlaceDice(RestingPlaces);
    Edit(Rig.Game).DiceSet[5].Held = true; // held but left on the floor, so its shadow would show
    const QPoint Held = ShadowPixel(5), Loose = ShadowPixel(1);
    ASSERT_GE(Held.x(), 0);
    ASSERT_GE(Loose.x(), 0);
    Rig.Draw();
    EXPECT_EQ(Rig.BackBuffer.pixelColor(Held), Rig.Theme.FloorColor);
    EXPECT_EQ(Rig.BackBuffer.pixelColor(Loose), QColor(0, 84, 0));
}

TEST_F(ShadowFixture, NoShadowsWhenTurnedOff)
{
    Rig.PlaceDice(RestingPlaces);
    Rig.DrawShadows = false;
    const QPoint P = ShadowPixel(5);
    ASSERT_GE(P.x(), 0);
    Rig.Draw();
    EXPECT_EQ(Rig.BackBuffer.pixelColor(P), Rig.Theme.FloorColor);
}

TEST_F(ShadowFixture, HigherDiceCastPalerShadows)
{
    Rig.PlaceDice(RestingPlaces);
    Rig.PlaceDie(5, {0, 0, 0});
    const QPoint P = ShadowPixel(5);
    ASSERT_GE(P.x(), 0);
    Rig.Draw();
    EXPECT_EQ(Rig.BackBuffer.pixelColor(P), ShadeColor(QColor(0, 128, 0), 0.8)); // level 230
}

struct TBoundCase {
    double X;
    bool Casts;
};

class ShadowBoundTest : public testing::TestWithParam<TBoundCase> {};

TEST_P(ShadowBoundTest, CentreOnTheBoundStillCasts)
{
    TRenderRig Rig{SolidTheme()};
    Rig.Camera.Azimuth = 0; // the light then has no X component: S.X is the die's own X
    Rig.Camera.UpdateLightVector();
    ASSERT_EQ(Rig.Camera.LightVector.X, 0);
    const TDice& Die = Rig.PlaceDie(1, {GetParam().X, -285, 0});
    EXPECT_EQ(ShadowRegion(Die, Rig.Camera).has_value(), GetParam().Casts);
}

INSTANTIATE_TEST_SUITE_P(Shadows, ShadowBoundTest,
                         testing::Values(TBoundCase{300, true}, TBoundCase{300.001, false},
                                         TBoundCase{-300, true}, TBoundCase{-300.001, false}));

TEST(ShadowTest, ProjectsAlongTheLight)
{
    const TVector3 S = ProjectToFloor({10, -200, 20}, {1, -2, -0.5});
    EXPECT_DOUBLE_EQ(S.X, 60);  // t = (-300 + 200) / -2 = 50
    EXPECT_DOUBLE_EQ(S.Z, -5);
    EXPECT_DOUBLE_EQ(S.Y, FloorY);
}

// ---- walls ----

struct TWallCase {
    const char* Name;
    double Azimuth;
    std::array<TWallId, 2> Far, Near;
    double ShadeX;
};

class WallChoiceTest : public testing::TestWithParam<TWallCase> {};

TEST_P(WallChoiceTest, FarAndNearFollowTheAzimuth)
{
    const TWallCase& c = GetParam();
    EXPECT_EQ(FarWalls(c.Azimuth), c.Far);
    EXPECT_EQ(NearWalls(c.Azimuth), c.Near);
    EXPECT_NEAR(WallShadeX(c.Azimuth), c.ShadeX, 1e-4);
    EXPECT_NEAR(WallShadeZ(c.Azimuth), 0.7 - c.ShadeX, 1e-4);
}

using W = TWallId;
INSTANTIATE_TEST_SUITE_P(
    Box, WallChoiceTest,
    testing::Values(TWallCase{"Default", Pi / 180, {W::FarZMin, W::FarXMin}, {W::NearZMax, W::NearXMax}, 0.0122},
                    TWallCase{"Zero", 0, {W::FarZMin, W::FarXMin}, {W::NearZMax, W::NearXMax}, 0},
                    TWallCase{"QuarterExactly", Pi / 2, {W::FarZMin, W::FarXMin}, {W::NearZMax, W::NearXMax}, 0.7},
                    TWallCase{"Half", Pi, {W::FarZMax, W::FarXMin}, {W::NearZMin, W::NearXMax}, 0},
                    TWallCase{"ThreeQuarters", 1.5 * Pi, {W::FarZMin, W::FarXMax}, {W::NearZMax, W::NearXMin}, 0.7},
                    TWallCase{"Back", 1.25 * Pi, {W::FarZMax, W::FarXMax}, {W::NearZMin, W::NearXMin}, 0.7 * std::sin(Pi / 4)}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(WallTopTest, TopIsClippedToItsTrapezoid)
{
    TRenderRig Rig{SolidTheme()};
    const double H = FloorY + WallHeight;
    Rig.Draw();
    // Inside the far Z wall's top, and just past its mitred end where the mapped
    // parallelogram overshoots (outside the box: nothing else is drawn there).
    const TScreenPoint OnTop = Rig.Camera.WorldToScreen(0, H, -320);
    const TScreenPoint Overshoot = Rig.Camera.WorldToScreen(365, H, -302);
    EXPECT_EQ(Rig.BackBuffer.pixelColor(At(OnTop)), SolidWallColor);
    EXPECT_EQ(Rig.BackBuffer.pixelColor(At(Overshoot)), SolidBackground);
}

} // namespace
