// The window's own ticks: the menu frame and the game frame with dice in flight (both
// FrameTick), on a real TMainForm started with the real Data folder.
#include "shell/MainForm.h"
#include "assets/ThemeLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A started window on a fake millisecond clock, silent, with its settings in a temporary folder.
// Not shown, it draws its frames into a frame of its own; shown, into Qt's window buffer as the
// program does.
struct TBenchWindow {
    QTemporaryDir Dir;
    uint32_t Now = 1000;
    std::unique_ptr<TMainForm> Form;

    explicit TBenchWindow(const QString& DataPath = ZINDARO_DATA_DIR, bool Shown = false)
    {
        TMainFormOptions Options;
        Options.DataPath = DataPath;
        Options.Desktop = QSize(1024, 768);
        Options.SettingsFile = Dir.filePath("Zindaro.conf");
        Options.TickCount = [this] { return Now; };
        Options.RealAudio = false;
        Options.Seed = 7;
        Options.MessageBoxes = false;
        Options.OwnFrame = !Shown;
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
        Form->FrameTick();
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
        W.Form->FrameTick();
        benchmark::DoNotOptimize(W.Form->BackBuffer.constBits());
    }
}

// The same tick on a shown window, with the repaint it asks for handled as well.
void BM_MenuFrameShown(benchmark::State& State)
{
    TBenchWindow W(ZINDARO_DATA_DIR, true);
    if (!W.Started(State))
        return;
    W.Form->show();
    QCoreApplication::processEvents();
    W.Form->StopFrameTimer(); // the benchmark is the only clock
    for (auto _ : State) {
        W.Form->FrameTick();
        QCoreApplication::processEvents();
    }
}

// One game tick of the window; once the dice rest, the next throw starts.
void TickInFlight(TBenchWindow& W)
{
    W.Tick();
    if (W.Form->Game.DiceAtRest())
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
        if (W.Form->Game.DiceAtRest()) {
            State.PauseTiming();
            W.NextThrow();
            State.ResumeTiming();
        }
        benchmark::DoNotOptimize(W.Form->BackBuffer.constBits());
    }
}

// Space to the first frame of the throw: the throw's action and the frame tick that draws its
// first picture, from a game screen already drawn with the dice waiting. Arg 0: the first throw
// of the program (a window started afresh for each); arg 1: a later throw of the same game.
// Second arg 1: a shown window, its frame painted into Qt's window buffer as the program has it
// (run on a display, QT_QPA_PLATFORM=xcb, for the real window system's part).
void BM_ThrowKeyToFrame(benchmark::State& State)
{
    const bool Later = State.range(0) != 0, Shown = State.range(1) != 0;
    std::unique_ptr<TBenchWindow> W;
    auto Ready = [&] {
        if (!W || !Later) {
            W = std::make_unique<TBenchWindow>(ZINDARO_DATA_DIR, Shown);
            if (!W->Form)
                return false;
            if (Shown) {
                W->Form->show();
                QCoreApplication::processEvents();
                W->Form->StopFrameTimer(); // the benchmark is the only clock
            }
            W->Form->StartGame();
        } else {
            for (int i = 0; i < 20000 && !W->Form->Game.DiceAtRest(); ++i)
                W->Tick();
            W->Form->Game.NewTurn();
        }
        W->Tick(); // the game screen as it shows before the key
        QCoreApplication::processEvents();
        W->Now += 1000; // the player looks before the key
        return W->Form->Game.AwaitingThrow();
    };
    if (Later && !Ready())
        return State.SkipWithError("no throw awaited");
    for (auto _ : State) {
        State.PauseTiming();
        if (!Ready())
            return State.SkipWithError("no throw awaited");
        State.ResumeTiming();
        W->Form->Act({TPlayerAction::Throw});
        W->Tick();
        QCoreApplication::processEvents(); // the paint
        benchmark::DoNotOptimize(W->Form->BackBuffer.constBits());
    }
}

// A window tick with the dice at rest and nothing changing: the simulation, the clock and the
// check that the picture can stay as it is (the frame is kept, not drawn).
void BM_GameFrameAtRest(benchmark::State& State)
{
    TBenchWindow W;
    if (!W.StartedThrowing(State))
        return;
    for (int i = 0; i < 20000 && !W.Form->Game.DiceAtRest(); ++i)
        W.Tick();
    W.Tick();
    const int KeptBefore = W.Form->KeptFrames();
    for (auto _ : State)
        W.Tick();
    if (W.Form->KeptFrames() - KeptBefore != static_cast<int>(State.iterations()))
        State.SkipWithError("a tick at rest drew its frame");
}

// A Data folder of links to the built one, with the twelve face pictures replaced by one
// 4096 x 4096 bitmap (the largest a picture may be), as a player's own faces might come.
struct TLargeFaces {
    QTemporaryDir Dir;
    QString DataPath = Dir.path() + "/";

    TLargeFaces()
    {
        QImage face(4096, 4096, QImage::Format_RGB32);
        face.fill(QColor(240, 235, 220));
        QPainter(&face).drawEllipse(QPoint(2048, 2048), 400, 400);
        face.save(DataPath + "face.bmp", "BMP");
        const QDir built(ZINDARO_DATA_DIR);
        const QStringList faces = ThemeFiles(true).filter(QRegularExpression("^\\d\\d\\.bmp$")) +
                                  ThemeFiles(false).filter(QRegularExpression("^\\d\\d\\.bmp$"));
        for (const QString& name : built.entryList(QDir::Files))
            QFile::link(built.filePath(name), DataPath + name);
        for (const QString& name : faces) // a player's own pictures, by the design's names
            QFile::link(DataPath + "face.bmp", DataPath + name);
    }
};

// Start-up to the first frame of the menu: the font, every picture of both themes, the
// settings, the controls. Arg 1: with twelve 4096 x 4096 faces (read from the page cache).
void BM_StartUp(benchmark::State& State)
{
    TLargeFaces Large;
    const QString DataPath = State.range(0) ? Large.DataPath : QString(ZINDARO_DATA_DIR);
    for (auto _ : State) {
        TBenchWindow W(DataPath);
        if (!W.Started(State))
            return;
    }
}

// One 4096 x 4096 face read and shrunk to the largest size the game draws.
void BM_LoadLargeFace(benchmark::State& State)
{
    TLargeFaces Large;
    for (auto _ : State)
        benchmark::DoNotOptimize(LoadPicture(Large.DataPath, "face.bmp", nullptr).constBits());
}

} // namespace

BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLargeFace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrameShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThrowKeyToFrame)->ArgsProduct({{0, 1}, {0, 1}})->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameFrameWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
