// What a game read back from a file may hold: scores the rules can give, totals that add up,
// names that are plain text. The saved game and the history both check what they read here
// before the game is played on, shown or ranked.
#pragma once

#include "game/GameRecord.h"

#include <string>
#include <string_view>

// Whether the rules give Score in Row for some five dice thrown at throw ThrowNo (1 to 3).
bool ScorePossible(int Row, int Score, int ThrowNo);

// The first rule the record breaks, empty when it keeps them all: seats, rows taken once,
// every score one the rules can give at its throw, totals the sums of their columns, a
// finished game's sheet full and its winners the best totals.
std::string RecordBroken(const TGameRecord& Record);

// Name as text: control characters (C0, DEL, C1) and NUL removed, the rest kept.
std::string CleanName(std::string_view Name);
