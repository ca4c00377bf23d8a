// The score sheet's rows, the card that holds every player's recorded scores, and the
// rules that turn five face values into the twelve candidate scores.
#pragma once

#include <array>
#include <string_view>

// The most players a game seats, in seats 1 to MaxSeats: the sheet's columns.
inline constexpr int MaxSeats = 5;

// Marks a cell in which nothing has been recorded. Recorded scores never go below -5.
inline constexpr int EmptyScore = -100;

// Sheet rows, top to bottom. Total is not a category but the running sum of a column.
enum TRow {
    Ones = 1, Twos, Threes, Fours, Fives, Sixes, Straight, ThreeOfAKind, FourOfAKind,
    FullHouse, Bonus, Zindaro, Total
};
inline constexpr int ScoringRows = 12;

// Five face values in descending order; a value of 0 is a die that did not lie flat.
using TSortedFaces = std::array<int, 5>;

// One scoring row: its number, its name and the raw score of sorted faces before the
// throw adjustment.
struct TRowRule {
    TRow Row;
    std::string_view Label;
    int (*Score)(const TSortedFaces& P);
};
extern const std::array<TRowRule, ScoringRows> RowRules;

// First-throw scores count this much more, third-throw scores this much less.
inline constexpr int ThrowAdjustment = 5;

// The twelve candidate scores of five face values (0 allowed), in [1..12]; [0] is 0.
// Rerolled: the dice come from a second or third throw; ThirdThrowTaken: from the third.
std::array<int, 13> ScoreDice(const std::array<int, 5>& Faces, bool Rerolled, bool ThirdThrowTaken);

struct TScoreCard {
    int Cell[14][MaxSeats + 1]; // [row 1..13][player 1..MaxSeats]; row 13 is the total
    // Every scoring cell empty and every total 0.
    void Reset();
    TScoreCard() { Reset(); }
};
