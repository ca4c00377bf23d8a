// The guard against an escaped die: a die that leaves the box, or still flies long after any
// throw has ended, is set down at rest inside it and the throw ends as thrown; a normal
// throw never meets it.
#include "dice/Dice.h"
#include "dice/World.h"
#include "game/FakeClock.h"
#include "game_fixture.h"
#include "game_edit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TEscape {
    const char* Name;
    std::function<void(TDiceSet&)> Break; // die 3 is broken, right after the throw
};

const TEscape Escapes[] = {
    {"flung through a wall", [](TDiceSet& D) { D[3].Position = TVector3{BoxMaxX + 200, 0, 0}; }},
    {"under the floor", [](TDiceSet& D) { D[3].Position.Y = FloorY - 100; }},
    {"flying out at a great speed", [](TDiceSet& D) { D[3].Velocity = TVector3{0, 0, 1e5}; }},
    {"still in flight after the bound", [](TDiceSet& D) { D.Steps = MaxThrowSteps; }},
};

TEST(EscapedDie, IsSetDownAtRestInTheBoxAndTheThrowEnds)
{
    for (const TEscape& e : Escapes) {
        SCOPED_TRACE(e.Name);
        TRandom Rng = TRandom::FromSeed(9);
        TDiceSet Dice;
        SetOutAllDice(Dice, Rng);
        Dice.Throw();
        e.Break(Dice);
        // Frames until the world rests, bounded well past the guard's time.
        int64_t frames = 0;
        while (Dice.AnyMoving() && frames < 3 * MaxThrowSteps) {
            Dice.Advance(StepMicroseconds);
            ++frames;
        }
        EXPECT_FALSE(Dice.AnyMoving());
        EXPECT_LE(Dice.Steps, MaxThrowSteps + 1);
        for (int i = 1; i <= DiceCount; ++i) {
            EXPECT_FALSE(OutsideBox(Dice[i].Position)) << i;
            EXPECT_NE(Dice[i].TopFace(), 0) << i << " lies flat";
        }
    }
}

TEST(EscapedDie, TheGameScoresTheThrowAndPlaysOn)
{
    TRandom Rng = TRandom::FromSeed(3);
    TGame G(Rng);
    G.StartGame(Seats(1));
    ASSERT_TRUE(G.ThrowDice());
    Edit(G).DiceSet[2].Velocity = TVector3{-1e5, 0, 0};
    TFakeClock Clock(G);
    for (int k = 0; k < 3 * MaxThrowSteps && !(G.DiceAtRest() && G.Evaluated()); ++k)
        Clock.Frame();
    ASSERT_TRUE(G.DiceAtRest() && G.Evaluated());
    EXPECT_EQ(Clock.UnsettledThrows, 0);
    EXPECT_TRUE(G.RecordRow(Bonus));
}

TEST(EscapedDie, NormalThrowsNeverMeetTheGuard)
{
    TRandom Rng = TRandom::FromSeed(77);
    TDiceSet Guarded, Free;
    Free.EscapeGuard = false;
    for (int t = 0; t < 200; ++t) {
        const TRandom Before = Rng;
        SetOutAllDice(Guarded, Rng);
        TRandom Again = Before;
        SetOutAllDice(Free, Again);
        Guarded.Throw();
        Free.Throw();
        while (Free.AnyMoving() && Free.Steps < 100 * MaxThrowSteps) {
            Guarded.Advance(StepMicroseconds);
            Free.Advance(StepMicroseconds);
        }
        ASSERT_LT(Free.Steps, MaxThrowSteps) << "throw " << t << " took longer than the guard allows";
        for (int i = 1; i <= DiceCount; ++i)
            ASSERT_EQ(Guarded[i].Position, Free[i].Position) << "throw " << t << " die " << i;
    }
}

} // namespace
