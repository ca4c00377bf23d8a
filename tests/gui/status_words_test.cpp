// The words of the game screen in English, as the sources write them: the winner's line and
// what pointing at a row explains (the rows' candidates themselves are the game's).
#include "../unit/game_fixture.h"
#include "../unit/game_edit.h"
#include "game/Preview.h"
#include "render/StatusText.h"

#include <vector>

namespace {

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

#undef I

class PreviewTest : public GameFixture {};

// The candidate shows only over rows that can take it; the breakdown explains the first and
// third throws' adjustment.
TEST_F(PreviewTest, HoverOverFreeAndTakenRowsOnEveryThrow)
{
    Start(2);
    ThrowAndLand({6, 6, 6, 4, 2}); // first throw: 3 of a Kind 28 + 5, Bonus 24 + 5
    Edit(Game).ScoreCard.Cell[Sixes][1] = 18;
    Edit(Game).ScoreCard.Cell[Fours][2] = 4; // the other player's column does not close it in a classic game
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
        View.SetHoverRow(C.Row);
        EXPECT_EQ(HoverShowsCandidate(Game, View.HoverRow()), C.Candidate) << C.Row;
        EXPECT_EQ(HoverOnTakenRow(Game, View.HoverRow()), C.Taken) << C.Row;
        EXPECT_EQ(HoverBreakdown(Game, View), C.Breakdown) << C.Row;
    }
    // Second throw: no adjustment to explain; third throw: 5 less.
    Hold({1, 2, 3});
    Game.RollAgain();
    ThrowAndLand({6, 6, 6, 4, 2});
    View.SetHoverRow(Bonus);
    EXPECT_TRUE(HoverShowsCandidate(Game, View.HoverRow()));
    EXPECT_EQ(HoverBreakdown(Game, View), "");
    View.SetHoverRow(0);
    Game.RollAgain();
    ThrowAndLand({6, 6, 6, 4, 2});
    View.SetHoverRow(Bonus);
    EXPECT_EQ(HoverBreakdown(Game, View), "24 - 5 for the third throw");
    View.SetHoverRow(ThreeOfAKind);
    EXPECT_EQ(HoverBreakdown(Game, View), "28 - 5 for the third throw");
    // Dice in flight, or waiting to be thrown, show nothing.
    Edit(Game).DiceAtRest = false;
    EXPECT_FALSE(HoverShowsCandidate(Game, View.HoverRow()));
    EXPECT_EQ(HoverBreakdown(Game, View), "");
}

} // namespace
