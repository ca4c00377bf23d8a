// What makes a throw the same on every build: the dice's own sine and cosine against a
// reference of higher precision, and the constants the physics starts from.
#include "dice/Dice.h"
#include "dice/Trigonometry.h"
#include "dice/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The error of Got in units in the last place of the double nearest Exact.
double UlpError(double Got, long double Exact)
{
    const double Nearest = static_cast<double>(Exact);
    const double Ulp = std::nextafter(std::fabs(Nearest), INFINITY) - std::fabs(Nearest);
    return static_cast<double>((static_cast<long double>(Got) - Exact) / Ulp);
}

uint64_t Bits(double V)
{
    uint64_t B;
    std::memcpy(&B, &V, sizeof B);
    return B;
}

struct TAngleRange {
    const char* Name;
    double From, To;
    double MaxUlps;
};

// Where the physics turns: a step's turn of a spinning die (well under one radian), a start
// turn (0 to 2 pi), a place on a ring (0 to 2 pi); then far beyond.
const TAngleRange Ranges[] = {
    {"tiny", 1e-300, 1e-8, 0.51},
    {"a step's turn", -1, 1, 0.8},
    {"a whole turn", 0, 2 * Pi, 0.8},
    {"many turns", -1000, 1000, 0.8},
    {"a million turns", 1e5, 1e6, 2},
};

class SinCosAccuracy : public testing::TestWithParam<TAngleRange> {};

TEST_P(SinCosAccuracy, WithinTheErrorOfItsRange)
{
    const TAngleRange& R = GetParam();
    TRandom Rng = TRandom::FromSeed(5);
    double WorstSin = 0, WorstCos = 0;
    for (int k = 0; k < 200000; ++k) {
        const double x = R.From + (R.To - R.From) * Rng.Uniform();
        const TSinCos T = SinCos(x);
        const long double Lx = x;
        WorstSin = std::max(WorstSin, std::fabs(UlpError(T.Sin, std::sin(Lx))));
        WorstCos = std::max(WorstCos, std::fabs(UlpError(T.Cos, std::cos(Lx))));
    }
    EXPECT_LE(WorstSin, R.MaxUlps);
    EXPECT_LE(WorstCos, R.MaxUlps);
}

INSTANTIATE_TEST_SUITE_P(Ranges, SinCosAccuracy, testing::ValuesIn(Ranges), [](const auto& Info) {
    std::string Name = Info.param.Name;
    for (char& c : Name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return Name;
});

// Exact values, the edges between the reduction's quarters, and what is no angle.
TEST(SinCos, ExactValuesQuarterEdgesAndNonFiniteAngles)
{
    EXPECT_EQ(Bits(SinCos(0.0).Sin), Bits(0.0));
    EXPECT_EQ(SinCos(0.0).Cos, 1.0);
    EXPECT_EQ(Bits(SinCos(-0.0).Sin), Bits(-0.0));
    // The double nearest pi/2 and pi: sine 1 and cosine -1 exactly, the other the tiny rest.
    EXPECT_EQ(SinCos(Pi / 2).Sin, 1.0);
    EXPECT_EQ(SinCos(Pi).Cos, -1.0);
    EXPECT_NEAR(SinCos(Pi).Sin, 1.2246467991473532e-16, 1e-31);
    for (double Edge : {Pi / 4, 3 * Pi / 4, 5 * Pi / 4, 7 * Pi / 4}) {
        for (double x : {std::nextafter(Edge, 0.0), Edge, std::nextafter(Edge, 10.0)}) {
            SCOPED_TRACE(x);
            EXPECT_LE(std::fabs(UlpError(SinCos(x).Sin, std::sin(static_cast<long double>(x)))), 0.8);
            EXPECT_LE(std::fabs(UlpError(SinCos(x).Cos, std::cos(static_cast<long double>(x)))), 0.8);
        }
    }
    for (double x : {INFINITY, -INFINITY, NAN}) {
        EXPECT_TRUE(std::isnan(SinCos(x).Sin));
        EXPECT_TRUE(std::isnan(SinCos(x).Cos));
    }
}

// Odd and even to the bit: a die spinning one way turns as it does the other way.
TEST(SinCos, OddSineEvenCosineToTheBit)
{
    TRandom Rng = TRandom::FromSeed(9);
    for (int k = 0; k < 10000; ++k) {
        const double x = 20 * Rng.Uniform();
        EXPECT_EQ(Bits(SinCos(-x).Sin), Bits(-SinCos(x).Sin)) << x;
        EXPECT_EQ(Bits(SinCos(-x).Cos), Bits(SinCos(x).Cos)) << x;
    }
}

// The half diagonal is written out; it is the bits the square root gives.
TEST(DiceConstants, HalfDiagonalIsTheSquareRootOfThreeTimesTheHalfSide)
{
    EXPECT_EQ(Bits(DieHalfDiagonal), Bits(std::sqrt(3.0) * DieHalfSize));
}

// A die in floor contact rolls with its spin: the roll coupling is pi/20 spin rate times the
// half diagonal times the roll factor 0.6, not nothing (a constant folded before the half
// diagonal it is made from would make every die slide to rest where it lands).
TEST(DiceConstants, ARollingDieMovesWithItsSpin)
{
    TDice D(nullptr);
    D.Spin = {0, 0, 1};
    D.ImpactSpin({1, 1, 1}); // Velocity 0: V = (0, -1, 0), V x C = (-1, 0, 1), times 0.8
    const double Coupling = Pi / 20 * 25.980762113533157 * 0.6;
    EXPECT_NEAR(D.Velocity.X, -Coupling * D.Spin.Z, 1e-12);
    EXPECT_NEAR(D.Velocity.Z, -Coupling * D.Spin.X, 1e-12);
    EXPECT_GT(std::fabs(D.Velocity.X), 1);
}

} // namespace
