// Candidate scores of five dice: the row rules, the throw adjustment, and EvaluateDice
// reading real dice.
#include "dice_faces.h"
#include "game/Game.h"
#include "game_edit.h"
#include "game/ScoreCard.h"

#include <gtest/gtest.h>

namespace {

enum TThrow { FirstThrow = 1, SecondThrow, ThirdThrow };

struct TScoringCase {
    const char* Name;
    std::array<int, 5> Faces;
    TThrow Throw;
    // Ones, Twos, Threes, Fours, Fives, Sixes, Straight, 3 kind, 4 kind, full house, Bonus, Zindaro
    std::array<int, 12> Expected;
};

const TScoringCase ScoringCases[] = {
    {"StraightFirstThrow", {3, 5, 2, 4, 1}, FirstThrow, {6, 7, 8, 9, 10, 5, 35, 5, 5, 5, 20, 5}},
    {"FiveSixesSecondThrow", {6, 6, 6, 6, 6}, SecondThrow, {0, 0, 0, 0, 0, 30, 0, 28, 39, 45, 30, 50}},
    {"FullHouseHighTriple", {2, 3, 3, 2, 3}, SecondThrow, {0, 4, 9, 0, 0, 0, 0, 19, 0, 28, 13, 0}},
    {"FullHouseLowTriple", {3, 3, 2, 2, 2}, SecondThrow, {0, 6, 6, 0, 0, 0, 0, 16, 0, 27, 12, 0}},
    {"ThirdThrowLowersEveryRow", {4, 4, 4, 1, 6}, ThirdThrow, {-4, -5, -5, 7, -5, 1, -5, 17, -5, -5, 14, -5}},
    {"FourAndOneIsNoFullHouse", {5, 5, 5, 5, 1}, FirstThrow, {6, 5, 5, 5, 25, 5, 5, 30, 40, 5, 26, 5}},
    {"RunOfFourIsNoStraight", {1, 1, 2, 3, 4}, SecondThrow, {2, 2, 3, 4, 0, 0, 0, 0, 0, 0, 11, 0}},
    {"HighStraight", {6, 2, 4, 3, 5}, SecondThrow, {0, 2, 3, 4, 5, 6, 30, 0, 0, 0, 20, 0}},
    {"ThreeOnesThirdThrowIsSmallestPattern", {1, 1, 1, 2, 5}, ThirdThrow, {-2, -3, -5, -5, 0, -5, -5, 8, -5, -5, 5, -5}},
    {"FourAtTheLowEnd", {2, 2, 2, 2, 6}, SecondThrow, {0, 8, 0, 0, 0, 6, 0, 16, 23, 0, 14, 0}},
    {"FiveOnesFirstThrow", {1, 1, 1, 1, 1}, FirstThrow, {10, 5, 5, 5, 5, 5, 5, 18, 24, 25, 10, 55}},
    // A die on an edge (0) adds to no upper row but takes part in the patterns as 0.
    {"EdgeDieCountsAsZero", {4, 0, 6, 4, 3}, SecondThrow, {0, 0, 3, 8, 0, 6, 0, 0, 0, 0, 17, 0}},
    {"ThreeEdgeDiceAreThreeOfAKindOfZero", {0, 4, 0, 4, 0}, SecondThrow, {0, 0, 0, 8, 0, 0, 0, 10, 0, 23, 8, 0}},
};

class ScoringTable : public testing::TestWithParam<TScoringCase> {};

TEST_P(ScoringTable, ScoreDiceGivesTheTwelveCandidates)
{
    const TScoringCase& C = GetParam();
    const auto Cand = ScoreDice(C.Faces, C.Throw != FirstThrow, C.Throw == ThirdThrow);
    for (int Row = 1; Row <= 12; ++Row)
        EXPECT_EQ(Cand[Row], C.Expected[Row - 1]) << RowRules[Row - 1].Label;
}

// The same cases through the game: real dice laid on the faces, the throw flags set
// as a turn would set them.
TEST_P(ScoringTable, EvaluateDiceReadsTheDiceInDieOrder)
{
    const TScoringCase& C = GetParam();
    TRandom Rng = TRandom::FromSeed(7);
    TGame Game(Rng);
    Game.StartGame({});
    Edit(Game).Rerolled = C.Throw != FirstThrow;
    Edit(Game).ThirdThrowTaken = C.Throw == ThirdThrow;
    Game.Throw();
    LandDice(Game, C.Faces);
    ASSERT_TRUE(Game.DiceAtRest());
    ASSERT_TRUE(Game.Evaluated());
    for (int Row = 1; Row <= 12; ++Row)
        EXPECT_EQ(Game.CandidateScores()[Row], C.Expected[Row - 1]) << RowRules[Row - 1].Label;
}

INSTANTIATE_TEST_SUITE_P(Dice, ScoringTable, testing::ValuesIn(ScoringCases),
    [](const testing::TestParamInfo<TScoringCase>& Info) { return std::string(Info.param.Name); });

TEST(RowRules, ListTheTwelveRowsInSheetOrder)
{
    for (int k = 0; k < ScoringRows; ++k)
        EXPECT_EQ(RowRules[k].Row, k + 1);
    EXPECT_EQ(RowRules[10].Label, "Bonus");
}

TEST(ScoreCardReset, EmptiesEveryCellAndZeroesTotals)
{
    TScoreCard Card;
    Card.Cell[5][3] = 17;
    Card.Cell[Total][3] = 17;
    Card.Reset();
    for (int Player = 1; Player <= MaxSeats; ++Player) {
        for (int Row = 1; Row <= 12; ++Row)
            EXPECT_EQ(Card.Cell[Row][Player], EmptyScore);
        EXPECT_EQ(Card.Cell[Total][Player], 0);
    }
}

TEST(DiceFacesHelper, LaysEveryFaceUp)
{
    TDiceSet Set;
    Set.Replace(1);
    for (int Value = 0; Value <= 6; ++Value) {
        LayDie(Set, 1, Value);
        EXPECT_EQ(Set[1].TopFace(), Value);
    }
}

class Evaluation : public testing::Test {
protected:
    TRandom Rng = TRandom::FromSeed(3);
    TGame Game{Rng};
    void Start(bool Computer)
    {
        TGameSetup Setup;
        Setup.Computer[1] = Computer;
        Game.StartGame(Setup);
        Edit(Game).ComputerStep.Pending = false;
        Game.Throw();
    }
};

TEST_F(Evaluation, IsDoneOnceUntilTheNextThrow)
{
    Start(false);
    LandDice(Game, {6, 6, 6, 6, 6});
    EXPECT_EQ(Game.CandidateScores()[Zindaro], 55);
    // Turning a die after the evaluation changes nothing until the flag is cleared.
    LayDie(Edit(Game).DiceSet, 1, 2);
    TickGame(Game);
    EXPECT_EQ(Game.CandidateScores()[Zindaro], 55);
    Edit(Game).Evaluated = false;
    TickGame(Game);
    EXPECT_EQ(Game.CandidateScores()[Zindaro], 5);
}

// The scores shown are those of the dice on the screen: a die that moves after they were
// worked out (knocked, say) drops them, nothing can be recorded until all rest again, and
// then the dice as they now lie are scored.
TEST_F(Evaluation, ADieThatMovesDropsTheScoresUntilAllRestAgain)
{
    Start(false);
    LandDice(Game, {6, 6, 6, 6, 6});
    ASSERT_TRUE(Game.Evaluated());
    ASSERT_EQ(Game.CandidateScores()[Zindaro], 55);
    Edit(Game).DiceSet[1].Moving = true;
    EXPECT_TRUE(TickGame(Game));
    EXPECT_FALSE(Game.Evaluated());
    EXPECT_FALSE(Game.RecordRow(Zindaro));
    LayDie(Edit(Game).DiceSet, 1, 2); // it comes to rest on another face
    TickGame(Game);
    EXPECT_TRUE(Game.Evaluated());
    EXPECT_EQ(Game.CandidateScores()[Zindaro], 5);
    EXPECT_TRUE(Game.RecordRow(Sixes));
    EXPECT_EQ(Game.ScoreCard().Cell[Sixes][1], 24 + 5);
}

TEST_F(Evaluation, NothingIsScoredWhileADieMoves)
{
    Start(false);
    EXPECT_TRUE(TickGame(Game));
    EXPECT_FALSE(Game.DiceAtRest());
    EXPECT_FALSE(Game.Evaluated());
}

TEST_F(Evaluation, StartsTheDelayTimerOnlyForAComputer)
{
    Start(false);
    LandDice(Game, {1, 2, 3, 4, 5});
    EXPECT_FALSE(Game.ComputerStep().Pending);
    Start(true);
    LandDice(Game, {1, 2, 3, 4, 5});
    EXPECT_TRUE(Game.ComputerStep().Pending);
}

} // namespace
