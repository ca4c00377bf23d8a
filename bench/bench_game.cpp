// Scoring, the computer player's decision and a whole computer game on the fake clock.
#include "dice/Random.h"
#include "game/Computer.h"
#include "game/FakeClock.h"
#include "game/Game.h"
#include "../tests/unit/game_edit.h"
#include "game/ScoreCard.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A human game whose first throw has been thrown through the physics and has come to rest.
struct TRestingGame {
    TRandom Rng;
    TGame Game{Rng};
    explicit TRestingGame(uint64_t Seed) : Rng(TRandom::FromSeed(Seed))
    {
        Game.StartGame({});
        Game.Throw();
        TFakeClock Clock(Game);
        while (!Game.DiceAtRest())
            Clock.Frame();
    }
};

void BM_EvaluateDice(benchmark::State& State)
{
    std::vector<std::unique_ptr<TRestingGame>> Games;
    for (uint64_t Seed = 1; Seed <= 16; ++Seed)
        Games.push_back(std::make_unique<TRestingGame>(Seed));
    size_t k = 0;
    for (auto _ : State) {
        TGame& Game = Games[k++ % Games.size()]->Game;
        Edit(Game).Evaluated = false;
        Game.EvaluateDice();
        benchmark::DoNotOptimize(Game.CandidateScores());
    }
}
BENCHMARK(BM_EvaluateDice);

// Decisions on random dice, throws and free rows, made up before the timing starts.
void BM_ComputerDecision(benchmark::State& State)
{
    TRandom Rng = TRandom::FromSeed(5);
    std::vector<TDecisionInput> Inputs(256);
    for (TDecisionInput& In : Inputs) {
        std::array<int, 5> Faces{};
        for (int i = 0; i < 5; ++i)
            Faces[i] = In.Dice[i + 1] = 1 + Rng.Random(6);
        const int Throw = 1 + Rng.Random(3);
        In.Rerolled = Throw > 1;
        In.ThirdThrowLeft = Throw < 3 && Rng.Random(2) == 0;
        In.Professional = Rng.Random(2) == 0;
        In.Cand = ScoreDice(Faces, In.Rerolled, Throw == 3);
        for (int Row = 1; Row <= 12; ++Row)
            In.Free[Row] = Rng.Random(3) != 0;
        In.Free[Bonus] = true; // at least one free row, as in a running game
    }
    size_t k = 0;
    for (auto _ : State) {
        const TDecisionInput& In = Inputs[k++ % Inputs.size()];
        TChoice Choice = DecideMove(In);
        if (Choice.Action == TAction::Hold) {
            auto Held = PlanHolds(Choice.Plan, In, {});
            benchmark::DoNotOptimize(Held);
        }
        benchmark::DoNotOptimize(Choice);
    }
}
BENCHMARK(BM_ComputerDecision);

// One whole two-player computer game: every throw through the physics, every decision.
void BM_ComputerGame(benchmark::State& State)
{
    TRandom Rng = TRandom::FromSeed(9);
    TGame Game(Rng);
    TFakeClock Clock(Game);
    TGameSetup Setup;
    Setup.PlayerCount = 2;
    Setup.Computer.fill(true);
    for (auto _ : State) {
        Game.StartGame(Setup);
        Clock.RunComputers();
        benchmark::DoNotOptimize(Game.ScoreCard().Cell[Total][1]);
        Game.DismissResults();
    }
}
BENCHMARK(BM_ComputerGame)->Unit(benchmark::kMillisecond);

} // namespace
