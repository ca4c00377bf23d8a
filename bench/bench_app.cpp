// The window's own ticks: the menu frame (ScrTimerTimer) and the game frame with dice in
// flight (GameTimerTimer), on a real TMainForm started with the real Data folder.
#include "app/MainForm.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A started window on a fake millisecond clock, silent, with its settings in a temporary folder.
struct TBenchWindow {
    QTemporaryDir Dir;
    uint32_t Now = 1000;
    std::unique_ptr<TMainForm> Form;

    TBenchWindow()
    {
        TMainFormOptions Options;
        Options.DataPath = ZINDARO_DATA_DIR;
        Options.Desktop = QSize(1024, 768);
        Options.SettingsFile = Dir.filePath("Zindaro.conf");
        Options.TickCount = [this] { return Now; };
        Options.RealAudio = false;
        Options.Seed = 7;
        Options.MessageBoxes = false;
        Form = std::make_unique<TMainForm>(Options);
        if (!Form->StartUp())
            Form.reset();
    }
    // False, with the benchmark marked as failed, when start-up failed.
    bool Started(benchmark::State& State)
    {
        if (!Form)
            State.SkipWithError("start-up failed");
        return Form != nullptr;
    }
    // Started as above, with a game begun and its first throw in the air.
    bool StartedThrowing(benchmark::State& State)
    {
        if (!Started(State))
            return false;
        Form->StartGame();
        Form->Game.Throw();
        return true;
    }
    // One game tick, 10 ms after the last.
    void Tick()
    {
        Now += 10;
        Form->GameTimerTimer();
    }
    void NextThrow()
    {
        Form->Game.NewTurn();
        Form->Game.Throw();
    }
};

void BM_MenuFrame(benchmark::State& State)
{
    TBenchWindow W;
    if (!W.Started(State))
        return;
    for (auto _ : State) {
        W.Form->ScrTimerTimer();
        benchmark::DoNotOptimize(W.Form->BackBuffer.constBits());
    }
}

// The same tick on a shown window, with the repaint it asks for handled as well.
void BM_MenuFrameShown(benchmark::State& State)
{
    TBenchWindow W;
    if (!W.Started(State))
        return;
    W.Form->show();
    QCoreApplication::processEvents();
    W.Form->ScrTimer->stop(); // the benchmark is the only clock
    for (auto _ : State) {
        W.Form->ScrTimerTimer();
        QCoreApplication::processEvents();
    }
}

// One game tick of the window; once the dice rest, the next throw starts.
void TickInFlight(TBenchWindow& W)
{
    W.Tick();
    if (W.Form->Game.DiceAtRest)
        W.NextThrow();
}

// One player, dice thrown; whenever they come to rest the next throw starts untimed, so every
// timed tick steps flying dice, draws box, shadows, dice, sheet and status lines. Arg 0: from
// the first throw of the program; arg 1: after a minute of play (shaded pictures cached as in
// a game under way).
void BM_GameFrameWindow(benchmark::State& State)
{
    TBenchWindow W;
    if (!W.StartedThrowing(State))
        return;
    if (State.range(0))
        for (int i = 0; i < 6000; ++i)
            TickInFlight(W);
    for (auto _ : State) {
        W.Tick();
        if (W.Form->Game.DiceAtRest) {
            State.PauseTiming();
            W.NextThrow();
            State.ResumeTiming();
        }
        benchmark::DoNotOptimize(W.Form->BackBuffer.constBits());
    }
}

// A window tick with the dice at rest and nothing changing: the simulation, the clock and the
// check that the picture can stay as it is (the frame is kept, not drawn).
void BM_GameFrameAtRest(benchmark::State& State)
{
    TBenchWindow W;
    if (!W.StartedThrowing(State))
        return;
    for (int i = 0; i < 20000 && !W.Form->Game.DiceAtRest; ++i)
        W.Tick();
    W.Tick();
    const int KeptBefore = W.Form->KeptFrames();
    for (auto _ : State)
        W.Tick();
    if (W.Form->KeptFrames() - KeptBefore != static_cast<int>(State.iterations()))
        State.SkipWithError("a tick at rest drew its frame");
}

} // namespace

BENCHMARK(BM_GameFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrameShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
