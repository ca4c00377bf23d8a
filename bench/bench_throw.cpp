// Cost of the dice simulation: a whole throw from launch to rest, and one frame of
// five dice in flight.
#include "dice/Dice.h"
#include "dice/World.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// One throw from seed 1: set out, throw, 10 ms frames until no die moves.
void BM_ThrowToRest(benchmark::State& State)
{
    TDiceSet Set;
    int64_t Frames = 0;
    for (auto _ : State) {
        TRandom Rng = TRandom::FromSeed(1);
        SetOutAllDice(Set, Rng);
        Set.Throw();
        do {
            Set.Advance(StepMicroseconds);
            ++Frames;
        } while (Set.AnyMoving());
        benchmark::DoNotOptimize(Set[1].Position);
    }
    State.counters["frames_per_throw"] = benchmark::Counter(static_cast<double>(Frames) / State.iterations());
}
BENCHMARK(BM_ThrowToRest);

// One frame (Step of dice 1 to 5) with all five dice in flight and spinning. Each
// iteration first restores the dice from a snapshot, which is a plain copy of five
// small objects.
void BM_DieStep(benchmark::State& State)
{
    TDiceSet Set;
    TRandom Rng = TRandom::FromSeed(1);
    SetOutAllDice(Set, Rng);
    Set.Throw();
    for (int Frame = 0; Frame < 10; ++Frame)
        Set.Step();
    std::array<TDice, 5> Snapshot{Set[1], Set[2], Set[3], Set[4], Set[5]};
    for (auto _ : State) {
        for (int i = 1; i <= DiceCount; ++i)
            Set[i] = Snapshot[i - 1];
        Set.Step();
        benchmark::DoNotOptimize(Set[5].Position);
    }
}
BENCHMARK(BM_DieStep);

} // namespace
