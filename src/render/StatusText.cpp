#include "render/StatusText.h"

#include "game/Game.h"
#include "game/Standings.h"

std::string TurnOf(const std::string& Name) { return ShownName(Name, StatusNameLength) + "'s turn: "; }

namespace {

// "Ada recorded Bonus: 24." while another player's record is marked; empty otherwise.
std::string RecordJustMade(const TGame& Game)
{
    const auto& Mark = Game.RecordMark;
    if (Mark.Player == 0 || Mark.Player == Game.CurrentPlayer || Mark.Row < 1 || Mark.Row > ScoringRows)
        return {};
    return ShownName(Game.PlayerName[Mark.Player], StatusNameLength) + " recorded " +
           std::string(RowRules[Mark.Row - 1].Label) + ": " + std::to_string(Game.ScoreCard.Cell[Mark.Row][Mark.Player]) +
           ".";
}

} // namespace

TStatusLines StatusLines(const TGame& Game, bool BonusRefused)
{
    if (!Game.DiceSet.Filled() || Game.Phase == TGamePhase::Idle)
        return {};
    if (BonusRefused && !Game.AwaitingThrow)
        return {TextBonusRefused, {}};
    const std::string Turn = TurnOf(Game.PlayerName[Game.CurrentPlayer]);
    const std::string Record = RecordJustMade(Game);
    // A computer plays by itself; the view can be turned meanwhile.
    if (Game.IsComputer[Game.CurrentPlayer])
        return {TextDragToRotate, (Record.empty() ? "" : Record + " ") + Turn + TextComputerPlays};
    if (Game.AwaitingThrow)
        return Record.empty() ? TStatusLines{Turn + TextClickToThrow, {}} : TStatusLines{Record, Turn + TextClickToThrow};
    // Thrown dice: the view can be turned while they roll and rest; the person is told what
    // the throw allows.
    if (!Game.Rerolled)
        return {TextDragToRotate, Turn + TextPromptFirst};
    return {TextDragToRotate, Turn + (Game.ThirdThrowLeft[Game.CurrentPlayer] ? TextPromptSecond : TextPromptLast)};
}

bool IsViewTip(const TStatusLines& Lines) { return Lines.Message == TextDragToRotate; }
