// A game put away and taken up again: at every kind of moment it is the same game, it plays
// on to the same end as a game never interrupted, and damaged bytes are refused whole.
#include "game/FakeClock.h"
#include "game_fixture.h"
#include "game_edit.h"
#include "game/CheckSum.h"
#include "game/SavedGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>

namespace {

// A person who plays by the computer's strategy through the person's verbs, one act at a
// time. What they mean to do next (roll the dice they have just held) is theirs, not the
// game's: it carries over an interruption as a person's memory would.
struct TPlayer {
    // Set by Decide once the dice are held and used up by the next Act. Holding and rolling are
    // thus separate acts, which leaves a moment between them where a game can be put away.
    bool RollNext = false;

    // One act as the window would see it: a computer's pending step, a frame while the dice
    // move or wait to be scored, or a person's throw, hold, roll or record.
    void Act(TGame& G, TFakeClock& Clock)
    {
        // The order of these branches matters. A pending computer step goes first, then frames run
        // until the dice rest and are scored, so the person's branches below never decide on dice
        // that are still moving or unscored.
        if (G.ComputerStep().Pending) {
            G.TakeComputerStep();
        } else if (!G.DiceAtRest() || !G.Evaluated()) {
            Clock.Frame();
        } else if (G.IsComputer()[G.CurrentPlayer()]) {
            G.ShowResults(); // a computer with nothing pending is stuck: given up, as the fake clock does
        } else if (G.AwaitingThrow()) {
            G.ThrowDice();
        } else if (RollNext) {
            // Cleared before the roll is tried: if Roll Again is refused the turn ends in a
            // record, and the next act must decide afresh.
            RollNext = false;
            if (!G.RollAgain())
                Record(G);
        } else {
            Decide(G);
        }
    }

    // Ends either in holds, with the roll left for the next act, or in a record.
    void Decide(TGame& G)
    {
        const TDecisionInput In = G.DecisionInput();
        const TChoice C = DecideMove(In);
        if (C.Action == TAction::Hold && G.HoldsAllowed()) {
            std::array<bool, 6> Before{};
            for (int i = 1; i <= DiceCount; ++i)
                Before[i] = G.DiceSet()[i].Held;
            // After is the wanted state and HoldDie toggles, so only dice that differ are touched.
            // With 1 and 2 held and 2 and 3 wanted, dice 1 and 3 are toggled and 2 is left alone.
            // Index 0 is unused.
            const std::array<bool, 6> After = PlanHolds(C.Plan, In, Before);
            for (int i = 1; i <= DiceCount; ++i)
                if (After[i] != Before[i])
                    G.HoldDie(i);
            RollNext = true;
            return;
        }
        // Row 0 means no row was chosen. It is also what a wish to hold comes to when holds are
        // not allowed.
        Record(G, C.Action == TAction::Record ? C.Row : 0);
    }

    // Tries the wanted row first, then takes the first row the game accepts. EndGame is called
    // twice at the end because the first call only asks the question and the second ends the game.
    static void Record(TGame& G, int Row = 0)
    {
        if (Row != 0 && G.RecordRow(Row))
            return;
        for (int r = 1; r <= ScoringRows; ++r)
            if (G.RecordRow(r))
                return;
        G.EndGame(); // nothing could be recorded: never seen, but the game must end
        G.EndGame();
    }
};

// The members are built in this order because each leans on an earlier one: the game on the
// generator, the clock on the game. The listener captures this, so a play must stay where it was
// built.
struct TPlay {
    TRandom Rng;
    TGame Game{Rng};
    TFakeClock Clock{Game};
    TPlayer Player;
    // Counted from events, so a test can tell a game that was loaded from one that was started.
    int Started = 0, Ended = 0;

    explicit TPlay(uint64_t Seed) : Rng(TRandom::FromSeed(Seed))
    {
        Game.Listen([this](const TGameEvent& E) {
            Started += E.Kind == TGameEventKind::GameStarted;
            Ended += E.Kind == TGameEventKind::GameEnded;
        });
    }
    // Acts until Stop holds (true) or the game ends (false).
    bool PlayUntil(const std::function<bool(const TGame&)>& Stop)
    {
        // Stop is asked before each act, so a point that already holds is returned with nothing
        // done. The bound keeps a stuck game from hanging the test; running out of it also gives
        // false, which is why callers check ResultsShown.
        for (int k = 0; k < 2000000 && !Game.ResultsShown(); ++k) {
            if (Stop(Game))
                return true;
            Player.Act(Game, Clock);
        }
        return false;
    }
    void PlayToEnd() { PlayUntil([](const TGame&) { return false; }); }
};

// One kind of moment to interrupt at: the seats to start with, and the test that tells when the
// game has come to it.
struct TPoint {
    const char* Name;
    int Players;
    bool Professional;
    std::set<int> Computers;
    std::function<bool(const TGame&)> Stop;
};

// The record counts in the conditions let some turns pass first, so most points are met with
// scores already on the sheet rather than at the opening.
const TPoint Points[] = {
    {"before the first throw", 2, false, {}, [](const TGame& G) { return G.AwaitingThrow() && G.DiceAtRest(); }},
    {"dice flying", 2, false, {},
     [](const TGame& G) { return G.Recorded().size() >= 3 && !G.AwaitingThrow() && !G.DiceAtRest() && G.DiceSet().Steps == 25; }},
    {"dice at rest with dice held", 1, false, {},
     [](const TGame& G) { return G.Recorded().size() >= 2 && G.HeldCount() >= 2 && G.DiceAtRest() && !G.AwaitingThrow(); }},
    {"after Roll Again", 3, false, {},
     [](const TGame& G) { return G.Recorded().size() >= 4 && G.AwaitingThrow() && G.Rerolled(); }},
    {"a computer looking at its dice", 2, false, {2},
     [](const TGame& G) {
         // Evaluated is asked for too, so the game is put away after the dice are scored but
         // before the computer acts on them.
         return G.CurrentPlayer() == 2 && G.Recorded().size() >= 3 && G.ComputerStep().Pending
             && G.ComputerStep().Kind == ComputerStepDecide && G.Evaluated();
     }},
    {"a computer's record waiting to pass", 3, false, {2, 3},
     [](const TGame& G) { return G.Recorded().size() >= 5 && G.ComputerStep().Pending && G.ComputerStep().Kind == ComputerStepPass; }},
    {"a computer about to throw", 2, false, {1, 2},
     [](const TGame& G) { return G.Recorded().size() >= 2 && G.ComputerStep().Pending && G.ComputerStep().Kind == ComputerStepThrow; }},
    {"in a professional game", 2, true, {2},
     [](const TGame& G) { return G.Recorded().size() >= 5 && G.CurrentPlayer() == 1 && G.DiceAtRest() && !G.AwaitingThrow(); }},
    {"near the end of a professional game", 2, true, {},
     [](const TGame& G) { return G.Recorded().size() >= 10 && G.AwaitingThrow() && G.DiceAtRest(); }},
};

// Three plays are compared: Whole is never interrupted, Left is put away and simply goes on, and
// Taken is loaded from the bytes of Left. All three must end with the same records, totals and
// moves.
TEST(SavedGame, PutAwayAnywhereItPlaysOnToTheSameEnd)
{
    for (const TPoint& P : Points) {
        for (uint64_t Seed : {3u, 41u}) {
            SCOPED_TRACE(std::string(P.Name) + ", seed " + std::to_string(Seed));
            const TGameSetup S = Seats(P.Players, P.Professional, P.Computers);

            TPlay Whole(Seed);
            Whole.Game.StartGame(S);
            Whole.PlayToEnd();
            ASSERT_TRUE(Whole.Game.ResultsShown());

            TPlay Left(Seed);
            Left.Game.StartGame(S);
            ASSERT_TRUE(Left.PlayUntil(P.Stop)) << "the game never came to this point";
            ASSERT_TRUE(GameInProgress(Left.Game));
            // Left is settled itself, not a duplicate of it, so its later match with Whole also
            // shows that settling changes nothing in the course of the game.
            SettleDice(Left.Game);
            const std::string Bytes = SaveGameState(Left.Game);

            // Seed 3 gives 3007 here, so a generator left unrestored would throw different dice
            // and show up in the comparisons.
            TPlay Taken(Seed * 1000 + 7); // another seed: the generator's state comes from the bytes
            // Without this a person who had just held dice would decide again in Taken but roll in
            // Left, and the two would part for a reason that is not in the saved bytes.
            Taken.Player = Left.Player;
            std::string Error;
            ASSERT_TRUE(LoadGameState(Bytes, Taken.Game, &Error)) << Error;
            // Saving what was just loaded catches a field that is written but not read back.
            EXPECT_EQ(SaveGameState(Taken.Game), Bytes) << "the same state, byte for byte";
            EXPECT_EQ(Taken.Game.Rng().State, Left.Rng.State);
            EXPECT_TRUE(GameInProgress(Taken.Game));
            EXPECT_TRUE(Taken.Game.Playing());

            // The next act gives the same game on both.
            Left.Player.Act(Left.Game, Left.Clock);
            // Comparing the whole state after a single act shows a difference where it arises,
            // before a full game has blurred its cause.
            Taken.Player.Act(Taken.Game, Taken.Clock);
            EXPECT_EQ(SaveGameState(Taken.Game), SaveGameState(Left.Game)) << "the same after the next act";

            Left.PlayToEnd();
            Taken.PlayToEnd();
            ASSERT_TRUE(Taken.Game.ResultsShown());
            EXPECT_EQ(Taken.Game.Recorded(), Whole.Game.Recorded());
            EXPECT_EQ(Left.Game.Recorded(), Whole.Game.Recorded());
            // All seats are compared, those without a player included, so a stray total in an
            // unused column is caught as well.
            for (int p = 1; p <= MaxSeats; ++p)
                EXPECT_EQ(Taken.Game.ScoreCard().Cell[Total][p], Whole.Game.ScoreCard().Cell[Total][p]) << "player " << p;
            EXPECT_EQ(Taken.Game.SheetFull(), Whole.Game.SheetFull());
            // Its moves came along: the whole game's list, and it replays.
            EXPECT_TRUE(Taken.Game.Replayable());
            EXPECT_EQ(Taken.Game.MoveLog(), Whole.Game.MoveLog());
            // The taken-up game goes on: it never starts again, and it ends once.
            EXPECT_EQ(Taken.Started, 0);
            EXPECT_EQ(Taken.Ended, 1);
        }
    }
}

TEST(SavedGame, FlyingDiceAreSettledAsTheFramesWouldHave)
{
    TPlay Framed(5), Settled(5);
    // Both plays have the same seed and the same acts, so the only difference is how the flight is
    // finished.
    for (TPlay* P : {&Framed, &Settled}) {
        P->Game.StartGame(Seats(1, false, {}));
        P->Clock.Frame();
        P->Game.ThrowDice();
        P->Clock.Frame();
    }
    // Without a die in the air the rest of the test would compare two resting games and prove
    // nothing.
    ASSERT_TRUE(Settled.Game.DiceSet().AnyMoving());
    SettleDice(Settled.Game);
    EXPECT_EQ(Settled.Game.DiceSet().Drops, 0) << "a game put away makes no sound: its bounces are never heard";
    EXPECT_TRUE(Settled.Game.DiceAtRest() && Settled.Game.Evaluated());
    while (Framed.Game.DiceSet().AnyMoving())
        Framed.Clock.Frame();
    // The loop stops as soon as no die moves; this further frame gives the game the chance to
    // score them, as SettleDice has already done for the other play.
    Framed.Clock.Frame();
    EXPECT_EQ(SaveGameState(Settled.Game), SaveGameState(Framed.Game));
}

TEST(SavedGame, OnlyARunningGameIsPutAway)
{
    TPlay P(9);
    EXPECT_FALSE(GameInProgress(P.Game)) << "no game yet";
    P.Game.StartGame(Seats(2, false, {}));
    EXPECT_TRUE(GameInProgress(P.Game));
    // The first call only raises the question, so the game is still running; the second, below,
    // ends it.
    P.Game.EndGame();
    EXPECT_TRUE(GameInProgress(P.Game)) << "only asked whether to end";
    P.Game.EndGame();
    EXPECT_FALSE(GameInProgress(P.Game)) << "the results show";
    P.Game.DismissResults();
    EXPECT_FALSE(GameInProgress(P.Game)) << "back on the menu after the game";
}

TEST(SavedGame, TheMomentsMarkAndQuestionAreNotPutAway)
{
    TPlay P(9);
    P.Game.StartGame(Seats(2, false, {}));
    // Stops right after the first record, while its mark is still up. Acting further could let the
    // mark run out and leave nothing to clear.
    ASSERT_TRUE(P.PlayUntil([](const TGame& G) { return G.Recorded().size() == 1; }));
    ASSERT_NE(P.Game.RecordMark().Player, 0) << "a record is marked for a moment";
    P.Game.EndGame();
    ASSERT_TRUE(P.Game.EndGameAsked());
    ReadyToPutAway(P.Game);
    EXPECT_FALSE(P.Game.EndGameAsked());
    EXPECT_EQ(P.Game.RecordMark().Player, 0);
    EXPECT_FALSE(P.Game.MarkStep().Pending);
    EXPECT_TRUE(GameInProgress(P.Game)) << "the game itself goes on";
}

// Good holds a running game of three seats, the third a computer, with at least four records and a
// held die. Game is a different one-seat game, so any part of Good that leaked into it would show.
class DamagedBytes : public testing::Test {
protected:
    // Must come before Game, which is built on it.
    TRandom Rng = TRandom::FromSeed(17);
    TGame Game{Rng};
    std::string Good;

    void SetUp() override
    {
        // Only the bytes outlive this play; the tests work from Good alone.
        TPlay P(23);
        P.Game.StartGame(Seats(3, false, {3}));
        P.PlayUntil([](const TGame& G) { return G.Recorded().size() >= 4 && G.HeldCount() >= 1 && !G.AwaitingThrow(); });
        Good = SaveGameState(P.Game);
        // The game the bytes are loaded into: one of its own, which a refusal leaves alone.
        Game.StartGame(Seats(1, false, {}));
    }

    // Refused, with the game and its generator as they were.
    ::testing::AssertionResult Refused(const std::string& Bytes, std::string* Why = nullptr)
    {
        // The saved bytes carry the generator's state too, so one comparison of them covers both
        // the game and its generator.
        const std::string Before = SaveGameState(Game);
        std::string Error;
        if (LoadGameState(Bytes, Game, &Error))
            return ::testing::AssertionFailure() << "loaded";
        // A refusal must say why, since the tests on versions read the reason.
        if (Error.empty())
            return ::testing::AssertionFailure() << "refused without a reason";
        if (SaveGameState(Game) != Before)
            return ::testing::AssertionFailure() << "refused (" << Error << ") but the game was changed";
        if (Why)
            *Why = Error;
        return ::testing::AssertionSuccess();
    }
};

TEST_F(DamagedBytes, TheGoodBytesLoad)
{
    std::string Error;
    // Checks the bytes without a game to load into. The refusals in the other tests mean something
    // only because the undamaged bytes pass here.
    EXPECT_TRUE(CheckGameState(Good, &Error)) << Error;
    EXPECT_TRUE(LoadGameState(Good, Game, &Error)) << Error;
}

TEST_F(DamagedBytes, EveryShorterPieceIsRefused)
{
    // Runs from no bytes at all to one short of the whole, so a cut inside any field is covered,
    // the check sum included.
    for (size_t n = 0; n < Good.size(); ++n)
        EXPECT_TRUE(Refused(Good.substr(0, n))) << n << " of " << Good.size() << " bytes";
    EXPECT_TRUE(Refused(Good + '\0')) << "a byte too many";
}

TEST_F(DamagedBytes, EveryChangedByteIsRefused)
{
    // The lowest and the highest bit of each byte are flipped one at a time, in a fresh copy, so
    // two changes never cancel out.
    for (size_t i = 0; i < Good.size(); ++i)
        for (unsigned char Mask : {0x01, 0x80}) {
            std::string Bad = Good;
            Bad[i] = static_cast<char>(Bad[i] ^ Mask);
            EXPECT_TRUE(Refused(Bad)) << "byte " << i << " ^ " << int(Mask);
        }
}

TEST_F(DamagedBytes, AnotherVersionIsRefusedByName)
{
    for (uint32_t Version : {0u, SavedGameVersion + 1, 0xFFFFFFFFu}) {
        std::string Bad = Good;
        // The version is four bytes at offset 8, low byte first. The check sum is left as it was
        // and no longer fits, yet the reason must name the version, so the version has to be
        // reported ahead of the sum.
        for (int k = 0; k < 4; ++k)
            Bad[8 + k] = static_cast<char>(Version >> (8 * k));
        std::string Why;
        EXPECT_TRUE(Refused(Bad, &Why));
        EXPECT_NE(Why.find("version " + std::to_string(Version)), std::string::npos) << Why;
    }
}

// The files' check sum is FNV-1a of 64 bits: its published values.
TEST(FileCheckSum, IsFnv1a64)
{
    EXPECT_EQ(CheckSum(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(CheckSum("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(CheckSum("foobar"), 0x85944171f73967e8ull);
}

// Body with its check sum after it, as the game writes it.
std::string Signed(std::string Body)
{
    // The eight bytes go out lowest first, and the sum is taken before any of them is added, so it
    // covers the body alone.
    uint64_t h = CheckSum(Body);
    for (int k = 0; k < 8; ++k, h >>= 8)
        Body.push_back(static_cast<char>(h & 0xFF));
    return Body;
}

// The bytes of Good as the first version wrote them: without the moves at the end.
std::string FirstVersion(const std::string& Good, size_t Moves)
{
    // Cuts the 8-byte check sum, the 14 bytes that stand before the moves and 16 bytes a move.
    // With 10 moves that is 8 + 14 + 160 = 182 bytes. Moves must be the true count, or the cut
    // lands in the wrong place.
    std::string Old = Good.substr(0, Good.size() - 8 - (8 + 1 + 1 + 4 + 16 * Moves));
    Old[8] = 1;
    // The body has changed, so it needs a new check sum; with the old one the bytes would be
    // refused before their version mattered.
    return Signed(Old);
}

TEST_F(DamagedBytes, AGameOfTheFirstVersionLoadsWithoutItsMoves)
{
    TRandom R;
    TGame Saved(R);
    std::string Error;
    // Good is loaded here first to learn how many moves it holds, which FirstVersion needs, and to
    // have the records to compare with.
    ASSERT_TRUE(LoadGameState(Good, Saved, &Error)) << Error;
    ASSERT_TRUE(Saved.Replayable());
    ASSERT_FALSE(Saved.MoveLog().empty());
    ASSERT_TRUE(LoadGameState(FirstVersion(Good, Saved.MoveLog().size()), Game, &Error)) << Error;
    EXPECT_FALSE(Game.Replayable());
    EXPECT_TRUE(Game.MoveLog().empty());
    EXPECT_EQ(Game.Recorded(), Saved.Recorded());
    EXPECT_FALSE(Game.UndoAllowed()) << "a game without its moves cannot be rebuilt";
}

TEST_F(DamagedBytes, MovesThatDoNotLeadToTheSheetAreDropped)
{
    // The first move's throw number changed, the bytes signed again: the game loads as it
    // stands, but its list is not trusted.
    std::string Body = Good.substr(0, Good.size() - 8);
    TRandom R;
    TGame Saved(R);
    std::string Error;
    ASSERT_TRUE(LoadGameState(Good, Saved, &Error)) << Error;
    // The moves end the body at 16 bytes each, so the first is found by counting back: in a body
    // of 1000 bytes with 10 moves it starts at 840, and the byte changed is 844.
    const size_t FirstMove = Body.size() - 16 * Saved.MoveLog().size();
    Body[FirstMove + 4] = 2;
    ASSERT_TRUE(LoadGameState(Signed(Body), Game, &Error)) << Error;
    EXPECT_FALSE(Game.Replayable());
    EXPECT_TRUE(Game.MoveLog().empty());
    EXPECT_EQ(Game.Recorded(), Saved.Recorded());
}

// Bytes written whole, with a good check sum, of a game that breaks a rule: the reading
// checks values and rules, not only the sum.
TEST_F(DamagedBytes, ValuesAgainstTheRulesAreRefused)
{
    // Break works through Edit on a loaded game, past the rules its own verbs keep. SaveGameState
    // then writes the result with a sum that fits, so only the checks on values can refuse it.
    struct TCase {
        const char* Name;
        std::function<void(TGame&)> Break;
    };
    // The cases lean on what Good holds: three seats make seat 4 nobody's and a professional game
    // impossible, and its records give front() something to return.
    const TCase Cases[] = {
        {"six players", [](TGame& G) { Edit(G).PlayerCount = 6; }},
        {"no players", [](TGame& G) { Edit(G).PlayerCount = 0; }},
        {"the turn of a seat nobody has", [](TGame& G) { Edit(G).CurrentPlayer = 4; }},
        {"a professional game of three", [](TGame& G) { Edit(G).ProfessionalGame = true; }},
        {"an expert person", [](TGame& G) { Edit(G).IsExpert[1] = true; }},
        {"a held die not counted", [](TGame& G) { Edit(G).HeldCount += 1; }},
        {"a total that is not the sum", [](TGame& G) { Edit(G).ScoreCard.Cell[Total][1] += 1; }},
        {"a score on the sheet that was never recorded",
         [](TGame& G) {
             for (int Row = 1; Row <= ScoringRows; ++Row)
                 if (G.ScoreCard().Cell[Row][2] == EmptyScore) {
                     // The total is raised by the same 4, so the sum still holds and only the
                     // missing record is wrong.
                     Edit(G).ScoreCard.Cell[Row][2] = 4;
                     Edit(G).ScoreCard.Cell[Total][2] += 4;
                     return;
                 }
         }},
        {"a recorded score not on the sheet", [](TGame& G) { Edit(G).Recorded.front().Score += 1; }},
        {"a score recorded twice", [](TGame& G) { Edit(G).Recorded.push_back(Edit(G).Recorded.front()); }},
        {"a cell above any score", [](TGame& G) { Edit(G).ScoreCard.Cell[Ones][5] = 5000; }},
        {"a computer's step of no kind", [](TGame& G) { Edit(G).ComputerStep.Kind = 7; }},
        {"a computer's step in a person's turn",
         [](TGame& G) {
             Edit(G).ComputerStep.Pending = true;
             Edit(G).IsComputer[Edit(G).CurrentPlayer] = false;
             // The expert mark is cleared as well, since an expert person is refused by a case of
             // its own and would hide the one meant here.
             Edit(G).IsExpert[Edit(G).CurrentPlayer] = false;
         }},
        {"a step an hour long", [](TGame& G) { Edit(G).ComputerStep.Delay = 3600000; }},
        {"the third throw taken and still left",
         [](TGame& G) { Edit(G).Rerolled = Edit(G).ThirdThrowTaken = Edit(G).ThirdThrowLeft[Edit(G).CurrentPlayer] = true; }},
        {"a row beyond the sheet", [](TGame& G) { Edit(G).HoverRow = 13; }},
        {"a name longer than any box", [](TGame& G) { Edit(G).PlayerName[2] = std::string(5000, 'x'); }},
        {"a die nowhere", [](TGame& G) { Edit(G).DiceSet[3].Position.X = std::numeric_limits<double>::quiet_NaN(); }},
        {"a die beyond the world", [](TGame& G) { Edit(G).DiceSet[3].Position.Y = 1e300; }},
        {"a die that is no cube", [](TGame& G) { Edit(G).DiceSet[2].Corners[4].X *= 2; }},
        {"resting dice that move", [](TGame& G) { Edit(G).DiceSet[1].Moving = true; }},
        {"a full sheet",
         [](TGame& G) {
             // Records, cells and totals are rebuilt to agree, one point a row, so the sheet is
             // wrong in nothing but being full while the game still runs.
             Edit(G).Recorded.clear();
             for (int p = 1; p <= G.PlayerCount(); ++p) {
                 Edit(G).ScoreCard.Cell[Total][p] = 0;
                 for (int Row = 1; Row <= ScoringRows; ++Row) {
                     Edit(G).ScoreCard.Cell[Row][p] = 1;
                     Edit(G).ScoreCard.Cell[Total][p] += 1;
                     Edit(G).Recorded.push_back({p, Row, 1, 1});
                 }
             }
         }},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        TRandom R;
        // Loaded anew from Good for each case, so one break does not carry over into the next.
        TGame Broken(R);
        std::string Error;
        ASSERT_TRUE(LoadGameState(Good, Broken, &Error)) << Error;
        c.Break(Broken);
        // Refused also checks that Game is unchanged, so the same Game can serve all the cases in
        // turn.
        EXPECT_TRUE(Refused(SaveGameState(Broken)));
    }
}

} // namespace
