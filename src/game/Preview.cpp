#include "game/Preview.h"

#include "game/Game.h"

namespace {

// The dice lie still and their scores belong to them: a click on a row would record now.
bool Recordable(const TGame& Game)
{
    return Game.HoverRow() >= 1 && Game.HoverRow() <= ScoringRows && Game.DiceAtRest() && Game.Evaluated() &&
           !Game.AwaitingThrow() && !Game.ResultsShown();
}

} // namespace

bool HoverShowsCandidate(const TGame& Game) { return Recordable(Game) && Game.IsRowFree(Game.HoverRow()); }

bool HoverOnTakenRow(const TGame& Game) { return Recordable(Game) && !Game.IsRowFree(Game.HoverRow()); }
