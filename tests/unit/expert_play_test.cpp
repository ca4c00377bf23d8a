// Expert computer players in the game: an expert's turn keeps the computer's pacing and
// does what the hint says; the hint itself never acts. (Whole expert games are played
// with the computer's in computer_play_test.)
#include "game_fixture.h"

#include <set>
#include <vector>

namespace {

class ExpertTurn : public GameFixture {
protected:
    std::vector<TDecision> Decisions;

    void StartExpert(int Players, bool Professional, std::set<int> Experts)
    {
        Game.WatchDecisions([this](const TDecision& D) { Decisions.push_back(D); });
        Start(Players, Professional, Experts, Experts);
    }
};

TEST_F(ExpertTurn, KeepsTheComputersPacingAndDoesWhatTheHintSays)
{
    StartExpert(2, false, {1});
    EXPECT_EQ(Game.ComputerStep().Kind, ComputerStepThrow);
    EXPECT_EQ(Game.ComputerStep().Delay, 1000);
    TAdvice Hint;
    EXPECT_FALSE(Game.BestMove(Hint)) << "no hint while the dice wait for the throw";
    Game.TakeComputerStep(); // throw
    EXPECT_FALSE(Game.AwaitingThrow());
    EXPECT_FALSE(Game.BestMove(Hint)) << "no hint while the dice move";
    // An open straight: the expert throws the spare five again, as the hint says.
    LandDice(Game, {2, 3, 4, 5, 5});
    EXPECT_TRUE(Game.ComputerStep().Pending);
    EXPECT_EQ(Game.ComputerStep().Delay, 3000);
    ASSERT_TRUE(Game.BestMove(Hint));
    ASSERT_FALSE(Hint.Record);
    Game.TakeComputerStep();
    ASSERT_EQ(Decisions.size(), 1u);
    EXPECT_TRUE(Decisions[0].Expert);
    EXPECT_EQ(Decisions[0].Choice.Action, TAction::Hold);
    for (int i = 1; i <= DiceCount; ++i) {
        EXPECT_EQ(Decisions[0].HeldAfter[i], Hint.Hold[i - 1]) << "die " << i;
        EXPECT_EQ(Game.DiceSet()[i].Held, Hint.Hold[i - 1]) << "die " << i;
    }
    EXPECT_FALSE(Game.AwaitingThrow()) << "the others are thrown at once";
    EXPECT_TRUE(Game.Rerolled());
    // The straight comes: recorded after the look, then the turn passes a second later.
    LandDice(Game, {2, 3, 4, 5, 6});
    ASSERT_TRUE(Game.BestMove(Hint));
    EXPECT_TRUE(Hint.Record);
    EXPECT_EQ(Hint.Row, Straight);
    Game.TakeComputerStep();
    EXPECT_EQ(Game.ScoreCard().Cell[Straight][1], 30);
    EXPECT_EQ(Game.ComputerStep().Kind, ComputerStepPass);
    EXPECT_EQ(Game.ComputerStep().Delay, 1500);
    Game.TakeComputerStep();
    EXPECT_EQ(Game.CurrentPlayer(), 2);
    EXPECT_TRUE(Game.AwaitingThrow());
}

TEST_F(ExpertTurn, HintForAPersonCountsTheTotalSoFarAndNeverActs)
{
    StartExpert(2, true, {2});
    ThrowAndLand({6, 6, 5, 5, 2});
    TAdvice Hint;
    ASSERT_TRUE(Game.BestMove(Hint));
    EXPECT_GT(Hint.OwnPoints, 0);
    // Asking changes nothing: the dice stay, no timer runs, the turn is the person's.
    EXPECT_FALSE(Game.ComputerStep().Pending);
    for (int i = 1; i <= DiceCount; ++i)
        EXPECT_FALSE(Game.DiceSet()[i].Held);
    EXPECT_EQ(Game.CurrentPlayer(), 1);
    EXPECT_EQ(Game.ThrowNumber(), 1);
}

} // namespace
