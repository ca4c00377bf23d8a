#include "render/StatusText.h"

#include "game/Game.h"

TStatusLines StatusLines(const TGame& Game, bool BonusRefused)
{
    if (!Game.DiceSet.Filled() || Game.Phase == TGamePhase::Idle)
        return {};
    if (BonusRefused && !Game.AwaitingThrow)
        return {TextBonusRefused, {}};
    const bool Person = !Game.IsComputer[Game.CurrentPlayer];
    if (Person && Game.AwaitingThrow)
        return {TextClickToThrow, {}};
    // Thrown dice: the view can be turned while they roll and rest; a person is told what
    // the throw allows.
    if (!Person || Game.AwaitingThrow)
        return {TextDragToRotate, {}};
    if (!Game.Rerolled)
        return {TextDragToRotate, TextPromptFirst};
    return {TextDragToRotate, Game.ThirdThrowLeft[Game.CurrentPlayer] ? TextPromptSecond : TextPromptLast};
}

bool IsViewTip(const TStatusLines& Lines) { return Lines.Message == TextDragToRotate; }
