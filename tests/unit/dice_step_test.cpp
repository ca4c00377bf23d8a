// The physics step of one die and its helpers: extents, contact corner, impacts,
// floor and wall contacts, die-die collisions, rolling and coming to rest.
#include "dice/Dice.h"
#include "dice/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double Sqrt3 = std::sqrt(3.0);
const double RollCoupling = Pi / 20 * DieHalfDiagonal * 0.6;

void ExpectNear(TVector3 Actual, TVector3 Expected, double Tolerance = 1e-12)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
    EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
}

void Turn(TDice& D, void (*Rotate)(TVector3&, double), double Angle)
{
    for (int i = 1; i <= 8; ++i)
        Rotate(D.Corners[i], Angle);
}

// Five dice far apart and high in the air, so that none touches another, the floor
// or a wall until a test puts it there.
class DiceStep : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 1; i <= DiceCount; ++i) {
            Set.Replace(i).SetPosition(StartPosition(i));
        }
    }

    // Die i flying at height Y (no floor or wall contact) with the given motion.
    TDice& Flying(int i, TVector3 Position, TVector3 Velocity, TVector3 Spin = {})
    {
        TDice& D = Set[i];
        D.SetPosition(Position);
        D.Velocity = Velocity;
        D.Spin = Spin;
        D.Moving = true;
        return D;
    }

    // Die i lying flat on the floor, 0.01 above it, after FloorSteps steps in floor contact.
    // It rises just fast enough to keep its height through one step, so that a step shows
    // the roll rule alone, without a floor bounce.
    TDice& Lying(int i, int FloorSteps)
    {
        TDice& D = Flying(i, {StartPosition(i).X, FloorY + DieHalfSize + 0.01, StartPosition(i).Z},
                          {0, HoldHeightSpeed, 0});
        D.OnFloor = true;
        D.FloorSteps = FloorSteps;
        return D;
    }
    static constexpr double HoldHeightSpeed = 4.9 * StepTime;

    TDiceSet Set;
};

TEST_F(DiceStep, FreeFlightFollowsGravityAndDamping)
{
    TDice& D = Flying(1, {0, 0, 0}, {1, 2, 3}, {1, 2, -3});
    D.FloorSteps = 7; // a count left from an earlier landing
    D.Step();
    // One step is a tenth of a time unit.
    ExpectNear(D.Position, {0.1, -4.9 * 0.01 + 0.2, 0.3});
    ExpectNear(D.Velocity, {0.99, (2 - 0.98) * 0.99, 2.97});
    EXPECT_EQ(D.Spin, (TVector3{0.99, 2 * 0.99, -3 * 0.99}));
    EXPECT_EQ(D.FloorSteps, 0);
    EXPECT_FALSE(D.OnFloor);
    EXPECT_EQ(Set.Drops, 0);
}

TEST_F(DiceStep, DieThatIsNotMovingOrIsHeldDoesNotStep)
{
    TDice& Resting = Flying(1, {0, 0, 0}, {5, 0, 0});
    Resting.Moving = false;
    TDice& Held = Flying(2, {100, 0, 100}, {5, 0, 0});
    Held.Held = true;
    Resting.FloorSteps = Held.FloorSteps = 60;
    Resting.Step();
    Held.Step();
    EXPECT_EQ(Resting.Position, TVector3{});
    EXPECT_EQ(Held.Position, (TVector3{100, 0, 100}));
    EXPECT_EQ(Resting.FloorSteps, 60);
    EXPECT_EQ(Held.FloorSteps, 60);
}

TEST_F(DiceStep, SpinTurnsCornersRightHandedAboutTheSpin)
{
    TDice& D = Set[1];
    D.Spin = {0, 0, 10}; // pi/20 * 10 per unit: a quarter turn in one unit
    D.SpinStep(1);
    ExpectNear(D.Corners[1], {-1, 1, 1});
    ExpectNear(D.Corners[3], {1, -1, 1});
    for (int i = 1; i <= 8; ++i)
        EXPECT_NEAR(VectorLength(D.Corners[i]), Sqrt3, 1e-12);

    D.Spin = {3, -1, 2};
    D.SpinStep(7.3);
    for (int i = 1; i <= 8; ++i)
        EXPECT_NEAR(VectorLength(D.Corners[i]), Sqrt3, 1e-12);
    // The spin axis itself does not move: the projection of each corner on it is kept.
    EXPECT_NEAR(Dot(D.Corners[1], D.Spin), Dot({-1, 1, 1}, D.Spin), 1e-12);

    const auto Corners = D.Corners;
    D.Spin = {};
    D.SpinStep(5);
    EXPECT_EQ(D.Corners, Corners);
}

struct TExtentCase {
    const char* Name;
    double (TDice::*Query)();
    TVector3 TDice::*Scratch;
    double Expected; // with the die at (10, 20, 30)
    TVector3 Corner; // the lowest-numbered corner of the extreme face
};

class DiceExtent : public testing::TestWithParam<TExtentCase> {};

TEST_P(DiceExtent, StoresTheLowestNumberedExtremeCorner)
{
    TDice D(nullptr);
    D.SetPosition({10, 20, 30});
    EXPECT_DOUBLE_EQ((D.*GetParam().Query)(), GetParam().Expected);
    EXPECT_EQ(D.*GetParam().Scratch, GetParam().Corner);
}

INSTANTIATE_TEST_SUITE_P(
    LevelDie, DiceExtent,
    testing::Values(TExtentCase{"LowestX", &TDice::LowestX, &TDice::XContactCorner, -5, {-1, 1, 1}},
                    TExtentCase{"HighestX", &TDice::HighestX, &TDice::XContactCorner, 25, {1, 1, 1}},
                    TExtentCase{"LowestZ", &TDice::LowestZ, &TDice::ZContactCorner, 15, {1, 1, -1}},
                    TExtentCase{"HighestZ", &TDice::HighestZ, &TDice::ZContactCorner, 45, {1, 1, 1}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(DiceExtentY, MeasuresTheCornersFromTheCentre)
{
    TDice D(nullptr);
    D.SetPosition({0, -100, 0});
    EXPECT_EQ(D.LowestY(), -115);
    EXPECT_EQ(D.HighestY(), -85);
    Turn(D, RotateAboutZ, Pi / 4); // on an edge: sqrt 2 half sizes either way
    EXPECT_NEAR(D.LowestY(), -100 - 15 * std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(D.HighestY(), -100 + 15 * std::sqrt(2.0), 1e-12);
}

struct TContactCase {
    const char* Name;
    double AboutZ; // turn of the die about Z before the query
    double AboutX; // then about X
    TVector3 Expected;
};

class DiceContactCorner : public testing::TestWithParam<TContactCase> {};

TEST_P(DiceContactCorner, IsTheMeanOfTheLowestCornersWithAMinimumLever)
{
    TDice D(nullptr);
    Turn(D, RotateAboutZ, GetParam().AboutZ);
    Turn(D, RotateAboutX, GetParam().AboutX);
    ExpectNear(D.ContactCorner(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Poses, DiceContactCorner,
    testing::Values(
        // Level: the four bottom corners average to (0, -1, 0); X and Z forced to +0.1.
        TContactCase{"Level", 0, 0, {0.1, -1, 0.1}},
        // Tipped about X: corners 7 and 8 share the lowest edge; their mean has X = 0.
        TContactCase{"Edge", 0, 0.2, {0.1, -std::cos(0.2) - std::sin(0.2), std::sin(0.2) - std::cos(0.2)}},
        // On the edge of corners 3 and 7: their mean X is a rounding residue (about -1e-16),
        // and a tiny negative lever is forced to +0.1 all the same.
        TContactCase{"EdgeTinyNegativeX", Pi / 4, 0, {0.1, -std::sqrt(2.0), 0.1}},
        // Turned upside down about X: rounding leaves corners 5 and 6 about 1e-16 below
        // the other two, so only exactly equal heights count and the contact is their edge.
        TContactCase{"UpsideDownRounding", 0, Pi, {0.1, -1, 1}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(DiceContactCornerValue, SingleLowestCornerIsTakenAlone)
{
    TDice D(nullptr);
    Turn(D, RotateAboutZ, 0.2);
    Turn(D, RotateAboutX, 0.3);
    int Lowest = 1;
    for (int i = 2; i <= 8; ++i)
        if (D.Corners[i].Y < D.Corners[Lowest].Y)
            Lowest = i;
    ExpectNear(D.ContactCorner(), D.Corners[Lowest]);
}

TEST(DiceImpactSpin, AddsVelocityCrossCornerAndRollsWithTheSpin)
{
    TDice D(nullptr);
    D.Velocity = {9.8, 0, 0}; // one unit of fall per 9.8: V = (1, -1, 0)
    D.Spin = {0, 0, 1};
    D.ImpactSpin({1, -1, 1});
    // V x C = (-1, -1, 0), times 0.8, added to the spin.
    ExpectNear(D.Spin, {-0.8, -0.8, 1});
    EXPECT_NEAR(D.Velocity.X, -RollCoupling * 1, 1e-12);
    EXPECT_NEAR(D.Velocity.Z, RollCoupling * 0.8, 1e-12);
    EXPECT_EQ(D.Velocity.Y, 0);
}

// The rebound decides floor contact: |vy| after the bounce of 14 rises 196 / 19.6 = 10
// units (RestBounceHeight) and stays on the floor; anything faster flies again. No fall
// speed gives exactly 14 after the 0.6 restitution in doubles, so each case uses the
// largest rebound the bounce can give that is not above the wanted one.
struct TReboundCase {
    double After; // wanted |Velocity.Y| after the bounce
    bool OnFloor;
};

class DiceFloorBounce : public DiceStep, public testing::WithParamInterface<TReboundCase> {};

TEST_P(DiceFloorBounce, RestBounceHeightDecidesFloorContact)
{
    // A fall speed v with -v * 0.6 giving exactly the wanted rebound in doubles.
    double v = -GetParam().After / 0.6;
    while (-v * 0.6 > GetParam().After)
        v = std::nextafter(v, 0.0);
    while (-std::nextafter(v, -100.0) * 0.6 <= GetParam().After)
        v = std::nextafter(v, -100.0);
    TDice& D = Flying(1, {0, FloorY + DieHalfSize - 2, 0}, {0, v, 0});
    D.FloorBounce();
    ASSERT_LE(D.Velocity.Y, GetParam().After);
    ASSERT_NEAR(D.Velocity.Y, GetParam().After, 1e-13);
    EXPECT_EQ(D.OnFloor, GetParam().OnFloor);
    EXPECT_NEAR(D.LowestY(), FloorY + 0.01, 1e-9);
    EXPECT_EQ(Set.Drops, 1);
}

INSTANTIATE_TEST_SUITE_P(Rebounds, DiceFloorBounce,
                         testing::Values(TReboundCase{13.99, true}, TReboundCase{14, true},
                                         TReboundCase{14 + 1e-12, false}, TReboundCase{14.01, false},
                                         TReboundCase{20, false}));

TEST_F(DiceStep, EveryFloorBounceRequestsTheDropSound)
{
    TDice& D = Flying(1, {0, FloorY + 10, 0}, {0, -20, 0});
    D.Step();
    EXPECT_EQ(Set.Drops, 1);
    D.SetPosition({0, FloorY + 10, 0});
    D.Step();
    EXPECT_EQ(Set.Drops, 2);
}

TEST(DiceDropHook, BounceWithoutAHookOrOwnerDoesNothingElse)
{
    TDiceSet Set;
    TDice& D = Set.Replace(1);
    D.SetPosition({0, FloorY + 10, 0});
    D.Velocity = {0, -20, 0};
    D.Moving = true;
    D.Step();
    EXPECT_EQ(D.Velocity.Y, (20 + 0.98) * 0.99 * 0.6);

    TDice Lone(nullptr);
    Lone.SetPosition({0, FloorY + 10, 0});
    Lone.Velocity = {0, -20, 0};
    Lone.Moving = true;
    Lone.Step();
    EXPECT_EQ(Lone.Velocity.Y, (20 + 0.98) * 0.99 * 0.6);
}

struct TWallCase {
    const char* Name;
    TVector3 Position; // just past the wall
    TVector3 Velocity; // towards it
};

class DiceWall : public DiceStep, public testing::WithParamInterface<TWallCase> {};

// The die keeps heading into the wall along that axis; the position correction holds
// its extreme corner 0.01 inside the wall from step to step.
TEST_P(DiceWall, DieInFlightKeepsItsDirectionAndStaysInside)
{
    const TWallCase& C = GetParam();
    TDice& D = Flying(1, C.Position, C.Velocity, {2, -3, 1});
    const bool AlongX = C.Velocity.X != 0;
    const double Sign = AlongX ? std::copysign(1.0, C.Velocity.X) : std::copysign(1.0, C.Velocity.Z);
    for (int k = 0; k < 5; ++k) {
        D.Step();
        ASSERT_FALSE(D.OnFloor);
        const double Along = AlongX ? D.Velocity.X : D.Velocity.Z;
        EXPECT_GE(Along * Sign, 0) << "step " << k;
        const double Extreme = AlongX ? (Sign > 0 ? D.HighestX() : D.LowestX())
                                      : (Sign > 0 ? D.HighestZ() : D.LowestZ());
        EXPECT_NEAR(Extreme, Sign * (300 - 0.01), 1e-9) << "step " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walls, DiceWall,
    testing::Values(TWallCase{"PlusX", {290, 0, 0}, {12, 0, 0}}, TWallCase{"MinusX", {-290, 0, 0}, {-12, 0, 0}},
                    TWallCase{"PlusZ", {0, 0, 290}, {0, 0, 12}}, TWallCase{"MinusZ", {0, 0, -290}, {0, 0, -12}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(DiceStep, WallImpactKeepsTheSignOfTheOldVelocityAlongItsAxis)
{
    // Spin chosen so that the impact alone would send the die back out (positive X).
    TDice& D = Flying(1, {-290, 0, 0}, {-5, 0, 0}, {0, 0, -10});
    D.WallBounceX();
    EXPECT_LT(D.Velocity.X, 0);
    EXPECT_NEAR(D.LowestX(), -300 + 0.01, 1e-9);

    TDice& E = Flying(2, {290, 0, 0}, {0, 0, 0}, {0, 0, 10}); // at rest along X: counts as negative
    E.WallBounceX();
    EXPECT_LE(E.Velocity.X, 0);
    EXPECT_NEAR(E.HighestX(), 300 - 0.01, 1e-9);
}

TEST_F(DiceStep, RestingDieIsWokenAndPushedByACloseDie)
{
    TDice& Mover = Flying(1, {0, 400, 0}, {3, -1, 2});
    TDice& Rest = Set[2];
    Rest.SetPosition({20, 400, 0});
    Mover.Step();
    EXPECT_TRUE(Rest.Moving);
    EXPECT_EQ(Rest.Velocity, (TVector3{3, -1, 2}));
    // The mover took the resting die's zero velocity, then moved and fell 0.1 units of time.
    EXPECT_NEAR(Mover.Velocity.X, 0, 1e-12);
    // The distance doubles along the joining line: each is pushed 10 units away.
    EXPECT_NEAR(Mover.Position.X, -10, 1e-12);
    EXPECT_EQ(Rest.Position, (TVector3{30, 400, 0}));
    EXPECT_EQ(Rest.PreviousPosition, (TVector3{20, 400, 0}));

    // Its next step is one ordinary step, however long it had rested.
    Rest.Step();
    EXPECT_NEAR(Rest.Position.X, 30 + 3 * 0.1, 1e-9);
    EXPECT_NEAR(Rest.Position.Y, 400 - 4.9 * 0.01 - 0.1, 1e-9);
}

struct TDistanceCase {
    double Distance;
    bool Collide;
};

class DiceCollisionDistance : public DiceStep, public testing::WithParamInterface<TDistanceCase> {};

TEST_P(DiceCollisionDistance, OnlyCentresCloserThanOneEdgeCollide)
{
    TDice& A = Flying(2, {0, 0, 0}, {1, 0, 0});
    TDice& B = Set[4];
    B.SetPosition({0, 0, GetParam().Distance});
    A.Step();
    EXPECT_EQ(B.Moving, GetParam().Collide);
    EXPECT_EQ(B.Velocity.X, GetParam().Collide ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Distances, DiceCollisionDistance,
                         testing::Values(TDistanceCase{29.99, true}, TDistanceCase{30, false}, TDistanceCase{45, false}));

TEST_F(DiceStep, OnlyLaterDiceAreTested)
{
    TDice& Early = Set[1];
    Early.SetPosition({0, 0, 0});
    TDice& Late = Flying(3, {10, 0, 0}, {1, 0, 0});
    Late.Step();
    EXPECT_FALSE(Early.Moving);
    EXPECT_EQ(Early.Position, TVector3{});
}

TEST_F(DiceStep, DieNeverCollidesWithItself)
{
    TDice& D = Set[3];
    D.Index = 0; // not numbered: the scan of later dice reaches its own slot
    D.Step();
    EXPECT_FALSE(D.Moving);
    EXPECT_EQ(D.Position, StartPosition(3));
}

TEST_F(DiceStep, CoincidingDiceSwapVelocitiesWithoutBeingPushed)
{
    TDice& A = Flying(1, {50, 0, 50}, {4, 0, 0});
    TDice& B = Flying(5, {50, 0, 50}, {0, 0, -6});
    B.Held = true; // the collision test ignores Held
    B.Moving = false;
    A.Step();
    // A then flew one step with B's velocity; B was not moved.
    ExpectNear(A.Position, {50, -4.9 * 0.01, 50 - 0.6});
    EXPECT_EQ(B.Position, (TVector3{50, 0, 50}));
    ExpectNear(A.Velocity, {0, -0.98 * 0.99, -6 * 0.99});
    EXPECT_EQ(B.Velocity, (TVector3{4, 0, 0}));
    EXPECT_TRUE(B.Moving);
}

// A flat die spinning about the vertical: the weight's turning effect has no Y part,
// so Spin.Y after the step shows the retention alone (0.99 damping x retention). The
// settle time is 50 steps (half a second).
struct TSettleCase {
    const char* Name;
    int FloorSteps; // in floor contact after the step
    double Retention;
    bool Moving;
};

class DiceSettle : public DiceStep, public testing::WithParamInterface<TSettleCase> {};

TEST_P(DiceSettle, StopsOnlyAfterMoreThanTheSettleTime)
{
    TDice& D = Lying(1, GetParam().FloorSteps - 1);
    D.Spin = {0, 2, 0};
    D.Step();
    EXPECT_EQ(Set.Drops, 0);
    EXPECT_DOUBLE_EQ(D.Spin.Y, 2 * 0.99 * GetParam().Retention);
    EXPECT_EQ(D.Moving, GetParam().Moving);
    if (!D.Moving) {
        EXPECT_EQ(D.Velocity, TVector3{});
        EXPECT_NE(D.Spin.X, 0); // spin is left as it is
    }
    EXPECT_NEAR(D.LowestY(), FloorY + 0.01, 1e-9);
    EXPECT_EQ(D.FloorSteps, GetParam().FloorSteps);
}

INSTANTIATE_TEST_SUITE_P(SettleTimes, DiceSettle,
                         testing::Values(TSettleCase{"Early", 49, 0.6, true}, TSettleCase{"Exactly50", 50, 0.3, true},
                                         TSettleCase{"JustAbove50", 51, 0.3, false},
                                         TSettleCase{"Late", 400, 0.3, false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(DiceStep, TiltedDieKeepsRollingPastTheSettleTime)
{
    TDice& D = Lying(1, 200);
    Turn(D, RotateAboutZ, 0.3); // 30 (cos 0.3 + sin 0.3) = 37.5 high, above 31.5
    D.Position.Y += FloorY + 0.01 - D.LowestY();
    D.Step();
    EXPECT_EQ(Set.Drops, 0);
    EXPECT_TRUE(D.Moving);
    EXPECT_NEAR(D.LowestY(), FloorY + 0.01, 1e-9);
}

TEST_F(DiceStep, RollingDieGetsItsHorizontalVelocityFromItsSpin)
{
    TDice& D = Lying(1, 10);
    D.Velocity = {7, HoldHeightSpeed, 7};
    D.Step();
    // Level die without spin: contact corner (0.1, -1, 0.1), so the weight gives it the
    // spin (-0.1, 0, 0.1), and the velocity follows with both signs reversed.
    ExpectNear(D.Spin, {-0.1, 0, 0.1});
    EXPECT_NEAR(D.Velocity.X, -RollCoupling * 0.1, 1e-12);
    EXPECT_NEAR(D.Velocity.Z, RollCoupling * 0.1, 1e-12);
    EXPECT_NEAR(D.Velocity.Y, (HoldHeightSpeed - 0.98) * 0.99, 1e-12); // the roll leaves it alone
}

} // namespace
