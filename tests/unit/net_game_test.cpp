// A game shared by a host and its copies, played whole in memory: the same game everywhere,
// every throw seeded by all of them, cheats and strays caught, people leaving and coming back.
#include "net_harness.h"
#include "game_edit.h"

#include "protocol/NetRecord.h"

#include <algorithm>

namespace {

struct TSharedCase {
    const char* Name;
    bool Professional;
    int Copies;        // joiners
    int HostComputers; // the host's own computer seats
};

class SharedGames : public testing::TestWithParam<TSharedCase> {};

TEST_P(SharedGames, EveryCopyPlaysTheSameGameToTheEnd)
{
    const TSharedCase& C = GetParam();
    TNetHarness N;
    std::vector<TNetSeat> Seats;
    for (int k = 0; k < C.HostComputers; ++k)
        Seats.push_back(HostSeat("Host " + std::to_string(k + 1), k == 0));
    for (int k = 0; k < C.Copies; ++k)
        Seats.push_back(OpenSeat(k == 1));
    N.Host.Prepare(C.Professional, Seats, 42);
    for (int k = 0; k < C.Copies; ++k)
        N.Join("Copy " + std::to_string(k + 1));
    ASSERT_TRUE(N.Host.AllJoined());
    N.Host.Start();
    N.Run();
    ASSERT_TRUE(N.Settled());
    EXPECT_TRUE(N.Host.Finished) << N.Host.OverWhy;
    EXPECT_TRUE(N.Dropped.empty()) << N.Dropped.front();
    const auto Totals = TNetHarness::Totals(N.HostGame);
    for (const auto& P : N.Peers) {
        EXPECT_TRUE(P->Copy.Finished) << P->Copy.OverWhy;
        EXPECT_EQ(TNetHarness::Totals(P->Game), Totals);
        EXPECT_EQ(P->Game.MoveLog(), N.HostGame.MoveLog());
        EXPECT_EQ(P->Copy.ThrowSeeds, N.Host.ThrowSeeds);
        EXPECT_EQ(P->Copy.Mismatches, 0);
        EXPECT_EQ(P->Game.PlayerName()[C.HostComputers + 1], "Copy 1");
    }
    EXPECT_EQ(N.Host.Mismatches, 0);
    // Every throw's values give its seed, and the record played alone gives the same game.
    ASSERT_EQ(N.Host.ThrowValues.size(), N.Host.ThrowSeeds.size());
    for (size_t k = 0; k < N.Host.ThrowSeeds.size(); ++k)
        ASSERT_EQ(N.Host.ThrowValues[k].size(), static_cast<size_t>(C.Copies + 1));
    TRandom Rng;
    TGame Alone(Rng);
    std::string Why;
    ASSERT_TRUE(ReplayShared(Alone, N.Host.Setup(), N.Host.StartSeed, N.HostGame.MoveLog(), N.Host.ThrowSeeds, &Why)) << Why;
    EXPECT_TRUE(Alone.ResultsShown());
    EXPECT_EQ(TNetHarness::Totals(Alone), Totals);
}

TEST(SharedRecord, LetsAnyoneCheckEveryThrowAfterwards)
{
    TNetHarness N;
    N.Host.Prepare(true, {HostSeat("Host"), OpenSeat()}, 21);
    N.Join("Ann");
    N.Host.Start();
    N.Run();
    ASSERT_TRUE(N.Host.Finished);
    const std::string Text = SharedRecordText(N.Host);
    TRandom Rng;
    TGame Alone(Rng);
    int Unchecked = -1;
    std::string Why;
    ASSERT_TRUE(CheckSharedRecord(Text, Alone, &Unchecked, &Why)) << Why;
    EXPECT_EQ(Unchecked, 0);
    EXPECT_EQ(TNetHarness::Totals(Alone), TNetHarness::Totals(N.HostGame));
    EXPECT_EQ(Alone.PlayerName()[2], "Ann");
    // A copy's value, a throw's seed or a move changed: caught.
    const size_t Throw = Text.find("\nthrow ") + 7;
    const size_t Value = Text.find(" 1:", Throw) + 3;
    const size_t Record = Text.find("r", Text.find("moves\n")) + 1;
    struct {
        size_t At;
        const char* Reason;
    } Tampered[] = {{Value, "the throw's seed is not the one its values give"},
                    {Throw, "the throw's seed is not the one its values give"},
                    {Record, "move"},
                    {Text.find("totals ") + 7, "the moves do not give the totals it names"}};
    for (const auto& T : Tampered) {
        std::string Bad = Text;
        Bad[T.At] = Bad[T.At] == '1' ? '2' : '1';
        TGame Again(Rng);
        EXPECT_FALSE(CheckSharedRecord(Bad, Again, &Unchecked, &Why)) << T.At;
        EXPECT_NE(Why.find(T.Reason), std::string::npos) << Why;
    }
}

const TSharedCase Cases[] = {
    {"ClassicHostAndTwoCopies", false, 2, 1},
    {"ClassicFiveSeats", false, 4, 1},
    {"ProfessionalHostAndOneCopy", true, 1, 1},
    {"ClassicAllSeatsRemote", false, 3, 0},
};
INSTANTIATE_TEST_SUITE_P(Games, SharedGames, testing::ValuesIn(Cases), [](const auto& I) { return std::string(I.param.Name); });

// A host's computer and two copies, started.
class Shared : public testing::Test {
protected:
    TNetHarness N;
    void SetUp() override
    {
        N.Host.Prepare(false, {HostSeat("Host"), OpenSeat(), OpenSeat()}, 9);
        N.Join("Ann");
        N.Join("Bob");
        N.Host.Start();
    }
    // Runs until Ready or the rounds are spent.
    template <typename F>
    bool RunUntil(F Ready, int Rounds = 100000)
    {
        for (int r = 0; r < Rounds; ++r) {
            if (Ready())
                return true;
            N.Round();
        }
        return Ready();
    }
};

TEST_F(Shared, ACopyThatWithholdsItsRevealIsCutOffAndTheGameGoesOn)
{
    bool Withheld = false;
    N.Peers[0]->Outgoing = [&](TNetMessage& M) {
        if (M.Type == "reveal" && N.Host.ThrowSeeds.size() >= 3) {
            Withheld = true;
            return false;
        }
        return true;
    };
    N.Run();
    EXPECT_TRUE(Withheld);
    ASSERT_EQ(N.Dropped.size(), 1u);
    EXPECT_EQ(N.Dropped[0], "1: did not reveal in time");
    EXPECT_TRUE(N.Host.Finished);
    EXPECT_TRUE(N.Peers[1]->Copy.Finished);
    EXPECT_EQ(TNetHarness::Totals(N.Peers[1]->Game), TNetHarness::Totals(N.HostGame));
    // Its seat went to the host's computer.
    EXPECT_EQ(N.Host.Seats[2].Copy, 0);
    EXPECT_EQ(N.Peers[1]->Copy.Seats[2].Copy, 0);
}

TEST_F(Shared, ACopyThatChangesItsRevealIsCaught)
{
    N.Peers[1]->Outgoing = [&](TNetMessage& M) {
        if (M.Type == "reveal" && N.Host.ThrowSeeds.size() == 5)
            M.Fields["value"].String[0] ^= 1; // a value of its choosing, seen the others'
        return true;
    };
    N.Run();
    ASSERT_EQ(N.Dropped.size(), 1u);
    EXPECT_EQ(N.Dropped[0], "2: a reveal that does not match its commitment");
    EXPECT_TRUE(N.Host.Finished);
    EXPECT_EQ(TNetHarness::Totals(N.Peers[0]->Game), TNetHarness::Totals(N.HostGame));
}

TEST_F(Shared, NoThrowIsKnownBeforeTheHoldsAreFixed)
{
    // Every round begins only after the last move of the thrower's holds: in the host's order
    // of messages, a "roll" never comes while a hold may still be made.
    std::vector<std::string> Order;
    auto Send = N.Host.Send;
    N.Host.Send = [&](int Copy, const TNetMessage& M) {
        if (Copy == 1)
            Order.push_back(M.Type == "move" ? "move" + std::to_string(M.Int("kind")) : M.Type);
        Send(Copy, M);
    };
    N.Run();
    ASSERT_TRUE(N.Host.Finished);
    const std::string RollAgain = "move" + std::to_string(static_cast<int>(TMoveKind::RollAgain));
    const std::string Throw = "move" + std::to_string(static_cast<int>(TMoveKind::Throw));
    const std::string Hold = "move" + std::to_string(static_cast<int>(TMoveKind::Hold));
    int Rolls = 0;
    for (size_t k = 0; k < Order.size(); ++k) {
        if (Order[k] != "roll")
            continue;
        ++Rolls;
        // Between the round's start and its throw no other move is made.
        size_t j = k + 1;
        while (j < Order.size() && Order[j] != Throw && Order[j] != "roll") {
            EXPECT_TRUE(Order[j].rfind("move", 0) != 0) << "a " << Order[j] << " inside a round";
            ++j;
        }
    }
    EXPECT_EQ(Rolls, static_cast<int>(N.Host.ThrowSeeds.size()));
    // And a hold offered while a round is under way is refused by the host.
    TNetHarness M;
    M.Host.Prepare(false, {OpenSeat(), HostSeat("Host")}, 3);
    TNetHarness::TPeer& Ann = M.Join("Ann");
    Ann.Copy.Seats = {}; // never mind: seats come with the start
    M.Host.Start();
    bool HoldSent = false;
    Ann.Outgoing = [&](TNetMessage& Out) {
        if (Out.Type == "commit" && !HoldSent && Ann.Game.Rerolled()) {
            HoldSent = true;
            M.ToHost.emplace_back(1, TNetMessage{"move", {}}.Set("n", static_cast<int64_t>(Ann.Game.MoveLog().size()))
                                           .Set("seat", 1).Set("throw", Ann.Game.ThrowNumber())
                                           .Set("kind", static_cast<int64_t>(TMoveKind::Hold)).Set("arg", 1));
        }
        return true;
    };
    std::vector<std::string> Nacks;
    auto Send2 = M.Host.Send;
    M.Host.Send = [&](int Copy, const TNetMessage& Msg) {
        if (Msg.Type == "nack")
            Nacks.push_back(Msg.Str("why"));
        Send2(Copy, Msg);
    };
    M.Run();
    EXPECT_TRUE(HoldSent);
    EXPECT_NE(std::find(Nacks.begin(), Nacks.end(), "a throw is under way"), Nacks.end());
    EXPECT_TRUE(M.Host.Finished);
    EXPECT_EQ(TNetHarness::Totals(Ann.Game), TNetHarness::Totals(M.HostGame));
}

TEST_F(Shared, ACopyRevealsNothingToAHostThatAsksTooEarly)
{
    // A cheating host asks for the reveals before the others' commitments are in: the copy
    // says no and leaves the game rather than show its value.
    TNetHarness::TPeer& Ann = *N.Peers[0];
    ASSERT_TRUE(RunUntil([&] { return N.Host.ThrowSeeds.size() == 2; }));
    Ann.Copy.Receive(TNetMessage{"roll", {}}.Set("round", 99).Set("copies", 7));
    int Reveals = 0;
    Ann.Outgoing = [&](TNetMessage& M) { return Reveals += M.Type == "reveal", true; };
    Ann.Copy.Receive(TNetMessage{"open", {}}.Set("round", 99));
    EXPECT_EQ(Reveals, 0);
    EXPECT_TRUE(Ann.Copy.Over);
    EXPECT_EQ(Ann.Copy.OverWhy, "out of step with the host: the reveals were asked for before every commitment was in");
    // Nor does a throw come without its round.
    TNetHarness::TPeer& Bob = *N.Peers[1];
    Bob.Copy.Receive(TNetMessage{"move", {}}.Set("n", static_cast<int64_t>(Bob.Game.MoveLog().size())).Set("seat", 1)
                         .Set("throw", 1).Set("kind", static_cast<int64_t>(TMoveKind::Throw)).Set("arg", 0));
    EXPECT_TRUE(Bob.Copy.Over);
    EXPECT_NE(Bob.Copy.OverWhy.find("a throw before its round was revealed"), std::string::npos) << Bob.Copy.OverWhy;
}

TEST_F(Shared, ACopyWhoseDiceLieElsewhereTakesTheHostsAndSaysSo)
{
    // Ann's dice come to rest a little off the host's once, as a machine of other rounding
    // might have them: she reports it, lays them as the host's lie, and the game goes on alike.
    bool Moved = false, Checked = false;
    std::string HostsDice;
    N.Peers[0]->Incoming = [&](const TNetMessage& M) {
        // After the moved throw, before the next message: Ann's dice lie as the host's.
        if (Moved && !Checked) {
            Checked = true;
            EXPECT_EQ(DigestBytes(TNetShared::DiceHash(N.Peers[0]->Game.DiceSet())), HostsDice);
        }
        if (M.Type == "rest" && !Moved && M.Int("n") > 20) {
            HostsDice = M.Str("hash");
            Moved = true;
            TGame& Ann = N.Peers[0]->Game;
            Ann.SettleNow();
            Edit(Ann).DiceSet[2].Position.X += 0.25;
        }
    };
    N.Run();
    ASSERT_TRUE(Moved && Checked);
    EXPECT_EQ(N.Peers[0]->Copy.Mismatches, 1);
    EXPECT_EQ(N.Host.Mismatches, 1);
    EXPECT_EQ(N.Peers[1]->Copy.Mismatches, 0);
    EXPECT_TRUE(N.Peers[0]->Copy.Finished) << N.Peers[0]->Copy.OverWhy;
    EXPECT_EQ(TNetHarness::Totals(N.Peers[0]->Game), TNetHarness::Totals(N.HostGame));
    EXPECT_EQ(TNetShared::DiceHash(N.Peers[0]->Game.DiceSet()), TNetShared::DiceHash(N.HostGame.DiceSet()));
}

TEST_F(Shared, MovesForAnotherSeatOrOutOfTurnAreRefused)
{
    // Ann's computer is held back at her turn's first throw while Bob tries his hand.
    std::vector<TNetMessage> Held;
    bool Holding = true;
    N.Peers[0]->Outgoing = [&](TNetMessage& M) {
        if (Holding && M.Type == "move")
            return Held.push_back(M), false;
        return true;
    };
    ASSERT_TRUE(RunUntil([&] { return !Held.empty(); }));
    ASSERT_EQ(N.HostGame.CurrentPlayer(), 2);
    const auto Before = N.HostGame.MoveLog();
    // Bob (seat 3) throws for Ann's turn: out of turn, refused, the game as it was.
    N.ToHost.emplace_back(2, TNetMessage{"move", {}}.Set("n", static_cast<int64_t>(Before.size())).Set("seat", 3)
                                 .Set("throw", 1).Set("kind", static_cast<int64_t>(TMoveKind::Throw)).Set("arg", 0));
    // Bob records for Ann: cut off.
    N.ToHost.emplace_back(2, TNetMessage{"move", {}}.Set("n", static_cast<int64_t>(Before.size())).Set("seat", 2)
                                 .Set("throw", 1).Set("kind", static_cast<int64_t>(TMoveKind::Record)).Set("arg", 1));
    std::vector<std::string> Nacks;
    auto Send = N.Host.Send;
    N.Host.Send = [&](int Copy, const TNetMessage& M) {
        if (M.Type == "nack")
            Nacks.push_back(M.Str("why"));
        Send(Copy, M);
    };
    N.Round();
    ASSERT_EQ(Nacks.size(), 1u);
    EXPECT_EQ(Nacks[0], "it is not that player's turn");
    ASSERT_EQ(N.Dropped.size(), 1u);
    EXPECT_EQ(N.Dropped[0], "2: acts for seat 2, which is not its own");
    EXPECT_EQ(N.HostGame.MoveLog(), Before);
    Holding = false;
    for (const TNetMessage& M : Held)
        N.ToHost.emplace_back(1, M);
    N.Run();
    EXPECT_TRUE(N.Host.Finished);
    EXPECT_EQ(TNetHarness::Totals(N.Peers[0]->Game), TNetHarness::Totals(N.HostGame));
}

// Back by the seat's number with the seat's secret: only the copy that held the seat.
TEST_F(Shared, APlayerWhoComesBackGetsTheGameAsItStands)
{
    N.Host.WaitForLost = true;
    ASSERT_TRUE(RunUntil([&] { return N.Host.ThrowSeeds.size() == 11; }));
    N.Cut(1);
    EXPECT_EQ(N.Host.WaitingSeat, 2);
    for (int r = 0; r < 50; ++r)
        N.Round();
    EXPECT_EQ(N.Peers[1]->Copy.WaitingSeat, 2);
    const size_t Paused = N.HostGame.MoveLog().size();
    // Nothing moves while the game waits for Ann.
    EXPECT_LE(N.HostGame.MoveLog().size(), Paused);
    // Anyone else with the code: by name, by the seat without its secret, or with another.
    const std::string Secret = N.Host.SeatSecret(2);
    ASSERT_EQ(Secret.size(), 32u);
    struct TTry {
        const char* Name;
        int Seat;
        std::string Secret;
        const char* Why;
    };
    const TTry Tries[] = {{"Ann", 0, "", "the game has started without a seat for you"},
                          {"Ann", 2, "", "that seat was another copy's"},
                          {"Eve", 2, std::string(32, 'e'), "that seat was another copy's"},
                          {"Eve", 1, Secret, "the game has started without a seat for you"}};
    for (const TTry& T : Tries) {
        std::string Why;
        EXPECT_FALSE(N.Host.Join(1, T.Name, T.Seat, &Why, false, T.Secret)) << T.Name << T.Seat;
        EXPECT_EQ(Why, T.Why) << T.Name << T.Seat;
    }
    EXPECT_EQ(N.Host.WaitingSeat, 2);
    TNetHarness::TPeer& Ann = N.Join("Ann", 2, 1, Secret);
    N.Round();
    EXPECT_EQ(Ann.Game.MoveLog(), N.HostGame.MoveLog());
    EXPECT_EQ(TNetShared::DiceHash(Ann.Game.DiceSet()), TNetShared::DiceHash(N.HostGame.DiceSet()));
    EXPECT_EQ(N.Host.WaitingSeat, 0);
    N.Run();
    EXPECT_TRUE(N.Host.Finished);
    EXPECT_TRUE(Ann.Copy.Finished) << Ann.Copy.OverWhy;
    EXPECT_EQ(TNetHarness::Totals(Ann.Game), TNetHarness::Totals(N.HostGame));
    EXPECT_EQ(Ann.Copy.Seats[2].Name, "Ann");
}


TEST_F(Shared, WhenTheHostLeavesEveryCopyEndsTheGameEarly)
{
    ASSERT_TRUE(RunUntil([&] { return N.Host.ThrowSeeds.size() == 7; }));
    N.Host.Leave();
    N.Run(100);
    for (const auto& P : N.Peers) {
        EXPECT_TRUE(P->Copy.Over);
        EXPECT_FALSE(P->Copy.Finished);
        EXPECT_EQ(P->Copy.OverWhy, "the host left");
        EXPECT_TRUE(P->Game.ResultsShown());
        EXPECT_FALSE(P->Game.SheetFull());
    }
}

} // namespace
