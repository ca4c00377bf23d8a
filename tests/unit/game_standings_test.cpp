// Who leads, who won, and what pointing at a row of the sheet explains.
#include "game/Preview.h"
#include "game/Standings.h"
#include "game_fixture.h"

#include <vector>

namespace {

class StandingsTest : public GameFixture {
protected:
    void Totals(std::vector<int> Points)
    {
        Start(int(Points.size()));
        for (int p = 1; p <= int(Points.size()); ++p)
            Game.ScoreCard.Cell[Total][p] = Points[p - 1];
    }
};

TEST_F(StandingsTest, RankingAndLeaders)
{
    const struct {
        std::vector<int> Totals;
        std::vector<int> Ranked, Leaders;
    } Cases[] = {
        {{120}, {1}, {1}},
        {{90, 140}, {2, 1}, {2}},
        {{80, 200, 150, 200, -5}, {2, 4, 3, 1, 5}, {2, 4}}, // a tie keeps the playing order
        {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},                  // nothing recorded yet
        {{-5, -10}, {1, 2}, {1}},
    };
    for (const auto& C : Cases) {
        Totals(C.Totals);
        EXPECT_EQ(RankedPlayers(Game), C.Ranked) << testing::PrintToString(C.Totals);
        EXPECT_EQ(Leaders(Game), C.Leaders) << testing::PrintToString(C.Totals);
    }
}

// Names in the lines stand between isolation marks: FSI (U+2068) ... PDI (U+2069).
#define I(Name) "\u2068" Name "\u2069"

TEST(WinnerLine, NamesTheWinnerOrTheTie)
{
    const struct {
        std::vector<std::string> Names;
        int Points, Players;
        const char* Line;
    } Cases[] = {
        {{"Ann"}, 212, 3, I("Ann") " wins with 212 points"},
        {{"Ann", "Bob"}, 180, 2, I("Ann") " and " I("Bob") " tie with 180 points"},
        {{"Ann", "Bob", "Cy"}, 180, 4, I("Ann") ", " I("Bob") " and " I("Cy") " tie with 180 points"},
        {{"Ann"}, 212, 1, I("Ann") " scores 212 points"},
        {{"Ann"}, 1, 2, I("Ann") " wins with 1 point"},
        {{"Ann", "Bob"}, 0, 2, I("Ann") " and " I("Bob") " tie with 0 points"},
        // A right-to-left name is one isolated run: the digits after it stay after it.
        {{"\u05D3\u05E0\u05D4"}, 90, 2, I("\u05D3\u05E0\u05D4") " wins with 90 points"},
        {{}, 0, 2, ""},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(WinnerLine(C.Names, C.Points, C.Players), C.Line);
}

TEST(ShownName, KeepsTheStartAndWholeCharacters)
{
    const struct {
        const char* Name;
        int Max;
        const char* Shown;
    } Cases[] = {
        {"Ada", 16, I("Ada")},
        {"Abcdefghijklmnop", 16, I("Abcdefghijklmnop")},
        {"Abcdefghijklmnopq", 16, I("Abcdefghijklmno\u2026")},
        // Two-byte Greek, three-byte CJK, four-byte characters: cut between characters.
        {"\u0391\u03b8\u03b7\u03bd\u03ac", 3, I("\u0391\u03b8\u2026")},
        {"\u738b\u5c0f\u660e\u738b\u5c0f", 4, I("\u738b\u5c0f\u660e\u2026")},
        {"\U0001F600\U0001F600\U0001F600", 2, I("\U0001F600\u2026")},
        {"", 16, I("")},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(ShownName(C.Name, C.Max), C.Shown) << C.Name;
}
#undef I

class PreviewTest : public GameFixture {};

// The candidate shows only over rows that can take it; the breakdown explains the first and
// third throws' adjustment.
TEST_F(PreviewTest, HoverOverFreeAndTakenRowsOnEveryThrow)
{
    Start(2);
    ThrowAndLand({6, 6, 6, 4, 2}); // first throw: 3 of a Kind 28 + 5, Bonus 24 + 5
    Game.ScoreCard.Cell[Sixes][1] = 18;
    Game.ScoreCard.Cell[Fours][2] = 4; // the other player's column does not close it in a classic game
    const struct {
        int Row;
        bool Candidate, Taken;
        const char* Breakdown;
    } FirstThrow[] = {
        {ThreeOfAKind, true, false, "28 + 5 for the first throw"},
        {Bonus, true, false, "24 + 5 for the first throw"},
        {Straight, true, false, "0 + 5 for the first throw"},
        {Fours, true, false, "4 + 5 for the first throw"},
        {Sixes, false, true, ""},
        {0, false, false, ""},
    };
    for (const auto& C : FirstThrow) {
        Game.HoverRow = C.Row;
        EXPECT_EQ(HoverShowsCandidate(Game), C.Candidate) << C.Row;
        EXPECT_EQ(HoverOnTakenRow(Game), C.Taken) << C.Row;
        EXPECT_EQ(HoverBreakdown(Game), C.Breakdown) << C.Row;
    }
    // Second throw: no adjustment to explain; third throw: 5 less.
    Hold({1, 2, 3});
    Game.RollAgainClick();
    ThrowAndLand({6, 6, 6, 4, 2});
    Game.HoverRow = Bonus;
    EXPECT_TRUE(HoverShowsCandidate(Game));
    EXPECT_EQ(HoverBreakdown(Game), "");
    Game.HoverRow = 0;
    Game.RollAgainClick();
    ThrowAndLand({6, 6, 6, 4, 2});
    Game.HoverRow = Bonus;
    EXPECT_EQ(HoverBreakdown(Game), "24 - 5 for the third throw");
    Game.HoverRow = ThreeOfAKind;
    EXPECT_EQ(HoverBreakdown(Game), "28 - 5 for the third throw");
    // Dice in flight, or waiting to be thrown, show nothing.
    Game.DiceAtRest = false;
    EXPECT_FALSE(HoverShowsCandidate(Game));
    EXPECT_EQ(HoverBreakdown(Game), "");
}

TEST_F(PreviewTest, ProfessionalRowsTakenByEitherPlayerAreClosed)
{
    Start(2, true);
    ThrowAndLand({1, 2, 3, 4, 5});
    Game.ScoreCard.Cell[Ones][1] = 3;
    Game.ScoreCard.Cell[Twos][2] = 6;
    for (const auto& [Row, Taken] : {std::pair{Ones, true}, {Twos, true}, {Straight, false}}) {
        Game.HoverRow = Row;
        EXPECT_EQ(HoverOnTakenRow(Game), Taken) << Row;
        EXPECT_EQ(HoverShowsCandidate(Game), !Taken) << Row;
    }
}

} // namespace
