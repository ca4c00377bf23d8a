// Setting out dice for a throw or a re-roll, and whole throws from a fixed seed.
#include "dice/Dice.h"
#include "dice/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

const TVector3 InitialCorners[9] = {
    {0, 0, 0},  {1, 1, 1},   {-1, 1, 1},   {-1, -1, 1}, {1, -1, 1},
    {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1},
};

TEST(DiceStartPosition, FiveFixedPlaces300AboveTheFloor)
{
    const TVector3 Expected[6] = {{}, {0, 0, 0}, {100, 0, 100}, {100, 0, -100}, {-100, 0, -100}, {-100, 0, 100}};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(StartPosition(i), Expected[i]) << "die " << i;
}

bool IsWhole(double V) { return V == std::floor(V); }

void ExpectFreshSetOutDie(const TDice& D, int i)
{
    SCOPED_TRACE(testing::Message() << "die " << i);
    EXPECT_EQ(D.Index, i);
    EXPECT_EQ(D.Position, StartPosition(i));
    EXPECT_EQ(D.PreviousPosition, TVector3{});
    EXPECT_FALSE(D.Moving);
    EXPECT_FALSE(D.Held);
    EXPECT_FALSE(D.OnFloor);
    EXPECT_EQ(D.FloorSteps, 0);
    EXPECT_EQ(D.TopFace(), 3);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(D.Corners[k], InitialCorners[k]);
}

// Over many seeds every set-out die has its values on the documented grids and ranges.
TEST(DiceSetOut, RandomValuesStayOnTheirGridsAndRanges)
{
    TDiceSet Set;
    for (uint64_t Seed = 1; Seed <= 400; ++Seed) {
        TRandom Rng = TRandom::FromSeed(Seed);
        SetOutAllDice(Set, Rng);
        for (int i = 1; i <= 5; ++i) {
            const TDice& D = Set[i];
            ExpectFreshSetOutDie(D, i);
            for (double S : {D.Spin.X, D.Spin.Y, D.Spin.Z}) {
                EXPECT_GE(S, -10.0);
                EXPECT_LE(S, 9.9);
                EXPECT_NEAR(S * 10, std::round(S * 10), 1e-9);
            }
            for (double A : {D.Angles.X, D.Angles.Y, D.Angles.Z}) {
                const double Degrees = A * 180 / Pi;
                EXPECT_GE(Degrees, 0);
                EXPECT_LT(Degrees, 359.5);
                EXPECT_NEAR(Degrees, std::round(Degrees), 1e-9);
            }
            EXPECT_TRUE(IsWhole(D.Velocity.X) && IsWhole(D.Velocity.Y) && IsWhole(D.Velocity.Z));
            EXPECT_GE(D.Velocity.X, -15);
            EXPECT_LE(D.Velocity.X, 14);
            EXPECT_GE(D.Velocity.Z, -15);
            EXPECT_LE(D.Velocity.Z, 14);
            EXPECT_GE(D.Velocity.Y, -4);
            EXPECT_LE(D.Velocity.Y, 0);
        }
    }
}

// Each die reseeds the generator and then draws spin X, Y, Z, angles X, Y, Z and
// velocity X, Y, Z, in that order; replaying the same draws by hand gives the same die.
TEST(DiceSetOut, ReseedsThenDrawsInTheDocumentedOrder)
{
    TRandom Rng = TRandom::FromSeed(77);
    TRandom Replay = Rng;
    TDiceSet Set;
    SetOutAllDice(Set, Rng);
    for (int i = 1; i <= 5; ++i) {
        Replay.Randomize();
        TVector3 Spin, Angles, Velocity;
        Spin.X = (Replay.Random(200) - 100) / 10.0;
        Spin.Y = (Replay.Random(200) - 100) / 10.0;
        Spin.Z = (Replay.Random(200) - 100) / 10.0;
        Angles.X = Replay.Random(360) * Pi / 180;
        Angles.Y = Replay.Random(360) * Pi / 180;
        Angles.Z = Replay.Random(360) * Pi / 180;
        Velocity.X = Replay.Random(30) - 15;
        Velocity.Y = -Replay.Random(5);
        Velocity.Z = Replay.Random(30) - 15;
        EXPECT_EQ(Set[i].Spin, Spin) << "die " << i;
        EXPECT_EQ(Set[i].Angles, Angles) << "die " << i;
        EXPECT_EQ(Set[i].Velocity, Velocity) << "die " << i;
    }
}

TEST(DiceSetOut, FirstSetOutFillsAnEmptySet)
{
    TDiceSet Set;
    ASSERT_FALSE(Set.Filled());
    TRandom Rng = TRandom::FromSeed(5);
    SetOutAllDice(Set, Rng);
    ASSERT_TRUE(Set.Filled());
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(Set[i].Owner(), &Set);
        ExpectFreshSetOutDie(Set[i], i);
    }
}

// A played-out set: dice thrown, two of them held on the wall.
class DiceReSetOut : public testing::Test {
protected:
    void SetUp() override
    {
        SetOutAllDice(Set, Rng);
        for (int i = 1; i <= 5; ++i) {
            Set[i].Launch();
            Set[i].SetPosition({i * 40.0, FloorY + 15.01, 0});
            Set[i].Moving = false;
            Set[i].OnFloor = true;
            Set[i].FloorSteps = 31;
            Old[i] = Set.Items[i].get();
        }
        Hold(2);
        Hold(4);
    }

    void Hold(int i)
    {
        Set[i].Held = true;
        Set[i].SetPosition({i * 40.0, 0, BoxMaxZ + 20});
    }

    TRandom Rng = TRandom::FromSeed(11);
    TDiceSet Set;
    const TDice* Old[6] = {};
};

TEST_F(DiceReSetOut, LooseDiceAreReplacedAndHeldDiceKeptWhole)
{
    const TDice Kept2 = Set[2], Kept4 = Set[4];
    SetOutLooseDice(Set, Rng);
    for (int i : {1, 3, 5}) {
        EXPECT_NE(Set.Items[i].get(), Old[i]) << "die " << i;
        ExpectFreshSetOutDie(Set[i], i);
    }
    for (const auto& [i, Kept] : {std::pair{2, &Kept2}, std::pair{4, &Kept4}}) {
        SCOPED_TRACE(testing::Message() << "die " << i);
        EXPECT_EQ(Set.Items[i].get(), Old[i]);
        EXPECT_TRUE(Set[i].Held);
        EXPECT_EQ(Set[i].Position, Kept->Position);
        EXPECT_EQ(Set[i].PreviousPosition, Kept->PreviousPosition);
        EXPECT_EQ(Set[i].Corners, Kept->Corners);
        EXPECT_EQ(Set[i].Spin, Kept->Spin);
        EXPECT_EQ(Set[i].FloorSteps, 31);
    }
}

TEST_F(DiceReSetOut, AllHeldReplacesNothing)
{
    for (int i : {1, 3, 5})
        Hold(i);
    const TRandom Before = Rng;
    SetOutLooseDice(Set, Rng);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(Set.Items[i].get(), Old[i]) << "die " << i;
    EXPECT_EQ(Rng.RandSeed, Before.RandSeed); // no die set out, nothing drawn
}

TEST_F(DiceReSetOut, NewTurnSetOutReplacesAllFiveHeldOrNot)
{
    SetOutAllDice(Set, Rng);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NE(Set.Items[i].get(), Old[i]) << "die " << i;
        ExpectFreshSetOutDie(Set[i], i);
    }
}

struct TFinalDie {
    TVector3 Position;
    int Face;
};

struct TThrowResult {
    TFinalDie Dice[6];
    int64_t Steps = 0;
    int Drops = 0;
};

// One whole throw as the game makes it, in 10 ms frames.
TThrowResult ThrowToRest(uint64_t Seed)
{
    TDiceSet Set;
    TThrowResult Result;
    Set.OnDrop = [&Result] { ++Result.Drops; };
    TRandom Rng = TRandom::FromSeed(Seed);
    SetOutAllDice(Set, Rng);
    Set.Throw();
    for (int Frame = 0; Frame < 6000 && Set.AnyMoving(); ++Frame)
        Set.Advance(StepMicroseconds);
    Result.Steps = Set.Steps;
    for (int i = 1; i <= 5; ++i)
        Result.Dice[i] = {Set[i].Position, Set[i].TopFace()};
    return Result;
}

struct TRecordedThrow {
    uint64_t Seed;
    TFinalDie Dice[5];
};

// Recorded once from this implementation; any change to the physics, the set-out or
// the generator shows up here.
const TRecordedThrow RecordedThrows[] = {
    {1,
     {{{-16.748193551317719, -284.69187640533909, -113.47445649521579}, 2},
      {{262.65578653914309, -284.76531063196512, 108.13304675346919}, 5},
      {{30.103890434856606, -284.80538842380236, -167.02458278016823}, 4},
      {{-28.087098066063451, -284.86103038447988, -55.008399820344515}, 2},
      {{-40.306727580927685, -284.7585048677812, 221.70279010216768}, 3}}},
    {2,
     {{{114.19169635575382, -284.71110581028267, -90.386399065749373}, 2},
      {{19.812692022593748, -284.78156574668469, 126.40240045112002}, 1},
      {{94.031147457327506, -284.80869669929081, -196.15137354773751}, 3},
      {{-202.48771850884819, -284.81217540833887, -82.014567052482832}, 1},
      {{-219.01166757978052, -284.75249646357531, 49.71433955165908}, 1}}},
    {3,
     {{{163.47640134551924, -284.82715986695416, -75.005076833527212}, 2},
      {{114.42629956220222, -284.28678391973318, 33.20776813264586}, 6},
      {{1.4522870225106355, -284.56564074324524, -202.60447595497607}, 3},
      {{-171.95392612479608, -284.75620910416859, -156.73149770591297}, 3},
      {{27.592784288857779, -284.77087949843002, 139.50978593223638}, 2}}},
    {42,
     {{{6.7110106747517317, -284.85822199348905, -60.579094135532458}, 6},
      {{21.256979753922117, -284.44614653879603, 66.318172033574044}, 5},
      {{34.981767527813936, -284.48075397820372, -117.11705226197817}, 3},
      {{-191.22185549285754, -284.8110612609081, 20.643368842538209}, 5},
      {{-131.00230530084787, -284.80386426650642, 23.030064821984766}, 2}}},
    {1000,
     {{{-97.059392463631013, -284.5015951347001, -28.86250380136217}, 6},
      {{50.05564232030099, -284.77029800018011, -5.3423519999362092}, 4},
      {{107.8846143820175, -284.73654836055618, -69.791368782545803}, 2},
      {{-31.189550100502633, -284.75461936042336, -50.474230229752287}, 5},
      {{-196.27760042827057, -284.7416551155406, -5.1889649825780575}, 6}}},
};

class DiceWholeThrow : public testing::TestWithParam<TRecordedThrow> {};

TEST_P(DiceWholeThrow, EndsInTheRecordedState)
{
    const TThrowResult Result = ThrowToRest(GetParam().Seed);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(testing::Message() << "die " << i);
        const TFinalDie& Expected = GetParam().Dice[i - 1];
        EXPECT_NEAR(Result.Dice[i].Position.X, Expected.Position.X, 1e-9);
        EXPECT_NEAR(Result.Dice[i].Position.Y, Expected.Position.Y, 1e-9);
        EXPECT_NEAR(Result.Dice[i].Position.Z, Expected.Position.Z, 1e-9);
        EXPECT_EQ(Result.Dice[i].Face, Expected.Face);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DiceWholeThrow, testing::ValuesIn(RecordedThrows),
                         [](const auto& Info) { return "Seed" + std::to_string(Info.param.Seed); });

TEST(DiceWholeThrowRuns, SameSeedSameThrowAndEveryDieLandsFlatInTheBox)
{
    for (uint64_t Seed : {1, 2, 3, 1000}) {
        SCOPED_TRACE(testing::Message() << "seed " << Seed);
        const TThrowResult A = ThrowToRest(Seed), B = ThrowToRest(Seed);
        EXPECT_EQ(A.Steps, B.Steps);
        EXPECT_EQ(A.Drops, B.Drops);
        EXPECT_GT(A.Drops, 5); // every die bounced on the floor
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(A.Dice[i].Position, B.Dice[i].Position);
            EXPECT_GE(A.Dice[i].Face, 1);
            EXPECT_NEAR(A.Dice[i].Position.Y, FloorY + 15.01, 1.5);
            EXPECT_LT(std::abs(A.Dice[i].Position.X), BoxMaxX);
            EXPECT_LT(std::abs(A.Dice[i].Position.Z), BoxMaxZ);
        }
    }
}

// Prints the table above for the given seeds: run with --gtest_also_run_disabled_tests.
TEST(DiceWholeThrowRuns, DISABLED_PrintRecordedThrows)
{
    for (uint64_t Seed : {1, 2, 3, 42, 1000}) {
        const TThrowResult R = ThrowToRest(Seed);
        std::printf("    {%llu, {", static_cast<unsigned long long>(Seed)); // one line per seed
        for (int i = 1; i <= 5; ++i)
            std::printf("{{%.17g, %.17g, %.17g}, %d}%s", R.Dice[i].Position.X, R.Dice[i].Position.Y,
                        R.Dice[i].Position.Z, R.Dice[i].Face, i < 5 ? ", " : "");
        std::printf("}},\n");
    }
}

} // namespace
