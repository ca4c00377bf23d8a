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
    TVector3 Angles;
    int Face;
};

class DiceTopFaceAfterLaunch : public testing::TestWithParam<TTopFaceCase> {};

TEST_P(DiceTopFaceAfterLaunch, GivesTheUpperFace)
{
    TDice D(nullptr);
    D.Angles = GetParam().Angles;
    D.Launch();
    EXPECT_TRUE(D.Moving);
    EXPECT_EQ(D.TopFace(), GetParam().Face);
}

// The last two rows turn about two axes: they give a different face if the
// rotations are applied in any order other than X, then Z, then Y.
INSTANTIATE_TEST_SUITE_P(
    StartAngles, DiceTopFaceAfterLaunch,
    testing::Values(TTopFaceCase{"None", {0, 0, 0}, 3}, TTopFaceCase{"XQuarter", {Pi / 2, 0, 0}, 1},
                    TTopFaceCase{"XMinusQuarter", {-Pi / 2, 0, 0}, 6}, TTopFaceCase{"ZQuarter", {0, 0, Pi / 2}, 2},
                    TTopFaceCase{"ZMinusQuarter", {0, 0, -Pi / 2}, 5}, TTopFaceCase{"XHalf", {Pi, 0, 0}, 4},
                    TTopFaceCase{"YQuarter", {0, Pi / 2, 0}, 3},
                    TTopFaceCase{"XBeforeZ", {Pi / 2, 0, Pi / 2}, 2},
                    TTopFaceCase{"ZBeforeY", {0, Pi / 2, Pi / 2}, 2}),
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
    D.Angles = {Pi / 2, Pi / 3, Pi / 5};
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
    D.Angles = {0.3, 1.7, 4.1};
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
