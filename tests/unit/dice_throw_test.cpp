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
    EXPECT_EQ(D.LastStepTime, 0);
    EXPECT_EQ(D.LastAirTime, 0);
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
            Set[i].LastStepTime = 31;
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
        EXPECT_EQ(Set[i].LastStepTime, 31);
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
    double SimTime = 0;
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
    double SimTime = 0;
    LaunchAllDice(Set);
    for (int Frame = 0; Frame < 6000; ++Frame) {
        StepAllDice(Set, SimTime);
        if (!AnyDieMoving(Set))
            break;
        SimTime += 0.1;
    }
    Result.SimTime = SimTime;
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
     {{{-13.83776604976104, -284.60980193819637, -112.84231182462661}, 2},
      {{225.24715921912963, -284.663597613121, 109.11752632233775}, 6},
      {{34.885262771318303, -284.74643357048478, -170.11859870212908}, 4},
      {{-31.684590595223263, -284.86043007836469, -50.846420102415273}, 2},
      {{-43.47977786978965, -284.57874236489852, 221.96165748187838}, 3}}},
    {2,
     {{{-59.359649769680068, -284.70365131989843, -25.767140912006393}, 6},
      {{15.209970464906622, -284.66004875288445, 98.829026016933739}, 2},
      {{101.53417285379693, -284.77300488869002, -192.75218334548637}, 3},
      {{-194.39843734616144, -284.66741832725387, -70.853673651494688}, 1},
      {{-221.61072443091192, -284.64925333851761, 51.758235819549192}, 1}}},
    {3,
     {{{144.07997795337354, -284.76798752073205, -80.324377144033349}, 6},
      {{126.1569117949016, -284.58043994218281, 55.607339797979876}, 5},
      {{166.36308825452778, -284.6972004843127, -101.42938346265719}, 2},
      {{-122.75069919376453, -284.63291670010324, -25.01952923399509}, 1},
      {{-20.049693160644456, -284.79232666484387, 124.7734875119037}, 5}}},
    {42,
     {{{7.7379982672819159, -284.76486277068187, -60.617124043625466}, 6},
      {{48.223464490068579, -284.8248039154002, 83.848182635490602}, 4},
      {{42.226987910314598, -284.48482201019488, -111.63954179220617}, 3},
      {{-66.950035046213344, -284.62018107901372, -107.64296358641187}, 5},
      {{-121.10735009534903, -284.53954594915189, 24.204988174136716}, 4}}},
    {1000,
     {{{-77.390591860350071, -284.75947691894305, -42.732039321527125}, 3},
      {{73.212201990534453, -284.79838385134042, 7.4674458687964647}, 5},
      {{134.25997033578508, -284.74947039949484, -69.815233418997025}, 6},
      {{-33.405483741817882, -284.31467413896644, -50.588514016371541}, 5},
      {{-189.16912816546576, -284.75311903957021, -11.678284578602996}, 6}}},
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
        EXPECT_EQ(A.SimTime, B.SimTime);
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
