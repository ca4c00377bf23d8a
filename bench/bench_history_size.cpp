// The Scores screen and a game's write against histories of 10,000, 100,000 and (with
// ZINDARO_BENCH_MILLION=1) 1,000,000 games: both should cost the same at any size. The
// histories are made once and kept beside the benchmark (build/bench/history-N.sqlite): a
// thousand made-up games from zindaro-history, copied over and over with later times.
#include "history/GameStore.h"
#include "screens/ScoresScreen.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

constexpr int SeedGames = 1000;

// A history of Games games, made if missing; empty when it could not be made.
QString HistoryOf(int Games)
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString file = QStringLiteral("%1/history-%2.sqlite").arg(dir).arg(Games);
    if (QFileInfo::exists(file))
        return file;
    const QString part = file + ".making";
    QFile::remove(part);
    if (QProcess::execute(dir + "/../tools/zindaro-history", {"--games", QString::number(SeedGames), part}) != 0)
        return {};
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench-grow");
        db.setDatabaseName(part);
        ok = db.open();
        QSqlQuery q(db);
        // Each copy a thousand games later, an hour apart as the tool makes them; the
        // database's own triggers keep the Scores tables as the players go in.
        for (int copy = 1; ok && copy < Games / SeedGames; ++copy) {
            const qint64 shift = qint64(copy) * SeedGames;
            ok = q.exec("BEGIN")
              && q.exec(QStringLiteral("INSERT INTO games SELECT id + %1, started + %2, ended + %2, professional, finished, seed, "
                                       "moves, helped FROM games WHERE id <= %3")
                            .arg(shift).arg(shift * 3600).arg(SeedGames))
              && q.exec(QStringLiteral("INSERT INTO players SELECT game_id + %1, seat, name, kind, total, winner, third_throw, "
                                       "zindaro FROM players WHERE game_id <= %2").arg(shift).arg(SeedGames))
              && q.exec(QStringLiteral("INSERT INTO scores SELECT game_id + %1, turn, seat, row_no, score, throw_no FROM scores "
                                       "WHERE game_id <= %2").arg(shift).arg(SeedGames))
              && q.exec("COMMIT");
        }
        q.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    QSqlDatabase::removeDatabase("bench-grow");
    return ok && QFile::rename(part, file) ? file : QString();
}

void Sizes(benchmark::internal::Benchmark* B)
{
    B->Arg(10000)->Arg(100000);
    if (qEnvironmentVariableIntValue("ZINDARO_BENCH_MILLION") == 1)
        B->Arg(1000000);
}

// Opening the Scores screen: both rule sets' tables, and the chosen player's totals.
void BM_ScoresOpen(benchmark::State& State)
{
    const QString file = HistoryOf(static_cast<int>(State.range(0)));
    if (file.isEmpty())
        return State.SkipWithError("the history could not be made");
    TGameStore store(file);
    TScoresScreen screen;
    for (auto _ : State) {
        screen.Load(&store);
        benchmark::DoNotOptimize(screen.Data.AllTotals.data());
    }
    if (screen.Data.Tables.TopTen.size() != 10 || screen.Data.AllTotals.empty())
        State.SkipWithError("the Scores screen found no games");
}
BENCHMARK(BM_ScoresOpen)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// Writing one finished game, with the look for new bests the window makes before it; the
// games go into a copy of the history.
void BM_HistoryWrite(benchmark::State& State)
{
    const QString file = HistoryOf(static_cast<int>(State.range(0)));
    if (file.isEmpty())
        return State.SkipWithError("the history could not be made");
    const QString copy = file + ".write";
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(copy + suffix);
    QFile::copy(file, copy);
    {
        TGameStore store(copy);
        TGameRecord r;
        r.Finished = true;
        r.Players = {{"Anna", TPlayerKind::Person, 0, true, false}, {"Player 2", TPlayerKind::Computer, 0, false, false}};
        for (int row = 1; row <= 12; ++row)
            for (int seat = 1; seat <= 2; ++seat) {
                r.Scores.push_back({seat, row, row <= 6 ? 3 * row : 20, 1});
                r.Players[seat - 1].Total += r.Scores.back().Score;
            }
        int64_t started = 4000000000;
        for (auto _ : State) {
            r.Started = started += 3600;
            r.Ended = started + 600;
            benchmark::DoNotOptimize(store.NewBests(r));
            if (!store.WriteGame(r))
                State.SkipWithError("the game could not be written");
        }
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(copy + suffix);
}
BENCHMARK(BM_HistoryWrite)->Apply(Sizes)->Unit(benchmark::kMillisecond);

} // namespace
