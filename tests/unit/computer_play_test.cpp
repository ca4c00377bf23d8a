// The computer player in the game: the pacing of its timer steps, its use of the third
// throw, and whole games played through the real dice on a fake clock.
#include "game/FakeClock.h"
#include "game_fixture.h"
#include "game_edit.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

// One entry of the timer's history, as Note takes it from the game. The defaulted equality lets a
// test compare a whole turn's history with one EXPECT_EQ.
struct TTimerState {
    int Tag;
    int Interval;
    bool Enabled;
    bool operator==(const TTimerState&) const = default;
};

// GoogleTest finds this by argument lookup and prints a mismatch as, say, {tag 2, 1000 ms, on}
// instead of raw bytes.
std::ostream& operator<<(std::ostream& S, const TTimerState& T)
{
    return S << "{tag " << T.Tag << ", " << T.Interval << " ms, " << (T.Enabled ? "on" : "off") << "}";
}

// Plays a computer's turn by hand. Fire carries out the pending step, Land brings the dice to rest
// on chosen faces, and both then append the step now pending to Seen. The hook set in the
// constructor gathers the decisions meanwhile.
class ComputerTurn : public GameFixture {
protected:
    std::vector<TTimerState> Seen;
    std::vector<TDecision> Decisions;

    ComputerTurn()
    {
        Game.WatchDecisions([this](const TDecision& D) { Decisions.push_back(D); });
    }
    // A step that is not pending has no delay to speak of.
    void Note()
    {
        const TPendingStep& S = Game.ComputerStep();
        Seen.push_back({S.Kind, S.Pending ? S.Delay : 0, S.Pending});
    }
    // Takes the step at once without waiting out its delay, so the pacing is checked only through
    // the delays noted in Seen.
    void Fire()
    {
        Game.TakeComputerStep();
        Note();
    }
    // Dice that are held keep the face they have; their entries in Faces are ignored. The frame
    // that LandDice runs lets the game see the dice at rest and schedule the next step.
    void Land(const std::array<int, 5>& Faces)
    {
        LandDice(Game, Faces);
        Note();
    }
};

// The fives are dice 2 and 3, so the second landing sets only dice 1, 4 and 5. The sum 2 + 5 + 5 +
// 3 + 6 gives the 21 in Bonus.
TEST_F(ComputerTurn, ClassicTurnIsPacedThrowLookHoldLookRecordPass)
{
    Start(2, false, {1});
    Note();
    Fire(); // throw
    EXPECT_FALSE(Game.AwaitingThrow());
    Land({2, 5, 5, 3, 6});
    Fire(); // plan 2: hold the fives and throw again at once
    EXPECT_TRUE(Game.DiceSet()[2].Held && Game.DiceSet()[3].Held);
    EXPECT_FALSE(Game.AwaitingThrow());
    EXPECT_TRUE(Game.Rerolled());
    EXPECT_EQ(Game.HeldCount(), 2); // counted as for a person
    Land({2, 5, 5, 3, 6});
    Fire(); // record Bonus 21
    EXPECT_EQ(Game.ScoreCard().Cell[Bonus][1], 21);
    EXPECT_EQ(Game.CurrentPlayer(), 1);
    Fire(); // pass to the human
    EXPECT_EQ(Game.CurrentPlayer(), 2);
    EXPECT_TRUE(Game.AwaitingThrow());

    // In order: after the start, the throw, the landing, the hold with its new throw, the second
    // landing, the record and the pass. While dice roll or a human is to play, no step is pending.
    const std::vector<TTimerState> Expected = {
        {2, 1000, true}, {0, 0, false}, {0, 3000, true}, {0, 0, false},
        {0, 3000, true}, {1, 1500, true},  {0, 0, false},
    };
    EXPECT_EQ(Seen, Expected);
}

// Unlike the classic turn, no step of 1500 ms stands between the record and the next player's
// throw: the fourth entry is already the other computer's 1000 ms throw step.
TEST_F(ComputerTurn, ProfessionalTurnPassesAtOnceAfterTheRecord)
{
    Start(2, true, {1, 2});
    Note();
    Fire();
    Land({6, 6, 6, 2, 2});
    Fire(); // record FullHouse and pass at once to the other computer
    EXPECT_EQ(Game.ScoreCard().Cell[FullHouse][1], 42);
    EXPECT_EQ(Game.CurrentPlayer(), 2);
    const std::vector<TTimerState> Expected = {
        {2, 1000, true}, {0, 0, false}, {0, 3000, true}, {2, 1000, true},
    };
    EXPECT_EQ(Seen, Expected);
}

// Steps that only throw or pass make no decision. The five decisions are hold, hold and record in
// the first turn, then hold and record in the second.
TEST_F(ComputerTurn, UsesTheThirdThrowOnceInTheGame)
{
    Start(1, false, {1});
    Fire();
    Land({4, 4, 1, 5, 6}); // B4: hold the fours
    Fire();
    Land({4, 4, 4, 4, 1}); // A4 on the second throw: the third throw, for Zindaro
    Fire();
    EXPECT_FALSE(Game.ThirdThrowLeft()[1]);
    EXPECT_TRUE(Game.ThirdThrowTaken());
    Land({4, 4, 4, 4, 2}); // no Zindaro: A5 records the third throw's four
    Fire();
    EXPECT_EQ(Game.ScoreCard().Cell[FourOfAKind][1], 26);
    Fire(); // pass; the same computer's next turn
    Fire();
    Land({4, 4, 4, 4, 1}); // A4 on the first throw
    Fire();
    Land({4, 4, 4, 4, 2}); // no third throw left, FourOfAKind taken: A7 records
    Fire();
    EXPECT_EQ(Game.ScoreCard().Cell[ThreeOfAKind][1], 22);
    EXPECT_EQ(Game.ScoreCard().Cell[Zindaro][1], EmptyScore);
    // Stops the test here if the count is wrong, since the lines below index up to element 4.
    ASSERT_EQ(Decisions.size(), 5u);
    // The record after the third throw. Element 4 is the second turn's record, made on throw 2
    // because the third throw was already spent.
    EXPECT_EQ(Decisions[2].Throw, 3);
    EXPECT_EQ(Decisions[4].Throw, 2);
    EXPECT_FALSE(Decisions[4].ThirdLeft);
}

TEST_F(ComputerTurn, TheTraceShowsTheDecisionBeforeItIsCarriedOut)
{
    Start(1, false, {1});
    Fire();
    Land({1, 2, 3, 4, 6});
    int FreeAtDecision = -1;
    // This hook takes the place of the fixture's, so it must store the decision itself; were both
    // to run, Decisions would hold two entries below.
    Game.WatchDecisions([&](const TDecision& D) {
        Decisions.push_back(D);
        FreeAtDecision = Game.DiceSet()[1].Held ? 1 : 0;
    });
    Fire();
    ASSERT_EQ(Decisions.size(), 1u);
    const TDecision& D = Decisions[0];
    EXPECT_EQ(D.Player, 1);
    EXPECT_EQ(D.Throw, 1);
    // Element 0 is unused, so that the index is the die number, 1 to 5.
    EXPECT_EQ(D.Dice, (std::array<int, 6>{0, 1, 2, 3, 4, 6}));
    EXPECT_EQ(D.Cand[Ones], 6);
    EXPECT_TRUE(D.Free[Zindaro]);
    EXPECT_EQ(D.Choice, (TChoice{TAction::Hold, 0, 4}));
    EXPECT_EQ(D.HeldAfter, (std::array<bool, 6>{false, false, true, true, true, true}));
    EXPECT_EQ(FreeAtDecision, 0); // nothing held yet when the hook runs
}

// Whole games through the real dice physics, by the computer's rules or the experts'.
struct TWholeGameCase {
    const char* Name;
    int Players;
    bool Professional;
    uint64_t Seed;
    // Seats played by the expert; the others use the computer's rules. This and Rounds have
    // defaults, so short table rows can leave them out.
    std::set<int> Experts = {};
    int Rounds = 3;
};

class WholeGames : public testing::TestWithParam<TWholeGameCase> {};

// The rules are checked twice: the hook tests each decision as it is made, and the score card is
// added up after each game. The fixed seed makes a failing game repeatable.
TEST_P(WholeGames, KeepTheRulesFromStartToEnd)
{
    const TWholeGameCase& C = GetParam();
    TRandom Rng = TRandom::FromSeed(C.Seed);
    TGame Game(Rng);
    TFakeClock Clock(Game);
    std::map<int, int> ThirdThrowDecisions; // per player
    int Records = 0;
    Game.WatchDecisions([&](const TDecision& D) {
        // Adds 1 for a decision made on the third throw and 0 otherwise; a player's first decision
        // creates the entry at zero.
        ThirdThrowDecisions[D.Player] += D.Throw == 3;
        // The hook runs before the decision is carried out, so the game's flag must still match
        // the one the decision was based on.
        EXPECT_EQ(D.ThirdLeft, Game.ThirdThrowLeft()[D.Player]);
        EXPECT_EQ(D.Expert, C.Experts.count(D.Player) > 0) << "player " << D.Player;
        if (D.Choice.Action == TAction::Hold) {
            // One to four dice on the wall, and a throw the rules still allow.
            const int Held = static_cast<int>(std::count(D.HeldAfter.begin() + 1, D.HeldAfter.end(), true));
            EXPECT_GE(Held, 1);
            EXPECT_LE(Held, 4);
            EXPECT_TRUE(D.Throw == 1 || (D.Throw == 2 && D.ThirdLeft)) << "throw " << D.Throw;
            // A hold fills no row, so the row checks below do not apply to it.
            return;
        }
        ++Records;
        EXPECT_TRUE(D.Free[D.Choice.Row]) << "row " << D.Choice.Row;
        EXPECT_TRUE(Game.IsRowFree(D.Choice.Row)) << "row " << D.Choice.Row;
        // In the professional game a Bonus below 20 may be recorded only as a last resort: 19 in
        // Bonus while Ones is free fails, 20 passes.
        if (D.Professional && D.Choice.Row == Bonus && D.Cand[Bonus] < 20) {
            for (int Row = 1; Row <= 12; ++Row)
                EXPECT_TRUE(Row == Bonus || !D.Free[Row]) << "small Bonus while row " << Row << " is free";
        }
    });
    TGameSetup Setup;
    Setup.PlayerCount = C.Players;
    Setup.Professional = C.Professional;
    // With no human seat, RunComputers can play the game through to its results.
    Setup.Computer.fill(true);
    // An expert seat keeps its Computer flag as well; Expert only changes how it decides.
    for (int p : C.Experts)
        Setup.Expert[p] = true;
    for (int Round = 0; Round < C.Rounds; ++Round) {
        // The hook keeps references to both counters through all rounds, while the limits hold per
        // game, so they are cleared before StartGame.
        ThirdThrowDecisions.clear();
        Records = 0;
        Game.StartGame(Setup);
        Clock.RunComputers();
        ASSERT_TRUE(Game.ResultsShown());
        // Classic players fill twelve rows each, so three make 36 records. The two professional
        // players share twelve, six each.
        EXPECT_EQ(Records, C.Professional ? 12 : 12 * C.Players);
        for (auto [Player, Count] : ThirdThrowDecisions)
            EXPECT_LE(Count, 1) << "player " << Player;
        // Empty cells are left out of the sum and the count, so a professional player's total
        // covers just the six rows that player took.
        for (int p = 1; p <= Game.PlayerCount(); ++p) {
            int Sum = 0, Filled = 0;
            for (int Row = 1; Row <= 12; ++Row)
                if (Game.ScoreCard().Cell[Row][p] != EmptyScore) {
                    Sum += Game.ScoreCard().Cell[Row][p];
                    ++Filled;
                }
            EXPECT_EQ(Game.ScoreCard().Cell[Total][p], Sum);
            EXPECT_EQ(Filled, C.Professional ? 6 : 12);
        }
        // The same game object plays the next round, so the results are closed before StartGame is
        // called again.
        Game.DismissResults();
    }
}

const TWholeGameCase WholeGameCases[] = {
    {"OneClassicPlayer", 1, false, 1},
    {"ThreeClassicPlayers", 3, false, 2},
    {"Professional", 2, true, 3},
    {"ProfessionalAgain", 2, true, 4},
    {"ClassicExpertAndComputer", 2, false, 5, {1}, 25},
    {"ClassicExpertsOnly", 3, false, 6, {1, 2, 3}, 25},
    {"ProfessionalExpertFirst", 2, true, 7, {1}, 25},
    {"ProfessionalExpertSecond", 2, true, 8, {2}, 25},
    {"ProfessionalExpertsOnly", 2, true, 9, {1, 2}, 25},
};
// The last argument names each test after its case. GoogleTest needs these names unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeGames, testing::ValuesIn(WholeGameCases),
    [](const testing::TestParamInfo<TWholeGameCase>& Info) { return std::string(Info.param.Name); });

// Seats 1 to 4 are human and take the first free row each turn; seat 5 moves last, so the final
// record of the game must be the computer's.
TEST_F(GameFixture, FivePlayersWithTheLastAComputerEndAfterItsTwelfthRecord)
{
    Start(5, false, {5});
    TFakeClock Clock(Game);
    int ComputerRecords = 0;
    Game.WatchDecisions([&](const TDecision& D) { ComputerRecords += D.Choice.Action == TAction::Record; });
    // Five players with twelve rows make 60 turns; the bound of 100 only stops a game that would
    // never end.
    for (int Turn = 0; Turn < 100 && !Game.ResultsShown(); ++Turn) {
        if (Game.IsComputer()[Game.CurrentPlayer()]) {
            Clock.RunComputers();
            // Goes back to the loop condition, because the computer's record may just have ended
            // the game.
            continue;
        }
        ThrowAndLand({1, 2, 3, 4, 6});
        int Row = 1;
        while (!Game.IsRowFree(Row))
            ++Row;
        ClickRow(Row);
        ASSERT_FALSE(Game.ResultsShown()) << "ended by a human, computer records: " << ComputerRecords;
    }
    EXPECT_TRUE(Game.ResultsShown());
    EXPECT_EQ(ComputerRecords, 12);
    // Runs over all seats, not just the player count, which works because this game fills every
    // one.
    for (int p = 1; p <= MaxSeats; ++p)
        for (int Row = 1; Row <= 12; ++Row)
            EXPECT_NE(Game.ScoreCard().Cell[Row][p], EmptyScore);
}

} // namespace

namespace {

// A computer's holds go through a person's rules: HeldCount follows them, and none or all
// five dice held, or holds after the last throw allowed, are refused: the dice stay as they
// are, no throw is spent, and the computer records instead.
struct TComputerHoldCase {
    const char* Name;
    std::array<bool, 6> Holds; // [1..5]
    // The case is tried after a second throw, so accepting it needs the third.
    bool AfterSecondThrow;
    bool ThirdLeft;
    bool Accepted;
};

class ComputerHolds : public GameFixture, public testing::WithParamInterface<TComputerHoldCase> {};

TEST_P(ComputerHolds, FollowAPersonsRules)
{
    const TComputerHoldCase& C = GetParam();
    Start(1, false, {1});
    // Sets the flag directly, so that a spent third throw needs no earlier turn to be played.
    Edit(Game).ThirdThrowLeft[1] = C.ThirdLeft;
    Game.TakeComputerStep(); // the computer throws
    LandDice(Game, {1, 2, 3, 4, 6});
    if (C.AfterSecondThrow) {
        // Uses up the second throw with die 1 held. HoldAndThrow is called in place of
        // TakeComputerStep, so the computer's own plan plays no part.
        Game.HoldAndThrow({false, true, false, false, false, false});
        ASSERT_TRUE(Game.Rerolled());
        LandDice(Game, {1, 2, 3, 4, 6});
    }
    // After a second throw these are already 1 and true, so a refusal has to be compared with them
    // and not with a fresh turn's values.
    const int HeldBefore = Game.HeldCount();
    const bool RerolledBefore = Game.Rerolled();
    Game.HoldAndThrow(C.Holds);
    int Held = 0;
    for (int i = 1; i <= DiceCount; ++i)
        Held += Game.DiceSet()[i].Held;
    EXPECT_EQ(Game.HeldCount(), Held);
    // Only an accepted hold after the second throw spends the third. ThirdThrow ends with false,
    // while AllFiveForTheThird is refused and keeps true.
    EXPECT_EQ(Game.ThirdThrowLeft()[1], C.ThirdLeft && !(C.Accepted && C.AfterSecondThrow));
    if (C.Accepted) {
        for (int i = 1; i <= DiceCount; ++i)
            EXPECT_EQ(Game.DiceSet()[i].Held, C.Holds[i]) << "die " << i;
        EXPECT_TRUE(Game.Rerolled());
        EXPECT_FALSE(Game.AwaitingThrow()) << "a computer throws at once";
    } else {
        EXPECT_EQ(Game.HeldCount(), HeldBefore);
        EXPECT_EQ(Game.Rerolled(), RerolledBefore);
        // The classic game waits in a separate pass step after a record, so the dice and counts of
        // the refused turn can still be read here.
        EXPECT_EQ(Game.ComputerStep().Kind, ComputerStepPass) << "it recorded instead";
        EXPECT_NE(Game.ScoreCard().Cell[Total][1], 0);
    }
}

// Four needs no third throw, since it asks for the second. None leaves its array empty, which
// makes every flag false.
INSTANTIATE_TEST_SUITE_P(
    Holds, ComputerHolds,
    testing::Values(TComputerHoldCase{"Two", {false, true, true, false, false, false}, false, true, true},
                    TComputerHoldCase{"Four", {false, true, true, true, true, false}, false, false, true},
                    TComputerHoldCase{"None", {}, false, true, false},
                    TComputerHoldCase{"AllFive", {false, true, true, true, true, true}, false, true, false},
                    TComputerHoldCase{"ThirdThrow", {false, true, false, true, false, false}, true, true, true},
                    TComputerHoldCase{"AllFiveForTheThird", {false, true, true, true, true, true}, true, true, false},
                    TComputerHoldCase{"NoThirdLeft", {false, true, false, true, false, false}, true, false, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
