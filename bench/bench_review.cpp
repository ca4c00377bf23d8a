// A played game looked back at: replayed from its moves, and reviewed decision by decision.
#include "game/Analysis.h"
#include "game/FakeClock.h"
#include "game/GameFile.h"

#include <benchmark/benchmark.h>

namespace {

// A whole classic game of Players computers, as the history keeps it.
TGameRecord PlayedGame(int Players)
{
    TRandom Rng = TRandom::FromSeed(2026);
    TGame Game(Rng);
    TFakeClock Clock(Game);
    TGameSetup Setup;
    Setup.PlayerCount = Players;
    for (int p = 1; p <= MaxSeats; ++p) {
        Setup.Names[p] = "Computer " + std::to_string(p);
        Setup.Computer[p] = true;
    }
    Game.StartGame(Setup);
    Clock.RunComputers();
    return MakeGameRecord(Game, true, 0, 0);
}

// The game played again from its seed and moves (the dice world included).
void BM_ReplayGame(benchmark::State& State)
{
    const TGameRecord Record = PlayedGame(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        TRandom Rng;
        TGame Game(Rng);
        benchmark::DoNotOptimize(ReplayRecord(Record, Game, nullptr));
    }
    State.counters["moves"] = static_cast<double>(Record.Moves.size());
    State.counters["file_bytes"] = static_cast<double>(GameFileText(Record).size());
    State.counters["moves_bytes"] = static_cast<double>(MovesText(Record.Moves).size());
}
BENCHMARK(BM_ReplayGame)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

// The whole review: the replay and every decision against the best play.
void BM_ReviewGame(benchmark::State& State)
{
    static const TSolver Solver;
    const TGameRecord Record = PlayedGame(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        TGameReview Review;
        benchmark::DoNotOptimize(ReviewGame(Solver, Record, &Review, nullptr));
    }
}
BENCHMARK(BM_ReviewGame)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace
