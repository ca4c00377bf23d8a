// A game put away when the window closes and taken up at the next start: the close's work
// (flying dice run to rest, the bytes, one transaction) and the start's (the store opened,
// the saved game read and checked). The bytes' size is the counter "bytes".
#include "history/GameHistory.h"
#include "../tests/unit/game_edit.h"
#include "game/FakeClock.h"
#include "game/SavedGame.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

TGameSetup ThreePlayers()
{
    TGameSetup s;
    s.PlayerCount = 3;
    for (int p = 1; p <= 3; ++p)
        s.Names[p] = "Player " + std::to_string(p);
    s.Computer[3] = true;
    return s;
}

// A game halfway through, its dice just thrown and still in the air.
void HalfwayAndThrown(TGame& Game, TFakeClock& Clock)
{
    Game.StartGame(ThreePlayers());
    for (int Row = 1; Row <= 6; ++Row)
        for (int p = 1; p <= 3; ++p) {
            Edit(Game).ScoreCard.Cell[Row][p] = 2 * Row;
            Edit(Game).ScoreCard.Cell[Total][p] += 2 * Row;
            Edit(Game).Recorded.push_back({p, Row, 2 * Row, 1});
        }
    Clock.Frame();
    Game.ThrowDice();
    Clock.Frame();
}

void BM_PutAwayOnClose(benchmark::State& State)
{
    QTemporaryDir dir;
    TRandom Rng = TRandom::FromSeed(3);
    TGame Game(Rng);
    TFakeClock Clock(Game);
    TGameHistory History(Game, dir.filePath("zindaro.sqlite"));
    size_t Bytes = 0;
    for (auto _ : State) {
        State.PauseTiming();
        HalfwayAndThrown(Game, Clock);
        State.ResumeTiming();
        benchmark::DoNotOptimize(History.PutAway(0));
    }
    Bytes = SaveGameState(Game).size();
    State.counters["bytes"] = static_cast<double>(Bytes);
}
BENCHMARK(BM_PutAwayOnClose)->Unit(benchmark::kMicrosecond);

void BM_ReadAtStart(benchmark::State& State)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("zindaro.sqlite");
    {
        TRandom Rng = TRandom::FromSeed(3);
        TGame Game(Rng);
        TFakeClock Clock(Game);
        TGameHistory History(Game, file);
        HalfwayAndThrown(Game, Clock);
        History.PutAway(0);
    }
    for (auto _ : State) {
        TRandom Rng;
        TGame Game(Rng);
        TGameHistory History(Game, file);
        if (!History.CanContinue() || !History.Continue(nullptr))
            State.SkipWithError("no game to continue");
    }
}
BENCHMARK(BM_ReadAtStart)->Unit(benchmark::kMicrosecond);

} // namespace
