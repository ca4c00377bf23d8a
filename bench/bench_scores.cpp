// The Scores screen: drawing a full page (top ten, eight players, the line and the histogram
// of 10,000 totals). Reading a page from histories of each size: bench_history_size.cpp.
#include "screens/ScoresScreen.h"
#include "render/Sheet.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

TScoresData LongHistory()
{
    TScoresData d;
    for (int k = 0; k < 10; ++k)
        d.Tables.TopTen.push_back({QStringLiteral("Player %1").arg(k % 5 + 1), TPlayerKind::Computer, 290 - k, 1767225600});
    for (int k = 0; k < 8; ++k)
        d.Tables.Players.push_back({QStringLiteral("Somebody %1").arg(k), TPlayerKind::Person, 2700 - k, 900, 168.5, 283, 1800, 2500});
    for (int k = 0; k < 10000; ++k)
        d.AllTotals.push_back(100 + (k * 7919) % 190);
    d.LastTotals.assign(d.AllTotals.end() - TScoresScreen::LastGames, d.AllTotals.end());
    return d;
}

void BM_ScoresScreenDraw(benchmark::State& State)
{
    TScoresScreen screen;
    screen.Data = LongHistory();
    screen.Player = "Somebody 0";
    QImage frame(800, 600, QImage::Format_RGB32);
    const QFont face = MakeDisplayFont(ZINDARO_DATA_DIR "LobsterTwo-BoldItalic.otf");
    for (auto _ : State) {
        frame.fill(Qt::white);
        QPainter p(&frame);
        screen.Draw(p, face, 800, 600);
        p.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_ScoresScreenDraw)->Unit(benchmark::kMillisecond);

} // namespace
