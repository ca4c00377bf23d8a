// Per-frame cost of the game screen: the whole frame tick (dice in flight, shadows on)
// in both themes, the tick as the window takes it (the frame drawn again only where the
// dice were and are), and the drawing alone.
#include "assets/ThemeLoader.h"
#include "dice/Random.h"
#include "game/Game.h"
#include "render/Frame.h"
#include "render/ScreenLayer.h"
#include "render/Sheet.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <memory>
#include <optional>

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

// The two themes, loaded once: the shaded face pictures are cached per picture, so a
// theme loaded anew for every run would start each run with a cold cache.
const TTheme& BenchTheme(bool Classic)
{
    static std::array<std::unique_ptr<TTheme>, 2> Themes;
    auto& Theme = Themes[Classic ? 0 : 1];
    if (!Theme) {
        EnsureApplication();
        Theme = std::make_unique<TTheme>();
        QString Error;
        LoadTheme(*Theme, Classic, ZINDARO_DATA_DIR, 800, 600, &Error);
    }
    return *Theme;
}

// One running game with its camera, theme and frame image, thrown from a fixed seed.
struct TBenchGame {
    TRandom Rng = TRandom::FromSeed(7);
    TGame Game{Rng};
    TCamera Camera;
    TTheme Theme;
    QImage BackBuffer;
    QFont Font;
    TScreenMap Map;
    uint32_t Now = 1000;
    bool InPart = false; // drawn as the window draws: only what changed
    std::optional<TFrameKey> Shown;

    // A window of Width x Height device pixels (the logical screen scaled into it).
    explicit TBenchGame(bool Classic, int Width = 800, int Height = 600)
    {
        EnsureApplication();
        Theme = BenchTheme(Classic);
        Map = TScreenMap::Fit(Width, Height);
        Theme.BackgroundBitmap = TileFrame(Theme.BackgroundTile, Theme.BackgroundTile2x, Map);
        Font = MakeDisplayFont(QStringLiteral(ZINDARO_DATA_DIR) + "LobsterTwo-BoldItalic.otf");
        Camera.UpdateLightVector();
        TGameSetup Setup;
        Setup.PlayerCount = 1;
        Setup.Names[1] = "Player 1";
        Game.StartGame(Setup);
        Game.Throw();
    }
    TScene Scene() { return TScene{Game, Camera, Theme, true, BackBuffer, Font, nullptr, Map}; }

    // One tick; once the dice rest they are thrown again, so they stay in flight.
    void Tick(TScene& Scene)
    {
        Game.Tick(Now += 10);
        if (InPart)
            GameFrameIfChanged(Scene, Shown);
        else
            GameFrame(Scene);
        if (Game.DiceAtRest()) {
            Game.NewTurn();
            Game.Throw();
        }
    }
};

// Steady play: a few throws first, so the per-level face shadings a player meets in the
// first seconds are made before timing starts.
void RunGameFrames(benchmark::State& State, bool Classic, int Width = 800, int Height = 600, bool InPart = false)
{
    TBenchGame B(Classic, Width, Height);
    B.InPart = InPart;
    TScene Scene = B.Scene();
    for (int i = 0; i < 1000; ++i)
        B.Tick(Scene);
    for (auto _ : State) {
        B.Tick(Scene);
        benchmark::DoNotOptimize(B.BackBuffer.constBits());
    }
}

// The same at the window sizes of larger screens: State.range(0) x State.range(1) device pixels.
void BM_GameFrameAtSize(benchmark::State& State)
{
    RunGameFrames(State, true, int(State.range(0)), int(State.range(1)));
}

// As the window ticks: State.range(0) x State.range(1) device pixels, the frame drawn in part.
void BM_GameFrameInPart(benchmark::State& State)
{
    RunGameFrames(State, true, int(State.range(0)), int(State.range(1)), true);
}

void BM_GameFrame_Classic(benchmark::State& State) { RunGameFrames(State, true); }
void BM_GameFrame_Stone(benchmark::State& State) { RunGameFrames(State, false); }

// Drawing only: the box, shadows, five dice in flight, sheet and status lines.
void BM_DrawOnly(benchmark::State& State)
{
    TBenchGame B(true);
    TScene Scene = B.Scene();
    for (int i = 0; i < 1000; ++i)
        B.Tick(Scene);
    B.Game.NewTurn();
    B.Game.Throw();
    for (int i = 0; i < 30; ++i) // a few frames into a throw, dice high and turning
        B.Tick(Scene);
    for (auto _ : State) {
        GameFrame(Scene);
        benchmark::DoNotOptimize(B.BackBuffer.constBits());
    }
}

// The floor a frame is measured against: one copy of a Width x Height RGB32 frame.
void BM_FrameCopy(benchmark::State& State)
{
    QImage From(int(State.range(0)), int(State.range(1)), QImage::Format_RGB32), To(From.size(), From.format());
    From.fill(Qt::darkGreen);
    for (auto _ : State) {
        std::memcpy(To.bits(), From.constBits(), size_t(From.sizeInBytes()));
        benchmark::DoNotOptimize(To.constBits());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_FrameCopy)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrame_Classic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrame_Stone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameInPart)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameAtSize)->Args({1440, 1080})->Args({2880, 2160})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
