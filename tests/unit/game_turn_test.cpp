// The flow of a turn: starting a game, throws and their prompts, holding dice,
// "Roll Again", the once-per-game third throw, ending the game, hover and clock.
#include "game_fixture.h"
#include "game_edit.h"
#include "render/SheetLayout.h"

#include "dice/World.h"

namespace {

using Turn = GameFixture;

TEST_F(Turn, StartGameSetsUpPlayersSheetAndTimers)
{
    Start(3, false, {2});
    EXPECT_EQ(Game.PlayerCount(), 3);
    EXPECT_EQ(Game.CurrentPlayer(), 1);
    EXPECT_EQ(Game.PlayerName()[2], "P2");
    EXPECT_TRUE(Game.IsComputer()[2]);
    // The third throw is given back to all MaxSeats seats, not just the three in play.
    for (int p = 1; p <= MaxSeats; ++p)
        EXPECT_TRUE(Game.ThirdThrowLeft()[p]);
    EXPECT_TRUE(Game.Playing());
    EXPECT_TRUE((Game.Phase() != TGamePhase::Idle));
    EXPECT_FALSE((Game.Phase() == TGamePhase::Idle));
    EXPECT_TRUE(Game.AwaitingThrow());
    // Seat 2 is a computer, but seat 1 begins, so no computer step may be waiting yet.
    EXPECT_FALSE(Game.ComputerStep().Pending);
}

TEST_F(Turn, AComputerFirstPlayerThrowsOneSecondAfterTheStart)
{
    Start(2, false, {1});
    // The computer does not throw inside StartGame: the throw is left as a pending step with a
    // delay in milliseconds, which TakeComputerStep carries out.
    EXPECT_TRUE(Game.ComputerStep().Pending);
    EXPECT_EQ(Game.ComputerStep().Kind, ComputerStepThrow);
    EXPECT_EQ(Game.ComputerStep().Delay, 1000);
}

// Follows one turn through its three throws. A click throws the waiting dice, landing them scores
// them, and RollAgain sets the loose ones out for the next click.
TEST_F(Turn, ThrowsCountUpAndTheThirdThrowIsSpentOnce)
{
    Start(1);
    Click();
    EXPECT_FALSE(Game.AwaitingThrow());
    EXPECT_FALSE(Game.Rerolled());
    LandDice(Game, {1, 2, 3, 4, 6});
    EXPECT_EQ(Game.ThrowNumber(), 1);

    Hold({2, 3});
    Game.RollAgain();
    EXPECT_TRUE(Game.AwaitingThrow());
    Click();
    EXPECT_TRUE(Game.Rerolled());
    LandDice(Game, {1, 2, 3, 4, 6});
    EXPECT_EQ(Game.ThrowNumber(), 2);
    // A second throw is part of every turn and leaves the third one untouched.
    EXPECT_TRUE(Game.ThirdThrowLeft()[1]);

    Game.RollAgain();
    // The third throw is spent as soon as it is asked for, before the click that throws the dice.
    EXPECT_FALSE(Game.ThirdThrowLeft()[1]);
    Click();
    EXPECT_TRUE(Game.ThirdThrowTaken());
    LandDice(Game, {1, 2, 3, 4, 6});
    EXPECT_EQ(Game.ThrowNumber(), 3);
    // No fourth throw.
    Game.RollAgain();
    EXPECT_FALSE(Game.AwaitingThrow());
}

// The first turn uses up the third throw. In the second turn one re-roll is still allowed, but
// after it neither a hold nor another re-roll has any effect.
TEST_F(Turn, AfterTheThirdThrowIsUsedEveryLaterSecondThrowOnlyRecords)
{
    Start(1);
    ThrowAndLand({1, 2, 3, 4, 6});
    Hold({1});
    Game.RollAgain();
    ThrowAndLand({1, 2, 3, 4, 6});
    Game.RollAgain();
    ThrowAndLand({1, 2, 3, 4, 6});
    ClickRow(Sixes);

    ThrowAndLand({1, 2, 3, 4, 6});
    Hold({1});
    Game.RollAgain();
    Click();
    EXPECT_FALSE(Game.ThirdThrowLeft()[1]) << "the third throw stays spent";
    LandDice(Game, {1, 2, 3, 4, 5});
    // A copy, not a reference: it has to keep the old place for the comparison after the click.
    const TVector3 Before = Game.DiceSet()[3].Position;
    Hold({3});
    EXPECT_FALSE(Game.DiceSet()[3].Held);
    EXPECT_EQ(Game.DiceSet()[3].Position, Before);
    // Die 1 is still held from before the second throw; the ignored click on die 3 adds nothing.
    EXPECT_EQ(Game.HeldCount(), 1);
    Game.RollAgain();
    EXPECT_FALSE(Game.AwaitingThrow());
}

TEST_F(Turn, ClickingADieHoldsItOnTheWallAndClickingAgainPutsItBack)
{
    Start(1);
    ThrowAndLand({1, 2, 3, 4, 6});
    // Puts the die at a spot of its own, so that the last checks can tell a return to where it lay
    // from a return to its starting place.
    Edit(Game).DiceSet[4].SetPosition(MakeVector(12, -285, 40));
    Hold({4});
    EXPECT_TRUE(Game.DiceSet()[4].Held);
    // For die 4 the place on the wall is x = -320 + 60 * 4 = -80.
    EXPECT_EQ(Game.DiceSet()[4].Position, TGame::HoldPosition(4));
    EXPECT_FALSE(Game.DiceSet()[4].Moving);
    EXPECT_EQ(Game.HeldCount(), 1);
    Hold({4});
    EXPECT_FALSE(Game.DiceSet()[4].Held);
    EXPECT_EQ(Game.DiceSet()[4].Position, MakeVector(12, -285, 40));
    EXPECT_EQ(Game.HeldCount(), 0);
}

TEST_F(Turn, OverlappingDiceUnderThePointerAreAllToggled)
{
    Start(1);
    ThrowAndLand({1, 2, 3, 4, 6});
    // One click with two dice under the pointer: both change over, and each counts as held.
    Click({2, 5});
    EXPECT_TRUE(Game.DiceSet()[2].Held);
    EXPECT_TRUE(Game.DiceSet()[5].Held);
    EXPECT_EQ(Game.HeldCount(), 2);
}

TEST(HoldPosition, StandsTheDiceInARowOnTheLowZWall)
{
    // The dice stand 60 apart, from x = -260 for die 1 to x = -20 for die 5.
    for (int i = 1; i <= DiceCount; ++i)
        EXPECT_EQ(TGame::HoldPosition(i), MakeVector(-320 + 60 * i, -210, -320));
}

struct TRollAgainCase {
    const char* Name;
    std::vector<int> Held;
    bool ReRolls;
};

// The fixture brings the game and the interface brings the parameter; GameFixture itself stays
// free of parameters for the other tests.
class RollAgain : public GameFixture, public testing::WithParamInterface<TRollAgainCase> {};

TEST_P(RollAgain, NeedsOneToFourHeldDice)
{
    Start(1);
    ThrowAndLand({1, 2, 3, 4, 6});
    for (int i : GetParam().Held)
        Click({i});
    Game.RollAgain();
    // AwaitingThrow tells whether dice were set out, Rerolled whether the turn moved on. A refusal
    // must leave both false.
    EXPECT_EQ(Game.AwaitingThrow(), GetParam().ReRolls);
    EXPECT_EQ(Game.Rerolled(), GetParam().ReRolls);
}

// Covers both ends of the range: with no die held the request is refused, and with all five held
// there is nothing left to throw.
const TRollAgainCase RollAgainCases[] = {
    {"NoneHeld", {}, false},
    {"OneHeld", {3}, true},
    {"FourHeld", {1, 2, 3, 4}, true},
    {"AllHeld", {1, 2, 3, 4, 5}, false},
};
INSTANTIATE_TEST_SUITE_P(Held, RollAgain, testing::ValuesIn(RollAgainCases),
    [](const testing::TestParamInfo<TRollAgainCase>& Info) { return std::string(Info.param.Name); });

TEST_F(Turn, RollAgainReplacesOnlyTheLooseDice)
{
    Start(1);
    ThrowAndLand({1, 2, 3, 4, 6});
    Hold({2, 4});
    // Keeps the address, since a new die with the same values would look equal; only the same
    // address proves that the held die was not replaced.
    const TDice* Held2 = &Game.DiceSet()[2];
    Game.RollAgain();
    EXPECT_EQ(&Game.DiceSet()[2], Held2);
    EXPECT_TRUE(Game.DiceSet()[2].Held);
    EXPECT_EQ(Game.DiceSet()[1].Position, StartPosition(1));
    EXPECT_FALSE(Game.DiceSet()[1].Held);
    EXPECT_EQ(Game.HeldCount(), 2);
}

TEST_F(Turn, RollAgainIsRefusedWhileTheDiceRoll)
{
    Start(1);
    Click();
    // Set directly, because a die in flight cannot be held by a click. With one die held the count
    // is in range, so only the rolling dice can be the reason for the refusal.
    Edit(Game).DiceSet[3].Held = true;
    Edit(Game).HeldCount = 1;
    // Also makes sure that the dice are still moving when the re-roll is asked for.
    ASSERT_TRUE(TickGame(Game));
    Game.RollAgain();
    EXPECT_FALSE(Game.Rerolled());
}

// A double click on Roll Again: the second press comes while the set-out dice wait for
// the throw (and rest, as waiting dice do). It does nothing and spends nothing.
TEST_F(Turn, ASecondRollAgainBeforeTheThrowDoesNothing)
{
    // Both states matter: with the third throw left, the second press could wrongly spend it; with
    // it spent, the second press could wrongly be judged as a request for a third throw.
    for (const bool ThirdLeft : {true, false}) {
        SCOPED_TRACE(ThirdLeft ? "third throw left" : "third throw spent");
        Start(1);
        // Has to come after Start, which gives every seat its third throw back.
        Edit(Game).ThirdThrowLeft[1] = ThirdLeft;
        ThrowAndLand({1, 2, 3, 4, 6});
        Hold({1});
        EXPECT_TRUE(Game.RollAgain());
        const TDice* Waiting = &Game.DiceSet()[2];
        Frame(); // the set-out dice rest while they wait
        EXPECT_FALSE(Game.RollAgain());
        EXPECT_FALSE(Game.ThirdThrowTaken());
        EXPECT_EQ(Game.ThirdThrowLeft()[1], ThirdLeft);
        EXPECT_EQ(&Game.DiceSet()[2], Waiting) << "the waiting dice are not set out again";
        Click();
        // Checked again after the click, because the throw that follows must still count as the
        // second one.
        EXPECT_EQ(Game.ThirdThrowLeft()[1], ThirdLeft);
        EXPECT_FALSE(Game.ThirdThrowTaken());
    }
}

TEST_F(Turn, ASheetClickWhileTheDiceRollDoesNothing)
{
    Start(1);
    Click();
    ASSERT_TRUE(TickGame(Game));
    ClickRow(Ones);
    EXPECT_EQ(Game.ScoreCard().Cell[Ones][1], EmptyScore);
    EXPECT_EQ(Game.HeldCount(), 0);
}

TEST_F(Turn, AQuickSecondClickCannotHoldADieInFlight)
{
    Start(1);
    Click();
    // No tick has run since the throw, so the dice have hardly left their places; they must count
    // as moving from the moment they are thrown.
    Click({1});
    EXPECT_FALSE(Game.DiceSet()[1].Held);
}

TEST_F(Turn, HumanInputIsIgnoredDuringAComputersTurn)
{
    Start(2, false, {1});
    Click();
    EXPECT_TRUE(Game.AwaitingThrow());
    // Called directly instead of waiting for the delay to run out.
    Game.TakeComputerStep(); // the computer throws
    LandDice(Game, {1, 2, 3, 4, 6});
    Click({1});
    EXPECT_FALSE(Game.DiceSet()[1].Held);
    // Forced, so that RollAgain cannot be refused merely for want of a held die; what is left to
    // refuse it is the computer's turn.
    Edit(Game).DiceSet[1].Held = true;
    Edit(Game).HeldCount = 1;
    Game.RollAgain();
    EXPECT_FALSE(Game.Rerolled());
    // At y = 150 the pointer is over row 2, as (150 - 107) / 21 is 2, so the 0 below comes from
    // the computer's turn and not from a miss.
    Game.PointAtRow(SheetLayout::RowAt(600, 150, 500, 100, 208, 332));
    EXPECT_EQ(Game.HoverRow(), 0);
    ClickRow(Sixes);
    EXPECT_EQ(Game.ScoreCard().Cell[Sixes][1], EmptyScore);
}

TEST_F(Turn, EndGameMidTurnShowsTheCellsSoFarAndAClickReturnsToTheMenu)
{
    Start(2);
    ThrowAndLand({5, 5, 1, 2, 3});
    ClickRow(Fives);
    ThrowAndLand({1, 2, 3, 4, 6});
    Game.EndGame(); // asks
    Game.EndGame(); // ends
    EXPECT_TRUE(Game.ResultsShown());
    EXPECT_FALSE(Game.Playing());
    EXPECT_EQ(GamesEnded, 1);
    // Two fives and the 5 of a first throw. Player 2's dice had landed but were never recorded, so
    // that total stays 0.
    EXPECT_EQ(Game.ScoreCard().Cell[Fives][1], 15);
    EXPECT_EQ(Game.ScoreCard().Cell[Total][2], 0);
    // The dice and the clock stand still while the results show.
    Edit(Game).DiceSet[1].Moving = true;
    // The dice were marked as moving just before, so a tick would have something to do; 500 ms is
    // more than enough for several steps.
    const uint32_t LastTick = Game.LastTick();
    const TDice Before = Game.DiceSet()[1];
    EXPECT_FALSE(Game.Tick(LastTick + 500));
    EXPECT_EQ(Game.LastTick(), LastTick);
    EXPECT_EQ(Game.DiceSet()[1].Position, Before.Position);
    EXPECT_EQ(Game.DiceSet()[1].Corners, Before.Corners);
    Click();
    EXPECT_FALSE(Game.ResultsShown());
    EXPECT_FALSE((Game.Phase() != TGamePhase::Idle));
    EXPECT_TRUE((Game.Phase() == TGamePhase::Idle));
}

TEST_F(Turn, AClickOnTheResultsReturnsToTheMenuDuringAComputersTurn)
{
    Start(2, false, {2});
    ThrowAndLand({5, 5, 1, 2, 3});
    ClickRow(Fives);
    Game.EndGame(); // asks
    Game.EndGame(); // ends
    // Seat 2 is a computer and has the turn, when clicks are otherwise ignored. The results must
    // take the click all the same, or there would be no way back to the menu.
    Click();
    EXPECT_TRUE((Game.Phase() == TGamePhase::Idle));
    EXPECT_FALSE(Game.ResultsShown());
}

// A computer step pending when the game is ended must not act afterwards, even if a
// timer event that was already queued still arrives.
struct TPendingCase {
    const char* Name;
    // The kind of step that has to be waiting at the moment the game is ended.
    int Tag;
};

class EndGameWithPendingStep : public GameFixture, public testing::WithParamInterface<TPendingCase> {};

TEST_P(EndGameWithPendingStep, NothingHappensAfterTheResults)
{
    Start(2, false, {1});
    Game.TakeComputerStep(); // throw
    LandDice(Game, {6, 6, 6, 2, 2});
    // After the dice land, the computer waits to decide. One more step is needed to get to the
    // pass.
    if (GetParam().Tag == ComputerStepPass)
        Game.TakeComputerStep(); // records the full house, then waits to pass
    ASSERT_EQ(Game.ComputerStep().Kind, GetParam().Tag);
    ASSERT_TRUE(Game.ComputerStep().Pending);
    // A copy of the sheet, so that anything written after the end shows up as a difference.
    const TScoreCard Card = Game.ScoreCard();
    const int Player = Game.CurrentPlayer();

    Game.EndGame(); // asks
    Game.EndGame(); // ends
    EXPECT_FALSE(Game.ComputerStep().Pending);
    // Stands for the late timer event. Had it acted, Decide would have written a score and Pass
    // would have given the turn to player 2.
    Game.TakeComputerStep();
    EXPECT_EQ(Game.CurrentPlayer(), Player);
    EXPECT_EQ(GamesEnded, 1);
    EXPECT_TRUE(Game.ResultsShown());
    // Runs to 13 to take in the total as well as the twelve rows.
    for (int Row = 1; Row <= 13; ++Row)
        EXPECT_EQ(Game.ScoreCard().Cell[Row][1], Card.Cell[Row][1]);
    // A new frame finds the landed dice again and must not start another computer step.
    Frame();
    EXPECT_FALSE(Game.ComputerStep().Pending);
}

const TPendingCase PendingCases[] = {{"Decide", ComputerStepDecide}, {"Pass", ComputerStepPass}};
INSTANTIATE_TEST_SUITE_P(Step, EndGameWithPendingStep, testing::ValuesIn(PendingCases),
    [](const testing::TestParamInfo<TPendingCase>& Info) { return std::string(Info.param.Name); });

TEST_F(Turn, EndGameBeforeTheComputersFirstThrowStopsIt)
{
    Start(1, false, {1});
    Game.EndGame(); // asks
    Game.EndGame(); // ends
    Game.TakeComputerStep();
    // The step left over was the throw, so dice that still wait show that it did not happen.
    EXPECT_TRUE(Game.AwaitingThrow());
}

TEST_F(Turn, ANewGameForgetsAStepLeftPendingByTheLastOne)
{
    Start(2, false, {1});
    Game.EndGame(); // asks
    Game.EndGame(); // ends
    Click();
    // Now a person begins, so a pending step could only have come from the game before.
    Start(2, false, {2});
    EXPECT_FALSE(Game.ComputerStep().Pending);
    EXPECT_TRUE(Game.Playing());
    EXPECT_FALSE(Game.ResultsShown());
}

// Sheet 208 x 332 at (500, 100): rows are 21 pixels high from y = 107.
struct THoverCase {
    const char* Name;
    // Only the pointer and the sheet's height vary; the sheet's corner and width are the same in
    // each case.
    int X, Y, SheetHeight;
    int Row;
};

class Hover : public GameFixture, public testing::WithParamInterface<THoverCase> {};

TEST_P(Hover, FindsTheRowUnderThePointer)
{
    Start(1);
    // The dice must have landed first: while they wait for the throw no row is hovered at all.
    ThrowAndLand({1, 2, 3, 4, 6});
    const THoverCase& C = GetParam();
    Game.PointAtRow(SheetLayout::RowAt(C.X, C.Y, 500, 100, 208, C.SheetHeight));
    EXPECT_EQ(Game.HoverRow(), C.Row);
}

// The row is (Y - 107) / 21 inside the margins: 200 gives 4 and 378 gives 12. At 379 the division
// still gives 12, but the point is in the bottom margin. A taller sheet does not stretch the rows:
// 372 is still row 12, and 390 falls on the 13th, which is the total and gives 0.
const THoverCase HoverCases[] = {
    {"FirstRow", 600, 131, 332, 1},
    {"TopMargin", 600, 130, 332, 0},
    {"LeftMargin", 534, 200, 332, 0},
    {"RightMargin", 674, 200, 332, 0},
    {"InsideRight", 673, 200, 332, 4},
    {"Zindaro", 600, 378, 332, 12},
    {"BottomMargin", 600, 379, 332, 0},
    {"TallSheetTotalRow", 600, 390, 400, 0},
    {"TallSheetFarBelow", 600, 440, 500, 0},
    {"TallSheetLastRow", 600, 372, 500, 12},
};
INSTANTIATE_TEST_SUITE_P(Pointer, Hover, testing::ValuesIn(HoverCases),
    [](const testing::TestParamInfo<THoverCase>& Info) { return std::string(Info.param.Name); });

TEST_F(Turn, NoRowIsHoveredWhileTheDiceWait)
{
    Start(1);
    // This point is over row 4 once dice have landed, so the 0 is due to the waiting dice.
    Game.PointAtRow(SheetLayout::RowAt(600, 200, 500, 100, 208, 332));
    EXPECT_EQ(Game.HoverRow(), 0);
}

TEST(NoGameYet, EventsBeforeTheFirstGameTouchNoDice)
{
    TRandom Rng = TRandom::FromSeed(1);
    TGame Game(Rng);
    // The lambda answers yes for every die, so the click claims to hit dice that do not exist yet.
    for (const TMove& Move : ClickMoves(Game, [](int) { return true; }))
        ApplyMove(Game, Move);
    Game.RollAgain();
    Game.Throw();
    Game.EvaluateDice();
    Game.TakeComputerStep();
    EXPECT_FALSE(TickGame(Game));
    EXPECT_FALSE(Game.DiceSet().Filled());
    EXPECT_FALSE(Game.Evaluated());
    EXPECT_FALSE(Game.AwaitingThrow());
}

// The steps a tick runs follow the time since the last tick, in whole 10 ms steps, at
// most five: a stall pauses the dice instead of making them jump.
struct TClockCase {
    const char* Name;
    // Times in milliseconds, unsigned and 32 bits wide, so their difference stays right when the
    // counter wraps.
    uint32_t LastTick, Now;
    int64_t Steps;
};

class Clock : public testing::TestWithParam<TClockCase> {};

TEST_P(Clock, RunsTheStepsTheElapsedTimeHolds)
{
    TRandom Rng = TRandom::FromSeed(1);
    TGame Game(Rng);
    Game.StartGame(TGameSetup{});
    // Without the throw the dice would only be waiting; they have to be in motion for steps to be
    // counted.
    Game.Throw();
    Edit(Game).LastTick = GetParam().LastTick;
    // True even when no whole step has passed: the dice are still rolling.
    EXPECT_TRUE(Game.Tick(GetParam().Now));
    EXPECT_EQ(Game.DiceSet().Steps, GetParam().Steps);
    EXPECT_EQ(Game.LastTick(), GetParam().Now);
}

// A last tick of 0 means that there was none yet, so one step runs and not the five of a long gap.
// In CounterWraps 6 ms remain up to the wrap and 14 follow, 20 in all, so two steps. Three seconds
// would be 300 steps and are cut to five.
const TClockCase ClockCases[] = {
    {"FirstTick", 0, 123456, 1},
    {"TenMilliseconds", 1000, 1010, 1},
    {"ThirtyMilliseconds", 1000, 1030, 3},
    {"LessThanAStep", 1000, 1004, 0},
    {"CounterWraps", 4294967290u, 14, 2},
    {"StallOfThreeSeconds", 1000, 4000, 5},
};
INSTANTIATE_TEST_SUITE_P(Ticks, Clock, testing::ValuesIn(ClockCases),
    [](const testing::TestParamInfo<TClockCase>& Info) { return std::string(Info.param.Name); });

} // namespace

// The pointer rests on the row just recorded while the next player's dice are set out: the
// waiting dice must not show a candidate there, nor after a re-roll.
TEST_F(Turn, NewDiceClearTheHoveredRow)
{
    Start(2);
    ThrowAndLand({2, 2, 3, 5, 6});
    ClickRow(Twos);
    ASSERT_EQ(Game.CurrentPlayer(), 2);
    EXPECT_EQ(Game.HoverRow(), 0);
    ThrowAndLand({1, 1, 3, 5, 6});
    Hold({1});
    // Set directly, so that RollAgain has a hovered row to clear; recording the Twos had already
    // cleared the one before.
    Edit(Game).HoverRow = Ones;
    Game.RollAgain();
    ASSERT_TRUE(Game.Rerolled());
    EXPECT_EQ(Game.HoverRow(), 0);
}
