// Who leads, who won, names in lines, and which rows pointing at shows a candidate over.
#include "game/Preview.h"
#include "game/Standings.h"
#include "game_fixture.h"
#include "game_edit.h"

#include <vector>

namespace {

class StandingsTest : public GameFixture {
protected:
    void Totals(std::vector<int> Points)
    {
        Start(int(Points.size()));
        for (int p = 1; p <= int(Points.size()); ++p)
            Edit(Game).ScoreCard.Cell[Total][p] = Points[p - 1];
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

TEST_F(PreviewTest, ProfessionalRowsTakenByEitherPlayerAreClosed)
{
    Start(2, true);
    ThrowAndLand({1, 2, 3, 4, 5});
    Edit(Game).ScoreCard.Cell[Ones][1] = 3;
    Edit(Game).ScoreCard.Cell[Twos][2] = 6;
    for (const auto& [Row, Taken] : {std::pair{Ones, true}, {Twos, true}, {Straight, false}}) {
        View.SetHoverRow(Row);
        EXPECT_EQ(HoverOnTakenRow(Game, View.HoverRow()), Taken) << Row;
        EXPECT_EQ(HoverShowsCandidate(Game, View.HoverRow()), !Taken) << Row;
    }
}

} // namespace
