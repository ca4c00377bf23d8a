// The computer player's strategy as pure functions of what it sees: the dice, the
// free rows, the candidate scores and the throw of the turn. TGame applies the result.
#pragma once

#include "dice/Dice.h"

#include <array>

// Everything one decision looks at. Arrays of rows are indexed [1..12], dice [1..5].
struct TDecisionInput {
    std::array<int, DiceCount + 1> Dice{};      // TopFace in die order, [1..DiceCount]
    std::array<int, 13> Cand{};     // candidate scores
    std::array<bool, 13> Free{};    // IsRowFree for the deciding player
    bool Professional = false;
    bool Rerolled = false;          // the dice come from the second or third throw
    bool ThirdThrowLeft = false;    // the deciding player still has the once-per-game third throw
    // CanRollAgain: on the first throw always; on the second only with UseThird and the
    // third throw still left; never on the third.
    bool CanRollAgain(bool UseThird) const { return UseThird && Rerolled ? ThirdThrowLeft : !Rerolled; }
};

// Features of the dice sorted ascending that stage B of the strategy tests.
struct TDiceFeatures {
    int PairFace = 0;    // face of the (higher) pair, 0 for none
    int SecondPair = 0;  // face of the other pair, 0 for none
    int OpenRunOdd = 0;  // the die outside a run 2-3-4-5, 0 for none
    int OneAwayFace = 0; // the die whose replacement completes a straight, 0 for none
    int FreeRows = 0;
    bool EndPhase = false;
};

enum class TAction { Record, Hold };

struct TChoice {
    TAction Action = TAction::Record;
    int Row = 0;  // for Record
    int Plan = 0; // for Hold, 0..6
    bool operator==(const TChoice&) const = default;
};

TDiceFeatures FindFeatures(const TDecisionInput& In);
// The whole decision: stage A, then B, then the fallback record of stage C.
TChoice DecideMove(const TDecisionInput& In);
// The row the fallback record of stage C chooses.
int FallbackRow(const TDecisionInput& In, bool EndPhase);
// Which dice are held after hold plan Plan, given the dice held before it ([1..5]).
std::array<bool, DiceCount + 1> PlanHolds(int Plan, const TDecisionInput& In, const std::array<bool, DiceCount + 1>& HeldBefore);

// One decision as the computer made it, reported before it acts.
struct TDecision {
    int Player = 0;
    bool Expert = false;            // decided by the solver: a hold names dice, not a plan
    int Throw = 1;                  // 1, 2 or 3: the throw the dice come from
    bool ThirdLeft = false;
    bool Professional = false;
    std::array<int, DiceCount + 1> Dice{};      // [1..DiceCount]
    std::array<bool, DiceCount + 1> HeldBefore{}; // [1..DiceCount]
    std::array<bool, 13> Free{};    // [1..12]
    std::array<int, 13> Cand{};     // [1..12]
    TChoice Choice;
    std::array<bool, DiceCount + 1> HeldAfter{}; // [1..DiceCount]; after the plan, for a hold
};
