// The status lines read off the game's state: what a person may do now, and nothing for a
// game that is not on.
#include "game/Game.h"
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

// A wait for a throw outranks a refusal: with Awaiting and Refused both true the message is
// TextClickToThrow. ThirdLeft decides the prompt only once Rerolled is true, giving
// TextPromptSecond or TextPromptLast.
const TStatusCase Cases[] = {
    {"PersonWaitsToThrow", false, true, false, true, false, {TextClickToThrow, ""}},
    {"PersonFirstThrow", false, false, false, true, false, {TextDragToRotate, TextPromptFirst}},
    {"PersonSecondThrowThirdLeft", false, false, true, true, false, {TextDragToRotate, TextPromptSecond}},
    {"PersonSecondThrowNoThirdLeft", false, false, true, false, false, {TextDragToRotate, TextPromptLast}},
    {"PersonRefusedBonus", false, false, false, true, true, {TextBonusRefused, ""}},
    {"RefusalGoesWithTheNextSetOut", false, true, true, true, true, {TextClickToThrow, ""}},
    {"ComputerWaits", true, true, false, true, false, {TextDragToRotate, ""}},
    {"ComputerThrew", true, false, true, true, false, {TextDragToRotate, ""}},
};

class Status : public testing::TestWithParam<TStatusCase> {};

TEST_P(Status, FollowsTheTurn)
{
    const TStatusCase& C = GetParam();
    TRandom Rng = TRandom::FromSeed(3);
    TGame Game(Rng);
    TGameSetup Setup;
    Setup.PlayerCount = 1;
    Setup.Computer[1] = C.Computer;
    Game.StartGame(Setup);
    // Set after StartGame, so the case's values replace whatever the start left in these fields.
    Game.AwaitingThrow = C.Awaiting;
    Game.Rerolled = C.Rerolled;
    Game.ThirdThrowLeft[1] = C.ThirdLeft;
    EXPECT_EQ(StatusLines(Game, C.Refused), C.Expected);
}

// Name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Lines, Status, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TStatusCase>& Info) { return std::string(Info.param.Name); });

TEST(StatusNoGame, SaysNothingBeforeOrAfterAGame)
{
    TRandom Rng = TRandom::FromSeed(3);
    TGame Game(Rng);
    EXPECT_EQ(StatusLines(Game, false), TStatusLines{});
    TGameSetup Setup;
    Game.StartGame(Setup);
    Game.ShowResults();
    Game.DismissResults();
    // Passing true here shows that even a refusal leaves both lines empty once the results are
    // dismissed.
    EXPECT_EQ(StatusLines(Game, true), TStatusLines{});
}

} // namespace
