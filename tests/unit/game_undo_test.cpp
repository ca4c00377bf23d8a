// Undo: a person's last hold, put back, Roll Again or record taken back, while no throw and
// no computer came after it; the game stands exactly as it stood.
#include "played_games.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Plays short games on a fake clock and checks that taking a move back restores the earlier state.
// A test begins with Start, since the other helpers need a running game, then throws through
// ThrowAndSettle and keeps a Shot. It makes its moves, calls the game's Undo and hands both shots
// to ExpectSame. What a shot leaves out, such as the third throws left or the help mark, is asked
// of the game directly.
class Undo : public testing::Test {
protected:
    // The order of these members matters: they are built from top to bottom, Game on Rng and Clock
    // on Game.
    TRandom Rng = TRandom::FromSeed(77);
    TGame Game{Rng};
    TFakeClock Clock{Game};
    std::vector<TGameEventKind> Events;

    Undo()
    {
        Game.Listen([this](const TGameEvent& E) { Events.push_back(E.Kind); });
    }
    void Start(int Players, bool Professional = false, std::set<int> Computers = {})
    {
        Game.StartGame(SetupOfCase({"", Players, Professional, std::move(Computers)}));
        Clock.Frame();
    }
    void ThrowAndSettle()
    {
        // A failed ASSERT leaves only this helper: the settling is skipped, but the calling test
        // runs on.
        ASSERT_TRUE(Game.ThrowDice());
        Settle(Clock);
    }
    // What undo must give back: the dice, bit for bit, and the rules' state.
    struct TShot {
        // Dice count from 1, so slot 0 stays at its zero value and six slots are enough for five
        // dice.
        std::array<TVector3, 6> Positions{};
        std::array<bool, 6> Held{};
        TScoreCard Sheet;
        int Player = 0, Throw = 0;
        bool AtRest = false;
        std::array<int, 13> Candidates{};
        // Compared as well, so an undo that gave back the dice but left the generator further on
        // would fail.
        uint64_t Rng = 0;
    };
    TShot Shot() const
    {
        TShot S;
        for (int i = 1; i <= DiceCount; ++i) {
            S.Positions[i] = Game.DiceSet()[i].Position;
            S.Held[i] = Game.DiceSet()[i].Held;
        }
        S.Sheet = Game.ScoreCard();
        S.Player = Game.CurrentPlayer();
        S.Throw = Game.ThrowNumber();
        S.AtRest = Game.DiceAtRest() && Game.Evaluated();
        S.Candidates = Game.CandidateScores();
        S.Rng = Game.Rng().State;
        return S;
    }
    // A is the shot wanted and B the one taken after the undo. The order matters, because rest is
    // asked of B alone.
    static void ExpectSame(const TShot& A, const TShot& B)
    {
        for (int i = 1; i <= DiceCount; ++i) {
            // Comparing bytes is stricter than comparing numbers: even 0.0 and -0.0 count as
            // different.
            EXPECT_EQ(0, std::memcmp(&A.Positions[i], &B.Positions[i], sizeof(TVector3))) << "die " << i;
            EXPECT_EQ(A.Held[i], B.Held[i]) << "die " << i;
        }
        EXPECT_EQ(0, std::memcmp(&A.Sheet.Cell, &B.Sheet.Cell, sizeof A.Sheet.Cell));
        EXPECT_EQ(A.Player, B.Player);
        EXPECT_EQ(A.Throw, B.Throw);
        EXPECT_TRUE(B.AtRest);
        EXPECT_EQ(A.Candidates, B.Candidates);
        EXPECT_EQ(A.Rng, B.Rng);
    }
    // Gives the lowest free row, or 0 when none is left.
    int FreeRow() const
    {
        for (int Row = 1; Row <= ScoringRows; ++Row)
            if (Game.IsRowFree(Row) && Row != Bonus) // Bonus may be refused in the professional game
                return Row;
        return 0;
    }
};

TEST_F(Undo, TakesBackAHoldAndThenThePutBack)
{
    Start(1);
    ThrowAndSettle();
    const TShot Before = Shot();
    ASSERT_TRUE(Game.HoldDie(2));
    const TShot Held = Shot();
    ASSERT_TRUE(Game.HoldDie(2)); // put back
    ASSERT_TRUE(Game.UndoAllowed());
    // Each call takes back one move, the latest first: the put back, then the hold.
    ASSERT_TRUE(Game.Undo());
    ExpectSame(Held, Shot());
    ASSERT_TRUE(Game.Undo());
    ExpectSame(Before, Shot());
    EXPECT_FALSE(Game.UndoAllowed()) << "the throw before is final";
}

TEST_F(Undo, ARecordGivesTheSameDiceBackAtRest)
{
    Start(2);
    ThrowAndSettle();
    ASSERT_TRUE(Game.HoldDie(1));
    const TShot Before = Shot();
    const int Row = FreeRow();
    ASSERT_TRUE(Game.RecordRow(Row));
    ASSERT_EQ(Game.CurrentPlayer(), 2);
    // This undo crosses a change of turn, from player 2 back to player 1.
    ASSERT_TRUE(Game.Undo());
    ExpectSame(Before, Shot());
    EXPECT_TRUE(Game.IsRowFree(Row));
    EXPECT_TRUE(Game.Recorded().empty());
    // The game goes on from there as if the record had never been made.
    ASSERT_TRUE(Game.RecordRow(Row));
    EXPECT_EQ(Game.Recorded().size(), 1u);
}

TEST_F(Undo, RollAgainIsTakenBackWithTheThirdThrow)
{
    Start(1);
    ThrowAndSettle();
    Game.HoldDie(1);
    ASSERT_TRUE(Game.RollAgain());
    ThrowAndSettle();
    Game.HoldDie(2);
    const TShot Before = Shot();
    ASSERT_TRUE(Game.RollAgain());
    // Roll Again has used up player 1's third throw. No shot holds this, so it is checked here and
    // again after the undo.
    ASSERT_FALSE(Game.ThirdThrowLeft()[1]);
    ASSERT_TRUE(Game.Undo());
    ExpectSame(Before, Shot());
    EXPECT_TRUE(Game.ThirdThrowLeft()[1]);
}

TEST_F(Undo, IsRefusedAfterAThrowOrAComputersMove)
{
    Start(2, false, {2});
    EXPECT_FALSE(Game.UndoAllowed()) << "nothing to take back yet";
    ThrowAndSettle();
    EXPECT_FALSE(Game.UndoAllowed()) << "a throw is final";
    ASSERT_TRUE(Game.RecordRow(FreeRow()));
    EXPECT_TRUE(Game.UndoAllowed()) << "the computer has not thrown yet";
    // The computer throws once its moment comes.
    while (Game.MoveLog().back().Player == 1)
        Clock.Frame();
    // The loop ended at the first logged move that is not player 1's, so the record now lies
    // behind a computer's move.
    EXPECT_FALSE(Game.UndoAllowed());
    // Undo has to refuse by itself, for callers that did not ask UndoAllowed first.
    EXPECT_FALSE(Game.Undo());
}

TEST_F(Undo, ARowTakenBackIsFreeForBothInTheProfessionalGame)
{
    Start(2, true);
    ThrowAndSettle();
    const int Row = FreeRow();
    ASSERT_TRUE(Game.RecordRow(Row));
    EXPECT_FALSE(Game.IsRowFree(Row));
    ASSERT_TRUE(Game.Undo());
    EXPECT_EQ(Game.CurrentPlayer(), 1);
    EXPECT_TRUE(Game.IsRowFree(Row));
    // Player 1 now takes another row, 2 if Row was 1 and otherwise 1, so that Row stays open for
    // player 2.
    ASSERT_TRUE(Game.RecordRow(Row == 1 ? 2 : 1));
    ThrowAndSettle();
    EXPECT_TRUE(Game.IsRowFree(Row)) << "player 2 may take it";
}

TEST_F(Undo, MarksTheGameHelpedOnceAndKeepsThatAcrossUndos)
{
    Start(1);
    ThrowAndSettle();
    EXPECT_FALSE(Game.Helped());
    Game.HoldDie(1);
    Game.HoldDie(2);
    // Drops the events of the start, the throw and the holds, so the counts below cover the two
    // undos alone.
    Events.clear();
    ASSERT_TRUE(Game.Undo());
    ASSERT_TRUE(Game.Undo());
    EXPECT_TRUE(Game.Helped());
    EXPECT_EQ(std::count(Events.begin(), Events.end(), TGameEventKind::HelpTaken), 1);
    EXPECT_EQ(std::count(Events.begin(), Events.end(), TGameEventKind::MovesUndone), 2);
    // Nothing of the rebuild is heard: no start, no throw, no record.
    EXPECT_EQ(std::count(Events.begin(), Events.end(), TGameEventKind::GameStarted), 0);
    EXPECT_EQ(std::count(Events.begin(), Events.end(), TGameEventKind::DiceThrown), 0);
    EXPECT_TRUE(MakeGameRecord(Game, false, 0, 0).Helped);
    // The hint marks a game the same way.
    Game.StartGame(SetupOfCase({"", 1}));
    // A new game starts without the mark the last one earned.
    EXPECT_FALSE(Game.Helped());
    Game.TakeHelp();
    EXPECT_TRUE(Game.Helped());
}

} // namespace
