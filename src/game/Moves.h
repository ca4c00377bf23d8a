// A player's moves as data: what a key, a button or a click asks of the game, carried out by
// the game's own verbs. The window's action table turns its input into these.
#pragma once

#include <functional>
#include <string>
#include <string_view>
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

// A move as the game's list keeps it: who made it, from which throw of the turn (the throw the
// dice at rest came from, or for a throw the one it makes), and the move. Only moves that
// change the game are kept: Throw, Hold (also putting back), RollAgain, Record, and
// ConfirmEnd for a game ended early.
struct TPlayedMove {
    int Player = 1;
    int Throw = 1;
    TMove Move;
    bool operator==(const TPlayedMove&) const = default;
};

// The list as text: one word per move, player, throw, a letter and the move's number, as in
// "11t", "11h3", "11a", "12t", "12r10", "21e"; a turn to a line. ParseMoves reads that text
// back; false, with the word it could not read in Error, for anything else.
std::string MovesText(const std::vector<TPlayedMove>& Moves);
bool ParseMoves(std::string_view Text, std::vector<TPlayedMove>* Moves, std::string* Error);

// Carries the move out through the verb it names; whether the game acted on it.
bool ApplyMove(TGame& Game, const TMove& Move);

// What a click on the game screen means now, given the highlighted row HoverRow and which dice lie
// under the pointer: leaving the results; while End Game asks, playing on (and nothing more);
// on a person's turn, throwing the waiting dice, recording in the highlighted row, or holding
// every die under the pointer (overlapping dice are all toggled). Empty: the click does nothing.
std::vector<TMove> ClickMoves(const TGame& Game, int HoverRow, const std::function<bool(int)>& DieUnderPointer);
