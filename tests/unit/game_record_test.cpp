// What the game tells the history: it starts, every score with its throw, and one end.
#include "game/GameRecord.h"
#include "game_fixture.h"
#include "game_edit.h"

#include <vector>

namespace {

// Checks what a listener hears of a game's start, scores and end, and what MakeGameRecord builds
// from the same game. The fixture adds its own listener beside the base one and sorts events into
// a start count, score entries and the finished flag of each end. The tests play turns through the
// base helpers or write the sheet directly through Edit, then compare these lists with the game's
// state. The lists live as long as one test, so a test that starts several games must clear what
// it counts per game.
class GameRecordTest : public GameFixture {
protected:
    int Started = 0;
    std::vector<TScoreEntry> Heard;
    std::vector<bool> Ends;

    GameRecordTest()
    {
        Game.Listen([this](const TGameEvent& E) {
            if (E.Kind == TGameEventKind::GameStarted)
                ++Started;
            else if (E.Kind == TGameEventKind::ScoreRecorded)
                Heard.push_back({E.Player, E.Row, E.Score, E.Throw});
            else if (E.Kind == TGameEventKind::GameEnded)
                Ends.push_back(E.Finished);
        });
    }
};

TEST_F(GameRecordTest, ScoresAreHeardWithTheThrowTheyCameFrom)
{
    Start(2);
    ThrowAndLand({3, 3, 3, 2, 1}); // first throw: Threes 9 + 5
    ClickRow(Threes);
    ThrowAndLand({6, 6, 1, 2, 3});
    Hold({1, 2});
    Game.RollAgain();
    ThrowAndLand({6, 6, 6, 2, 3}); // second throw: Sixes 18
    ClickRow(Sixes);
    ThrowAndLand({5, 5, 1, 2, 3});
    Hold({1, 2});
    Game.RollAgain();
    // Dice 1 and 2 are still held from the previous throw, so Roll Again can act without another
    // Hold, and their fives are repeated in the faces given.
    ThrowAndLand({5, 5, 1, 2, 4});
    Game.RollAgain(); // the third throw: Fives 10 - 5
    ThrowAndLand({5, 5, 1, 2, 6});
    ClickRow(Fives);

    const std::vector<TScoreEntry> Expected{{1, Threes, 14, 1}, {2, Sixes, 18, 2}, {1, Fives, 5, 3}};
    EXPECT_EQ(Started, 1);
    EXPECT_EQ(Heard, Expected);
    EXPECT_EQ(Game.Recorded(), Expected);
    EXPECT_TRUE(Ends.empty());

    const TGameRecord R = MakeGameRecord(Game, false, 100, 200);
    ASSERT_EQ(R.Players.size(), 2u);
    // Player 1 has 14 + 5 = 19 against player 2's 18, yet with false passed neither is marked as
    // winner.
    EXPECT_EQ(R.Players[0].Total, 19);
    EXPECT_TRUE(R.Players[0].ThirdThrowUsed);
    EXPECT_FALSE(R.Players[1].ThirdThrowUsed);
    EXPECT_EQ(R.Scores, Expected);
    // An unfinished game has no winner.
    EXPECT_FALSE(R.Players[0].Winner || R.Players[1].Winner);
}

TEST_F(GameRecordTest, AGameEndsOnceWhetherFinishedOrEndedEarly)
{
    struct Case {
        const char* Name;
        bool Professional;
        bool PlayToTheEnd;
    };
    for (const Case& c : {Case{"classic ended early", false, false}, Case{"classic finished", false, true},
                          Case{"professional finished", true, true}, Case{"professional ended early", true, false}}) {
        SCOPED_TRACE(c.Name);
        // Ends is emptied for each case, while Started runs on through the loop and reaches 4.
        Ends.clear();
        Start(2, c.Professional);
        if (c.PlayToTheEnd) {
            // Everything but one row is full; the last record ends the game.
            if (c.Professional) {
                // The two columns complement each other: a row filled for one player is free for
                // the other, which leaves only Zindaro open on the shared sheet.
                FillColumn(1, {Zindaro, Ones, Twos, Threes, Fours, Fives});
                FillColumn(2, {Zindaro, Sixes, Straight, ThreeOfAKind, FourOfAKind, FullHouse, Bonus});
                Edit(Game).CurrentPlayer = 2;
            } else {
                FillColumn(1);
                FillColumn(2, {Zindaro});
                Edit(Game).CurrentPlayer = 2;
            }
            Frame();
            ThrowAndLand({4, 4, 4, 4, 4});
            ClickRow(Zindaro);
        } else {
            Game.EndGame(); // asks
            Game.EndGame(); // ends
        }
        ASSERT_EQ(Ends.size(), 1u);
        EXPECT_EQ(Ends[0], c.PlayToTheEnd);
        EXPECT_EQ(Game.SheetFull(), c.PlayToTheEnd);
        // Showing the results again, or a stray End Game, is no second end.
        Game.EndGame();
        // End Game is pressed once with the results showing and once after they are dismissed;
        // neither press may add to Ends.
        Game.DismissResults();
        Game.EndGame();
        EXPECT_EQ(Ends.size(), 1u);
    }
    EXPECT_EQ(Started, 4);
}

TEST_F(GameRecordTest, WinnersAreEveryPlayerWithTheTopTotalOfAFinishedGame)
{
    Start(3, false, {2});
    // Only the totals are set, with no rows filled: 180 ties players 2 and 3 above 150, and the
    // true passed below makes the record count as finished.
    Edit(Game).ScoreCard.Cell[Total][1] = 150;
    Edit(Game).ScoreCard.Cell[Total][2] = 180;
    Edit(Game).ScoreCard.Cell[Total][3] = 180;
    const TGameRecord R = MakeGameRecord(Game, true, 1, 2);
    ASSERT_EQ(R.Players.size(), 3u);
    EXPECT_FALSE(R.Players[0].Winner);
    EXPECT_TRUE(R.Players[1].Winner);
    EXPECT_TRUE(R.Players[2].Winner);
    EXPECT_EQ(R.Players[1].Kind, TPlayerKind::Computer);
    EXPECT_EQ(R.Players[0].Kind, TPlayerKind::Person);
    EXPECT_EQ(R.Players[2].Name, "P3");
}

TEST(PlayerKind, NamesReadBack)
{
    for (TPlayerKind k : {TPlayerKind::Person, TPlayerKind::Computer, TPlayerKind::Expert}) {
        TPlayerKind back = TPlayerKind::Person;
        ASSERT_TRUE(ParsePlayerKind(PlayerKindName(k), &back));
        EXPECT_EQ(back, k);
    }
    // Starting from Expert shows that a failed parse leaves the output alone rather than resetting
    // it to Person.
    TPlayerKind unchanged = TPlayerKind::Expert;
    EXPECT_FALSE(ParsePlayerKind("robot", &unchanged));
    EXPECT_EQ(unchanged, TPlayerKind::Expert);
}

} // namespace
