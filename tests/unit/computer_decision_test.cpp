// The computer player's strategy: features of the dice, every decision rule, the hold
// plans and the fallback record, on dice given by value.
#include "game/Computer.h"
#include "game/ScoreCard.h"

#include <gtest/gtest.h>

#include <set>

namespace {

enum TThrow { FirstThrow = 1, SecondThrow, ThirdThrow };
const std::set<int> AllRows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Turns a table row into what the strategy reads. Dice are listed from 0 in the tables but
// numbered from 1 in the input, and a row not named in Free is left at the input's default.
// ThirdLeft is passed on as given, not derived from Throw, so a case must keep the two consistent.
TDecisionInput MakeInput(std::array<int, 5> Dice, TThrow Throw, const std::set<int>& Free, bool ThirdLeft,
    bool Professional = false)
{
    TDecisionInput In;
    for (int i = 1; i <= DiceCount; ++i)
        In.Dice[i] = Dice[i - 1];
    // The candidates come from the game's own scoring, so a change of the scoring rules can change
    // the decisions expected below. The two flags are false, false on the first throw, true, false
    // on the second and true, true on the third. Taken rows get a candidate too; only Free tells
    // them apart.
    In.Cand = ScoreDice(Dice, Throw != FirstThrow, Throw == ThirdThrow);
    for (int Row : Free)
        In.Free[Row] = true;
    In.Professional = Professional;
    In.Rerolled = Throw != FirstThrow;
    In.ThirdThrowLeft = ThirdLeft;
    return In;
}

// The expected features are face values, not die numbers, and 0 means that the feature is absent.
struct TFeatureCase {
    std::array<int, 5> Dice;
    int PairFace, SecondPair, OpenRunOdd, OneAwayFace;
};

class Features : public testing::TestWithParam<TFeatureCase> {};

TEST_P(Features, AreFoundOnTheSortedDice)
{
    const TFeatureCase& C = GetParam();
    const TDiceFeatures F = FindFeatures(MakeInput(C.Dice, FirstThrow, AllRows, true));
    EXPECT_EQ(F.PairFace, C.PairFace);
    EXPECT_EQ(F.SecondPair, C.SecondPair);
    EXPECT_EQ(F.OpenRunOdd, C.OpenRunOdd);
    EXPECT_EQ(F.OneAwayFace, C.OneAwayFace);
}

// The higher pair comes first, whatever the order of the dice: 2 5 2 2 5 gives 5 and then 2,
// though the 2 is there three times. In 5 2 2 5 5 the triple fills both places and the pair of
// twos goes unreported. One away means that throwing one die of that face again can complete a
// straight: 2 5 5 3 6 without one 5 lacks only a 4, while 1 3 4 6 6 lacks two faces and gives 0.
const TFeatureCase FeatureCases[] = {
    {{2, 5, 5, 3, 6}, 5, 0, 0, 5},
    {{1, 2, 3, 4, 6}, 0, 0, 0, 1},
    {{2, 3, 4, 5, 5}, 5, 0, 5, 5},   // a five replaced by a 1 or a 6 completes a straight
    {{5, 2, 2, 5, 5}, 5, 5, 0, 0},   // a triple gives its face twice
    {{2, 5, 2, 2, 5}, 5, 2, 0, 0},
    {{4, 1, 1, 4, 6}, 4, 1, 0, 0},
    {{2, 2, 3, 4, 5}, 2, 0, 2, 2},   // the lower end of the run is the odd die
    {{6, 6, 6, 6, 6}, 6, 6, 0, 0},
    {{1, 3, 4, 6, 6}, 6, 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Dice, Features, testing::ValuesIn(FeatureCases));

// HeldBefore and HeldAfter follow the order of Dice, with 1 for a held die. When Row names a row
// to record, Plan and both hold lists are not read.
struct TDecisionCase {
    const char* Name;
    std::array<int, 5> Dice;
    TThrow Throw;
    std::set<int> Free;
    bool ThirdLeft;
    bool Professional;
    std::array<int, 5> HeldBefore;
    // expected: a row to record, or a plan and the dice held after it
    int Row;
    int Plan;
    std::array<int, 5> HeldAfter;
};

// Rows start at 1, so 0 can stand for no row; plan 0 is a real plan, so no plan needs -1.
constexpr int NoRow = 0, NoPlan = -1;
constexpr std::array<int, 5> NoneHeld{};

class Decision : public testing::TestWithParam<TDecisionCase> {};

TEST_P(Decision, FollowsTheRules)
{
    const TDecisionCase& C = GetParam();
    const TDecisionInput In = MakeInput(C.Dice, C.Throw, C.Free, C.ThirdLeft, C.Professional);
    const TChoice Choice = DecideMove(In);
    if (C.Row != NoRow) {
        // A recording choice carries plan 0, so the NoPlan of the table is not what is compared
        // here.
        EXPECT_EQ(Choice, (TChoice{TAction::Record, C.Row, 0}));
        return;
    }
    // Fatal, because the holds checked below belong to the expected plan and mean nothing if
    // another move was chosen.
    ASSERT_EQ(Choice, (TChoice{TAction::Hold, 0, C.Plan}));
    std::array<bool, 6> Before{};
    for (int i = 1; i <= DiceCount; ++i)
        Before[i] = C.HeldBefore[i - 1] != 0;
    // The earlier holds are given to the plan only, not to DecideMove. A plan may also let go of a
    // die: in EndPhasePairForFourOfAKind the fifth die was held before, and afterwards only the
    // two threes are.
    const auto After = PlanHolds(C.Plan, In, Before);
    for (int i = 1; i <= DiceCount; ++i)
        EXPECT_EQ(After[i], C.HeldAfter[i - 1] != 0) << "die " << i;
}

// Several cases use the same dice and change one condition, so they are best read together. 1 2 4
// 5 6 adds up to 18: a classic game records it as Bonus, but a professional one with rows 7 and 11
// free gives up Straight instead, and takes Bonus only when it is the last row. The same dice go
// to row 9 when 9, 10 and 12 are free, but to row 12 when only 9 and 12 are.
const TDecisionCase DecisionCases[] = {
    // All rows free, classic game, first throw.
    {"PairBeforeOneAway", {2, 5, 5, 3, 6}, FirstThrow, AllRows, true, false, NoneHeld, NoRow, 2, {0, 1, 1, 0, 0}},
    {"OneAwayThrowsTheOne", {1, 2, 3, 4, 6}, FirstThrow, AllRows, true, false, NoneHeld, NoRow, 4, {0, 1, 1, 1, 1}},
    {"OpenRunThrowsOneFive", {2, 3, 4, 5, 5}, FirstThrow, AllRows, true, false, NoneHeld, NoRow, 3, {1, 1, 1, 0, 1}},
    {"FullHouseRecorded", {6, 6, 6, 2, 2}, FirstThrow, AllRows, true, false, NoneHeld, FullHouse, NoPlan, {}},
    {"FourForZindaro", {4, 4, 4, 4, 1}, FirstThrow, AllRows, true, false, NoneHeld, NoRow, 0, {1, 1, 1, 1, 0}},
    {"FourForZindaroDieOrder", {3, 6, 6, 6, 6}, FirstThrow, AllRows, true, false, NoneHeld, NoRow, 0, {0, 1, 1, 1, 1}},
    {"ThreeHeld", {3, 3, 3, 1, 6}, FirstThrow, AllRows, true, false, NoneHeld, NoRow, 1, {1, 1, 1, 0, 0}},
    {"TwoPairsHeld", {1, 1, 4, 4, 6}, FirstThrow, AllRows, true, false, NoneHeld, NoRow, 5, {1, 1, 1, 1, 0}},
    {"HighPairHeld", {1, 3, 4, 6, 6}, FirstThrow, AllRows, true, false, NoneHeld, NoRow, 2, {0, 0, 0, 1, 1}},
    {"ZindaroRecorded", {2, 2, 2, 2, 2}, FirstThrow, AllRows, true, false, NoneHeld, Zindaro, NoPlan, {}},
    {"StraightRecorded", {5, 1, 3, 2, 4}, FirstThrow, AllRows, true, false, NoneHeld, Straight, NoPlan, {}},
    // Second throw, all rows free, third throw left, not the end phase.
    {"BonusOfTwentyOne", {2, 5, 5, 3, 6}, SecondThrow, AllRows, true, false, {0, 1, 1, 0, 0}, Bonus, NoPlan, {}},
    {"FallbackBestIsBonus", {1, 2, 4, 5, 6}, SecondThrow, AllRows, true, false, NoneHeld, Bonus, NoPlan, {}},
    {"FourUsesTheThirdThrow", {4, 4, 4, 4, 1}, SecondThrow, AllRows, true, false, {1, 1, 0, 0, 0}, NoRow, 0,
     {1, 1, 1, 1, 0}},
    {"FourRecordedWithoutThirdThrow", {4, 4, 4, 4, 1}, SecondThrow, AllRows, false, false, NoneHeld, FourOfAKind,
     NoPlan, {}},
    {"ThreeRecordedOnSecondThrow", {3, 3, 3, 1, 6}, SecondThrow, AllRows, true, false, NoneHeld, ThreeOfAKind,
     NoPlan, {}},
    {"PairRecordedInItsUpperRow", {2, 2, 3, 4, 6}, SecondThrow, AllRows, true, false, NoneHeld, Twos, NoPlan, {}},
    {"SecondPairWhenFirstTaken", {3, 3, 1, 1, 6}, SecondThrow, {1, 7, 8, 9}, true, false, NoneHeld, Ones, NoPlan, {}},
    // Others.
    {"EndPhasePairForFourOfAKind", {3, 3, 1, 5, 2}, SecondThrow, {1, 9}, true, false, {0, 0, 0, 0, 1}, NoRow, 6,
     {1, 1, 0, 0, 0}},
    {"EndPhaseTwoPairsForFullHouse", {3, 3, 1, 1, 2}, SecondThrow, {10, 12}, true, false, NoneHeld, NoRow, 5,
     {1, 1, 1, 1, 0}},
    {"EndPhaseWithoutThirdThrowRecords", {3, 3, 1, 5, 2}, SecondThrow, {1, 9}, false, false, NoneHeld, Ones, NoPlan,
     {}},
    {"TiesGoToTheLowerRow", {1, 2, 4, 5, 6}, SecondThrow, {9, 10, 12}, true, false, NoneHeld, FourOfAKind, NoPlan, {}},
    {"EndPhaseTiesGoToTheHigherRow", {1, 2, 4, 5, 6}, SecondThrow, {9, 12}, true, false, NoneHeld, Zindaro, NoPlan, {}},
    {"EndPhaseOnesOverZindaro", {1, 2, 3, 5, 6}, SecondThrow, {1, 12}, true, false, NoneHeld, Ones, NoPlan, {}},
    {"ProfessionalEndPhasePairOfThrees", {3, 3, 1, 5, 6}, SecondThrow, {9, 10, 11, 12}, true, true, NoneHeld, NoRow, 6,
     {1, 1, 0, 0, 0}},
    {"ProfessionalSmallBonusNotWhileAnotherRowIsFree", {1, 2, 4, 5, 6}, SecondThrow, {7, 11}, true, true, NoneHeld,
     Straight, NoPlan, {}},
    {"ProfessionalSmallBonusNotAsStartRow", {1, 2, 4, 5, 6}, SecondThrow, {3, 9, 10, 11, 12}, false, true, NoneHeld,
     Threes, NoPlan, {}},
    {"ProfessionalSmallBonusAsTheLastRow", {1, 2, 4, 5, 6}, ThirdThrow, {11}, false, true, NoneHeld, Bonus, NoPlan, {}},
    {"ProfessionalBigBonus", {6, 2, 4, 5, 6}, SecondThrow, AllRows, true, true, NoneHeld, Bonus, NoPlan, {}},
    {"PairWithStraightTaken", {1, 1, 3, 4, 6}, FirstThrow, {1, 2, 3, 8, 9, 10}, true, false, NoneHeld, NoRow, 2,
     {1, 1, 0, 0, 0}},
    {"TwoPairsHoldTheFreeUpperRow", {2, 2, 5, 5, 1}, FirstThrow, {2, 8, 9, 12}, true, false, NoneHeld, NoRow, 2,
     {1, 1, 0, 0, 0}},
    {"TwoPairsHoldTheHigherWhenBothFree", {2, 2, 5, 5, 1}, FirstThrow, {2, 5, 8}, true, false, NoneHeld, NoRow, 2,
     {0, 0, 1, 1, 0}},
    // Four equal dice with Zindaro and FourOfAKind taken: plan 1 holds the first three.
    {"FourEqualForFullHouse", {2, 2, 5, 2, 2}, FirstThrow, {1, 8, 10}, true, false, NoneHeld, NoRow, 1,
     {1, 1, 0, 1, 0}},
    {"NothingOnTheThirdThrowRecordsBest", {4, 4, 4, 4, 1}, ThirdThrow, AllRows, false, false, {1, 1, 1, 1, 0},
     FourOfAKind, NoPlan, {}},
};
// The case names become part of the test names, so gtest needs them unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Dice, Decision, testing::ValuesIn(DecisionCases),
    [](const testing::TestParamInfo<TDecisionCase>& Info) { return std::string(Info.param.Name); });

TEST(FallbackRow, FallsBackToBonusWhenNothingElseIsAcceptable)
{
    // Only Bonus is free and the dice add up to 18, a sum the professional cases above refuse
    // while another row is open. Both values of the second argument must still give a row.
    const TDecisionInput In = MakeInput({1, 2, 4, 5, 6}, SecondThrow, {11}, false, true);
    EXPECT_EQ(FallbackRow(In, false), Bonus);
    EXPECT_EQ(FallbackRow(In, true), Bonus);
}

TEST(CanRollAgain, AllowsTheSecondThrowAndTheThirdOnlyWhileLeft)
{
    // One input is changed step by step, so the order of the checks matters. Before the second
    // throw both questions get a yes; after it only the call with true does, and only until the
    // third throw is gone.
    TDecisionInput In;
    In.ThirdThrowLeft = true;
    EXPECT_TRUE(In.CanRollAgain(false));
    EXPECT_TRUE(In.CanRollAgain(true));
    In.Rerolled = true;
    EXPECT_FALSE(In.CanRollAgain(false));
    EXPECT_TRUE(In.CanRollAgain(true));
    In.ThirdThrowLeft = false;
    EXPECT_FALSE(In.CanRollAgain(true));
}

} // namespace
