// The review of a played game against the exact best play.
#include "game/Analysis.h"
#include "played_games.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const TSolver& Solver()
{
    static const TSolver S;
    return S;
}

TGameReview Reviewed(const TPlayedCase& Case, TGameRecord* Out = nullptr)
{
    TRandom Rng;
    TGame Game(Rng);
    TFakeClock Clock(Game);
    const TGameRecord Record = PlayCase(Case, Game, Clock);
    TGameReview Review;
    std::string Error;
    EXPECT_TRUE(ReviewGame(Solver(), Record, &Review, &Error)) << Error;
    if (Out)
        *Out = Record;
    return Review;
}

TEST(Review, TheExpertLosesNothing)
{
    for (const TPlayedCase& Case : {TPlayedCase{"", 1, false, {}, {1}, 5}, TPlayedCase{"", 2, true, {}, {1, 2}, 6}}) {
        const TGameReview R = Reviewed(Case);
        ASSERT_GE(R.Decisions.size(), 12u) << "a record each turn at least";
        for (const TReviewedDecision& D : R.Decisions)
            EXPECT_LT(D.Loss, 1e-9) << "player " << D.Player << " turn " << D.Turn << " throw " << D.Throw;
        for (const TPlayerReview& P : R.Players) {
            EXPECT_DOUBLE_EQ(P.Accuracy(), 1.0);
            EXPECT_LT(P.PointsLost, 1e-6);
        }
    }
}

TEST(Review, AKnownPositionCostsWhatItShould)
{
    // Five sixes on the third throw with Ones and Sixes left: Sixes is best; Ones costs the
    // 30 points of the Sixes and the difference of what the last row is worth.
    TPosition P;
    P.Free = RowBit(Ones) | RowBit(Sixes);
    P.ThirdLeft = false;
    P.Throw = 3;
    P.Dice = {6, 6, 6, 6, 6};
    TAdvice Made;
    Made.Record = true;
    Made.Row = Ones;
    const TAdvice Best = Solver().Review(P, Made);
    EXPECT_TRUE(Best.Record);
    EXPECT_EQ(Best.Row, Sixes);
    const double Expected = 30 + Solver().ClassicValue(RowBit(Ones), false) - Solver().ClassicValue(RowBit(Sixes), false);
    EXPECT_NEAR(Best.Value - Made.Value, Expected, 1e-9);
    // No throw is left on the third: a hold is not a choice.
    Made.Record = false;
    Made.Hold = {true, true, false, false, false};
    Solver().Review(P, Made);
    EXPECT_EQ(Made.Value, TSolver::NotAllowed);
}

TEST(Review, StartPlusLuckLessLossIsTheTotal)
{
    // In the classic game every point is either expected, luck or lost: per player and game.
    for (uint64_t Seed : {11u, 12u, 13u}) {
        const TGameReview R = Reviewed({"", 3, false, {2}, {3}, Seed});
        for (const TPlayerReview& P : R.Players) {
            EXPECT_NEAR(P.StartValue + P.Luck - P.PointsLost, P.Total, 1e-6) << P.Name << " seed " << Seed;
            double Sum = 0;
            for (double Lost : P.LostPerTurn)
                Sum += Lost;
            EXPECT_NEAR(Sum, P.PointsLost, 1e-9);
            EXPECT_EQ(P.LostPerTurn.size(), 12u);
        }
    }
}

TEST(Review, TheComputersLossMatchesItsGapToTheExpert)
{
    // Over many games the computer's mean points lost is the expert's mean total less the
    // computer's: the expected total from the start, less what it loses on average.
    constexpr int Games = 150;
    double Lost = 0, ComputerTotal = 0, ExpertTotal = 0, Decisions = 0, Accurate = 0;
    for (int g = 0; g < Games; ++g) {
        const TGameReview C = Reviewed({"", 1, false, {1}, {}, 1000u + g});
        Lost += C.Players[0].PointsLost;
        ComputerTotal += C.Players[0].Total;
        Decisions += C.Players[0].Decisions;
        Accurate += C.Players[0].Accurate;
        TRandom Rng;
        TGame Game(Rng);
        TFakeClock Clock(Game);
        ExpertTotal += PlayCase({"", 1, false, {}, {1}, 5000u + g}, Game, Clock).Players[0].Total;
    }
    const double Gap = (ExpertTotal - ComputerTotal) / Games;
    const double MeanLost = Lost / Games;
    EXPECT_GT(MeanLost, 1.0) << "the fixed rules are not the best play";
    // A total's spread is about 35 points: the two means differ by chance about 4 points.
    EXPECT_NEAR(MeanLost, Gap, 14.0) << "gap " << Gap;
    EXPECT_GT(Accurate / Decisions, 0.3);
    EXPECT_LT(Accurate / Decisions, 1.0);
}

TEST(Review, CostliestDecisionsComeMostCostlyFirst)
{
    const TGameReview R = Reviewed({"", 2, false, {1, 2}, {}, 21});
    for (int p = 1; p <= 2; ++p) {
        const auto Worst = R.Costliest(p);
        ASSERT_LE(Worst.size(), 3u);
        for (size_t k = 1; k < Worst.size(); ++k)
            EXPECT_GE(Worst[k - 1].Loss, Worst[k].Loss);
        for (const auto& D : Worst)
            EXPECT_EQ(D.Player, p);
    }
}

TEST(Review, AGameWithoutMovesIsNotReviewed)
{
    TGameRecord Record;
    Record.Players.resize(1);
    TGameReview Review;
    std::string Error;
    EXPECT_FALSE(ReviewGame(Solver(), Record, &Review, &Error));
    EXPECT_NE(Error.find("no moves"), std::string::npos);
}

} // namespace
