#include "dice/Vector3.h"
#include "dice/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectNear(TVector3 Actual, TVector3 Expected, double Tolerance = 1e-12)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
    EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
}

TEST(VectorMath, ArithmeticExamples)
{
    EXPECT_EQ(MakeVector(1, 2, 3), (TVector3{1, 2, 3}));
    EXPECT_EQ(VectorLength({0, 0, 0}), 0);
    EXPECT_EQ(SquaredLength({0, 0, 0}), 0);
    EXPECT_DOUBLE_EQ(VectorLength({1, 1, 1}), std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(SquaredLength({1, 1, 1}), 3);
    EXPECT_DOUBLE_EQ(VectorLength({3, 4, 12}), 13);
    EXPECT_DOUBLE_EQ(Dot({1, 2, 3}, {4, -5, 6}), 12);
    EXPECT_EQ(Cross({1, 0, 0}, {0, 1, 0}), (TVector3{0, 0, 1}));
    EXPECT_EQ(Cross({0, 1, 0}, {1, 0, 0}), (TVector3{0, 0, -1}));
    EXPECT_EQ(Cross({2, 3, 4}, {5, 6, 7}), (TVector3{-3, 6, -3}));
    // The second argument minus the first.
    EXPECT_EQ(VectorFromTo({1, 2, 3}, {4, 6, 8}), (TVector3{3, 4, 5}));
    EXPECT_EQ(VectorSum({1, 2, 3}, {4, 6, 8}), (TVector3{5, 8, 11}));
    EXPECT_EQ(ScaleVector({1, -2, 3}, 2.5), (TVector3{2.5, -5, 7.5}));
    EXPECT_EQ(Negate({1, -2, 0}), (TVector3{-1, 2, 0}));
}

enum TAxis { AxisX, AxisY, AxisZ };

void Rotate(TAxis Axis, TVector3& V, double Angle)
{
    switch (Axis) {
    case AxisX: RotateAboutX(V, Angle); break;
    case AxisY: RotateAboutY(V, Angle); break;
    case AxisZ: RotateAboutZ(V, Angle); break;
    }
}

struct TRotationCase {
    TAxis Axis;
    TVector3 From, To; // after a quarter turn
};

class QuarterTurn : public testing::TestWithParam<TRotationCase> {};

// The signs every user of the rotations depends on: X and Y turn by -Angle in the
// right-handed sense, Z by +Angle.
TEST_P(QuarterTurn, TurnsAsTheGameExpects)
{
    TVector3 v = GetParam().From;
    Rotate(GetParam().Axis, v, Pi / 2);
    ExpectNear(v, GetParam().To);
}

INSTANTIATE_TEST_SUITE_P(VectorMath, QuarterTurn,
                         testing::Values(TRotationCase{AxisX, {0, 1, 0}, {0, 0, -1}},
                                         TRotationCase{AxisX, {0, 0, 1}, {0, 1, 0}},
                                         TRotationCase{AxisY, {1, 0, 0}, {0, 0, 1}},
                                         TRotationCase{AxisY, {0, 0, 1}, {-1, 0, 0}},
                                         TRotationCase{AxisZ, {1, 0, 0}, {0, 1, 0}},
                                         TRotationCase{AxisZ, {0, 1, 0}, {-1, 0, 0}}));

class RotationProperty : public testing::TestWithParam<TAxis> {};

TEST_P(RotationProperty, ZeroFullTurnLengthAndAxis)
{
    const TAxis axis = GetParam();
    const TVector3 start{0.3, -1.7, 2.9};

    TVector3 v = start;
    Rotate(axis, v, 0);
    EXPECT_EQ(v, start);

    v = start;
    Rotate(axis, v, 2 * Pi);
    ExpectNear(v, start, 1e-12);

    for (double angle : {0.1, 1.0, 2.5, -3.0, 100.0}) {
        v = start;
        Rotate(axis, v, angle);
        EXPECT_NEAR(VectorLength(v), VectorLength(start), 1e-12) << angle;
    }

    const TVector3 onAxis = axis == AxisX ? TVector3{2, 0, 0} : axis == AxisY ? TVector3{0, 2, 0} : TVector3{0, 0, 2};
    v = onAxis;
    Rotate(axis, v, 1.234);
    ExpectNear(v, onAxis);
}

INSTANTIATE_TEST_SUITE_P(VectorMath, RotationProperty, testing::Values(AxisX, AxisY, AxisZ));

// The argument may be the variable the result goes to: each rotation reads both old
// components before writing one.
TEST(VectorMath, RotationReadsOldComponentsFirst)
{
    TVector3 v{1, 1, 0};
    RotateAboutZ(v, Pi / 2);
    ExpectNear(v, {-1, 1, 0});
}

} // namespace

namespace {

// A unit quaternion turns right-handed about its axis by twice the angle in it, agrees
// with the axis rotations of the same sense and keeps lengths.
TEST(VectorMath, QuaternionTurns)
{
    const double c = std::cos(Pi / 4), s = std::sin(Pi / 4); // a quarter turn
    ExpectNear(RotateByQuaternion({1, 0, 0}, {c, 0, 0, s}), {0, 1, 0});
    ExpectNear(RotateByQuaternion({0, 1, 0}, {c, s, 0, 0}), {0, 0, 1});
    ExpectNear(RotateByQuaternion({0, 0, 1}, {c, 0, s, 0}), {1, 0, 0});
    EXPECT_EQ(RotateByQuaternion({3, -4, 5}, TQuaternion{}), (TVector3{3, -4, 5}));
    // RotateAboutZ turns by +Angle in the right-handed sense.
    TVector3 v{0.3, -1.2, 0.7};
    RotateAboutZ(v, 0.9);
    ExpectNear(RotateByQuaternion({0.3, -1.2, 0.7}, {std::cos(0.45), 0, 0, std::sin(0.45)}), v);
    const TQuaternion q{0.5, -0.1, 0.7, std::sqrt(0.25)};
    EXPECT_NEAR(VectorLength(RotateByQuaternion({1, 2, -2}, q)), 3, 1e-12);
}

} // namespace
