// The host's side of a shared game: the seats, the order of the moves, every throw's round.
#include "protocol/NetGame.h"

#include <algorithm>
#include <utility>

namespace {

// Puts the lowest byte first whatever the machine's own byte order: 0x0102 becomes 02 01 and six
// zero bytes. The length is fixed at 8, so several seeds can be joined end to end and still be
// told apart.
std::string SeedBytes(uint64_t Seed)
{
    std::string Bytes(8, '\0');
    for (int k = 0; k < 8; ++k)
        Bytes[k] = static_cast<char>(Seed >> (8 * k));
    return Bytes;
}

// n is the move's index in the move log, which callers take as the log's size before the move is
// played.
TNetMessage MoveMessage(size_t n, const TPlayedMove& P)
{
    TNetMessage M{"move", {}};
    M.Set("n", static_cast<int64_t>(n)).Set("seat", P.Player).Set("throw", P.Throw);
    M.Set("kind", static_cast<int64_t>(P.Move.Kind)).Set("arg", P.Move.Arg);
    return M;
}

} // namespace

// Wanted counts from 0 but Seats from 1, so Wanted[0] becomes seat 1. Entries past MaxSeats are
// ignored and unused seats are reset. The seed is only kept here; Start() hands it to the game.
void TNetHost::Prepare(bool IsProfessional, const std::vector<TNetSeat>& Wanted, uint64_t Seed)
{
    Professional = IsProfessional;
    SeatCount = static_cast<int>(std::min<size_t>(Wanted.size(), MaxSeats));
    for (int k = 1; k <= MaxSeats; ++k)
        Seats[k] = k <= SeatCount ? Wanted[k - 1] : TNetSeat{};
    for (int k = 1; k <= SeatCount; ++k)
        if (Seats[k].Open)
            Seats[k].Copy = 0;
    StartSeed = Seed;
}

// Copy 0, the host itself, is never in the list. The list is built anew at each call, so a loop
// over it is not disturbed when Live changes meanwhile.
std::vector<int> TNetHost::Copies() const
{
    std::vector<int> Out;
    for (int c = 1; c <= 4; ++c)
        if (Live[c])
            Out.push_back(c);
    return Out;
}

void TNetHost::Broadcast(const TNetMessage& M)
{
    for (int c : Copies())
        Send(c, M);
}

// A negative Copy sends the seat to every live copy, otherwise only that one gets it.
void TNetHost::SendSeat(int Copy, int k)
{
    TNetMessage M{"seat", {}};
    M.Set("seat", k).SetText("name", Seats[k].Name).Set("copy", Seats[k].Copy);
    M.Set("computer", Seats[k].Computer ? 1 : 0).Set("expert", Seats[k].Expert ? 1 : 0);
    if (Copy < 0)
        Broadcast(M);
    else
        Send(Copy, M);
}

// Before the start a joiner gets the lowest open seat and RejoinSeat is ignored; after it, only
// RejoinSeat counts. Every refusal comes before the first change, so a refused join leaves seats
// and rounds as they were.
bool TNetHost::Join(int Copy, const std::string& Name, int RejoinSeat, std::string* Why, bool Person,
                    const std::string& Secret, TNetMessage* Welcome)
{
    auto Refuse = [Why](const char* Reason) {
        if (Why)
            *Why = Reason;
        return false;
    };
    if (Copy < 1 || Copy > 4 || Live[Copy])
        return Refuse("no room for another copy");
    if (Over)
        return Refuse("the game is over");
    int Seat = 0;
    if (!Started) {
        for (int k = 1; k <= SeatCount && !Seat; ++k)
            if (Seats[k].Open)
                Seat = k;
        if (!Seat)
            return Refuse("every seat is taken");
        Seats[Seat].Open = false;
        Seats[Seat].Name = Name;
        Seats[Seat].Computer = !Person;
        // Each new seating draws a new secret, so one handed to an earlier holder of this seat no
        // longer matches.
        Secrets[Seat] = Fresh();
    } else {
        // Back in the game: only the seat a joiner had, only while no copy holds it, and only
        // by the copy that was handed the seat's secret (not anyone who knows the code).
        if (RejoinSeat < 1 || RejoinSeat > SeatCount || !Seats[RejoinSeat].Remote || Seats[RejoinSeat].Copy != 0)
            return Refuse("the game has started without a seat for you");
        if (Secrets[RejoinSeat].empty() || Secret != Secrets[RejoinSeat])
            return Refuse("that seat was another copy's");
        Seat = RejoinSeat;
        // The computer may have taken the seat over meanwhile, so the player kind noted in Start()
        // is put back, in the seat and in the game.
        Seats[Seat].Computer = Seats[Seat].WasComputer;
        Game.SetSeatPlayer(Seat, Seats[Seat].Computer, Seats[Seat].Computer && Seats[Seat].Expert);
    }
    Seats[Seat].Copy = Copy;
    Seats[Seat].Remote = true;
    // This must come before the messages and any new round below, since both reach only the copies
    // that are live.
    Live[Copy] = true;
    RoundTrips[Copy] = 0;
    if (Welcome)
        Send(Copy, Welcome->SetBytes("secret", Secrets[Seat]));
    // The others already know the other seats, so those go to the newcomer alone. With three seats
    // and a joiner in seat 2, seats 1 and 3 go to it and seat 2 goes to everyone.
    for (int k = 1; k <= SeatCount; ++k)
        SendSeat(k == Seat ? -1 : Copy, k);
    // The newcomer gets the start seed, all moves so far and the seed of every kept throw, 8 bytes
    // each, so ten throws make 80 bytes.
    if (Started) {
        TNetMessage M{"start", {}};
        std::string Throws;
        for (uint64_t s : ThrowSeeds)
            Throws += SeedBytes(s);
        M.Set("professional", Professional).Set("players", SeatCount).SetBytes("seed", SeedBytes(StartSeed));
        M.SetText("moves", MovesText(Game.MoveLog())).SetBytes("throws", Throws);
        Send(Copy, M);
        // A throw under way starts again with the copy back in it.
        if (RoundOn)
            StartRound();
        // A wait and a running round exclude each other, as Lost() pauses the round when it begins
        // a wait; so at most one of these two steps starts a round.
        if (WaitingSeat == Seat)
            GoOn();
    }
    return true;
}

bool TNetHost::AllJoined() const
{
    for (int k = 1; k <= SeatCount; ++k)
        if (Seats[k].Open)
            return false;
    return true;
}

// WasComputer is noted now because GiveToComputer() may later overwrite Computer, and Join() needs
// the first value when a player returns.
void TNetHost::Start()
{
    Started = true;
    for (int k = 1; k <= SeatCount; ++k)
        Seats[k].WasComputer = Seats[k].Computer;
    Game.MovesFromOutside(true);
    Game.StartFromSeed(Setup(), StartSeed);
    TNetMessage M{"start", {}};
    M.Set("professional", Professional).Set("players", SeatCount).SetBytes("seed", SeedBytes(StartSeed));
    M.SetText("moves", "").SetBytes("throws", "");
    Broadcast(M);
}

// Copy 0 marks the host's own seats and also those handed to the computer after a loss, so the
// host can play both through here.
bool TNetHost::Act(int Seat, const TMove& Move, std::string* Why)
{
    if (Seat < 1 || Seat > SeatCount || Seats[Seat].Copy != 0) {
        if (Why)
            *Why = "not a seat of this copy";
        return false;
    }
    return Submit(0, {Seat, Game.ThrowNumber(), Move}, Why);
}

// A throw is not played here: true then means only that its round has begun, and FinishRound()
// plays it once the seed is known. Any other move is played and broadcast before the return.
bool TNetHost::Submit(int Copy, const TPlayedMove& Move, std::string* Why)
{
    auto Refuse = [Why](const char* Reason) {
        if (Why)
            *Why = Reason;
        return false;
    };
    if (!Started || Over)
        return Refuse("the game is not on");
    if (WaitingSeat)
        return Refuse("the game waits for a player");
    if (RoundOn)
        return Refuse("a throw is under way");
    if (Move.Move.Kind == TMoveKind::ConfirmEnd && Copy != 0)
        return Refuse("only the host ends the game");
    if (Move.Move.Kind == TMoveKind::Throw) {
        Game.SettleNow();
        if (!Game.Playing() || Move.Player != Game.CurrentPlayer())
            return Refuse("it is not that player's turn");
        if (!Game.AwaitingThrow() || Move.Throw != Game.ThrowNumber())
            return Refuse("no dice wait for that throw");
        // The thrower's holds are fixed now: the round for the throw's randomness begins.
        Thrower = Move.Player;
        StartRound();
        return true;
    }
    // The size before the move is the index the move will have: with 7 moves in the log, the new
    // one is number 7, and the next request must name 8.
    const size_t n = Game.MoveLog().size();
    if (!Play(Move, 0, Why))
        return false;
    Broadcast(MoveMessage(n, Game.MoveLog()[n]));
    // Over was false on entry, so if it is set now this move ended the game. The copies get the
    // move first, then the end.
    if (Over)
        Broadcast(TNetMessage{"end", {}}.SetText("why", OverWhy).Set("finished", Finished));
    return true;
}

void TNetHost::NoteRoundTrip(int Copy, int Ms)
{
    if (Copy >= 1 && Copy <= 4)
        RoundTrips[Copy] = std::max(0, Ms);
}

// Starts a round for the throw, or starts it anew when a copy leaves or returns. Each start takes
// a new number, by which Receive() tells late words for the old round.
void TNetHost::StartRound()
{
    std::vector<int> Taking{0};
    int64_t Mask = 1;
    for (int c : Copies()) {
        Taking.push_back(c);
        // Bit c stands for copy c, and bit 0 for the host: with copies 1 and 3 the mask is 1 + 2 +
        // 8 = 11.
        Mask |= int64_t(1) << c;
    }
    Round = TThrowRound(NextRound++, Taking);
    RoundOn = true;
    int Slowest = 0;
    for (int c : Copies())
        Slowest = std::max(Slowest, RoundTrips[c]);
    // The slowest link stretches the limit for everyone: a round trip of 300 adds 1200. Now is the
    // time of the last Tick().
    Deadline = Now + static_cast<uint64_t>(RoundTimeout) + 4 * static_cast<uint64_t>(Slowest);
    Broadcast(TNetMessage{"roll", {}}.Set("round", Round.Round).Set("copies", Mask));
    CommitOwn();
}

// The host binds itself to its value by sending only the hash, before any value is shown. With no
// live copies its own commitment completes the round, and the throw is played before this call
// returns.
void TNetHost::CommitOwn()
{
    MyValue = Fresh();
    const std::string Hash = DigestBytes(TThrowRound::Commitment(Round.Round, 0, MyValue));
    Round.Commit(0, Hash, nullptr);
    Broadcast(TNetMessage{"commit", {}}.Set("round", Round.Round).Set("copy", 0).SetBytes("hash", Hash));
    if (Round.AllCommitted())
        Receive(0, TNetMessage{"open", {}});
}

// The round is closed before the move is played and broadcast. The "rest" message carries the same
// n as the move, so a copy can tell which throw the dice belong to.
void TNetHost::FinishRound()
{
    const uint64_t Seed = Round.Seed();
    KeepThrow(Seed, Round);
    RoundOn = false;
    const size_t n = Game.MoveLog().size();
    if (!Play({Thrower, Game.ThrowNumber(), {TMoveKind::Throw}}, Seed, nullptr))
        return;
    Broadcast(MoveMessage(n, Game.MoveLog()[n]));
    Broadcast(TNetMessage{"rest", {}}
                  .Set("n", static_cast<int64_t>(n))
                  .SetBytes("hash", DigestBytes(DiceHash(Game.DiceSet())))
                  .SetBytes("dice", DiceBytes(Game.DiceSet())));
}

// Lost() ignores a copy that is no longer live, so it does no harm if the callback has already led
// to it.
void TNetHost::DropCopy(int Copy, const std::string& Why)
{
    if (Drop)
        Drop(Copy, Why);
    Lost(Copy);
}

// An "open" with Copy 0 is the host calling itself once all commitments are in; from a joined copy
// it ends in the last branch and drops the sender. Breaking the protocol costs a copy its place,
// while a move that is merely refused or late gets a "nack".
void TNetHost::Receive(int Copy, const TNetMessage& M)
{
    std::string Why;
    if (M.Type == "open" && Copy == 0) {
        // Every commitment is in: the reveals begin, the host's own first.
        Broadcast(TNetMessage{"open", {}}.Set("round", Round.Round));
        Round.Reveal(0, MyValue, nullptr);
        Broadcast(TNetMessage{"reveal", {}}.Set("round", Round.Round).Set("copy", 0).SetBytes("value", MyValue));
        if (Round.AllRevealed())
            FinishRound();
        return;
    }
    if (Copy < 1 || Copy > 4 || !Live[Copy])
        return;
    if (M.Type == "move") {
        const int Seat = static_cast<int>(M.Int("seat"));
        if (Seat > SeatCount || Seats[Seat].Copy != Copy)
            return DropCopy(Copy, "acts for seat " + std::to_string(Seat) + ", which is not its own");
        const TPlayedMove P{Seat, static_cast<int>(M.Int("throw")), {static_cast<TMoveKind>(M.Int("kind")), static_cast<int>(M.Int("arg"))}};
        if (P.Move.Kind != TMoveKind::Throw && P.Move.Kind != TMoveKind::Hold && P.Move.Kind != TMoveKind::RollAgain
            && P.Move.Kind != TMoveKind::Record)
            return DropCopy(Copy, "a move no copy may send");
        // A copy may ask before it has seen the latest move: a request with n 7 when the log
        // already holds 8 is turned down without being played.
        if (static_cast<size_t>(M.Int("n")) != Game.MoveLog().size())
            Why = "a move for another moment of the game";
        else
            Submit(Copy, P, &Why);
        if (!Why.empty())
            Send(Copy, TNetMessage{"nack", {}}.Set("n", M.Int("n")).SetText("why", Why));
    } else if (M.Type == "commit" || M.Type == "reveal") {
        if (M.Int("copy") != Copy)
            return DropCopy(Copy, "speaks for another copy");
        // A late word for a round that was started again is no fault.
        if (!RoundOn || M.Int("round") != Round.Round)
            return;
        const bool Commit = M.Type == "commit";
        if (Commit ? !Round.Commit(Copy, M.Str("hash"), &Why) : !Round.Reveal(Copy, M.Str("value"), &Why))
            return DropCopy(Copy, Why);
        // Passed on only after the round has accepted it, and to every copy, so that each can
        // gather all hashes and values itself.
        Broadcast(M);
        if (Commit && Round.AllCommitted())
            Receive(0, TNetMessage{"open", {}});
        else if (!Commit && Round.AllRevealed())
            FinishRound();
    } else if (M.Type == "mismatch") {
        ++Mismatches;
    } else {
        DropCopy(Copy, "a \"" + M.Type + "\" out of place");
    }
}

// Before the start the seat opens again; during the game it either waits for its player or goes to
// the computer, as WaitForLost says. Live is cleared first so that neither the messages nor a new
// round include the lost copy.
void TNetHost::Lost(int Copy)
{
    if (Copy < 1 || Copy > 4 || !Live[Copy])
        return;
    Live[Copy] = false;
    for (int k = 1; k <= SeatCount; ++k) {
        if (Seats[k].Copy != Copy)
            continue;
        if (!Started) {
            Seats[k] = {"", 0, true, Seats[k].Expert, true};
            SendSeat(-1, k);
        } else if (WaitForLost && !Over) {
            // Copy becomes 0 while Remote and the secret stay, which is what Join() asks for when
            // the player comes back.
            Seats[k].Copy = 0;
            WaitingSeat = k;
            Broadcast(TNetMessage{"wait", {}}.Set("seat", k));
        } else {
            GiveToComputer(k);
        }
    }
    // A throw under way starts again without it, or once the game goes on.
    if (RoundOn && WaitingSeat) {
        RoundOn = false;
        ThrowPaused = true;
    } else if (RoundOn) {
        StartRound();
    }
}

// Seat 0 in "wait" tells the copies the waiting is over. ThrowPaused is cleared as it is read, so
// a paused throw is restarted only once.
void TNetHost::GoOn()
{
    WaitingSeat = 0;
    Broadcast(TNetMessage{"wait", {}}.Set("seat", 0));
    if (std::exchange(ThrowPaused, false))
        StartRound();
}

void TNetHost::GiveToComputer(int Seat)
{
    if (Seat < 1 || Seat > SeatCount)
        return;
    Seats[Seat].Copy = 0;
    Seats[Seat].Computer = true;
    Game.SetSeatPlayer(Seat, true, Game.IsExpert()[Seat]);
    SendSeat(-1, Seat);
    if (WaitingSeat == Seat)
        GoOn();
}

// Now is set first because dropping a copy can start a new round, whose deadline is reckoned from
// it.
void TNetHost::Tick(uint64_t Time)
{
    Now = Time;
    if (RoundOn && Now >= Deadline) {
        const bool Committing = !Round.AllCommitted();
        for (int c : Round.Missing())
            if (c != 0)
                DropCopy(c, Committing ? "did not commit in time" : "did not reveal in time");
    }
    if (!Started || Over || RoundOn || WaitingSeat)
        return;
    const int Seat = Game.CurrentPlayer();
    // Stops at the first refusal. Once a throw has begun a round that is still open, Submit()
    // refuses any further move until a later tick.
    for (const TMove& m : OwnComputerMoves())
        if (!Act(Seat, m, nullptr))
            break;
}

void TNetHost::Leave()
{
    if (!Over)
        Broadcast(TNetMessage{"end", {}}.SetText("why", "the host left").Set("finished", 0));
    NoteEnd(false, "the host left");
    if (Game.Playing())
        Game.ShowResults();
}

// The wait and the round are cleared first, since Submit() would refuse the closing move during
// either. A throw under way is given up unplayed.
void TNetHost::EndGame()
{
    if (!Started || Over)
        return;
    WaitingSeat = 0;
    RoundOn = ThrowPaused = false;
    Submit(0, {Game.CurrentPlayer(), Game.ThrowNumber(), {TMoveKind::ConfirmEnd}}, nullptr);
}
