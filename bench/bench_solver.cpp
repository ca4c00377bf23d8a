// The solver: solving every position of both rule sets, and one piece of advice.
#include "game/Solver.h"

#include <benchmark/benchmark.h>

namespace {

// The whole solve as start-up runs it, on one thread and on two. Wall time counts: the
// program waits for it, not for the CPU time of one thread.
void BM_SolveBothRuleSets(benchmark::State& State)
{
    size_t Bytes = 0;
    for (auto _ : State) {
        TSolver Solver(static_cast<int>(State.range(0)));
        benchmark::DoNotOptimize(Solver.ClassicValue(AllRowsFree, true));
        Bytes = Solver.TableBytes();
    }
    State.counters["table_bytes"] = static_cast<double>(Bytes);
}
BENCHMARK(BM_SolveBothRuleSets)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Advice on the dice at rest: one turn solved again, then the best action picked.
void BM_Advise(benchmark::State& State)
{
    static const TSolver Solver;
    TPosition P;
    P.Professional = State.range(0) != 0;
    P.Free = AllRowsFree & ~RowBit(3) & ~RowBit(9);
    P.Throw = 1;
    P.Dice = {2, 5, 5, 3, 6};
    for (auto _ : State)
        benchmark::DoNotOptimize(Solver.Advise(P));
}
BENCHMARK(BM_Advise)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
