// The generator the dice and the music draw from.
#include "dice/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// SplitMix64 from state 0 begins with these outputs in every correct implementation.
TEST(Random, FollowsTheSplitMix64Sequence)
{
    TRandom Rng = TRandom::FromSeed(0);
    EXPECT_EQ(Rng.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(Rng.Next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(Rng.Next(), 0x06C45D188009454Full);
}

TEST(Random, DrawsStayInTheirRangesAndCoverThem)
{
    TRandom Rng = TRandom::FromSeed(12345);
    std::set<int> Seen;
    double Low = 1, High = 0;
    for (int k = 0; k < 20000; ++k) {
        const int r = Rng.Random(6);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 6);
        Seen.insert(r);
        const double u = Rng.Uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        Low = std::min(Low, u);
        High = std::max(High, u);
    }
    EXPECT_EQ(Seen.size(), 6u);
    // All 20000 draws miss the interval below 0.001 with a chance of about 0.999^20000, or 2e-9,
    // and the fixed seed gives the same result on each run.
    EXPECT_LT(Low, 0.001);
    EXPECT_GT(High, 0.999);
}

TEST(Random, EmptyRangeGivesZeroAndStillDraws)
{
    TRandom A = TRandom::FromSeed(9), B = TRandom::FromSeed(9);
    EXPECT_EQ(A.Random(0), 0);
    EXPECT_EQ(A.Random(-3), 0);
    // Random(0) and Random(-3) must each advance the state once although their result is fixed, so
    // two plain draws bring B to the same state as A.
    B.Next();
    B.Next();
    EXPECT_EQ(A.State, B.State);
}

TEST(Random, SameSeedSameNumbers)
{
    TRandom A = TRandom::FromSeed(2006), B = TRandom::FromSeed(2006), C = TRandom::FromSeed(2007);
    bool Differs = false;
    for (int k = 0; k < 100; ++k) {
        const uint64_t a = A.Next();
        EXPECT_EQ(a, B.Next());
        // Once Differs is true the short circuit stops C from drawing; one mismatch is enough,
        // while A and B go on in step.
        Differs = Differs || a != C.Next();
    }
    EXPECT_TRUE(Differs);
}

} // namespace
