// Recording scores: free rows, the shared professional sheet, the professional Bonus
// rule, totals and the end of the game.
#include "game_fixture.h"
#include "game_edit.h"

namespace {

using Rows = GameFixture;

TEST_F(Rows, RecordAddsTheCandidateToTheCurrentColumnAndPassesTheTurn)
{
    Start(2);
    ThrowAndLand({6, 6, 6, 2, 2});
    ClickRow(FullHouse);
    // The dice add up to 22, a full house adds 15 and the first throw 5: 42.
    EXPECT_EQ(Game.ScoreCard().Cell[FullHouse][1], 42);
    EXPECT_EQ(Game.ScoreCard().Cell[Total][1], 42);
    EXPECT_EQ(Game.ScoreCard().Cell[FullHouse][2], EmptyScore);
    EXPECT_EQ(Game.CurrentPlayer(), 2);
    EXPECT_TRUE(Game.AwaitingThrow());
}

TEST_F(Rows, ARowAlreadyTakenIsIgnoredWithoutMessage)
{
    Start(1);
    ThrowAndLand({1, 2, 3, 4, 6});
    ClickRow(Ones);
    ThrowAndLand({1, 1, 3, 4, 6});
    ClickRow(Ones);
    // The first record gave 1 + 5 = 6. The second dice would give 2 + 5 = 7, so a 6 shows that the
    // old score was kept.
    EXPECT_EQ(Game.ScoreCard().Cell[Ones][1], 6);
    EXPECT_FALSE(Game.AwaitingThrow()); // still this turn's dice
    EXPECT_EQ(std::count_if(Events.begin(), Events.end(), [](const TGameEvent& E) { return E.Kind == TGameEventKind::BonusRefused; }), 0);
}

TEST_F(Rows, ANegativeRecordLowersTheTotal)
{
    Start(1);
    ThrowAndLand({2, 2, 3, 4, 6});
    ClickRow(Twos);
    // Two twos and the 5 of a first throw: 4 + 5.
    ASSERT_EQ(Game.ScoreCard().Cell[Total][1], 9);
    // Three throws, no one showing: Ones scores 0 - 5.
    ThrowAndLand({2, 2, 3, 4, 6});
    // A roll again needs at least one held die. Die 1 stays held through both re-rolls, so it
    // shows 2 in each of the landings.
    Hold({1});
    Game.RollAgain();
    ThrowAndLand({2, 5, 3, 4, 6});
    Game.RollAgain();
    ThrowAndLand({2, 5, 3, 4, 6});
    ASSERT_TRUE(Game.ThirdThrowTaken());
    ClickRow(Ones);
    EXPECT_EQ(Game.ScoreCard().Cell[Ones][1], -5);
    // The negative score is added like any other: 9 - 5 = 4.
    EXPECT_EQ(Game.ScoreCard().Cell[Total][1], 4);
}

TEST_F(Rows, ProfessionalPlayersShareTheRows)
{
    Start(5, true);
    // Five players were asked for, but a professional game seats two.
    EXPECT_EQ(Game.PlayerCount(), 2);
    ThrowAndLand({3, 3, 1, 5, 6});
    ClickRow(Threes);
    ASSERT_EQ(Game.CurrentPlayer(), 2);
    EXPECT_FALSE(Game.IsRowFree(Threes));
    ThrowAndLand({3, 3, 3, 5, 6});
    ClickRow(Threes);
    // The refused click costs nothing: player 2 keeps the turn and the same dice, and can still
    // record the Fives below as 5 + 5.
    EXPECT_EQ(Game.CurrentPlayer(), 2);
    EXPECT_EQ(Game.ScoreCard().Cell[Threes][2], EmptyScore);
    ClickRow(Fives);
    EXPECT_EQ(Game.ScoreCard().Cell[Fives][2], 10);
    EXPECT_EQ(Game.ScoreCard().Cell[Fives][1], EmptyScore);
    EXPECT_EQ(Game.CurrentPlayer(), 1);
    EXPECT_FALSE(Game.IsRowFree(Fives));
}

TEST_F(Rows, ProfessionalBonusBelowTwentyIsRefusedWhileAnotherRowIsFree)
{
    Start(2, true);
    ThrowAndLand({1, 2, 2, 3, 4}); // Bonus 12 + 5
    ClickRow(Bonus);
    ASSERT_FALSE(Events.empty());
    // Unlike a click on a taken row, which is ignored silently, this refusal is reported as an
    // event.
    EXPECT_EQ(Events.back().Kind, TGameEventKind::BonusRefused);
    EXPECT_EQ(Game.ScoreCard().Cell[Bonus][1], EmptyScore);
    EXPECT_EQ(Game.CurrentPlayer(), 1);
    // The player may choose another row after the refusal.
    ClickRow(Twos);
    EXPECT_EQ(Game.ScoreCard().Cell[Twos][1], 9);
}

TEST_F(Rows, ProfessionalBonusOfTwentyIsAcceptedWhileOtherRowsAreFree)
{
    Start(2, true);
    ThrowAndLand({3, 2, 2, 3, 5}); // 15 + 5
    ClickRow(Bonus);
    EXPECT_EQ(Game.ScoreCard().Cell[Bonus][1], 20);
}

TEST_F(Rows, ProfessionalBonusBelowTwentyIsAcceptedAsTheLastRowAndEndsTheGame)
{
    Start(2, true);
    // Eleven rows taken, alternately by the two players; player 2 holds the last turn.
    for (int Row = 1; Row <= 12; ++Row)
        if (Row != Bonus)
            Edit(Game).ScoreCard.Cell[Row][Row % 2 + 1] = 1;
    // Even rows went to player 1 and odd ones to player 2, six against five, so the last turn is
    // player 2's. The player has to be set before NewTurn, which sets the turn up for whoever is
    // current.
    Edit(Game).CurrentPlayer = 2;
    Game.NewTurn();
    ThrowAndLand({1, 1, 2, 2, 3});
    ClickRow(Bonus);
    // The dice add up to 9, and the first throw adds 5. The 14 is below twenty but accepted, as no
    // other row is left.
    EXPECT_EQ(Game.ScoreCard().Cell[Bonus][2], 14);
    EXPECT_TRUE(Game.ResultsShown());
    EXPECT_EQ(GamesEnded, 1);
}

TEST_F(Rows, ClassicBonusBelowTwentyIsAlwaysAccepted)
{
    Start(1);
    ThrowAndLand({1, 2, 2, 3, 4});
    ClickRow(Bonus);
    // 12 + 5 = 17, the score that the professional rules refuse while another row is free.
    EXPECT_EQ(Game.ScoreCard().Cell[Bonus][1], 17);
}

TEST_F(Rows, AFullColumnEndsTheGameOnlyAfterTheLastPlayer)
{
    Start(2);
    FillColumn(1, {Zindaro});
    FillColumn(2, {Zindaro});
    ThrowAndLand({1, 2, 3, 4, 6});
    ClickRow(Zindaro);
    EXPECT_FALSE(Game.AnyRowFree() && Game.CurrentPlayer() == 1);
    // Player 1's column is full now, yet player 2 still has a row to fill, so the game must go on.
    EXPECT_EQ(Game.CurrentPlayer(), 2);
    EXPECT_FALSE(Game.ResultsShown());
    EXPECT_TRUE(Game.Playing());
    ThrowAndLand({1, 2, 3, 4, 6});
    ClickRow(Zindaro);
    EXPECT_TRUE(Game.ResultsShown());
    EXPECT_FALSE(Game.Playing());
    EXPECT_EQ(GamesEnded, 1);
    // The eleven filled rows bring 11. These dice are no Zindaro, so the last row brings just the
    // 5 of a first throw.
    EXPECT_EQ(Game.ScoreCard().Cell[Total][2], 11 + 5);
}

TEST_F(Rows, AOnePlayerGameEndsAfterTwelveRecords)
{
    Start(1);
    for (int Row = 1; Row <= 12; ++Row) {
        // Checked before each record, so a game that ended a turn too early would fail at the row
        // where it happened.
        ASSERT_FALSE(Game.ResultsShown()) << "before record " << Row;
        ThrowAndLand({1, 2, 3, 4, 6});
        ClickRow(Row);
    }
    EXPECT_TRUE(Game.ResultsShown());
    EXPECT_FALSE(Game.AnyRowFree());
}

TEST_F(Rows, RowsOutsideTheSheetAreNeverFreeNorRecorded)
{
    Start(1);
    ThrowAndLand({1, 2, 3, 4, 6});
    EXPECT_FALSE(Game.IsRowFree(0));
    EXPECT_FALSE(Game.IsRowFree(Total));
    // Calls the recording directly instead of clicking, so the refusal has to come from
    // RecordScore itself. Otherwise a score could be written over the running total.
    Game.RecordScore(Total);
    EXPECT_EQ(Game.ScoreCard().Cell[Total][1], 0);
}

} // namespace
