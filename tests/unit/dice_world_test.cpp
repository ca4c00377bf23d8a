// The dice world's fixed-step clock: the same throw at every frame length and through
// stalls, a pinned fingerprint of many throws, and a long stall in mid-throw.
#include "dice/Dice.h"
#include "dice/World.h"
#include "../crossbuild/fingerprint.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The frames a window hands the world: frame k (from 1) lasts Length(k) microseconds, and one
// call runs at most MaxSteps steps (more on a clock that runs faster for tests).
struct TFramePattern {
    const char* Name;
    std::function<int64_t(int)> Length;
    int MaxSteps = MaxStepsPerAdvance;
};

int64_t Every(double Milliseconds) { return std::llround(Milliseconds * 1000); }

const TFramePattern FramePatterns[] = {
    {"Frames5ms", [](int) { return Every(5); }},
    {"Frames16_7ms", [](int) { return Every(16.7); }},
    {"Frames33ms", [](int) { return Every(33); }},
    {"Frames50ms", [](int) { return Every(50); }},
    // 10 ms frames with a 0.7 s stall every 13 frames and a 3 s one at frame 40.
    {"Stalls", [](int k) { return k == 40 ? Every(3000) : k % 13 == 0 ? Every(700) : Every(10); }},
    // Uneven frames, none of them a whole number of steps.
    {"Uneven", [](int k) { return Every(3 + (k * 7919) % 41 + 0.3); }},
    // The test clock ten times faster: 10 ms frames hand over 100 ms of game time, uneven
    // frames ten times their length, and the cap grows with the clock.
    {"TestClock10x", [](int) { return Every(100); }, 10 * MaxStepsPerAdvance},
    {"TestClock10xUneven", [](int k) { return Every(10 * (3 + (k * 7919) % 41 + 0.3)); }, 10 * MaxStepsPerAdvance},
};

struct TRestingDie {
    TVector3 Position;
    std::array<TVector3, 9> Corners;
    int Face;
    bool operator==(const TRestingDie&) const = default;
};

struct TRest {
    std::array<TRestingDie, 6> Dice{}; // [1..5]
    int64_t Steps = 0;
    bool operator==(const TRest&) const = default;
};

// One seeded throw, advanced frame by frame until no die moves.
TRest ThrowToRest(uint64_t Seed, const std::function<int64_t(int)>& Frame, int MaxSteps = MaxStepsPerAdvance)
{
    TDiceSet Set;
    Set.MaxSteps = MaxSteps;
    TRandom Rng = TRandom::FromSeed(Seed);
    SetOutAllDice(Set, Rng);
    Set.Throw();
    for (int k = 1; k < 100000 && Set.AnyMoving(); ++k)
        Set.Advance(Frame(k));
    TRest Rest;
    Rest.Steps = Set.Steps;
    for (int i = 1; i <= DiceCount; ++i)
        Rest.Dice[i] = {Set[i].Position, Set[i].Corners, Set[i].TopFace()};
    return Rest;
}

class SameThrowAtEveryFrameLength : public testing::TestWithParam<TFramePattern> {};

TEST_P(SameThrowAtEveryFrameLength, DiceRestExactlyAsWithTenMillisecondFrames)
{
    for (uint64_t Seed : {1, 2, 3, 42, 1000, 65537}) {
        SCOPED_TRACE(testing::Message() << "seed " << Seed);
        const TRest Reference = ThrowToRest(Seed, [](int) { return Every(10); });
        const TRest Rest = ThrowToRest(Seed, GetParam().Length, GetParam().MaxSteps);
        EXPECT_EQ(Rest.Steps, Reference.Steps);
        for (int i = 1; i <= DiceCount; ++i) {
            SCOPED_TRACE(testing::Message() << "die " << i);
            ASSERT_GE(Reference.Dice[i].Face, 1);
            // Bit for bit: operator== on doubles, not a tolerance.
            EXPECT_EQ(Rest.Dice[i], Reference.Dice[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, SameThrowAtEveryFrameLength, testing::ValuesIn(FramePatterns),
                         [](const auto& Info) { return std::string(Info.param.Name); });


// Any change to the set-out, the generator, the physics or the clock changes this. When a
// change is meant, print the new value (the failure shows it) and pin it here.
TEST(DiceWorldFingerprint, ThreeHundredSeededThrowsEndInThePinnedState)
{
    TDiceSet Set;
    TFingerprint Print;
    for (uint64_t Seed = 1; Seed <= 300; ++Seed) {
        TRandom Rng = TRandom::FromSeed(Seed);
        SetOutAllDice(Set, Rng);
        Set.Throw();
        while (Set.AnyMoving() && Set.Steps < 100000)
            Set.Advance(StepMicroseconds);
        Print.Add(Set.Steps);
        for (int i = 1; i <= DiceCount; ++i) {
            const TDice& D = Set[i];
            Print.Add(D.Position);
            Print.Add(D.Corners);
            Print.Add(D.Spin);
            Print.Add(D.TopFace());
        }
    }
    EXPECT_EQ(Print.Hash, 0xE60CB97F88850FD4ull) << std::hex << "0x" << Print.Hash;
}

bool InsideTheBox(const TDice& D)
{
    return std::abs(D.Position.X) < BoxMaxX && std::abs(D.Position.Z) < BoxMaxZ && D.LowestY() >= FloorY;
}

// A program stalled for 3 s, 0.4 s into a throw: the world runs five steps, as for five
// 10 ms frames, and drops the rest; no die leaves the box or leaps.
TEST(DiceWorldStall, ThreeSecondsInMidThrowPauseTheDice)
{
    for (uint64_t Seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(testing::Message() << "seed " << Seed);
        TDiceSet Stalled, Steady;
        for (TDiceSet* Set : {&Stalled, &Steady}) {
            TRandom Rng = TRandom::FromSeed(Seed);
            SetOutAllDice(*Set, Rng);
            Set->Throw();
            for (int k = 0; k < 40; ++k)
                Set->Advance(StepMicroseconds);
        }
        ASSERT_TRUE(Stalled.AnyMoving());
        std::array<TVector3, 6> Before{};
        for (int i = 1; i <= DiceCount; ++i)
            Before[i] = Stalled[i].Position;
        EXPECT_EQ(Stalled.Advance(3000000), MaxStepsPerAdvance);
        for (int k = 0; k < MaxStepsPerAdvance; ++k)
            Steady.Advance(StepMicroseconds);
        for (int i = 1; i <= DiceCount; ++i) {
            SCOPED_TRACE(testing::Message() << "die " << i);
            EXPECT_EQ(Stalled[i].Position, Steady[i].Position);
            EXPECT_LT(VectorLength(VectorFromTo(Before[i], Stalled[i].Position)), 2 * DieHalfSize);
        }
        // The rest of the throw stays in the box.
        while (Stalled.AnyMoving() && Stalled.Steps < 100000) {
            Stalled.Advance(StepMicroseconds);
            for (int i = 1; i <= DiceCount; ++i)
                ASSERT_TRUE(InsideTheBox(Stalled[i])) << "die " << i << " at step " << Stalled.Steps;
        }
    }
}

// The clock itself: whole steps from the time handed over, the remainder carried to the
// next call, at most five steps a call, and nothing run once no die moves.
TEST(DiceWorldClock, RunsWholeStepsCarriesTheRemainderAndCaps)
{
    TDiceSet Set;
    TRandom Rng = TRandom::FromSeed(3);
    SetOutAllDice(Set, Rng);
    Set.Throw();
    struct TCall {
        int64_t Elapsed;
        int Steps;
        int64_t Pending;
    };
    const TCall Calls[] = {
        {4000, 0, 4000}, {7000, 1, 1000}, {29000, 3, 0}, {-5000, 0, 0}, {75000, 5, 0}, {9999, 0, 9999},
    };
    for (const TCall& C : Calls) {
        SCOPED_TRACE(testing::Message() << "elapsed " << C.Elapsed);
        EXPECT_EQ(Set.Advance(C.Elapsed), C.Steps);
        EXPECT_EQ(Set.PendingMicroseconds, C.Pending);
    }
    EXPECT_EQ(Set.Steps, 9);
    for (int i = 1; i <= DiceCount; ++i)
        Set[i].Moving = false;
    EXPECT_EQ(Set.Advance(50000), 0);
    EXPECT_EQ(Set.Steps, 9);
}

// On the test clock N times faster a frame hands over N times the time: the cap is N times
// five steps, so a frame runs what it holds, and a stall still drops the rest.
TEST(DiceWorldClock, TheCapGrowsWithTheTestClock)
{
    TDiceSet Set;
    TRandom Rng = TRandom::FromSeed(3);
    SetOutAllDice(Set, Rng);
    Set.MaxSteps = 10 * MaxStepsPerAdvance;
    Set.Throw();
    EXPECT_EQ(Set.Advance(100000), 10);
    EXPECT_EQ(Set.Advance(495000), 49);
    EXPECT_EQ(Set.PendingMicroseconds, 5000);
    EXPECT_EQ(Set.Advance(3000000), 50);
    EXPECT_EQ(Set.PendingMicroseconds, 0);
    EXPECT_EQ(Set.Steps, 109);
}

TEST(DiceWorldClock, ThrowStartsTheClockAfresh)
{
    TDiceSet Set;
    TRandom Rng = TRandom::FromSeed(3);
    SetOutAllDice(Set, Rng);
    Set.Throw();
    Set.Advance(45000);
    ASSERT_EQ(Set.Steps, 4);
    SetOutAllDice(Set, Rng);
    Set.Throw();
    EXPECT_EQ(Set.Steps, 0);
    EXPECT_EQ(Set.PendingMicroseconds, 0);
    EXPECT_TRUE(Set.AnyMoving());
}

// Putting a die down: its own place when no loose die is near it, else the nearest place
// where none can touch it, inside the walls. Held dice on the wall do not count.
struct TPlaceCase {
    const char* Name;
    TVector3 Wanted;
    TVector3 Other; // the one other loose die, on the floor
    bool Moves;
};

class DiceFreePlace : public testing::TestWithParam<TPlaceCase> {};

TEST_P(DiceFreePlace, LeavesRoomForEveryCorner)
{
    const TPlaceCase& C = GetParam();
    TDiceSet Set;
    for (int i = 1; i <= DiceCount; ++i)
        Set.Replace(i).SetPosition({-1000.0 * i, 1000, 0}); // far away, out of the box
    Set[2].SetPosition(C.Other);
    Set[3].SetPosition(C.Wanted);
    Set[3].Held = true; // held dice are ignored, even where the die is to go
    const TVector3 P = FreePlaceNear(Set, 1, C.Wanted);
    EXPECT_EQ(P != C.Wanted, C.Moves);
    EXPECT_EQ(P.Y, C.Wanted.Y);
    EXPECT_GE(VectorLength(VectorFromTo(P, C.Other)), 2 * DieHalfDiagonal);
    EXPECT_LT(VectorLength(VectorFromTo(P, C.Wanted)), 2 * DieHalfDiagonal + 10) << "the nearest free place";
    EXPECT_LE(std::abs(P.X), BoxMaxX - DieHalfDiagonal);
    EXPECT_LE(std::abs(P.Z), BoxMaxZ - DieHalfDiagonal);
}

INSTANTIATE_TEST_SUITE_P(
    Places, DiceFreePlace,
    testing::Values(TPlaceCase{"Free", {0, -285, 0}, {60, -285, 0}, false},
                    TPlaceCase{"Taken", {0, -285, 0}, {10, -285, 5}, true},
                    TPlaceCase{"SamePlace", {40, -285, -40}, {40, -285, -40}, true},
                    TPlaceCase{"InACorner", {270, -285, 270}, {265, -285, 268}, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
