// A game's times: its date from the wall clock as it starts, its length from a clock that
// never goes back. The wall clock set back or forward in the middle of a game (as a user or
// the network's time service may do) leaves its times in order and the Scores figures as
// they would have been.
#include "history/GameHistory.h"
#include "game/FakeClock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int64_t Day = 86400;
constexpr int64_t FirstOfJanuary = 1767225600; // 2026-01-01

struct TClockCase {
    const char* What;
    int64_t Shift; // what the wall clock is moved by, after the fifth score
};
const TClockCase ClockCases[] = {
    {"the wall clock left alone", 0},
    {"the wall clock set back a day", -Day},
    {"the wall clock set forward a week", 7 * Day},
};

class HistoryClock : public testing::TestWithParam<TClockCase> {};

TEST_P(HistoryClock, AGameEndsAfterItStartsAndTheScoresShowTheSame)
{
    QTemporaryDir dir;
    TRandom rng = TRandom::FromSeed(7);
    TGame game(rng);
    TFakeClock frames(game);
    int64_t wallShift = 0;
    // The wall clock runs with the frames, and jumps by the case's shift.
    THistoryClocks clocks{[&] { return FirstOfJanuary + wallShift + frames.Tick / 1000; }, [&] { return int64_t{frames.Tick}; }};
    TGameHistory history(game, dir.filePath("zindaro.sqlite"), clocks);
    int recorded = 0;
    game.Listen([&](const TGameEvent& E) {
        if (E.Kind == TGameEventKind::ScoreRecorded && ++recorded == 5)
            wallShift += GetParam().Shift;
    });
    TGameSetup setup;
    setup.PlayerCount = 2;
    for (int p = 1; p <= 2; ++p) {
        setup.Names[p] = "Robo " + std::to_string(p);
        setup.Computer[p] = true;
    }
    game.StartGame(setup);
    frames.RunComputers();
    ASSERT_TRUE(game.ResultsShown());

    const std::vector<TGameRecord> games = history.Store().ReadGames();
    ASSERT_EQ(games.size(), 1u);
    const TGameRecord& g = games[0];
    // Dated by the wall clock as the game began; as long as the frames it took.
    EXPECT_EQ(g.Started, FirstOfJanuary);
    EXPECT_EQ(g.Ended - g.Started, static_cast<int64_t>(frames.Tick / 1000));
    EXPECT_GT(g.Ended, g.Started);
    const TScoreTables t = history.Store().Tables(false);
    ASSERT_EQ(t.TopTen.size(), 2u);
    EXPECT_EQ(t.TopTen[0].Started, FirstOfJanuary) << "the day shown in the top ten";
    EXPECT_EQ(history.Store().Totals("Robo 1", TPlayerKind::Computer, false).size(), 1u);
}
INSTANTIATE_TEST_SUITE_P(Shifts, HistoryClock, testing::ValuesIn(ClockCases),
                         [](const testing::TestParamInfo<TClockCase>& I) { return std::string(I.param.Shift == 0 ? "None" : I.param.Shift < 0 ? "Back" : "Forward"); });

} // namespace
