// A game as its list of moves: keeping each move as it is made, playing a kept move again,
// rebuilding a game from its start, and undo, which is a rebuild without the last move.
#include "game/Game.h"

#include "dice/World.h"

#include <string>

void TGame::Keep(TMoveKind Kind, int Arg)
{
    MoveLog.push_back({CurrentPlayer, ThrowNumber(), {Kind, Arg}});
    Raise({TGameEventKind::MoveKept, CurrentPlayer});
}

void TGame::SettleNow()
{
    if (!DiceSet.Filled())
        return;
    // One step a call, so the escape guard looks after every step, as in the frame tick.
    for (int64_t k = 0; k <= MaxThrowSteps && DiceSet.AnyMoving(); ++k)
        DiceSet.Advance(StepMicroseconds);
    DiceSet.TakeDrops();
    DiceAtRest = !DiceSet.AnyMoving();
    if (DiceAtRest)
        EvaluateDice();
}

bool TGame::PlayKept(const TPlayedMove& Played, std::string* Why)
{
    TStep Step(*this);
    auto Refuse = [Why](const char* Reason) {
        if (Why)
            *Why = Reason;
        return false;
    };
    if (!Playing() || !DiceSet.Filled())
        return Refuse("the game is over");
    const TMove& Move = Played.Move;
    // A game may be ended at any moment, between a computer's record and its pass too.
    if (Move.Kind == TMoveKind::ConfirmEnd) {
        ShowResults();
        return true;
    }
    if (Played.Player != CurrentPlayer)
        return Refuse("it is not that player's turn");
    SettleNow();
    if (Played.Throw != ThrowNumber())
        return Refuse("the throw is not the one the game is at");
    switch (Move.Kind) {
    case TMoveKind::Throw:
        if (!AwaitingThrow)
            return Refuse("no dice wait for a throw");
        Throw();
        return true;
    case TMoveKind::Hold:
        if (Move.Arg < 1 || Move.Arg > 5 || !HoldAllowed())
            return Refuse("no die may be held now");
        ToggleHeld(Move.Arg);
        return true;
    case TMoveKind::RollAgain:
        if (!HoldAllowed() || HeldCount < 1 || HeldCount > 4)
            return Refuse("the dice may not be thrown again now");
        ReRoll();
        return true;
    case TMoveKind::Record:
        if (AwaitingThrow || !Evaluated || !IsRowFree(Move.Arg) || BonusRefusedIn(Move.Arg))
            return Refuse("that row cannot take the dice now");
        RecordScore(Move.Arg);
        NextPlayer();
        return true;
    default:
        return Refuse("not a move a game keeps");
    }
}

bool TGame::Rebuild(const TGameSetup& Setup, uint64_t FromSeed, const std::vector<TPlayedMove>& Moves, std::string* Why)
{
    TStep Step(*this);
    const bool WasQuiet = std::exchange(FQuiet, true);
    Rng.State = FromSeed;
    StartGame(Setup);
    bool Ok = true;
    for (size_t k = 0; k < Moves.size() && Ok; ++k) {
        std::string Reason;
        Ok = PlayKept(Moves[k], &Reason);
        if (!Ok && Why)
            *Why = "move " + std::to_string(k + 1) + ": " + Reason;
    }
    // A rebuilt game shows no record's moment and has no step of its own pending.
    RecordMark = {};
    MarkStep = {};
    FQuiet = WasQuiet;
    return Ok;
}

bool TGame::UndoAllowed() const
{
    if (!Playing() || !Replayable || EndGameAsked || MoveLog.empty())
        return false;
    // Only a person's own last move, and only while nothing came after it: the next throw
    // or any computer's move makes it final.
    const TPlayedMove& Last = MoveLog.back();
    if (IsComputer[Last.Player])
        return false;
    return Last.Move.Kind == TMoveKind::Hold || Last.Move.Kind == TMoveKind::RollAgain
        || Last.Move.Kind == TMoveKind::Record;
}

bool TGame::Undo()
{
    TStep Step(*this);
    if (!UndoAllowed())
        return false;
    std::vector<TPlayedMove> Moves = MoveLog;
    Moves.pop_back();
    const uint32_t Clock = LastTick;
    const bool WasHelped = Helped;
    if (!Rebuild(StartSetup, Seed, Moves, nullptr))
        return false; // the list was played once already: it plays again
    SettleNow();
    LastTick = Clock;
    Helped = WasHelped;
    TakeHelp();
    Raise({TGameEventKind::MovesUndone, CurrentPlayer});
    return true;
}

void TGame::TakeHelp()
{
    TStep Step(*this);
    if (Helped || !Playing())
        return;
    Helped = true;
    Raise({TGameEventKind::HelpTaken, CurrentPlayer});
}

bool TGame::SeedThrow(uint64_t ThrowSeed)
{
    if (!Playing() || !AwaitingThrow || !DiceSet.Filled())
        return false;
    TRandom ThrowRng = TRandom::FromSeed(ThrowSeed);
    SetOutLooseDice(DiceSet, ThrowRng);
    return true;
}
