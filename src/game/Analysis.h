// A played game looked at decision by decision against the exact best play: what each choice
// cost, how accurate each player was, and how kind the dice were.
//
// Values are the solver's: in the classic game the expected sum of the scores a player still
// makes (so a player's expected total), in the professional game the mover's expected margin.
// A decision is every moment a player chose, with dice at rest, between keeping some dice
// for another throw and recording in a row; its loss is the value of the best choice less the
// value of the one made. Luck is what the throws gave against what was expected of them: the
// best value after a throw less the value of the choice that led to it. In the classic game
// a player's expected total at the start, plus luck, less points lost, is the total made.
#pragma once

#include "game/GameRecord.h"
#include "game/Solver.h"

#include <string>
#include <vector>

// A decision within this many points of the best counts as accurate.
inline constexpr double AccurateWithin = 0.5;

struct TReviewedDecision {
    int Player = 0;
    int Turn = 0;  // the player's turn, from 1
    int Throw = 1; // the throw the dice came from
    std::array<int, 5> Dice{};
    TAdvice Best;   // the best choice, with its value
    TAdvice Chosen; // the choice made (a record or the dice kept), with its value
    double Loss = 0;
};

struct TPlayerReview {
    std::string Name;
    TPlayerKind Kind = TPlayerKind::Person;
    int Total = 0;
    double StartValue = 0; // what was expected of the player before the first throw
    double PointsLost = 0;
    double Luck = 0;
    int Decisions = 0;
    int Accurate = 0;
    std::vector<double> LostPerTurn; // [turn - 1]
    double Accuracy() const { return Decisions > 0 ? static_cast<double>(Accurate) / Decisions : 1.0; }
};

struct TGameReview {
    bool Professional = false;
    std::vector<TReviewedDecision> Decisions; // in the order they were made
    std::vector<TPlayerReview> Players;       // in seat order
    // Player's (1..5) costliest decisions, most costly first, at most Count, only those that cost points.
    std::vector<TReviewedDecision> Costliest(int Player, size_t Count = 3) const;
};

// Plays the recorded game again and reviews every decision; false, with the reason, when
// the record has no moves or they do not replay.
bool ReviewGame(const TSolver& Solver, const TGameRecord& Record, TGameReview* Review, std::string* Error);
