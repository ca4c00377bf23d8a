// The status lines read off the game's state: what a person may do now, and nothing for a
// game that is not on.
#include "game/Game.h"
#include "game/SheetView.h"
#include "../unit/game_edit.h"
#include "render/StatusText.h"

#include <gtest/gtest.h>

namespace {

// Expected holds the message line first, then the prompt; an empty prompt means that no prompt may
// show.
struct TStatusCase {
    const char* Name;
    bool Computer, Awaiting, Rerolled, ThirdLeft, Refused;
    TStatusLines Expected;
};

// The player's name, isolated, and whose turn it is.
const std::string Turn = "\u2068Ada\u2069's turn: ";

const TStatusCase Cases[] = {
    {"PersonWaitsToThrow", false, true, false, true, false, {Turn + TextClickToThrow, ""}},
    {"PersonFirstThrow", false, false, false, true, false, {TextDragToRotate, Turn + TextPromptFirst}},
    {"PersonSecondThrowThirdLeft", false, false, true, true, false, {TextDragToRotate, Turn + TextPromptSecond}},
    {"PersonSecondThrowNoThirdLeft", false, false, true, false, false, {TextDragToRotate, Turn + TextPromptLast}},
    {"PersonRefusedBonus", false, false, false, true, true, {TextBonusRefused, ""}},
    {"RefusalGoesWithTheNextSetOut", false, true, true, true, true, {Turn + TextClickToThrow, ""}},
    {"ComputerWaits", true, true, false, true, false, {TextDragToRotate, Turn + TextComputerPlays}},
    {"ComputerThrew", true, false, true, true, false, {TextDragToRotate, Turn + TextComputerPlays}},
};

class Status : public testing::TestWithParam<TStatusCase> {};

TEST_P(Status, FollowsTheTurn)
{
    const TStatusCase& C = GetParam();
    TRandom Rng = TRandom::FromSeed(3);
    TGame Game(Rng);
    TSheetView View(Game);
    TGameSetup Setup;
    Setup.PlayerCount = 1;
    Setup.Computer[1] = C.Computer;
    Setup.Names[1] = "Ada";
    Game.StartGame(Setup);
    Edit(Game).AwaitingThrow = C.Awaiting;
    Edit(Game).Rerolled = C.Rerolled;
    Edit(Game).ThirdThrowLeft[1] = C.ThirdLeft;
    EXPECT_EQ(StatusLines(Game, View, C.Refused), C.Expected);
}

// Name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Lines, Status, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TStatusCase>& Info) { return std::string(Info.param.Name); });

// Right after a record the lines say it, and whose turn it is now: while a computer plays and
// while the next person is to throw; the name of a long name is shortened, its start kept.
TEST(StatusAfterARecord, SaysTheRecordAndWhoseTurnItIs)
{
    for (const bool NextIsComputer : {true, false}) {
        TRandom Rng = TRandom::FromSeed(3);
        TGame Game(Rng);
        TSheetView View(Game);
        TGameSetup Setup;
        Setup.PlayerCount = 2;
        Setup.Names[1] = "Ada";
        Setup.Names[2] = "Robo the tireless calculator";
        Setup.Computer[2] = NextIsComputer;
        Game.StartGame(Setup);
        Edit(Game).CandidateScores[Bonus] = 24;
        Game.RecordScore(Bonus);
        Game.NextPlayer();
        ASSERT_EQ(Game.CurrentPlayer(), 2);
        const TStatusLines Lines = StatusLines(Game, View, false);
        const std::string Robo = "\u2068Robo the tirele\u2026\u2069's turn: ";
        if (NextIsComputer)
            EXPECT_EQ(Lines, (TStatusLines{TextDragToRotate, "\u2068Ada\u2069 recorded Bonus: 24. " + Robo + TextComputerPlays}));
        else
            EXPECT_EQ(Lines, (TStatusLines{"\u2068Ada\u2069 recorded Bonus: 24.", Robo + TextClickToThrow}));
        Game.EndRecordMark();
        EXPECT_EQ(StatusLines(Game, View, false).Prompt.find("recorded"), std::string::npos) << "only while it is marked";
    }
}

TEST(StatusNoGame, SaysNothingBeforeOrAfterAGame)
{
    TRandom Rng = TRandom::FromSeed(3);
    TGame Game(Rng);
    TSheetView View(Game);
    EXPECT_EQ(StatusLines(Game, View, false), TStatusLines{});
    TGameSetup Setup;
    Game.StartGame(Setup);
    Game.ShowResults();
    Game.DismissResults();
    EXPECT_EQ(StatusLines(Game, View, true), TStatusLines{});
}

} // namespace
