// A game in progress as a string of bytes, to be put away when the window closes and taken
// up again on the next start exactly where it was left: the players, the sheet, the turn,
// the dice world, a computer's pending step, the dice's random generator and the moves so far.
//
// The bytes: the eight letters "ZNDRGAME", a version (32 bits), the state, and a 64-bit
// check sum of everything before it; numbers little-endian, doubles as their bits. Reading
// checks every length and every value against the game's rules before the game is touched,
// so damaged bytes are refused with a reason and never half loaded.
#pragma once

#include "game/Game.h"

#include <cstdint>
#include <string>
#include <string_view>

// Version 2 added the game's seed and moves; version 1 still loads, as a game that cannot
// be replayed.
inline constexpr uint32_t SavedGameVersion = 2;

// A game that can be put away: started, not yet ended, with dice on the table.
bool GameInProgress(const TGame& Game);

// Runs dice still flying to rest at once, step by step as the frame tick would have, and
// scores them; the drop sound is not asked for. Does nothing while no die moves.
void SettleDice(TGame& Game);

// Makes a game in progress ready to be put away: its dice settled, and what belongs to the
// moment dropped (a record's mark, End Game's open question), so the game continues as it
// was played and not in the middle of a question asked before the window closed.
void ReadyToPutAway(TGame& Game);

// The bytes of a game in progress, with the row the game screen highlights (HoverRow, 0 for
// none). Dice still moving are saved as they are: settle them first to save a game whose dice
// rest.
std::string SaveGameState(const TGame& Game, int HoverRow = 0);

// Puts the game of Bytes into Game (and its state into Game.Rng()) as a running game: the
// game screen shows, the events it raises are those of a game that goes on (no start).
// False, with the reason in Error and Game untouched, when Bytes are damaged, of another
// version or break a rule of the game. HoverRow, when given, is set to the highlighted row
// the bytes keep, for the game screen to show again.
bool LoadGameState(std::string_view Bytes, TGame& Game, std::string* Error, int* HoverRow = nullptr);

// Whether Bytes would load, without a game to load them into.
bool CheckGameState(std::string_view Bytes, std::string* Error);
