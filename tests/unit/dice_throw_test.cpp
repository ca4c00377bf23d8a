// Setting out dice for a throw or a re-roll, and whole throws from a fixed seed.
#include "dice/Dice.h"
#include "dice/Trigonometry.h"
#include "dice/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

// Entry 0 is filler, so index k here matches corner k of a die, which counts from 1. Corners 1 to
// 4 have Z = 1, and 5 to 8 repeat their X and Y with Z = -1.
const TVector3 InitialCorners[9] = {
    {0, 0, 0},  {1, 1, 1},   {-1, 1, 1},   {-1, -1, 1}, {1, -1, 1},
    {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1},
};

TEST(DiceStartPosition, FiveFixedPlaces300AboveTheFloor)
{
    // Slot 0 is filler again. Die 1 starts in the centre and dice 2 to 5 at the corners of a
    // square with sides of 200.
    const TVector3 Expected[6] = {{}, {0, 0, 0}, {100, 0, 100}, {100, 0, -100}, {-100, 0, -100}, {-100, 0, 100}};
    for (int i = 1; i <= DiceCount; ++i)
        EXPECT_EQ(StartPosition(i), Expected[i]) << "die " << i;
}

// Works below zero too: -3 equals its floor, while -2.5 floors to -3 and fails.
bool IsWhole(double V) { return V == std::floor(V); }

// Checks the parts of a set-out die that no random draw may change, in its state before the throw.
// Spin, start turn and velocity are left to the tests that know the draws.
void ExpectFreshSetOutDie(const TDice& D, int i)
{
    SCOPED_TRACE(testing::Message() << "die " << i);
    EXPECT_EQ(D.Index, i);
    EXPECT_EQ(D.Position, StartPosition(i));
    // The previous position starts at the origin, not at the die's own place: die 2 stands at
    // (100, 0, 100) with (0, 0, 0) here.
    EXPECT_EQ(D.PreviousPosition, TVector3{});
    EXPECT_FALSE(D.Moving);
    EXPECT_FALSE(D.Held);
    EXPECT_FALSE(D.OnFloor);
    EXPECT_EQ(D.FloorSteps, 0);
    // The corners are still unturned, so the same face is up on each die, whatever start turn was
    // drawn.
    EXPECT_EQ(D.TopFace(), 3);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(D.Corners[k], InitialCorners[k]);
}

// Over many seeds every set-out die has its values on the documented grids and ranges.
TEST(DiceSetOut, RandomValuesStayOnTheirGridsAndRanges)
{
    // One set serves all the seeds, so from seed 2 on the set-out also has to replace dice that
    // are already there.
    TDiceSet Set;
    for (uint64_t Seed = 1; Seed <= 400; ++Seed) {
        TRandom Rng = TRandom::FromSeed(Seed);
        SetOutAllDice(Set, Rng);
        for (int i = 1; i <= DiceCount; ++i) {
            const TDice& D = Set[i];
            ExpectFreshSetOutDie(D, i);
            // Spin is a whole number from 0 to 199, less 100, over 10: 0 gives -10 and 199 gives
            // 9.9.
            for (double S : {D.Spin.X, D.Spin.Y, D.Spin.Z}) {
                EXPECT_GE(S, -10.0);
                EXPECT_LE(S, 9.9);
                // Tenths such as 0.3 have no exact binary form, so this check needs a tolerance
                // where the whole-number velocities below need none.
                EXPECT_NEAR(S * 10, std::round(S * 10), 1e-9);
            }
            const TQuaternion& Q = D.StartTurn;
            EXPECT_NEAR(Q.W * Q.W + Q.X * Q.X + Q.Y * Q.Y + Q.Z * Q.Z, 1, 1e-12);
            EXPECT_TRUE(IsWhole(D.Velocity.X) && IsWhole(D.Velocity.Y) && IsWhole(D.Velocity.Z));
            EXPECT_GE(D.Velocity.X, -15);
            EXPECT_LE(D.Velocity.X, 14);
            EXPECT_GE(D.Velocity.Z, -15);
            EXPECT_LE(D.Velocity.Z, 14);
            // A die starts level or downwards, never upwards.
            EXPECT_GE(D.Velocity.Y, -4);
            EXPECT_LE(D.Velocity.Y, 0);
        }
    }
}

// Each die draws spin X, Y, Z, three uniforms for its start turn and velocity X, Y, Z,
// in that order, from the one generator; replaying the same draws by hand gives the same
// die.
TEST(DiceSetOut, DrawsInTheDocumentedOrder)
{
    TRandom Rng = TRandom::FromSeed(77);
    // The copy must be taken before the set-out draws anything, so that both generators start from
    // the same state.
    TRandom Replay = Rng;
    TDiceSet Set;
    SetOutAllDice(Set, Rng);
    for (int i = 1; i <= DiceCount; ++i) {
        TVector3 Spin, Velocity;
        // Dividing by 10.0 keeps the fraction: a draw of 137 gives 3.7, where a whole-number
        // division would give 3.
        Spin.X = (Replay.Random(200) - 100) / 10.0;
        Spin.Y = (Replay.Random(200) - 100) / 10.0;
        Spin.Z = (Replay.Random(200) - 100) / 10.0;
        // Declarators in one declaration are evaluated left to right, so the three draws keep
        // their order. As arguments of a single function call they would have no fixed order.
        const double u1 = Replay.Uniform(), u2 = Replay.Uniform(), u3 = Replay.Uniform();
        // The squares of a and b add up to 1, which makes the quaternion a unit one: u1 = 0.36
        // gives a = 0.8 and b = 0.6.
        const double a = std::sqrt(1 - u1), b = std::sqrt(u1);
        const TSinCos T2 = SinCos(2 * Pi * u2), T3 = SinCos(2 * Pi * u3);
        const TQuaternion Turn{a * T2.Cos, a * T2.Sin, b * T3.Sin, b * T3.Cos};
        Velocity.X = Replay.Random(30) - 15;
        Velocity.Y = -Replay.Random(5);
        Velocity.Z = Replay.Random(30) - 15;
        // These comparisons are exact, so the replay must use the same arithmetic as the set-out.
        // An algebraically equal form could differ in the last bit.
        EXPECT_EQ(Set[i].Spin, Spin) << "die " << i;
        EXPECT_EQ(Set[i].StartTurn, Turn) << "die " << i;
        EXPECT_EQ(Set[i].Velocity, Velocity) << "die " << i;
    }
    // Equal end states show that the set-out draws nothing beyond these nine numbers a die.
    EXPECT_EQ(Rng.State, Replay.State);
}

TEST(DiceSetOut, FirstSetOutFillsAnEmptySet)
{
    TDiceSet Set;
    ASSERT_FALSE(Set.Filled());
    TRandom Rng = TRandom::FromSeed(5);
    SetOutAllDice(Set, Rng);
    // Stops the test here on failure, because the loop below indexes dice that must exist.
    ASSERT_TRUE(Set.Filled());
    for (int i = 1; i <= DiceCount; ++i) {
        EXPECT_EQ(Set[i].Owner(), &Set);
        ExpectFreshSetOutDie(Set[i], i);
    }
}

// A played-out set: dice thrown, two of them held on the wall.
class DiceReSetOut : public testing::Test {
protected:
    // Runs before each test on a new fixture object, so every test starts with the same dice and
    // generator state. The values set here differ from fresh ones, so a die that was not replaced
    // shows up.
    void SetUp() override
    {
        SetOutAllDice(Set, Rng);
        for (int i = 1; i <= DiceCount; ++i) {
            Set[i].Launch();
            Set[i].SetPosition({i * 40.0, FloorY + 15.01, 0});
            Set[i].Moving = false;
            Set[i].OnFloor = true;
            Set[i].FloorSteps = 31;
            // These addresses serve only for comparison. A replaced die may be gone, so they must
            // not be dereferenced.
            Old[i] = Set.Items[i].get();
        }
        // Comes after the loop, which would otherwise put the held dice back on the floor.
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
    // Full copies, since the kept dice stay at the same addresses and would otherwise be compared
    // with themselves.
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
    // Dice 2 and 4 are already held by the setup, so this makes all five held.
    for (int i : {1, 3, 5})
        Hold(i);
    const TRandom Before = Rng;
    SetOutLooseDice(Set, Rng);
    for (int i = 1; i <= DiceCount; ++i)
        EXPECT_EQ(Set.Items[i].get(), Old[i]) << "die " << i;
    EXPECT_EQ(Rng.State, Before.State); // no die set out, nothing drawn
}

TEST_F(DiceReSetOut, NewTurnSetOutReplacesAllFiveHeldOrNot)
{
    SetOutAllDice(Set, Rng);
    for (int i = 1; i <= DiceCount; ++i) {
        EXPECT_NE(Set.Items[i].get(), Old[i]) << "die " << i;
        // For dice 2 and 4 this also proves that the held mark is gone.
        ExpectFreshSetOutDie(Set[i], i);
    }
}

struct TFinalDie {
    TVector3 Position;
    int Face;
};

struct TThrowResult {
    // Indexed from 1 like the set, whereas the recorded table counts from 0.
    TFinalDie Dice[6];
    int64_t Steps = 0;
    int Drops = 0;
};

// One whole throw as the game makes it, in 10 ms frames.
TThrowResult ThrowToRest(uint64_t Seed)
{
    TDiceSet Set;
    TThrowResult Result;
    TRandom Rng = TRandom::FromSeed(Seed);
    SetOutAllDice(Set, Rng);
    // Set-out dice are not moving, so without this call the loop below would end before its first
    // frame.
    Set.Throw();
    // The limit of 6000 frames, 60 s of game time, keeps a throw that never settles from hanging
    // the test.
    for (int Frame = 0; Frame < 6000 && Set.AnyMoving(); ++Frame)
        Set.Advance(StepMicroseconds);
    Result.Steps = Set.Steps;
    Result.Drops = Set.Drops;
    for (int i = 1; i <= DiceCount; ++i)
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
     {{{105.48270511963008, -284.83778115962531, -42.317758016207584}, 6},
      {{-4.9240841357749741, -284.7159407443126, 176.97276463989235}, 5},
      {{133.8235568505736, -284.89001103280651, -146.13302371432079}, 3},
      {{-123.70260818642498, -284.75856759758517, -219.72465371244175}, 3},
      {{-262.29885605458907, -284.28292779210977, 77.658983147456311}, 4}}},
    {2,
     {{{36.710333015573354, -284.67048756199148, -28.492652747288403}, 2},
      {{61.579541891859613, -284.46435208489686, 108.52841734013995}, 2},
      {{239.25719401536756, -284.72752790947391, -1.5263312624185494}, 2},
      {{-99.960177744979603, -284.6623202224892, -114.94025105762924}, 3},
      {{-190.30517902070065, -284.87040158739239, 166.86341846660218}, 1}}},
    {3,
     {{{-104.29791224728339, -284.75635479720285, 29.631715289655446}, 5},
      {{82.526506054894782, -284.49718296658375, -45.105718602792571}, 4},
      {{7.7306083296401145, -284.73118437271211, -46.368265250056453}, 1},
      {{-35.967931486480133, -284.73356464735195, -179.10499731474312}, 4},
      {{-85.382790193341918, -284.45654444538934, 70.155268951418137}, 2}}},
    {42,
     {{{-82.848843950336402, -284.68643074279078, 39.699558019627126}, 1},
      {{80.751454634052124, -284.65202198511389, 103.30328030293047}, 5},
      {{24.122058148558168, -284.59453356355078, 3.1031765747635918}, 1},
      {{39.592433458287509, -284.57536783626597, -164.46983136431319}, 6},
      {{-215.30777523498611, -284.60394336570903, 246.40291140900243}, 3}}},
    {1000,
     {{{-187.29221216646022, -284.69007168198272, -32.22826833696201}, 1},
      {{3.8747320579326927, -284.69556804181605, 62.34992955485037}, 3},
      {{84.051468361681955, -284.84530075936578, -85.996783372514415}, 4},
      {{47.703853806543677, -284.77905516381151, -96.919396682831234}, 6},
      {{-166.71269898176485, -284.83072785927391, 139.37588330404046}, 5}}},
};

class DiceWholeThrow : public testing::TestWithParam<TRecordedThrow> {};

TEST_P(DiceWholeThrow, EndsInTheRecordedState)
{
    const TThrowResult Result = ThrowToRest(GetParam().Seed);
    for (int i = 1; i <= DiceCount; ++i) {
        SCOPED_TRACE(testing::Message() << "die " << i);
        const TFinalDie& Expected = GetParam().Dice[i - 1];
        // The table has 17 significant digits, enough to restore a double exactly, so the
        // tolerance only allows for tiny differences in the arithmetic.
        EXPECT_NEAR(Result.Dice[i].Position.X, Expected.Position.X, 1e-9);
        EXPECT_NEAR(Result.Dice[i].Position.Y, Expected.Position.Y, 1e-9);
        EXPECT_NEAR(Result.Dice[i].Position.Z, Expected.Position.Z, 1e-9);
        EXPECT_EQ(Result.Dice[i].Face, Expected.Face);
    }
}

// The seed becomes the test name, as in Seed42, and names must be unique, so a seed may appear
// only once in the table.
INSTANTIATE_TEST_SUITE_P(Seeds, DiceWholeThrow, testing::ValuesIn(RecordedThrows),
                         [](const auto& Info) { return "Seed" + std::to_string(Info.param.Seed); });

TEST(DiceWholeThrowRuns, SameSeedSameThrowAndEveryDieLandsFlatInTheBox)
{
    for (uint64_t Seed : {1, 2, 3, 1000}) {
        SCOPED_TRACE(testing::Message() << "seed " << Seed);
        // Each call builds its own set and generator, so exact equality below shows that nothing
        // carries over from one throw to the next.
        const TThrowResult A = ThrowToRest(Seed), B = ThrowToRest(Seed);
        EXPECT_EQ(A.Steps, B.Steps);
        EXPECT_EQ(A.Drops, B.Drops);
        EXPECT_GT(A.Drops, 5); // every die bounced on the floor
        for (int i = 1; i <= DiceCount; ++i) {
            EXPECT_EQ(A.Dice[i].Position, B.Dice[i].Position);
            EXPECT_GE(A.Dice[i].Face, 1);
            // A die resting on top of another would have its centre far more than 1.5 too high.
            EXPECT_NEAR(A.Dice[i].Position.Y, FloorY + 15.01, 1.5);
            EXPECT_LT(std::abs(A.Dice[i].Position.X), BoxMaxX);
            EXPECT_LT(std::abs(A.Dice[i].Position.Z), BoxMaxZ);
        }
    }
}

// Prints the table above for the given seeds: run with --gtest_also_run_disabled_tests.
TEST(DiceWholeThrowRuns, DISABLED_PrintRecordedThrows)
{
    // Keep these seeds in step with the recorded table, which this output replaces.
    for (uint64_t Seed : {1, 2, 3, 42, 1000}) {
        const TThrowResult R = ThrowToRest(Seed);
        // The cast matches the format, as the type behind uint64_t differs between platforms.
        std::printf("    {%llu, {", static_cast<unsigned long long>(Seed)); // one line per seed
        for (int i = 1; i <= DiceCount; ++i)
            std::printf("{{%.17g, %.17g, %.17g}, %d}%s", R.Dice[i].Position.X, R.Dice[i].Position.Y,
                        R.Dice[i].Position.Z, R.Dice[i].Face, i < 5 ? ", " : "");
        std::printf("}},\n");
    }
}

} // namespace
