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
};

void BM_MenuFrame(benchmark::State& State)
{
    TBenchWindow W;
    if (!W.Form) {
        State.SkipWithError("start-up failed");
        return;
    }
    for (auto _ : State) {
        W.Form->ScrTimerTimer();
        benchmark::DoNotOptimize(W.Form->BackBuffer.constBits());
    }
}

// The same tick on a shown window, with the repaint it asks for handled as well.
void BM_MenuFrameShown(benchmark::State& State)
{
    TBenchWindow W;
    if (!W.Form) {
        State.SkipWithError("start-up failed");
        return;
    }
    W.Form->show();
    QCoreApplication::processEvents();
    W.Form->ScrTimer->stop(); // the benchmark is the only clock
    for (auto _ : State) {
        W.Form->ScrTimerTimer();
        QCoreApplication::processEvents();
    }
}

// One player, dice thrown; whenever they come to rest the next throw starts untimed, so every
// timed tick steps flying dice, draws box, shadows, dice, sheet and status lines.
void BM_GameFrameWindow(benchmark::State& State)
{
    TBenchWindow W;
    if (!W.Form) {
        State.SkipWithError("start-up failed");
        return;
    }
    TMainForm& F = *W.Form;
    F.StartGame();
    F.Game.Throw();
    for (auto _ : State) {
        W.Now += 10;
        F.GameTimerTimer();
        if (F.Game.DiceAtRest) {
            State.PauseTiming();
            F.Game.NewTurn();
            F.Game.Throw();
            State.ResumeTiming();
        }
        benchmark::DoNotOptimize(F.BackBuffer.constBits());
    }
}

} // namespace

BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrameShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameWindow)->Unit(benchmark::kMicrosecond);
