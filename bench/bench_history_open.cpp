// Opening the history as the game starts: the schema, the write-ahead log, the page check of
// a history of ordinary size and the look for games waiting beside it. ZINDARO_BENCH_HISTORY
// names the file (make one with zindaro-history --games 10000 FILE, or 100000). The page
// check alone is measured beside it, on a connection of its own, for the share it takes.
#include "history/GameStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString BenchHistory(benchmark::State& State)
{
    const QString file = qEnvironmentVariable("ZINDARO_BENCH_HISTORY");
    if (file.isEmpty())
        State.SkipWithError("ZINDARO_BENCH_HISTORY names no history file");
    return file;
}

void BM_HistoryOpen(benchmark::State& State)
{
    const QString file = BenchHistory(State);
    if (file.isEmpty())
        return;
    for (auto _ : State) {
        // The start only: the check beside the game is waited for as the store closes,
        // outside the timing.
        auto store = std::make_unique<TGameStore>(file);
        State.PauseTiming();
        if (!store->Available())
            State.SkipWithError("the history cannot be used");
        store.reset();
        State.ResumeTiming();
    }
}
// Few iterations: on a large history each close waits for the check beside the game.
BENCHMARK(BM_HistoryOpen)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_HistoryQuickCheck(benchmark::State& State)
{
    const QString file = BenchHistory(State);
    if (file.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench-quick-check");
        db.setDatabaseName(file);
        db.open();
        QSqlQuery q(db);
        for (auto _ : State) {
            q.exec("PRAGMA quick_check");
            q.next();
            benchmark::DoNotOptimize(q.value(0).toString());
        }
    }
    QSqlDatabase::removeDatabase("bench-quick-check");
}
BENCHMARK(BM_HistoryQuickCheck)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
