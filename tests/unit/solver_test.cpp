// The solver: its advice in positions whose best action can be worked out by hand, and
// its values against a plain exhaustive evaluation of a turn.
#include "game/Solver.h"

#include "game/ScoreCard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

const TSolver& Solver()
{
    static const TSolver S;
    return S;
}

TRowMask Rows(std::initializer_list<int> List)
{
    TRowMask M = 0;
    for (int r : List)
        M |= RowBit(r);
    return M;
}

constexpr double Unchecked = std::numeric_limits<double>::quiet_NaN();

struct TAdviceCase {
    const char* Name;
    TPosition Position;
    bool Record;
    int Row;                    // for a record
    std::array<bool, 5> Hold;   // for a hold
    std::function<double()> Value;
};

TPosition Classic(TRowMask Free, bool ThirdLeft, int Throw, std::array<int, 5> Dice, std::array<bool, 5> Held = {})
{
    return {false, Free, ThirdLeft, false, Throw, Dice, Held};
}

TPosition Pro(TRowMask Free, bool ThirdLeft, bool OtherThirdLeft, int Throw, std::array<int, 5> Dice)
{
    return {true, Free, ThirdLeft, OtherThirdLeft, Throw, Dice, {}};
}

std::function<double()> Is(double V)
{
    return [V] { return V; };
}

void PrintTo(const TAdviceCase& C, std::ostream* Os) { *Os << C.Name; }

class Advice : public testing::TestWithParam<TAdviceCase> {};

TEST_P(Advice, IsTheBestActionWorkedOutByHand)
{
    const TAdviceCase& C = GetParam();
    const TAdvice A = Solver().Advise(C.Position);
    EXPECT_EQ(A.Record, C.Record);
    if (C.Record)
        EXPECT_EQ(A.Row, C.Row);
    else
        EXPECT_EQ(A.Hold, C.Hold);
    const double Expected = C.Value();
    if (!std::isnan(Expected)) {
        EXPECT_NEAR(A.Value, Expected, 1e-9);
    }
    if (!C.Position.Professional) {
        EXPECT_EQ(A.OwnPoints, A.Value);
    }
}

const TAdviceCase AdviceCases[] = {
    // No throw left in the turn and one row: the dice go there.
    {"LastRowAndLastThrowRecordsTheDice", Classic(Rows({Sixes}), false, 2, {6, 1, 6, 2, 3}), true, Sixes, {},
     Is(12)},
    // Bonus alone: four ones thrown again are worth 4 x 2.5 more, the first throw's 5 less.
    {"LastRowKeepsTheSixAndThrowsTheOnes", Classic(Rows({Bonus}), false, 1, {1, 1, 1, 1, 6}), false, 0,
     {false, false, false, false, true}, Is(6 + 4 * 3.5)},
    // Two sixes now with the first throw's 5 beat two sixes and three more dice later.
    {"FirstThrowBonusOutweighsAHold", Classic(Rows({Sixes}), false, 1, {6, 6, 1, 2, 3}), true, Sixes, {}, Is(17)},
    // Straight alone: 2-3-4-5 and a one or a six in one throw.
    {"OpenStraightThrowsTheSpareDie", Classic(Rows({Straight}), false, 1, {2, 3, 4, 5, 5}), false, 0,
     {true, true, true, true, false}, Is(30.0 / 3)},
    // The same on the second throw with the third left: the die on the wall stays there.
    {"HoldKeepsTheDieOnTheWall", Classic(Rows({Straight}), true, 2, {5, 2, 3, 4, 5}, {false, true, true, true, true}),
     false, 0, {false, true, true, true, true}, Is(30.0 / 3 - 5)},
    // The third throw as the only throw left: one die for Zindaro, 5 less.
    {"ThirdThrowIsWorthOneSixthOfZindaroLessFive", Classic(Rows({Zindaro}), true, 2, {4, 4, 1, 4, 4}), false, 0,
     {true, true, false, true, true}, Is(50.0 / 6 - 5)},
    {"ThirdThrowRecordsWithItsPenalty", Classic(Rows({Zindaro}), false, 3, {4, 4, 1, 4, 4}), true, Zindaro, {},
     Is(-5)},
    // Four fours on the first throw: a five-in-six miss still leaves the third throw.
    {"FourOfAKindGoesForZindaroWithTwoThrows", Classic(Rows({Zindaro}), true, 1, {4, 4, 4, 4, 1}), false, 0,
     {true, true, true, true, false}, Is(50.0 / 6 + 5.0 / 6 * (50.0 / 6 - 5))},
    {"ZindaroOnTheFirstThrowIsRecorded", Classic(AllRowsFree, true, 1, {3, 3, 3, 3, 3}), true, Zindaro, {},
     [] { return 55 + Solver().ClassicValue(AllRowsFree & ~RowBit(Zindaro), true); }},
    // A professional Bonus below 20 (24 less the third throw's 5) may not take the row
    // while another is free; in the classic game it is the better record here.
    {"ProfessionalSmallBonusIsRefusedWhileAnotherRowIsFree",
     Pro(Rows({Bonus, Zindaro}), false, false, 3, {6, 6, 5, 5, 2}), true, Zindaro, {},
     [] { return -5 - Solver().ProfessionalMargin(Rows({Bonus}), false, false); }},
    {"ProfessionalSmallBonusFillsTheLastRow", Pro(Rows({Bonus}), false, false, 3, {6, 6, 5, 5, 2}), true, Bonus, {},
     Is(19)},
    {"ClassicSmallBonusIsFine", Classic(Rows({Bonus, Zindaro}), false, 3, {6, 6, 5, 5, 2}), true, Bonus, {},
     [] { return 19 + Solver().ClassicValue(Rows({Zindaro}), false); }},
};
INSTANTIATE_TEST_SUITE_P(Positions, Advice, testing::ValuesIn(AdviceCases),
    [](const testing::TestParamInfo<TAdviceCase>& Info) { return std::string(Info.param.Name); });

// One turn evaluated the long way: the dice in order, every set of dice held by position,
// every ordered throw of the others. After(row, third taken) is the value of what
// follows a record.
class TExhaustiveTurn {
public:
    TExhaustiveTurn(const TPosition& P, std::function<double(int, bool)> After) : P(P), After(std::move(After))
    {
        for (auto& M : Memo)
            M.assign(7776, Unknown);
    }

    double Start()
    {
        double Sum = 0;
        for (int Code = 0; Code < 7776; ++Code)
            Sum += Value(1, Roll({}, 0, Code));
        return Sum / 7776;
    }

private:
    using TDice = std::array<int, 5>;
    static constexpr double Unknown = -1e300;
    TPosition P;
    std::function<double(int, bool)> After;
    std::vector<double> Memo[3];

    // The first Kept dice of Dice stay, the others show the base-6 digits of Code.
    static TDice Roll(TDice Dice, int Kept, int Code)
    {
        for (int i = Kept; i < 5; ++i, Code /= 6)
            Dice[i] = 1 + Code % 6;
        return Dice;
    }

    double Record(int Throw, const TDice& Dice)
    {
        const std::array<int, 13> Cand = ScoreDice(Dice, Throw > 1, Throw == 3);
        double Best = -1e300;
        for (int r = 1; r <= 12; ++r) {
            if (!(P.Free & RowBit(r)))
                continue;
            if (P.Professional && r == Bonus && Cand[r] < 20 && P.Free != RowBit(Bonus))
                continue;
            Best = std::max(Best, Cand[r] + After(r, Throw == 3));
        }
        return Best;
    }

    double Value(int Throw, TDice Dice)
    {
        std::sort(Dice.begin(), Dice.end());
        int Key = 0;
        for (int v : Dice)
            Key = Key * 6 + v - 1;
        double& Known = Memo[Throw - 1][Key];
        if (Known != Unknown)
            return Known;
        double Best = Record(Throw, Dice);
        if (Throw == 1 || (Throw == 2 && P.ThirdLeft))
            for (int Mask = 1; Mask < 31; ++Mask) {
                TDice Next{};
                int Kept = 0;
                for (int i = 0; i < 5; ++i)
                    if (Mask & (1 << i))
                        Next[Kept++] = Dice[i];
                int Throws = 1;
                for (int k = Kept; k < 5; ++k)
                    Throws *= 6;
                double Sum = 0;
                for (int Code = 0; Code < Throws; ++Code)
                    Sum += Value(Throw + 1, Roll(Next, Kept, Code));
                Best = std::max(Best, Sum / Throws);
            }
        return Known = Best;
    }
};

struct TStateCase {
    const char* Name;
    bool Professional;
    TRowMask Free;
    bool ThirdLeft;
    bool OtherThirdLeft;
};

void PrintTo(const TStateCase& C, std::ostream* Os) { *Os << C.Name; }

class StateValue : public testing::TestWithParam<TStateCase> {};

TEST_P(StateValue, IsTheMeanOfItsTurnEvaluatedExhaustively)
{
    const TStateCase& C = GetParam();
    const TSolver& S = Solver();
    TPosition P;
    P.Professional = C.Professional;
    P.Free = C.Free;
    P.ThirdLeft = C.ThirdLeft;
    P.OtherThirdLeft = C.OtherThirdLeft;
    // What follows a record comes from the solver's table for the smaller sheet.
    auto After = [&](int Row, bool ThirdTaken) {
        const TRowMask Left = C.Free & ~RowBit(Row);
        const bool Mine = C.ThirdLeft && !ThirdTaken;
        if (!C.Professional)
            return S.ClassicValue(Left, Mine);
        return Left ? -S.ProfessionalMargin(Left, C.OtherThirdLeft, Mine) : 0.0;
    };
    const double Exhaustive = TExhaustiveTurn(P, After).Start();
    const double Solved = C.Professional ? S.ProfessionalMargin(C.Free, C.ThirdLeft, C.OtherThirdLeft)
                                         : S.ClassicValue(C.Free, C.ThirdLeft);
    EXPECT_NEAR(Solved, Exhaustive, 1e-9);
}

const TStateCase StateCases[] = {
    // One row: nothing follows, so these are whole games solved independently.
    {"OnesAlone", false, RowBit(Ones), false, false},
    {"StraightAloneWithTheThirdThrow", false, RowBit(Straight), true, false},
    {"FullHouseAlone", false, RowBit(FullHouse), false, false},
    {"ZindaroAloneWithTheThirdThrow", false, RowBit(Zindaro), true, false},
    {"ThreeRows", false, Rows({Threes, FourOfAKind, Bonus}), true, false},
    {"WholeSheet", false, AllRowsFree, true, false},
    {"ProfessionalBonusAlone", true, RowBit(Bonus), true, true},
    {"ProfessionalBonusRuleApplies", true, Rows({Ones, Bonus}), true, false},
    {"ProfessionalOnlyTheOtherHasTheThirdThrow", true, Rows({Sixes, FullHouse, Zindaro}), false, true},
};
INSTANTIATE_TEST_SUITE_P(States, StateValue, testing::ValuesIn(StateCases),
    [](const testing::TestParamInfo<TStateCase>& Info) { return std::string(Info.param.Name); });

TEST(SolverTables, AgreeAcrossRuleSetsAndThreads)
{
    const TSolver& S = Solver();
    // With one row left the professional margin is the mover's own points, the classic value.
    for (int Row = 1; Row <= 12; ++Row)
        for (bool Third : {false, true}) {
            EXPECT_NEAR(S.ProfessionalMargin(RowBit(Row), Third, !Third), S.ClassicValue(RowBit(Row), Third), 1e-9);
            EXPECT_NEAR(S.ProfessionalPoints(RowBit(Row), Third, true), S.ClassicValue(RowBit(Row), Third), 1e-9);
        }
    // The once-per-game third throw is worth something, and never costs anything.
    EXPECT_GT(S.ClassicValue(AllRowsFree, true), S.ClassicValue(AllRowsFree, false));
    // One thread or two, the same numbers.
    const TSolver One(1);
    for (TRowMask M : {TRowMask(AllRowsFree), Rows({Ones, Straight, Bonus}), RowBit(Zindaro)})
        for (bool Third : {false, true}) {
            EXPECT_EQ(One.ClassicValue(M, Third), S.ClassicValue(M, Third));
            EXPECT_EQ(One.ProfessionalMargin(M, Third, true), S.ProfessionalMargin(M, Third, true));
        }
}

// The program's solver is solved on one low-priority thread once a game needs it: it gives
// the advice a solver made up front on two threads gives, position for position.
TEST(SharedSolver, AdvisesAsASolverSolvedUpFront)
{
    const TSolver& Shared = SharedSolver();
    const TSolver& UpFront = Solver();
    struct TCase {
        bool Professional;
        TRowMask Free;
        bool ThirdLeft, OtherThirdLeft;
        int Throw;
        std::array<int, 5> Dice;
        std::array<bool, 5> Held;
    };
    const TCase Cases[] = {
        {false, AllRowsFree, true, true, 1, {1, 2, 3, 4, 6}, {}},
        {false, AllRowsFree, false, true, 2, {6, 6, 6, 2, 1}, {true, true, true, false, false}},
        {false, Rows({Ones, Straight, Bonus}), true, true, 3, {5, 5, 5, 5, 5}, {}},
        {false, RowBit(Zindaro), false, true, 1, {3, 3, 4, 4, 1}, {}},
        {true, AllRowsFree, true, true, 1, {2, 2, 2, 6, 5}, {}},
        {true, Rows({Sixes, FullHouse, Zindaro}), false, true, 2, {6, 6, 3, 3, 6}, {true, true, false, false, false}},
        {true, Rows({Bonus, Ones}), true, false, 1, {1, 1, 2, 3, 4}, {}},
    };
    for (const TCase& c : Cases) {
        TPosition P;
        P.Professional = c.Professional;
        P.Free = c.Free;
        P.ThirdLeft = c.ThirdLeft;
        P.OtherThirdLeft = c.OtherThirdLeft;
        P.Throw = c.Throw;
        P.Dice = c.Dice;
        P.Held = c.Held;
        const TAdvice A = Shared.Advise(P), B = UpFront.Advise(P);
        EXPECT_TRUE(A == B) << "position " << (&c - Cases) << ": row " << A.Row << " against " << B.Row;
    }
}

} // namespace
