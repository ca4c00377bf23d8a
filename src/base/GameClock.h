// The game clock, and how much faster it runs for tests.
//
// ZINDARO_TEST_TIME_SCALE=N (a whole number, 1 when unset or not a number >= 1) makes the
// game clock run N times faster than the wall clock: the dice world, the computer's pacing
// and the record marks all keep game time, so a game plays N times faster through the very
// same code. The dice world steps a fixed 10 ms of game time, so the throws are the same at
// every scale. It is meant for the end-to-end tests only and never offered to players.
#pragma once

#include <cstdint>

namespace GameClock {

// The time scale, read once from the environment.
int Scale();
// The game clock: milliseconds of game time on a counter that wraps at 2^32, never 0
// in the first 49 days.
uint32_t Now();

}
