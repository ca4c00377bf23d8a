// Saved games edited by hand, their check sums made good again: what the rules cannot give
// is refused with its reason, what the game can put right is put right, and a game loaded
// from either is one the game itself could have reached.
#include "dice/World.h"
#include "game/FakeClock.h"
#include "game/GameCheck.h"
#include "game/SavedGame.h"
#include "game_fixture.h"
#include "game_edit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A game of two computers, stopped with four scores on the sheet and the dice at rest, scored.
std::string Midgame()
{
    TRandom Rng = TRandom::FromSeed(5);
    TGame G(Rng);
    G.StartGame(Seats(2, false, {1, 2}));
    TFakeClock Clock(G);
    for (int k = 0; k < 200000 && !(G.Recorded().size() >= 4 && G.DiceAtRest() && G.Evaluated() && !G.AwaitingThrow()); ++k) {
        if (G.ComputerStep().Pending)
            G.TakeComputerStep();
        else
            Clock.Frame();
    }
    EXPECT_GE(G.Recorded().size(), 4u);
    return SaveGameState(G);
}

// Sets the score of the first recorded entry to Score, on the sheet and in the total alike.
void Rescore(TGame& G, int Score)
{
    TScoreEntry& e = Edit(G).Recorded.front();
    Edit(G).ScoreCard.Cell[Total][e.Player] += Score - e.Score;
    Edit(G).ScoreCard.Cell[e.Row][e.Player] = Score;
    e.Score = Score;
}

// The first die not held.
int LooseDie(const TGame& G)
{
    int i = 1;
    while (i < 5 && G.DiceSet()[i].Held)
        ++i;
    return i;
}

struct TCase {
    const char* Name;
    std::function<void(TGame&)> Tamper;
    const char* Refusal;                       // a word of the reason; null: loaded, repaired
    std::function<void(const TGame&)> Repaired; // what the loaded game holds
};

const TCase Cases[] = {
    {"a 1,000-point row", [](TGame& G) { Rescore(G, 1000); }, "no dice can give", nullptr},
    {"a negative row", [](TGame& G) { Rescore(G, -60); }, "no dice can give", nullptr},
    {"a score from a throw that cannot give it",
     [](TGame& G) {
         Rescore(G, 0);
         Edit(G).Recorded.front().Throw = 1; // a first throw scores 5 more in every row
     },
     "no dice can give", nullptr},
    {"a held die in flight",
     [](TGame& G) {
         Edit(G).DiceSet[2].Held = true;
         Edit(G).DiceSet[2].Moving = true;
         Edit(G).HeldCount += 1;
         Edit(G).DiceAtRest = false;
     },
     "held die", nullptr},
    {"candidates that do not match the dice",
     [](TGame& G) {
         for (int row = 1; row <= ScoringRows; ++row)
             Edit(G).CandidateScores[row] = 999;
     },
     nullptr,
     [](const TGame& G) {
         std::array<int, 5> faces{};
         for (int i = 1; i <= DiceCount; ++i)
             faces[static_cast<size_t>(i - 1)] = G.DiceSet()[i].TopFace();
         EXPECT_EQ(G.CandidateScores(), ScoreDice(faces, G.Rerolled(), G.ThirdThrowTaken()));
     }},
    {"a die far outside the box",
     [](TGame& G) { Edit(G).DiceSet[LooseDie(G)].Position = TVector3{5000, 300, -4000}; },
     nullptr,
     [](const TGame& G) {
         const TDice& d = G.DiceSet()[LooseDie(G)];
         EXPECT_FALSE(OutsideBox(d.Position));
         EXPECT_FALSE(d.Moving);
         EXPECT_EQ(d.Position.Y, FloorY + DieHalfSize);
         EXPECT_NE(d.TopFace(), 0) << "flat on a face";
     }},
    {"a die still flying long after any throw ends",
     [](TGame& G) {
         Edit(G).DiceSet[LooseDie(G)].Moving = true;
         Edit(G).DiceSet.Steps = MaxThrowSteps + 10;
         Edit(G).DiceAtRest = false;
         Edit(G).Evaluated = false;
     },
     nullptr, [](const TGame& G) { EXPECT_FALSE(G.DiceSet().AnyMoving()); }},
    {"names with control characters",
     [](TGame& G) { Edit(G).PlayerName[1] = std::string("An\0n\x1b[31ma\x7f", 11); },
     nullptr, [](const TGame& G) { EXPECT_EQ(G.PlayerName()[1], "Ann[31ma"); }},
};

TEST(TamperedGame, EachIsRefusedWithItsReasonOrRepaired)
{
    const std::string good = Midgame();
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        TRandom R;
        TGame G(R);
        std::string error;
        ASSERT_TRUE(LoadGameState(good, G, &error)) << error;
        c.Tamper(G);
        const std::string tampered = SaveGameState(G); // a good check sum over edited bytes
        TRandom R2;
        TGame Loaded(R2);
        const bool loaded = LoadGameState(tampered, Loaded, &error);
        if (c.Refusal) {
            EXPECT_FALSE(loaded);
            EXPECT_NE(error.find(c.Refusal), std::string::npos) << error;
        } else {
            ASSERT_TRUE(loaded) << error;
            EXPECT_EQ(RecordBroken(MakeGameRecord(Loaded, false, 0, 1)), "");
            c.Repaired(Loaded);
            // What was put right is what is saved next: loaded again, it needs nothing more.
            EXPECT_TRUE(CheckGameState(SaveGameState(Loaded), &error)) << error;
        }
    }
}

// Every score the rules can give is possible, and none outside: checked against the scores
// of every throw of every face on a few rows whose ranges are known by hand.
TEST(TamperedGame, PossibleScoresAreThoseOfSomeDice)
{
    struct TScore {
        int Row, Score, Throw;
        bool Possible;
    };
    const TScore scores[] = {
        {Ones, 5, 2, true},       {Ones, 10, 1, true},     {Ones, 6, 2, false},    {Ones, -5, 3, true},
        {Sixes, 30, 2, true},     {Sixes, 31, 2, false},   {Straight, 35, 1, true}, {Straight, 20, 2, false},
        {Zindaro, 55, 1, true},   {Zindaro, 45, 3, true},  {Zindaro, 40, 2, false}, {Bonus, 30, 2, true},
        {Bonus, 1000, 1, false},  {Bonus, -60, 3, false},  {Ones, 5, 4, false},     {13, 0, 2, false},
    };
    for (const TScore& s : scores)
        EXPECT_EQ(ScorePossible(s.Row, s.Score, s.Throw), s.Possible) << s.Row << " " << s.Score << " " << s.Throw;
}

TEST(TamperedGame, NamesKeepTheirTextAndLoseTheirControls)
{
    EXPECT_EQ(CleanName("Chloé 😀"), "Chloé 😀");
    EXPECT_EQ(CleanName(std::string("a\0b\tc\nd\x7f\xc2\x85" "e", 11)), "abcde");
    EXPECT_EQ(CleanName("\x1b]0;title\x07"), "]0;title");
}

} // namespace
