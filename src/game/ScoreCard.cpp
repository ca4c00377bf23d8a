#include "game/ScoreCard.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

// P is sorted descending: P[0] >= P[1] >= ... >= P[4].
template <int Face>
int ScoreUpper(const TSortedFaces& P)
{
    return Face * static_cast<int>(std::count(P.begin(), P.end(), Face));
}

int Sum(const TSortedFaces& P) { return std::accumulate(P.begin(), P.end(), 0); }

int ScoreStraight(const TSortedFaces& P)
{
    for (int k = 0; k < 4; ++k)
        if (P[k] != P[k + 1] + 1)
            return 0;
    return 30;
}

// In descending order the middle value belongs to any three equal dice.
int ScoreThreeOfAKind(const TSortedFaces& P)
{
    bool Three = (P[0] == P[1] && P[1] == P[2]) || (P[1] == P[2] && P[2] == P[3])
        || (P[2] == P[3] && P[3] == P[4]);
    return Three ? 3 * P[2] + 10 : 0;
}

int ScoreFourOfAKind(const TSortedFaces& P)
{
    bool Four = (P[0] == P[1] && P[1] == P[2] && P[2] == P[3]) || (P[1] == P[2] && P[2] == P[3] && P[3] == P[4]);
    return Four ? 4 * P[2] + 15 : 0;
}

// Three and two, high group first or low group first; five equal dice qualify too,
// and either formula then is the sum of the dice + 15.
int ScoreFullHouse(const TSortedFaces& P)
{
    if (P[0] == P[1] && P[1] == P[2] && P[3] == P[4])
        return 3 * P[0] + 2 * P[3] + 15;
    if (P[0] == P[1] && P[2] == P[3] && P[3] == P[4])
        return 2 * P[0] + 3 * P[3] + 15;
    return 0;
}

int ScoreZindaro(const TSortedFaces& P) { return P[0] == P[4] ? 50 : 0; }

} // namespace

const std::array<TRowRule, ScoringRows> RowRules = {{
    {Ones, "Ones", ScoreUpper<1>},
    {Twos, "Twos", ScoreUpper<2>},
    {Threes, "Threes", ScoreUpper<3>},
    {Fours, "Fours", ScoreUpper<4>},
    {Fives, "Fives", ScoreUpper<5>},
    {Sixes, "Sixes", ScoreUpper<6>},
    {Straight, "Straight", ScoreStraight},
    {ThreeOfAKind, "Three of a kind", ScoreThreeOfAKind},
    {FourOfAKind, "Four of a kind", ScoreFourOfAKind},
    {FullHouse, "Full house", ScoreFullHouse},
    {Bonus, "Bonus", Sum},
    {Zindaro, "Zindaro", ScoreZindaro},
}};

std::array<int, 13> ScoreDice(const std::array<int, 5>& Faces, bool Rerolled, bool ThirdThrowTaken)
{
    TSortedFaces P = Faces;
    std::sort(P.begin(), P.end(), std::greater<>());
    // First throw +5, second 0, third -5, in every row whether its pattern is there or not.
    int Adjustment = (Rerolled ? 0 : ThrowAdjustment) - (ThirdThrowTaken ? ThrowAdjustment : 0);
    std::array<int, 13> Cand{};
    for (const TRowRule& Rule : RowRules)
        Cand[Rule.Row] = Rule.Score(P) + Adjustment;
    return Cand;
}

void TScoreCard::Reset()
{
    for (int Player = 0; Player <= MaxSeats; ++Player) {
        for (int Row = 0; Row <= ScoringRows; ++Row)
            Cell[Row][Player] = EmptyScore;
        Cell[Total][Player] = 0;
    }
}
