// The die as a body: construction, SetPosition, TopFace and Launch.
#include "dice/Dice.h"
#include "dice/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const TVector3 InitialCorners[9] = {
    {0, 0, 0},  {1, 1, 1},   {-1, 1, 1},   {-1, -1, 1}, {1, -1, 1},
    {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1},
};

TEST(DiceBody, NewDieIsAtRestAtTheOriginWithThreeUp)
{
    TDiceSet Set;
    TDice D(&Set);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(D.Corners[i], InitialCorners[i]) << "corner " << i;
    EXPECT_EQ(D.Position, TVector3{});
    EXPECT_EQ(D.Velocity, TVector3{});
    EXPECT_EQ(D.Spin, TVector3{});
    EXPECT_FALSE(D.Moving);
    EXPECT_FALSE(D.OnFloor);
    EXPECT_FALSE(D.Held);
    EXPECT_EQ(D.FloorSteps, 0);
    EXPECT_EQ(D.Index, 0);
    EXPECT_EQ(D.Owner(), &Set);
    EXPECT_EQ(D.TopFace(), 3);
}

TEST(DiceBody, SetPositionRemembersThePreviousPlaceOnly)
{
    TDice D(nullptr);
    D.Velocity = {1, 2, 3};
    D.Moving = true;
    const TVector3 P1{10, 20, 30}, P2{-5, 0, 5};
    D.SetPosition(P1);
    D.SetPosition(P2);
    EXPECT_EQ(D.Position, P2);
    EXPECT_EQ(D.PreviousPosition, P1);
    D.SetPosition(D.PreviousPosition);
    EXPECT_EQ(D.Position, P1);
    EXPECT_EQ(D.PreviousPosition, P2);
    EXPECT_EQ(D.Velocity, (TVector3{1, 2, 3}));
    EXPECT_TRUE(D.Moving);
}

struct TTopFaceCase {
    const char* Name;
    TQuaternion Turn;
    int Face;
};

const double Half = std::sqrt(0.5); // cos and sin of 45 degrees: quarter turns

class DiceTopFaceAfterLaunch : public testing::TestWithParam<TTopFaceCase> {};

TEST_P(DiceTopFaceAfterLaunch, GivesTheUpperFace)
{
    TDice D(nullptr);
    D.StartTurn = GetParam().Turn;
    D.Launch();
    EXPECT_TRUE(D.Moving);
    EXPECT_EQ(D.TopFace(), GetParam().Face);
}

// Turns are right-handed: a quarter turn about +X carries -Z (face 6) up, one about +Z
// carries +X (face 2) up. The last row turns a third about the diagonal (1, 1, 1), which
// carries X to Y.
INSTANTIATE_TEST_SUITE_P(
    StartTurns, DiceTopFaceAfterLaunch,
    testing::Values(TTopFaceCase{"None", {1, 0, 0, 0}, 3}, TTopFaceCase{"XQuarter", {Half, Half, 0, 0}, 6},
                    TTopFaceCase{"XMinusQuarter", {Half, -Half, 0, 0}, 1},
                    TTopFaceCase{"ZQuarter", {Half, 0, 0, Half}, 2},
                    TTopFaceCase{"ZMinusQuarter", {Half, 0, 0, -Half}, 5}, TTopFaceCase{"XHalf", {0, 1, 0, 0}, 4},
                    TTopFaceCase{"YQuarter", {Half, 0, Half, 0}, 3},
                    TTopFaceCase{"DiagonalThird", {0.5, 0.5, 0.5, 0.5}, 2}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(DiceTopFace, DieStandingOnACornerGivesZero)
{
    TDice D(nullptr);
    // Turn corner 1 (1, 1, 1) into the XY plane, then straight up.
    for (int i = 1; i <= 8; ++i) {
        RotateAboutY(D.Corners[i], -Pi / 4);
        RotateAboutZ(D.Corners[i], std::atan(std::sqrt(2.0)));
    }
    ASSERT_NEAR(D.Corners[1].Y, std::sqrt(3.0), 1e-12);
    ASSERT_NEAR(D.Corners[7].Y, -std::sqrt(3.0), 1e-12);
    EXPECT_EQ(D.TopFace(), 0);
}

TEST(DiceTopFace, WhenTwoTestsPassTheLaterOneWins)
{
    TDice D(nullptr);
    // Corner 2 (-1, 1, 1) straight up: corners 1, 3 and 6 all lie above the centre,
    // so both the "1" and the "3" test pass and the answer is 3.
    for (int i = 1; i <= 8; ++i) {
        RotateAboutY(D.Corners[i], Pi / 4);
        RotateAboutZ(D.Corners[i], -std::atan(std::sqrt(2.0)));
    }
    ASSERT_NEAR(D.Corners[2].Y, std::sqrt(3.0), 1e-12);
    EXPECT_EQ(D.TopFace(), 3);
}

TEST(DiceLaunch, HeldDieIsNotThrown)
{
    TDice D(nullptr);
    D.Held = true;
    D.StartTurn = {Half, Half, 0, 0};
    D.Velocity = {3, -1, 2};
    D.Launch();
    EXPECT_FALSE(D.Moving);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(D.Corners[i], InitialCorners[i]) << "corner " << i;
    EXPECT_EQ(D.TopFace(), 3);
    EXPECT_EQ(D.Velocity, (TVector3{3, -1, 2}));
}

TEST(DiceLaunch, KeepsCornerLengthsAndMotion)
{
    TDice D(nullptr);
    D.StartTurn = {0.5, -0.1, 0.7, std::sqrt(1 - 0.25 - 0.01 - 0.49)};
    D.Velocity = {1, -2, 3};
    D.Spin = {4, 5, 6};
    D.SetPosition({100, 0, -100});
    D.Launch();
    for (int i = 1; i <= 8; ++i)
        EXPECT_NEAR(VectorLength(D.Corners[i]), std::sqrt(3.0), 1e-12);
    EXPECT_EQ(D.Velocity, (TVector3{1, -2, 3}));
    EXPECT_EQ(D.Spin, (TVector3{4, 5, 6}));
    EXPECT_EQ(D.Position, (TVector3{100, 0, -100}));
}

} // namespace
