// The game's events: collected while a verb or a tick runs, delivered after it to every
// listener, once each and in order, with the game already in its new state.
#include "game_fixture.h"
#include "game_edit.h"

#include <algorithm>

namespace {

using Kind = TGameEventKind;

class Events : public GameFixture {
protected:
    // What a second listener heard, with the state it found the game in.
    struct THeard {
        Kind What;
        int CurrentPlayer;
        bool AwaitingThrow;
    };
    std::vector<THeard> Second;
    int SecondHandle = 0;

    Events()
    {
        SecondHandle = Game.Listen([this](const TGameEvent& E) {
            Second.push_back({E.Kind, Game.CurrentPlayer(), Game.AwaitingThrow()});
        });
    }
    std::vector<Kind> Kinds() const
    {
        std::vector<Kind> K;
        for (const TGameEvent& E : GameFixture::Events)
            K.push_back(E.Kind);
        return K;
    }
    void ClearHeard()
    {
        GameFixture::Events.clear();
        Second.clear();
    }
};

TEST_F(Events, EveryListenerHearsEachEventOnceInOrder)
{
    Start(2);
    ThrowAndLand({6, 6, 6, 2, 2});
    ClickRow(FullHouse);
    const std::vector<Kind> Expected = {Kind::GameStarted,   Kind::MoveKept,      Kind::DiceThrown, Kind::DiceAtRest,
                                        Kind::MoveKept,      Kind::ScoreRecorded, Kind::TurnPassed};
    EXPECT_EQ(Kinds(), Expected);
    ASSERT_EQ(Second.size(), Expected.size());
    for (size_t i = 0; i < Expected.size(); ++i)
        EXPECT_EQ(Second[i].What, Expected[i]) << i;
    const TGameEvent& Recorded = GameFixture::Events[5];
    EXPECT_EQ(Recorded.Player, 1);
    EXPECT_EQ(Recorded.Row, FullHouse);
    EXPECT_EQ(Recorded.Score, 42);
    EXPECT_EQ(Recorded.Throw, 1);
}

TEST_F(Events, AreDeliveredAfterTheStepThatRaisedThem)
{
    Start(2);
    ThrowAndLand({6, 6, 6, 2, 2});
    ClearHeard();
    ClickRow(FullHouse); // one verb: the move kept, the record, then the next player's turn
    ASSERT_EQ(Second.size(), 3u);
    EXPECT_EQ(Second[0].What, Kind::MoveKept);
    EXPECT_EQ(Second[1].What, Kind::ScoreRecorded);
    EXPECT_EQ(Second[1].CurrentPlayer, 2) << "the record is heard once the turn has passed";
    EXPECT_TRUE(Second[1].AwaitingThrow);
}

TEST_F(Events, AListenerMayActAndItsEventsFollowInOrder)
{
    Start(2);
    Game.Listen([this](const TGameEvent& E) {
        if (E.Kind == Kind::TurnPassed)
            Game.ThrowDice(); // the next player throws at once
    });
    ThrowAndLand({6, 6, 6, 2, 2});
    ClearHeard();
    ClickRow(FullHouse);
    const std::vector<Kind> Expected = {Kind::MoveKept, Kind::ScoreRecorded, Kind::TurnPassed, Kind::MoveKept, Kind::DiceThrown};
    EXPECT_EQ(Kinds(), Expected);
    ASSERT_EQ(Second.size(), 5u);
    EXPECT_EQ(Second[4].What, Kind::DiceThrown);
    EXPECT_EQ(Second[4].CurrentPlayer, 2);
}

TEST_F(Events, AListenerThatLeftHearsNothingMore)
{
    Start(1);
    Game.Unlisten(SecondHandle);
    Second.clear();
    ThrowAndLand({1, 2, 3, 4, 5});
    EXPECT_TRUE(Second.empty());
    EXPECT_FALSE(GameFixture::Events.empty());
}

TEST_F(Events, DropsAreHeardAfterTheTickNotInsideTheStep)
{
    Start(1);
    ClearHeard();
    int Drops = 0, StepsSeen = -1;
    Game.Listen([&](const TGameEvent& E) {
        if (E.Kind != Kind::DieDropped)
            return;
        ++Drops;
        // The world has finished the tick's steps: the bounces were taken from it.
        EXPECT_EQ(Game.DiceSet().Drops, 0);
        StepsSeen = static_cast<int>(Game.DiceSet().Steps);
    });
    Game.ThrowDice();
    for (int i = 0; i < 3000 && !Game.DiceAtRest(); ++i)
        Frame();
    EXPECT_GT(Drops, 5) << "every die bounced on the floor";
    EXPECT_GT(StepsSeen, 0);
    // Set-out dice that only wait make no sound.
    const int Before = Drops;
    Frame();
    EXPECT_EQ(Drops, Before);
}

TEST_F(Events, TheGameEndsOnceAndSaysWhetherItWasFinished)
{
    Start(1);
    Game.EndGame();
    Game.EndGame();
    Game.ShowResults(); // shown again: no second end
    EXPECT_EQ(GamesEnded, 1);
    EXPECT_FALSE(GameFixture::Events.back().Finished);
}

TEST_F(Events, ARefusedBonusIsAnEventAndNothingElseHappens)
{
    Start(2, true);
    ThrowAndLand({1, 2, 2, 3, 4});
    ClearHeard();
    ClickRow(Bonus);
    EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::BonusRefused});
}

} // namespace

namespace {

// The game's own steps are due times on its clock: the tick takes each once its moment has
// come, and no timer outside the game is needed.
class Pacing : public GameFixture {
protected:
    // Ticks in 10 ms frames for Milliseconds of the game's clock.
    void Run(int Milliseconds)
    {
        for (int t = 0; t < Milliseconds; t += 10)
            Frame();
    }
};

TEST_F(Pacing, AComputersThrowComesASecondAfterTheStart)
{
    Start(2, false, {1}); // one frame has run
    Run(980);
    EXPECT_TRUE(Game.AwaitingThrow()) << "not before its second";
    Run(20);
    EXPECT_FALSE(Game.AwaitingThrow()) << "thrown once the second is over";
}

TEST_F(Pacing, ARecordsMarkEndsByItselfAndTheQuestionHoldsTheComputer)
{
    Start(2, false, {2});
    ThrowAndLand({6, 6, 6, 2, 2});
    ClickRow(FullHouse);
    ASSERT_EQ(Game.RecordMark().Player, 1);
    Game.EndGame(); // asks: the computer's throw waits for the answer
    Run(3000);
    EXPECT_EQ(Game.RecordMark().Player, 0) << "the mark's moment is over";
    EXPECT_TRUE(Game.AwaitingThrow()) << "the computer waits while End Game asks";
    Game.CancelEndGame();
    Run(1100);
    EXPECT_FALSE(Game.AwaitingThrow()) << "then it throws";
}

TEST_F(Pacing, TheCounterMayWrap)
{
    Edit(Game).LastTick = 0xFFFFFF00u;
    Start(2, false, {1});
    Run(1010);
    EXPECT_FALSE(Game.AwaitingThrow());
}

} // namespace
