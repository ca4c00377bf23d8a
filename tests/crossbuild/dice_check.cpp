// dice-check: what the dice and game layers of one build make of fixed inputs, printed to the
// bit, so that builds by other compilers, at other optimisations and for other processors can
// be compared line by line (tests/crossbuild/crossbuild_test.sh).
//
//   dice-check throws N      N throws from one seeded generator, one line each: the faces, the
//                            steps to rest and a hash of every bit of the world at rest
//   dice-check play          a whole game of three computer players (one an expert), as its
//                            game file
//   dice-check review FILE   the game file read (its moves played again and checked), then
//                            reviewed against the best play: every decision and every player's
//                            figures, the numbers as the bits of their doubles
#include "fingerprint.h"

#include "dice/Dice.h"
#include "game/Analysis.h"
#include "game/FakeClock.h"
#include "game/Game.h"
#include "game/GameFile.h"
#include "game/GameRecord.h"
#include "game/Solver.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Throws(long Count)
{
    TDiceSet Set;
    TRandom Rng = TRandom::FromSeed(38);
    for (long t = 1; t <= Count; ++t) {
        SetOutAllDice(Set, Rng);
        Set.Throw();
        while (Set.AnyMoving())
            Set.Advance(StepMicroseconds);
        TFingerprint H;
        H.Add(Set.Steps);
        H.Add(Set.TakeDrops());
        std::printf("throw %ld faces", t);
        for (int i = 1; i <= 5; ++i) {
            const TDice& D = Set[i];
            std::printf(" %d", D.TopFace());
            H.Add(D.Position);
            H.Add(D.Corners);
            H.Add(D.Spin);
            H.Add(D.Velocity);
        }
        std::printf(" steps %lld hash %016llx\n", static_cast<long long>(Set.Steps),
                    static_cast<unsigned long long>(H.Hash));
    }
    return 0;
}

int Play()
{
    TRandom Rng = TRandom::FromSeed(3838);
    TGame Game(Rng);
    TFakeClock Clock(Game);
    TGameSetup Setup;
    Setup.PlayerCount = 3;
    for (int p = 1; p <= 5; ++p) {
        Setup.Names[p] = "Computer " + std::to_string(p);
        Setup.Computer[p] = true;
    }
    Setup.Expert[2] = true;
    Game.StartGame(Setup);
    Clock.RunComputers();
    std::fputs(GameFileText(MakeGameRecord(Game, Game.SheetFull(), 0, 0)).c_str(), stdout);
    return Game.SheetFull() ? 0 : 1;
}

std::string Choice(const TAdvice& A)
{
    if (A.Record)
        return "record " + std::to_string(A.Row);
    std::string Text = "keep";
    for (int i = 0; i < 5; ++i)
        Text += A.Hold[i] ? '1' : '0';
    return Text;
}

int Review(const char* File)
{
    TGameRecord Record;
    std::string Error;
    if (!ReadGameFileAt(File, &Record, &Error)) {
        std::fprintf(stderr, "dice-check: %s\n", Error.c_str());
        return 1;
    }
    const TSolver Solver(2);
    TGameReview R;
    if (!ReviewGame(Solver, Record, &R, &Error)) {
        std::fprintf(stderr, "dice-check: %s\n", Error.c_str());
        return 1;
    }
    for (const TReviewedDecision& D : R.Decisions)
        std::printf("decision player %d turn %d throw %d dice %d%d%d%d%d best %s %a chosen %s %a loss %a\n", D.Player,
                    D.Turn, D.Throw, D.Dice[0], D.Dice[1], D.Dice[2], D.Dice[3], D.Dice[4], Choice(D.Best).c_str(),
                    D.Best.Value, Choice(D.Chosen).c_str(), D.Chosen.Value, D.Loss);
    for (const TPlayerReview& P : R.Players)
        std::printf("player %s total %d start %a lost %a luck %a accurate %d of %d\n", P.Name.c_str(), P.Total,
                    P.StartValue, P.PointsLost, P.Luck, P.Accurate, P.Decisions);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "throws") == 0)
        return Throws(std::atol(argv[2]));
    if (argc == 2 && std::strcmp(argv[1], "play") == 0)
        return Play();
    if (argc == 3 && std::strcmp(argv[1], "review") == 0)
        return Review(argv[2]);
    std::fputs("usage: dice-check throws N | play | review FILE\n", stderr);
    return 2;
}
