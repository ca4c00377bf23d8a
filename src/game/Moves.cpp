/*
 * Maps moves to the game's verbs, and clicks to moves. ClickMoves only reads the game and returns
 * what a click would do; nothing happens until ApplyMove is given the result.
 */
#include "game/Moves.h"

#include "game/Game.h"

bool ApplyMove(TGame& Game, const TMove& Move)
{
    switch (Move.Kind) {
    case TMoveKind::Throw: return Game.ThrowDice();
    case TMoveKind::Hold: return Game.HoldDie(Move.Arg);
    case TMoveKind::RollAgain: return Game.RollAgainClick();
    case TMoveKind::Record: return Game.RecordRow(Move.Arg);
    case TMoveKind::EndGame: {
        // Whether the move acts is read before the call, since the call may change the very state
        // that tells it. The cases below keep the same order.
        const bool Acts = Game.Playing();
        Game.EndGameClick();
        return Acts;
    }
    case TMoveKind::ConfirmEnd: {
        const bool Acts = Game.EndGameAsked;
        Game.ConfirmEndGame();
        return Acts;
    }
    case TMoveKind::PlayOn: {
        const bool Acts = Game.EndGameAsked;
        Game.CancelEndGame();
        return Acts;
    }
    case TMoveKind::LeaveResults: {
        const bool Acts = Game.ResultsShown();
        if (Acts)
            Game.DismissResults();
        return Acts;
    }
    }
    return false;
}

std::vector<TMove> ClickMoves(const TGame& Game, const std::function<bool(int)>& DieUnderPointer)
{
    if (Game.ResultsShown())
        return {{TMoveKind::LeaveResults}};
    if (Game.EndGameAsked)
        return {{TMoveKind::PlayOn}};
    if (!Game.Playing() || !Game.DiceSet.Filled() || Game.IsComputer[Game.CurrentPlayer])
        return {};
    if (Game.AwaitingThrow)
        return {{TMoveKind::Throw}};
    // A highlighted row wins over dice under the pointer, so one click never both records and
    // holds.
    if (Game.HoverRow != 0 && Game.Evaluated)
        return {{TMoveKind::Record, Game.HoverRow}};
    std::vector<TMove> Moves;
    for (int i = 1; i <= 5; ++i)
        if (DieUnderPointer(i))
            Moves.push_back({TMoveKind::Hold, i});
    return Moves;
}
