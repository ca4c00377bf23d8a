// Per-frame cost of the game screen: the whole frame tick (dice in flight, shadows on)
// in both themes, and the drawing alone.
#include "app/ThemeLoader.h"
#include "dice/Random.h"
#include "game/Game.h"
#include "render/Frame.h"
#include "render/Sheet.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void EnsureApplication()
{
    static int Argc = 1;
    static char Name[] = "zindaro-bench";
    static char* Argv[] = {Name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(Argc, Argv);
    }
}

// One running game with its camera, theme and frame image, thrown from a fixed seed.
struct TBenchGame {
    TRandom Rng = TRandom::FromSeed(7);
    TGame Game{Rng};
    TCamera Camera;
    TTheme Theme;
    QImage BackBuffer;
    QFont Font;
    uint32_t Now = 1000;

    explicit TBenchGame(bool Classic)
    {
        EnsureApplication();
        QString Error;
        LoadTheme(Theme, Classic, ZINDARO_DATA_DIR, 800, 600, &Error);
        Font = MakeDisplayFont(QStringLiteral(ZINDARO_DATA_DIR) + "LobsterTwo-BoldItalic.otf");
        Camera.UpdateLightVector();
        TGameSetup Setup;
        Setup.PlayerCount = 1;
        Setup.Names[1] = "Player 1";
        Game.StartGame(Setup);
        Game.Throw();
    }
    TScene Scene() { return TScene{Game, Camera, Theme, true, BackBuffer, Font, nullptr}; }
};

void RunGameFrames(benchmark::State& State, bool Classic)
{
    TBenchGame B(Classic);
    TScene Scene = B.Scene();
    for (auto _ : State) {
        B.Now += 10;
        GameFrame(Scene, B.Now);
        if (B.Game.DiceAtRest) { // keep the dice in flight: throw again once they rest
            State.PauseTiming();
            B.Game.NewTurn();
            B.Game.Throw();
            State.ResumeTiming();
        }
        benchmark::DoNotOptimize(B.BackBuffer.constBits());
    }
}

void BM_GameFrame_Classic(benchmark::State& State) { RunGameFrames(State, true); }
void BM_GameFrame_Stone(benchmark::State& State) { RunGameFrames(State, false); }

// Drawing only: the box, shadows, five dice in flight, sheet and status lines.
void BM_DrawOnly(benchmark::State& State)
{
    TBenchGame B(true);
    TScene Scene = B.Scene();
    for (int i = 0; i < 30; ++i) // a few frames into the throw, dice high and turning
        GameFrame(Scene, B.Now += 10);
    for (auto _ : State) {
        DrawGameScene(Scene);
        benchmark::DoNotOptimize(B.BackBuffer.constBits());
    }
}

} // namespace

BENCHMARK(BM_GameFrame_Classic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrame_Stone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawOnly)->Unit(benchmark::kMicrosecond);
