/*
 * Does the work that host and joiners must do alike: playing an ordered move, turning resting dice
 * into bytes and a hash, and replaying a whole record. For a throw, KeepThrow comes before Play,
 * because Play files the resting dice under the newest seed. Since each copy throws from the same
 * seed, comparing the hashes shows whether their dice came to rest alike.
 */
#include "protocol/NetGame.h"

#include <cstring>

TGameSetup TNetShared::Setup() const
{
    TGameSetup S;
    S.Professional = Professional;
    S.PlayerCount = SeatCount;
    for (int k = 1; k <= SeatCount; ++k) {
        S.Names[k] = Seats[k].Name;
        S.Computer[k] = Seats[k].Computer;
        S.Expert[k] = Seats[k].Expert;
    }
    return S;
}

namespace {

constexpr size_t DieBytes = 9 * 3 * 8 + 1; // the place and eight corners, three doubles each; the hold

} // namespace

std::string TNetShared::DiceBytes(const TDiceSet& Dice)
{
    std::string Out;
    // Dice that are not filled give an empty string, which ReadDice refuses by its length.
    if (!Dice.Filled())
        return Out;
    auto AddVector = [&Out](const TVector3& V) {
        for (double x : {V.X, V.Y, V.Z}) {
            char Bytes[8];
            // The exact bits are copied, without rounding, so the slightest difference in a
            // coordinate changes the hash.
            std::memcpy(Bytes, &x, sizeof Bytes);
            Out.append(Bytes, sizeof Bytes);
        }
    };
    // ReadDice takes the fields in this same order; the two must change together, along with
    // DieBytes.
    for (int i = 1; i <= DiceCount; ++i) {
        AddVector(Dice[i].Position);
        for (int c = 1; c <= 8; ++c)
            AddVector(Dice[i].Corners[c]);
        Out += Dice[i].Held ? '\1' : '\0';
    }
    return Out;
}

bool TNetShared::ReadDice(const std::string& Bytes, TDiceLie& Lie)
{
    // One die takes 9 * 3 * 8 + 1 = 217 bytes. The length is checked before Lie is touched, and
    // the reads below rely on it.
    if (Bytes.size() != DiceCount * DieBytes)
        return false;
    size_t At = 0;
    auto TakeVector = [&](TVector3& V) {
        for (double* x : {&V.X, &V.Y, &V.Z}) {
            std::memcpy(x, Bytes.data() + At, sizeof *x);
            At += sizeof *x;
        }
    };
    for (int i = 1; i <= DiceCount; ++i) {
        TakeVector(Lie[i].Position);
        for (int c = 1; c <= 8; ++c)
            TakeVector(Lie[i].Corners[c]);
        Lie[i].Held = Bytes[At++] != 0;
    }
    return true;
}

TDigest TNetShared::DiceBytesHash(const std::string& Bytes) { return TSha256().Add("zindaro dice").Add(Bytes).Finish(); }

TDigest TNetShared::DiceHash(const TDiceSet& Dice) { return DiceBytesHash(DiceBytes(Dice)); }

std::vector<TMove> TNetShared::OwnComputerMoves() const
{
    const int Seat = Game.CurrentPlayer();
    // While a round is open its throw is not yet played, so a decision now would rest on the old
    // dice.
    if (Over || RoundOn || !Game.Playing() || Seats[Seat].Copy != Me || !Seats[Seat].Computer)
        return {};
    return Game.ComputerMoves();
}

bool TNetShared::Play(const TPlayedMove& Move, uint64_t Seed, std::string* Why)
{
    if (Move.Move.Kind == TMoveKind::Throw) {
        // The dice must lie still before the game can say whether it awaits a throw, and the seed
        // is set only once it does.
        Game.SettleNow();
        if (!Game.AwaitingThrow()) {
            if (Why)
                *Why = "no dice wait for a throw";
            return false;
        }
        Game.SeedThrow(Seed);
    }
    if (!Game.PlayKept(Move, Why))
        return false;
    if (Move.Move.Kind == TMoveKind::Throw) {
        Game.SettleNow();
        // The third throw finds three seeds and is kept under index 2.
        if (!ThrowSeeds.empty())
            RestDice[ThrowSeeds.size() - 1] = DiceBytes(Game.DiceSet());
    }
    if (Game.ResultsShown())
        NoteEnd(Game.SheetFull(), Game.SheetFull() ? "played to the end" : "ended early");
    return true;
}

void TNetShared::NoteEnd(bool HasFinished, const std::string& Why)
{
    // The first ending noted stands; later ones change neither the result nor the reason.
    if (Over)
        return;
    Over = true;
    Finished = HasFinished;
    OverWhy = Why;
}

bool ReplayShared(TGame& Game, const TGameSetup& Setup, uint64_t Seed, const std::vector<TPlayedMove>& Moves,
                  const std::vector<uint64_t>& ThrowSeeds, std::string* Why)
{
    Game.MovesFromOutside(true);
    Game.StartFromSeed(Setup, Seed);
    size_t Throws = 0;
    for (size_t k = 0; k < Moves.size(); ++k) {
        std::string Reason;
        if (Moves[k].Move.Kind == TMoveKind::Throw) {
            // Reasons count moves from 1, and a failure leaves Game at the moves played so far.
            if (Throws >= ThrowSeeds.size()) {
                if (Why)
                    *Why = "move " + std::to_string(k + 1) + ": no seed left for the throw";
                return false;
            }
            // Settled before each seeding, as in Play, so a replay goes through the same steps as
            // the live game.
            Game.SettleNow();
            Game.SeedThrow(ThrowSeeds[Throws++]);
        }
        if (!Game.PlayKept(Moves[k], &Reason)) {
            if (Why)
                *Why = "move " + std::to_string(k + 1) + ": " + Reason;
            return false;
        }
    }
    // The last throw is brought to rest too.
    Game.SettleNow();
    return true;
}

void TNetShared::KeepThrow(uint64_t Seed, const TThrowRound& From)
{
    // The three lists grow together, so one index names the same throw in each.
    ThrowSeeds.push_back(Seed);
    ThrowValues.push_back(From.Values());
    ThrowRounds.push_back(From.Round);
}
