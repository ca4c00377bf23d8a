// A player's moves as data: what a key, a button or a click asks of the game, carried out by
// the game's own verbs. The window's action table turns its input into these.
#pragma once

#include <functional>
#include <vector>

class TGame;

enum class TMoveKind {
    Throw,        // throw the dice that wait
    Hold,         // hold die Arg (1..5) on the wall, or put it back
    RollAgain,    // set out the loose dice for another throw
    Record,       // record the dice at rest in row Arg
    EndGame,      // End Game: asks first, a second press ends
    ConfirmEnd,   // the answer "end it" to End Game's question
    PlayOn,       // the answer "play on"
    LeaveResults, // from the results back to the menus
};

struct TMove {
    TMoveKind Kind{};
    int Arg = 0;
    bool operator==(const TMove&) const = default;
};

// Carries the move out through the verb it names; whether the game acted on it.
bool ApplyMove(TGame& Game, const TMove& Move);

// What a click on the game screen means now, given the highlighted row and which dice lie
// under the pointer: leaving the results; while End Game asks, playing on (and nothing more);
// on a person's turn, throwing the waiting dice, recording in the highlighted row, or holding
// every die under the pointer (overlapping dice are all toggled). Empty: the click does nothing.
std::vector<TMove> ClickMoves(const TGame& Game, const std::function<bool(int)>& DieUnderPointer);
