#include "game/Preview.h"

#include "game/Game.h"

namespace {

// The dice lie still and their scores belong to them: a click on a row would record now.
bool Recordable(const TGame& Game, int HoverRow)
{
    return HoverRow >= 1 && HoverRow <= ScoringRows && Game.DiceAtRest() && Game.Evaluated() && !Game.AwaitingThrow() &&
           !Game.ResultsShown();
}

} // namespace

bool HoverShowsCandidate(const TGame& Game, int HoverRow) { return Recordable(Game, HoverRow) && Game.IsRowFree(HoverRow); }

bool HoverOnTakenRow(const TGame& Game, int HoverRow) { return Recordable(Game, HoverRow) && !Game.IsRowFree(HoverRow); }
