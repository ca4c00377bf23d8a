/*
 * Hands each move and tick to the local game and returns its answer.
 */
#include "game/MoveDriver.h"

#include "game/Game.h"

bool TLocalDriver::Play(const TMove& Move) { return ApplyMove(FGame, Move); }

bool TLocalDriver::Tick(uint32_t Now) { return FGame.Tick(Now); }
