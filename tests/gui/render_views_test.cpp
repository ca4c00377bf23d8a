// Whole game frames at the camera angles a player reaches, in both themes. Each frame is
// checked at a few probe pixels; with ZINDARO_FRAME_DIR set the frames are also saved
// as PNG files there for a person to look at.
#include "support/render_support.h"
#include "../unit/game_edit.h"

#include "render/Frame.h"
#include "render/Sheet.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TView {
    const char* Name;
    double AzimuthDeg, ElevationDeg, Scale;
};

const TView Views[] = {
    {"default", 1, -85.5, 0.8}, {"az45", 45, -60, 0.8},   {"az135", 135, -60, 0.8},
    {"az225", 225, -60, 0.8},   {"az315", 315, -60, 0.8}, {"el30", 1, -30, 0.8},
    {"zoom05", 1, -85.5, 0.5},  {"zoom2", 30, -70, 2.0},
};

struct TViewCase {
    TView View;
    bool Classic;
};

class ViewTest : public testing::TestWithParam<TViewCase> {};

TEST_P(ViewTest, FloorCentreShowsFloorAndFrameIsSaved)
{
    const TViewCase& c = GetParam();
    TRenderRig Rig(c.Classic, ZINDARO_DATA_DIR);
    Rig.Camera.Azimuth = c.View.AzimuthDeg * Pi / 180;
    Rig.Camera.Elevation = c.View.ElevationDeg * Pi / 180;
    Rig.Camera.Scale = c.View.Scale;
    Rig.Camera.UpdateLightVector();
    // Four dice at rest away from the centre, one turned and in the air, one held on the wall.
    Rig.PlaceDice({{{-150, -150}, {150, -150}, {-150, 150}, {150, 150}, {0, 0}}});
    TDice& Flying = Rig.PlaceDie(5, {60, -150, 40});
    for (int k = 1; k <= 8; ++k) {
        RotateAboutX(Flying.Corners[k], 0.6);
        RotateAboutZ(Flying.Corners[k], 0.4);
    }
    TDice& Held = Rig.PlaceDie(4, TGame::HoldPosition(4));
    Held.Held = true;
    Edit(Rig.Game).Phase = TGamePhase::Playing;
    Edit(Rig.Game).AwaitingThrow = true;
    Rig.View.SetHoverRow(3);
    Edit(Rig.Game).DiceAtRest = true;
    Edit(Rig.Game).CandidateScores[3] = 9;
    const QImage& Frame = Rig.Draw();
    ASSERT_EQ(Frame.size(), QSize(800, 600));
    ASSERT_EQ(Frame.format(), QImage::Format_RGB32);
    // The floor point under the light-side of the centre, left free of dice and shadows.
    const TScreenPoint P = Rig.Camera.WorldToScreen(-40, FloorY, -60);
    EXPECT_EQ(QColor(Frame.pixel(P.X, P.Y)), Rig.Theme.FloorColor) << P.X << "," << P.Y;
    const QString Dir = qEnvironmentVariable("ZINDARO_FRAME_DIR");
    if (!Dir.isEmpty()) {
        QDir().mkpath(Dir);
        const QString Path = QString("%1/%2-%3.png").arg(Dir, c.Classic ? "classic" : "stone", c.View.Name);
        EXPECT_TRUE(SaveFramePng(Frame, Path));
    }
}

std::vector<TViewCase> AllViews()
{
    std::vector<TViewCase> Cases;
    for (bool Classic : {true, false})
        for (const TView& View : Views)
            Cases.push_back({View, Classic});
    return Cases;
}

INSTANTIATE_TEST_SUITE_P(Frames, ViewTest, testing::ValuesIn(AllViews()), [](const auto& Info) {
    return std::string(Info.param.Classic ? "Classic_" : "Stone_") + Info.param.View.Name;
});

class ResultsViewTest : public testing::TestWithParam<bool> {};

TEST_P(ResultsViewTest, ResultsScreenShowsTheTable)
{
    TRenderRig Rig(GetParam(), ZINDARO_DATA_DIR);
    Edit(Rig.Game).PlayerCount = 3;
    Edit(Rig.Game).PlayerName = {"", "Ann", "Computer Bob", "Cy", "", ""};
    for (int Row = 1; Row <= 12; ++Row)
        for (int p = 1; p <= 3; ++p)
            Edit(Rig.Game).ScoreCard.Cell[Row][p] = (Row * 7 + p * 3) % 40 - 5;
    for (int p = 1; p <= 3; ++p)
        Edit(Rig.Game).ScoreCard.Cell[13][p] = 123 * p;
    const QImage Results = ComposeResults(Rig.Game, Rig.Theme, Rig.Font, 800);
    Rig.Results = &Results;
    Edit(Rig.Game).Phase = TGamePhase::Results;
    const QImage& Frame = Rig.Draw();
    EXPECT_EQ(Frame.pixel((800 - Results.width()) / 2 + 5, (600 - Results.height()) / 2 + 5), Results.pixel(5, 5));
    const QString Dir = qEnvironmentVariable("ZINDARO_FRAME_DIR");
    if (!Dir.isEmpty()) {
        QDir().mkpath(Dir);
        EXPECT_TRUE(SaveFramePng(Frame, QString("%1/%2-results.png").arg(Dir, GetParam() ? "classic" : "stone")));
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, ResultsViewTest, testing::Values(true, false),
                         [](const auto& Info) { return std::string(Info.param ? "Classic" : "Stone"); });

} // namespace
