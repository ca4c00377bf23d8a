// The names printed down the score sheet, row 1 to the total: the sheet pictures carry them,
// and the table of every player's column writes them.
#pragma once

#include <array>

inline constexpr std::array<const char*, 13> SheetRowLabels = {
    "Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "Straight",
    "3 of a Kind", "4 of a Kind", "Full House", "Bonus", "Zindaro", "Total"};
