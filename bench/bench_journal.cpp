// The game in progress kept after every move: what the window pays per move, the game's
// bytes made and written into its journal (the flush to the disk follows on the journal's
// own thread), on a game half played by the computer.
#include "history/GameStore.h"
#include "game/FakeClock.h"
#include "game/SavedGame.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_JournalKeepMove(benchmark::State& State)
{
    QTemporaryDir dir;
    TRandom rng = TRandom::FromSeed(9);
    TGame game(rng);
    TFakeClock frames(game);
    TGameSetup setup;
    setup.PlayerCount = 3;
    for (int p = 1; p <= 3; ++p) {
        setup.Names[p] = "Robo " + std::to_string(p);
        setup.Computer[p] = true;
    }
    game.StartGame(setup);
    // Half the game: the computers play until 18 scores are on the sheets.
    for (int k = 0; k < 200000 && game.Recorded().size() < 18; ++k)
        frames.Frame();
    TGameStore store(dir.filePath("zindaro.sqlite"));
    for (auto _ : State)
        if (!store.KeepPlaying(1767225600, SaveGameState(game)))
            State.SkipWithError("the journal cannot be written");
    State.counters["bytes"] = static_cast<double>(SaveGameState(game).size());
    State.counters["moves"] = static_cast<double>(game.MoveLog().size());
}
BENCHMARK(BM_JournalKeepMove)->Unit(benchmark::kMicrosecond);

} // namespace
