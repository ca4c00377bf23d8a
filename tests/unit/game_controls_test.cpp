// Roll Again's enabled state, the throw counter, End Game's question and the mark a record
// leaves on its player's sheet.
#include "game_fixture.h"
#include "game_edit.h"

#include <functional>

namespace {

// The turn states below are reached by lambdas, which need the fixture's helpers in public.
class ControlsTest : public GameFixture {
public:
    using GameFixture::Click;
    using GameFixture::ClickRow;
    using GameFixture::Game;
    using GameFixture::Hold;
    using GameFixture::ThrowAndLand;
};

// One to four dice held, then a press of Roll Again and the dice thrown again.
void HoldAndRollAgain(ControlsTest& T, std::initializer_list<int> Dice)
{
    T.Hold(Dice);
    ASSERT_TRUE(T.Game.RollAgain());
    T.ThrowAndLand({1, 2, 3, 4, 6});
}

struct TTurnCase {
    const char* State;
    std::function<void(ControlsTest&)> Reach;
    bool RollAgain;        // Roll Again can act
    const char* Counter;   // throw number and throws of the turn
};

// Roll Again can act exactly when a person's dice rest with one to four held and a throw of
// the turn left; the counter says which throw of two or three it is.
TEST_F(ControlsTest, RollAgainAndTheCounterInEveryTurnState)
{
    const TTurnCase Cases[] = {
        {"before the first throw", [](ControlsTest&) {}, false, "1 of 3"},
        {"dice in flight, one held before",
         [](ControlsTest& T) {
             T.ThrowAndLand({1, 2, 3, 4, 6});
             T.Hold({1});
             Edit(T.Game).DiceAtRest = false;
         },
         false, "1 of 3"},
        {"first throw at rest, none held", [](ControlsTest& T) { T.ThrowAndLand({1, 2, 3, 4, 6}); }, false, "1 of 3"},
        {"first throw, one held",
         [](ControlsTest& T) {
             T.ThrowAndLand({1, 2, 3, 4, 6});
             T.Hold({1});
         },
         true, "1 of 3"},
        {"first throw, four held",
         [](ControlsTest& T) {
             T.ThrowAndLand({1, 2, 3, 4, 6});
             T.Hold({1, 2, 3, 4});
         },
         true, "1 of 3"},
        {"first throw, all five held",
         [](ControlsTest& T) {
             T.ThrowAndLand({1, 2, 3, 4, 6});
             T.Hold({1, 2, 3, 4, 5});
         },
         false, "1 of 3"},
        {"set out again, waiting for the second throw",
         [](ControlsTest& T) {
             T.ThrowAndLand({1, 2, 3, 4, 6});
             T.Hold({1, 2});
             T.Game.RollAgain();
         },
         false, "2 of 3"},
        {"second throw, third throw left, two held",
         [](ControlsTest& T) {
             T.ThrowAndLand({1, 2, 3, 4, 6});
             HoldAndRollAgain(T, {1, 2});
         },
         true, "2 of 3"},
        {"second throw, third throw used in an earlier turn",
         [](ControlsTest& T) {
             Edit(T.Game).ThirdThrowLeft[1] = false;
             T.ThrowAndLand({1, 2, 3, 4, 6});
             HoldAndRollAgain(T, {1, 2});
         },
         false, "2 of 2"},
        {"first throw, third throw used in an earlier turn",
         [](ControlsTest& T) {
             Edit(T.Game).ThirdThrowLeft[1] = false;
             T.ThrowAndLand({1, 2, 3, 4, 6});
             T.Hold({1});
         },
         true, "1 of 2"},
        {"third throw",
         [](ControlsTest& T) {
             T.ThrowAndLand({1, 2, 3, 4, 6});
             HoldAndRollAgain(T, {1, 2});
             HoldAndRollAgain(T, {});
         },
         false, "3 of 3"},
        {"End Game's question open",
         [](ControlsTest& T) {
             T.ThrowAndLand({1, 2, 3, 4, 6});
             T.Hold({1});
             T.Game.EndGame();
         },
         true, "1 of 3"},
        {"results shown",
         [](ControlsTest& T) {
             T.ThrowAndLand({1, 2, 3, 4, 6});
             T.Hold({1, 2});
             T.Game.ShowResults();
         },
         false, "1 of 3"},
    };
    for (const TTurnCase& C : Cases) {
        Start(2);
        C.Reach(*this);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(Game.RollAgainEnabled(), C.RollAgain) << C.State;
        // A person's turn: the hint may be asked for until the results show.
        EXPECT_EQ(Game.HintEnabled(), !Game.ResultsShown()) << C.State;
        EXPECT_EQ(std::to_string(Game.ThrowNumber()) + " of " + std::to_string(Game.ThrowsThisTurn()), C.Counter)
            << C.State;
        // Enabled means a press sets the loose dice out again (or, with the question open,
        // answers it); disabled means the press changes nothing.
        const bool Asked = Game.EndGameAsked(), Awaiting = Game.AwaitingThrow();
        const int Held = Game.HeldCount();
        const bool Acted = Game.RollAgain();
        EXPECT_EQ(Acted, C.RollAgain && !Asked) << C.State;
        EXPECT_EQ(Game.AwaitingThrow(), Acted || Awaiting) << C.State;
        EXPECT_EQ(Game.HeldCount(), Held) << C.State;
        EXPECT_FALSE(Game.EndGameAsked()) << C.State;
    }
}

// A computer's dice are never the person's to roll again, whatever it holds.
TEST_F(ControlsTest, RollAgainAndHintAreNeverEnabledInAComputersTurn)
{
    Start(2, false, {1});
    EXPECT_FALSE(Game.HintEnabled());
    Game.TakeComputerStep(); // it throws
    LandDice(Game, {1, 2, 3, 4, 6});
    for (int Held = 1; Held <= 4; ++Held) {
        Edit(Game).DiceSet[Held].Held = true;
        Edit(Game).HeldCount = Held;
        EXPECT_FALSE(Game.RollAgainEnabled()) << Held << " held";
    }
    // Its turn counts its throws like anyone's.
    EXPECT_EQ(Game.ThrowNumber(), 1);
    EXPECT_EQ(Game.ThrowsThisTurn(), 3);
}

// End Game asks once in every state of a game that is not over; a second press or Enter ends
// the game, Escape or a click elsewhere plays on with nothing else changed. While it asks, a
// computer's pending step waits.
TEST_F(ControlsTest, EndGameAsksOnceInEveryState)
{
    enum TAnswer { SecondPress, Enter, Escape, ClickElsewhere, RollAgain, HoldKey };
    const struct {
        const char* State;
        std::set<int> Computers;
        std::function<void(ControlsTest&)> Reach;
    } States[] = {
        {"waiting for the throw", {}, [](ControlsTest&) {}},
        {"dice in flight", {}, [](ControlsTest& T) { T.Click(); }},
        {"dice at rest", {}, [](ControlsTest& T) { T.ThrowAndLand({2, 2, 5, 5, 6}); }},
        {"held dice set out for the second throw", {},
         [](ControlsTest& T) {
             T.ThrowAndLand({2, 2, 5, 5, 6});
             T.Hold({1, 2});
             T.Game.RollAgain();
         }},
        {"a computer about to throw", {1}, [](ControlsTest&) {}},
        {"a computer looking at its dice", {1},
         [](ControlsTest& T) {
             T.Game.TakeComputerStep();
             LandDice(T.Game, {2, 2, 5, 5, 6});
         }},
        {"a computer's record on show", {1},
         [](ControlsTest& T) {
             T.Game.TakeComputerStep();
             LandDice(T.Game, {6, 6, 6, 6, 6});
             T.Game.TakeComputerStep(); // records Zindaro; the pass waits
         }},
    };
    for (const auto& S : States)
        for (TAnswer Answer : {SecondPress, Enter, Escape, ClickElsewhere, RollAgain, HoldKey}) {
            Start(2, false, S.Computers);
            GamesEnded = 0;
            S.Reach(*this);
            const bool Awaiting = Game.AwaitingThrow(), Rest = Game.DiceAtRest();
            const int Player = Game.CurrentPlayer(), Held = Game.HeldCount();
            const size_t Records = Game.Recorded().size();
            const TPendingStep Step = Game.ComputerStep();
            Game.EndGame();
            EXPECT_TRUE(Game.EndGameAsked()) << S.State;
            EXPECT_FALSE(Game.ResultsShown()) << S.State << ": the first press only asks";
            EXPECT_EQ(GamesEnded, 0) << S.State;
            // A computer's step that comes due while the question is open does nothing and
            // comes round again.
            if (Step.Pending) {
                Game.TakeComputerStep();
                EXPECT_TRUE(Game.ComputerStep().Pending) << S.State;
                EXPECT_EQ(Game.ComputerStep().Kind, Step.Kind) << S.State;
                EXPECT_EQ(Game.CurrentPlayer(), Player) << S.State;
                EXPECT_EQ(Game.Recorded().size(), Records) << S.State;
                EXPECT_EQ(Game.AwaitingThrow(), Awaiting) << S.State;
            }
            switch (Answer) {
            case SecondPress: Game.EndGame(); break;
            case Enter: Game.ConfirmEndGame(); break;
            case Escape: Game.CancelEndGame(); break;
            case ClickElsewhere: Click({1, 2, 3, 4, 5}); break;
            case RollAgain: Game.RollAgain(); break;
            case HoldKey: Game.HoldDie(3); break;
            }
            const bool Ends = Answer == SecondPress || Answer == Enter;
            EXPECT_EQ(Game.ResultsShown(), Ends) << S.State << ", answer " << Answer;
            EXPECT_EQ(GamesEnded, Ends ? 1 : 0) << S.State << ", answer " << Answer;
            EXPECT_FALSE(Game.EndGameAsked()) << S.State << ", answer " << Answer;
            if (Ends) {
                EXPECT_FALSE(Game.ComputerStep().Pending) << S.State << ": no computer step after the end";
            } else {
                // Playing on: the answer did not throw, record or hold, and the computer's
                // step is still to come.
                EXPECT_EQ(Game.AwaitingThrow(), Awaiting) << S.State << ", answer " << Answer;
                EXPECT_EQ(Game.DiceAtRest(), Rest) << S.State << ", answer " << Answer;
                EXPECT_EQ(Game.HeldCount(), Held) << S.State << ", answer " << Answer;
                EXPECT_EQ(Game.CurrentPlayer(), Player) << S.State << ", answer " << Answer;
                EXPECT_EQ(Game.Recorded().size(), Records) << S.State << ", answer " << Answer;
                EXPECT_EQ(Game.ComputerStep().Pending, Step.Pending) << S.State << ", answer " << Answer;
            }
        }
}

TEST_F(ControlsTest, NothingIsAskedOnceTheGameIsOverOrBeforeTheNext)
{
    Start(1);
    Game.ShowResults();
    GamesEnded = 0;
    Game.EndGame();
    EXPECT_FALSE(Game.EndGameAsked());
    Game.ConfirmEndGame();
    EXPECT_EQ(GamesEnded, 0);
    // Enter with nothing asked ends nothing.
    Start(1);
    Game.ConfirmEndGame();
    EXPECT_FALSE(Game.ResultsShown());
    // A question left open when the game ends on its own is gone with it, and a new game
    // starts without one.
    Game.EndGame();
    Game.ShowResults();
    EXPECT_FALSE(Game.EndGameAsked());
    Game.EndGame();
    Start(1);
    EXPECT_FALSE(Game.EndGameAsked());
}

// Any player's sheet can be looked at in the classic game; the current player's comes back by
// itself when play needs it (their throw, their dice at rest, pointing at the sheet, the turn
// passing to a person), and the professional game's one sheet has nothing else to show.
TEST_F(ControlsTest, AnotherPlayersSheetIsShownUntilPlayNeedsTheCurrentOne)
{
    Start(3, false, {3});
    LookAtSheet(2);
    EXPECT_EQ(View.SheetPlayer(), 2);
    LookAtSheet(1);
    EXPECT_EQ(View.SheetPlayer(), 1) << "the current player's own: nothing else is looked at";
    EXPECT_EQ(View.ViewedSheet(), 0);
    LookAtSheet(6);
    EXPECT_EQ(View.SheetPlayer(), 1) << "no such player";
    struct TCase {
        const char* What;
        std::function<void()> Before, Play;
    } Cases[] = {
        {"the person throws", [] {}, [&] { Click(); }},
        {"the person's dice come to rest", [&] { Click(); }, [&] { LandDice(Game, {1, 2, 3, 4, 5}); Frame(); }},
        {"the person points at a row", [&] { ThrowAndLand({1, 2, 3, 4, 5}); }, [&] { View.PointAtRow(Ones); }},
    };
    for (const TCase& C : Cases) {
        Start(3, false, {3});
        C.Before();
        LookAtSheet(3);
        EXPECT_EQ(View.SheetPlayer(), 3) << C.What;
        C.Play();
        EXPECT_EQ(View.SheetPlayer(), 1) << C.What;
    }
    // Looked at while a computer plays, until its turn passes to a person.
    Start(2, false, {2});
    ThrowAndLand({1, 2, 3, 4, 5});
    ClickRow(Straight);
    LookAtSheet(1); // back to the person's own sheet while the computer plays
    EXPECT_EQ(View.SheetPlayer(), 1);
    EXPECT_EQ(View.RecordMark().Player, 0) << "asking for a sheet ends the record's moment";
    Game.TakeComputerStep(); // the computer throws
    EXPECT_EQ(View.SheetPlayer(), 1);
    LandDice(Game, {5, 5, 5, 5, 5});
    Game.TakeComputerStep(); // records: its record shows on its own sheet
    EXPECT_EQ(View.SheetPlayer(), 2);
    Game.EndRecordMark();
    Game.TakeComputerStep(); // passes
    EXPECT_EQ(Game.CurrentPlayer(), 1);
    EXPECT_EQ(View.SheetPlayer(), 1);
    // One shared sheet.
    Start(2, true);
    LookAtSheet(2);
    EXPECT_EQ(View.ViewedSheet(), 0);
}

// A record is marked on its player's sheet for its moment: a person's until the mark's timer
// or the next person's throw, a computer's until its turn passes.
TEST_F(ControlsTest, RecordIsMarkedOnItsPlayersSheet)
{
    Start(2);
    EXPECT_EQ(View.RecordMark().Player, 0);
    ThrowAndLand({6, 6, 6, 2, 2});
    ClickRow(FullHouse);
    EXPECT_EQ(Game.CurrentPlayer(), 2);
    EXPECT_EQ(View.RecordMark(), (TSheetView::TRecordMark{1, FullHouse}));
    EXPECT_TRUE(Game.MarkStep().Pending);
    EXPECT_GE(Game.MarkStep().Delay, 1000);
    EXPECT_LE(Game.MarkStep().Delay, 2000);
    EXPECT_EQ(View.SheetPlayer(), 1) << "the sheet still shows the record";
    Game.EndRecordMark();
    EXPECT_EQ(View.SheetPlayer(), 2);
    EXPECT_FALSE(Game.MarkStep().Pending);
    // The next person's throw turns the sheet to their own column at once.
    ThrowAndLand({1, 2, 3, 4, 5});
    ClickRow(Straight);
    EXPECT_EQ(View.SheetPlayer(), 2);
    Click();
    EXPECT_EQ(View.RecordMark().Player, 0);
    EXPECT_EQ(View.SheetPlayer(), 1);

    // A computer's record stays on its own sheet, marked, until its turn passes; the pass
    // waits at least as long as the mark.
    Start(2, false, {2});
    ThrowAndLand({1, 2, 3, 4, 5});
    ClickRow(Straight);
    Game.EndRecordMark();
    Game.TakeComputerStep(); // the computer throws
    EXPECT_EQ(View.SheetPlayer(), 2);
    LandDice(Game, {5, 5, 5, 5, 5});
    Game.TakeComputerStep(); // records Zindaro
    EXPECT_EQ(Game.CurrentPlayer(), 2);
    EXPECT_EQ(View.RecordMark(), (TSheetView::TRecordMark{2, Zindaro}));
    EXPECT_EQ(Game.ComputerStep().Kind, ComputerStepPass);
    EXPECT_GE(Game.ComputerStep().Delay, Game.MarkStep().Delay) << "play moves on after the mark's moment";
    Game.EndRecordMark();
    Game.TakeComputerStep(); // passes
    EXPECT_EQ(Game.CurrentPlayer(), 1);
    EXPECT_EQ(View.SheetPlayer(), 1);

    // The results and a new game clear the mark.
    ThrowAndLand({1, 1, 1, 1, 2});
    ClickRow(Ones);
    Game.ShowResults();
    EXPECT_EQ(View.RecordMark().Player, 0);
    EXPECT_FALSE(Game.MarkStep().Pending);
    Start(2);
    EXPECT_EQ(View.RecordMark().Player, 0);
}

// In the professional game both players share one sheet: a record stays marked through the
// next player's throw.
TEST_F(ControlsTest, AProfessionalRecordStaysMarkedThroughTheNextThrow)
{
    Start(2, true);
    ThrowAndLand({1, 2, 3, 4, 5});
    ClickRow(Straight);
    ThrowAndLand({6, 6, 6, 2, 2});
    EXPECT_EQ(View.RecordMark(), (TSheetView::TRecordMark{1, Straight}));
    // The next record, within the first one's moment, has a moment of its own.
    const int First = Game.MarkStep().Kind;
    ClickRow(FullHouse);
    EXPECT_EQ(View.RecordMark(), (TSheetView::TRecordMark{2, FullHouse}));
    EXPECT_NE(Game.MarkStep().Kind, First);
}

} // namespace
