// A joining copy's side of a shared game: the host's moves played here, its share of every
// throw's round, the moves of its own seat.
#include "protocol/NetGame.h"

namespace {

uint64_t SeedOf(std::string_view Bytes)
{
    uint64_t Seed = 0;
    for (size_t k = 0; k < 8 && k < Bytes.size(); ++k)
        Seed |= static_cast<uint64_t>(static_cast<uint8_t>(Bytes[k])) << (8 * k);
    return Seed;
}

} // namespace

void TNetCopy::Fail(const std::string& Why)
{
    NoteEnd(false, "out of step with the host: " + Why);
    if (Game.Playing())
        Game.ShowResults();
}

void TNetCopy::HostLost(const std::string& Why)
{
    NoteEnd(false, Why);
    if (Game.Playing())
        Game.ShowResults();
}

void TNetCopy::Receive(const TNetMessage& M)
{
    if (Over)
        return;
    std::string Why;
    if (M.Type == "seat") {
        const int k = static_cast<int>(M.Int("seat"));
        Seats[k] = {M.Str("name"), static_cast<int>(M.Int("copy")), M.Int("computer") != 0, M.Int("expert") != 0};
        // Before the start, a seat of the host's without a name is one still open for a joiner.
        Seats[k].Open = !Started && Seats[k].Copy == 0 && Seats[k].Name.empty();
        SeatCount = std::max(SeatCount, k);
        if (Started) {
            Game.SetSeatPlayer(k, Seats[k].Computer, Seats[k].Computer && Seats[k].Expert);
        }
    } else if (M.Type == "start") {
        Professional = M.Int("professional") != 0;
        SeatCount = static_cast<int>(M.Int("players"));
        StartSeed = SeedOf(M.Str("seed"));
        std::vector<TPlayedMove> Moves;
        if (!ParseMoves(M.Str("moves"), &Moves, &Why))
            return Fail(Why);
        ThrowSeeds.clear();
        const std::string& Throws = M.Str("throws");
        for (size_t k = 0; k + 8 <= Throws.size(); k += 8)
            ThrowSeeds.push_back(SeedOf(std::string_view(Throws).substr(k, 8)));
        ThrowValues.assign(ThrowSeeds.size(), {});
        ThrowRounds.assign(ThrowSeeds.size(), 0);
        if (!ReplayShared(Game, Setup(), StartSeed, Moves, ThrowSeeds, &Why))
            return Fail(Why);
        Started = true;
        RoundOn = false;
        if (Game.ResultsShown())
            NoteEnd(Game.SheetFull(), "played to the end");
    } else if (M.Type == "move") {
        if (!Started)
            return Fail("a move before the start");
        if (static_cast<size_t>(M.Int("n")) != Game.MoveLog().size())
            return Fail("move " + std::to_string(M.Int("n")) + " where " + std::to_string(Game.MoveLog().size()) + " was due");
        const TPlayedMove P{static_cast<int>(M.Int("seat")), static_cast<int>(M.Int("throw")),
                            {static_cast<TMoveKind>(M.Int("kind")), static_cast<int>(M.Int("arg"))}};
        uint64_t Seed = 0;
        if (P.Move.Kind == TMoveKind::Throw) {
            // The seed is this copy's own reckoning from the values it checked, never the host's word.
            if (!RoundOn || !Round.AllRevealed())
                return Fail("a throw before its round was revealed");
            Seed = Round.Seed();
            KeepThrow(Seed, Round);
            RoundOn = false;
        }
        if (!Play(P, Seed, &Why))
            return Fail("its move " + std::to_string(M.Int("n")) + " is refused here: " + Why);
    } else if (M.Type == "roll") {
        std::vector<int> Taking;
        for (int c = 0; c <= 4; ++c)
            if (M.Int("copies") >> c & 1)
                Taking.push_back(c);
        Round = TThrowRound(static_cast<int>(M.Int("round")), Taking);
        RoundOn = true;
        if (!(M.Int("copies") >> Me & 1))
            return;
        MyValue = Fresh();
        const std::string Hash = DigestBytes(TThrowRound::Commitment(Round.Round, Me, MyValue));
        Round.Commit(Me, Hash, nullptr);
        Send(TNetMessage{"commit", {}}.Set("round", Round.Round).Set("copy", Me).SetBytes("hash", Hash));
    } else if (M.Type == "commit" || M.Type == "reveal") {
        if (!RoundOn || M.Int("round") != Round.Round || M.Int("copy") == Me)
            return;
        const bool Commit = M.Type == "commit";
        if (Commit ? !Round.Commit(static_cast<int>(M.Int("copy")), M.Str("hash"), &Why)
                   : !Round.Reveal(static_cast<int>(M.Int("copy")), M.Str("value"), &Why))
            return Fail("copy " + std::to_string(M.Int("copy")) + " sent " + Why);
    } else if (M.Type == "open") {
        if (!RoundOn || M.Int("round") != Round.Round)
            return;
        // This copy reveals only once it holds every commitment: no one can see its value and
        // still choose their own.
        if (!Round.AllCommitted())
            return Fail("the reveals were asked for before every commitment was in");
        if (Round.Reveal(Me, MyValue, nullptr))
            Send(TNetMessage{"reveal", {}}.Set("round", Round.Round).Set("copy", Me).SetBytes("value", MyValue));
    } else if (M.Type == "rest") {
        Game.SettleNow();
        if (DigestBytes(DiceHash(Game.DiceSet())) != M.Str("hash")) {
            // The host's dice are the record: this copy lays its own as the host's lie (when
            // they are the ones the hash names) and says so.
            ++Mismatches;
            Send(TNetMessage{"mismatch", {}}.Set("n", M.Int("n")));
            TDiceLie Lie;
            if (DigestBytes(DiceBytesHash(M.Str("dice"))) == M.Str("hash") && Game.DiceSet().Filled()
                && ReadDice(M.Str("dice"), Lie)) {
                if (!ThrowSeeds.empty())
                    RestDice[ThrowSeeds.size() - 1] = M.Str("dice");
                Game.LayDice(Lie);
            }
        }
    } else if (M.Type == "nack") {
        Awaited = 0;
        ++Refusals;
    } else if (M.Type == "wait") {
        WaitingSeat = static_cast<int>(M.Int("seat"));
    } else if (M.Type == "end") {
        const bool HostFinished = M.Int("finished") != 0;
        if (HostFinished && !(Game.ResultsShown() && Game.SheetFull()))
            return Fail("the host's game ended where this one goes on");
        EndedByHost = true;
        NoteEnd(HostFinished, M.Str("why"));
        if (Game.Playing())
            Game.ShowResults();
    }
}

void TNetCopy::SendMove(size_t n, int Seat, int Throw, const TMove& Move)
{
    Send(TNetMessage{"move", {}}
             .Set("n", static_cast<int64_t>(n))
             .Set("seat", Seat)
             .Set("throw", Throw)
             .Set("kind", static_cast<int64_t>(Move.Kind))
             .Set("arg", Move.Arg));
}

bool TNetCopy::Act(const TMove& Move)
{
    const int Seat = Game.CurrentPlayer();
    if (!Started || Over || !Owns(Seat))
        return false;
    SendMove(Game.MoveLog().size(), Seat, Game.ThrowNumber(), Move);
    return true;
}

void TNetCopy::Step()
{
    // One decision at a time: the next only once the host has played all of the last, or
    // refused a move of it.
    if (!Started || Over || WaitingSeat || PersonPlays || Game.MoveLog().size() < Awaited)
        return;
    if (OwnExpert && Owns(Game.CurrentPlayer()))
        Game.SetSeatPlayer(Game.CurrentPlayer(), Game.IsComputer()[Game.CurrentPlayer()], true);
    const std::vector<TMove> Moves = OwnComputerMoves();
    if (Moves.empty())
        return;
    // The whole decision goes at once, each move numbered for the moment it is meant for.
    size_t n = Game.MoveLog().size();
    Awaited = n + Moves.size();
    int Throw = Game.ThrowNumber();
    for (const TMove& m : Moves) {
        SendMove(n++, Game.CurrentPlayer(), Throw, m);
        if (m.Kind == TMoveKind::RollAgain)
            ++Throw;
    }
}
