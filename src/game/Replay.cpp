/*
 * Plays a recorded game back on a game of its own, its position being the count of moves played.
 * Load rebuilds the whole record first, then keeps as stops the counts just after each throw. Tick
 * plays the next move once the dice rest and its wait has passed, while the decision jumps pick a
 * stop for SeekTo, which rebuilds from the seed, so going back undoes nothing.
 */
#include "game/Replay.h"

#include <algorithm>

bool TReplay::Load(const TGameRecord& Record, std::string* Error)
{
    if (Record.Moves.empty()) {
        if (Error)
            *Error = "the game kept no moves";
        return false;
    }
    auto Rng = std::make_unique<TRandom>();
    auto Game = std::make_unique<TGame>(*Rng);
    // Checked whole first: a replay never stops halfway on a bad move.
    if (!Game->Rebuild(SetupOf(Record), Record.Seed, Record.Moves, Error))
        return false;
    // Members change only from here on, so a refused record leaves an earlier replay in place.
    FRecord = Record;
    FRng = std::move(Rng);
    FGame = std::move(Game);
    FGame->MovesFromOutside(true);
    FStops.clear();
    for (size_t k = 0; k < FRecord.Moves.size(); ++k)
        if (FRecord.Moves[k].Move.Kind == TMoveKind::Throw)
            FStops.push_back(k + 1);
    SeekTo(0);
    Paused = false;
    return true;
}

int TReplay::MoveDelay(TMoveKind Kind)
{
    switch (Kind) {
    case TMoveKind::Throw: return 900;
    case TMoveKind::Hold: return 450;
    case TMoveKind::RollAgain: return 600;
    case TMoveKind::Record: return 1200;
    default: return 800;
    }
}

bool TReplay::StepMove()
{
    if (!Loaded() || AtEnd())
        return false;
    FGame->PlayKept(FRecord.Moves[FPlayed], nullptr);
    ++FPlayed;
    if (Speed == Instant)
        FGame->SettleNow();
    return true;
}

bool TReplay::Tick(uint32_t Now)
{
    if (!Loaded())
        return false;
    const bool Moving = FGame->DiceSet().Filled() && FGame->DiceSet().AnyMoving();
    const bool Stepped = FGame->Tick(Now) || Moving;
    // The moment before the next move counts from when the dice came to rest.
    if (FWasMoving && !Moving)
        FLastMove = Now;
    FWasMoving = FGame->DiceSet().Filled() && FGame->DiceSet().AnyMoving();
    if (Paused || AtEnd() || FWasMoving)
        return Stepped;
    if (FLastMove == 0)
        FLastMove = Now;
    // Instant is 0 and must be caught before the division; a Record at Quadruple waits 1200 / 4 =
    // 300.
    const int Wait = Speed == Instant ? 0 : MoveDelay(FRecord.Moves[FPlayed].Move.Kind) / static_cast<int>(Speed);
    // The signed difference survives the count's wrap: from 0xFFFFFFF0 to 0x10 is 32.
    if (static_cast<int32_t>(Now - FLastMove) < Wait)
        return Stepped;
    StepMove();
    FLastMove = Now;
    FWasMoving = FGame->DiceSet().Filled() && FGame->DiceSet().AnyMoving();
    return true;
}

void TReplay::SeekTo(size_t Count)
{
    if (!Loaded())
        return;
    Count = std::min(Count, FRecord.Moves.size());
    std::vector<TPlayedMove> Moves(FRecord.Moves.begin(), FRecord.Moves.begin() + static_cast<std::ptrdiff_t>(Count));
    FGame->RebuildSettled(SetupOf(FRecord), FRecord.Seed, Moves, nullptr);
    FPlayed = Count;
    FWasMoving = false;
    FLastMove = 0;
}

void TReplay::NextDecision()
{
    Paused = true;
    // The first stop past FPlayed: with stops 1, 4, 7 and 4 played, 7; from 7, the end.
    const auto Next = std::upper_bound(FStops.begin(), FStops.end(), FPlayed);
    SeekTo(Next == FStops.end() ? MoveCount() : *Next);
}

void TReplay::PreviousDecision()
{
    Paused = true;
    // The stop before the first one not below FPlayed: from 4 back to 1, from 1 to the start.
    const auto Before = std::lower_bound(FStops.begin(), FStops.end(), FPlayed);
    SeekTo(Before == FStops.begin() ? 0 : *(Before - 1));
}
