// Putting a held die back after a re-roll, when a die of the new throw now lies where it
// lay: it comes back at rest, knocks nothing, and the scores are those of the dice shown.
#include "dice_faces.h"
#include "game/Game.h"

#include "dice/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

struct TUnholdCase {
    uint64_t Seed;
    int Die; // held for the second throw, then put back
};

// One person's turn played through the physics: throw, hold Die, roll again, throw again.
class TReRolledTurn {
public:
    explicit TReRolledTurn(TUnholdCase C) : Rng(TRandom::FromSeed(C.Seed)), Game(Rng), Die(C.Die)
    {
        Game.StartGame(TGameSetup{});
        ThrowToRest();
        Game.HoldDie(Die);
        Game.RollAgain();
        ThrowToRest();
    }

    // Whether a loose die of the second throw lies where the held die lay before.
    bool PlaceTaken() const
    {
        const TVector3 Old = Game.DiceSet()[Die].PreviousPosition;
        for (int i = 1; i <= DiceCount; ++i)
            if (i != Die && VectorLength(VectorFromTo(Game.DiceSet()[i].Position, Old)) < 2 * DieHalfSize)
                return true;
        return false;
    }

    // Ticks until the dice rest; returns the highest any die rose meanwhile.
    double TickToRest()
    {
        double Highest = -1e300;
        for (int k = 0; k < 60000 && (k == 0 || !Game.DiceAtRest()); ++k) {
            TickGame(Game);
            for (int i = 1; i <= DiceCount; ++i)
                Highest = std::max(Highest, Game.DiceSet()[i].Position.Y);
        }
        return Highest;
    }

    TRandom Rng;
    TGame Game;
    int Die;

private:
    void ThrowToRest()
    {
        Game.ThrowDice();
        TickToRest();
        ASSERT_TRUE(Game.DiceAtRest());
    }
};

// Found with PrintCasesWhereThePlaceIsTaken below.
const TUnholdCase TakenPlaces[] = {{3, 2}, {5, 3}, {12, 4}, {13, 1}, {15, 4}, {26, 1}};

class UnholdOntoATakenPlace : public testing::TestWithParam<TUnholdCase> {};

TEST_P(UnholdOntoATakenPlace, DieComesBackAtRestAndTheScoreIsOfTheDiceShown)
{
    TReRolledTurn Turn(GetParam());
    TGame& Game = Turn.Game;
    ASSERT_TRUE(Turn.PlaceTaken()) << "the case no longer puts a die on the held die's place";
    std::array<TVector3, 6> Before{};
    for (int i = 1; i <= DiceCount; ++i)
        Before[i] = Game.DiceSet()[i].Position;

    const TVector3 OldPlace = Game.DiceSet()[Turn.Die].PreviousPosition;
    ASSERT_TRUE(Game.HoldDie(Turn.Die));
    const double Highest = Turn.TickToRest();
    ASSERT_TRUE(Game.DiceAtRest());
    ASSERT_TRUE(Game.Evaluated());
    // No die rises above where a throw starts; in fact none moves at all.
    EXPECT_LE(Highest, StartPosition(1).Y);
    const TDice& Back = Game.DiceSet()[Turn.Die];
    EXPECT_FALSE(Back.Held);
    EXPECT_FALSE(Back.Moving);
    EXPECT_EQ(Back.Position.Y, OldPlace.Y) << "it lies on the floor as it lay";
    for (int i = 1; i <= DiceCount; ++i) {
        if (i == Turn.Die)
            continue;
        EXPECT_EQ(Game.DiceSet()[i].Position, Before[i]) << "die " << i << " was knocked";
        EXPECT_GE(VectorLength(VectorFromTo(Back.Position, Before[i])), 2 * DieHalfDiagonal) << "die " << i;
    }
    EXPECT_LT(std::abs(Back.Position.X), BoxMaxX);
    EXPECT_LT(std::abs(Back.Position.Z), BoxMaxZ);

    // The sheet records the dice on the screen.
    int Sum = 0;
    for (int i = 1; i <= DiceCount; ++i) {
        ASSERT_GE(Game.DiceSet()[i].TopFace(), 1) << "die " << i;
        Sum += Game.DiceSet()[i].TopFace();
    }
    EXPECT_EQ(Game.CandidateScores()[Bonus], Sum);
    ASSERT_TRUE(Game.RecordRow(Bonus));
    EXPECT_EQ(Game.ScoreCard().Cell[Bonus][1], Sum);
}

INSTANTIATE_TEST_SUITE_P(Seeds, UnholdOntoATakenPlace, testing::ValuesIn(TakenPlaces),
                         [](const auto& Info) {
                             return "Seed" + std::to_string(Info.param.Seed) + "Die" + std::to_string(Info.param.Die);
                         });

// Prints the cases above: run with --gtest_also_run_disabled_tests.
TEST(UnholdOntoATakenPlace, DISABLED_PrintCasesWhereThePlaceIsTaken)
{
    int Found = 0;
    for (uint64_t Seed = 1; Seed <= 3000 && Found < 6; ++Seed)
        for (int Die = 1; Die <= DiceCount && Found < 6; ++Die)
            if (TReRolledTurn({Seed, Die}).PlaceTaken()) {
                std::printf("    {%llu, %d},\n", static_cast<unsigned long long>(Seed), Die);
                ++Found;
            }
}

} // namespace
