// Every figure of the Scores screen from a table of games whose figures are known by hand:
// the Zindaro count above all (an empty Zindaro row scores 5, 0 or -5 and is no Zindaro), and
// the upgrade that recounts the Zindaros of games stored by earlier versions.
#include "history/GameStore.h"
#include "support/raw_sql.h"
#include "game/GameCheck.h"
#include "game/ScoreCard.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A whole classic sheet for Seat: rows 1 to 11 from Faces at the first throw, and the
// Zindaro row as given (score and throw).
std::vector<TScoreEntry> SheetWithZindaro(int Seat, const std::array<int, 5>& Faces, int ZindaroScore, int ZindaroThrow)
{
    const std::array<int, 13> s = ScoreDice(Faces, false, false);
    std::vector<TScoreEntry> sheet;
    for (int row = 1; row < Zindaro; ++row)
        sheet.push_back({Seat, row, s[row], 1});
    sheet.push_back({Seat, Zindaro, ZindaroScore, ZindaroThrow});
    return sheet;
}

int SumOf(const std::vector<TScoreEntry>& Scores, int Seat)
{
    int sum = 0;
    for (const TScoreEntry& e : Scores)
        sum += e.Player == Seat ? e.Score : 0;
    return sum;
}

TGameRecord Game(bool Professional, std::vector<TRecordPlayer> Players, std::vector<TScoreEntry> Scores, int64_t Started)
{
    TGameRecord r;
    r.Started = Started;
    r.Ended = Started + 600;
    r.Professional = Professional;
    r.Finished = true;
    r.Scores = std::move(Scores);
    int best = 0;
    for (size_t s = 0; s < Players.size(); ++s) {
        Players[s].Total = SumOf(r.Scores, static_cast<int>(s + 1));
        best = s == 0 ? Players[s].Total : std::max(best, Players[s].Total);
    }
    for (TRecordPlayer& p : Players)
        p.Winner = p.Total == best;
    r.Players = std::move(Players);
    return r;
}

struct TZindaroCase {
    const char* What;
    int Score;
    int Throw;
    bool Counted;
};
const TZindaroCase ZindaroCases[] = {
    {"an empty Zindaro row on the first throw", 5, 1, false},
    {"an empty Zindaro row on the second throw", 0, 2, false},
    {"an empty Zindaro row on the third throw", -5, 3, false},
    {"five equal dice on the first throw", 55, 1, true},
    {"five equal dice on the second throw", 50, 2, true},
    {"five equal dice on the third throw", 45, 3, true},
};

TEST(ZindaroRule, OnlyFiveEqualDiceInTheZindaroRowCount)
{
    for (const TZindaroCase& c : ZindaroCases) {
        EXPECT_EQ(IsZindaro({1, Zindaro, c.Score, c.Throw}), c.Counted) << c.What;
        EXPECT_TRUE(ScorePossible(Zindaro, c.Score, c.Throw)) << c.What << ": the rules give it";
    }
    // 50 in another row, or a score that belongs to another throw, is no Zindaro.
    EXPECT_FALSE(IsZindaro({1, FullHouse, 50, 2}));
    EXPECT_FALSE(IsZindaro({1, Zindaro, 50, 1}));
    EXPECT_FALSE(IsZindaro({1, Zindaro, 55, 2}));
}

class HistoryFigures : public testing::Test {
protected:
    QTemporaryDir Dir;
    QString File = Dir.filePath("Qorv/Zindaro/zindaro.sqlite");

    // The games of the table: Anna plays one classic game for each Zindaro case, alone;
    // then a professional game on one shared sheet, Anna taking the six upper rows and Ben
    // the rest with a Zindaro from the second throw.
    std::vector<TGameRecord> Table() const
    {
        std::vector<TGameRecord> games;
        int64_t started = 1767225600;
        for (const TZindaroCase& c : ZindaroCases)
            games.push_back(Game(false, {{"Anna", TPlayerKind::Person}}, SheetWithZindaro(1, {2, 2, 3, 4, 6}, c.Score, c.Throw),
                                 started += 3600));
        std::vector<TScoreEntry> shared = SheetWithZindaro(1, {5, 5, 5, 5, 1}, 50, 2);
        for (size_t k = 6; k < shared.size(); ++k)
            shared[k].Player = 2;
        games.push_back(Game(true, {{"Anna", TPlayerKind::Person}, {"Ben", TPlayerKind::Computer, 0, false, true}}, shared,
                             started += 3600));
        return games;
    }
};

TEST_F(HistoryFigures, EveryFigureOfBothTablesMatchesTheGames)
{
    const std::vector<TGameRecord> games = Table();
    {
        TGameStore store(File);
        ASSERT_TRUE(store.Available());
        for (const TGameRecord& g : games) {
            ASSERT_TRUE(RecordBroken(g).empty()) << RecordBroken(g);
            ASSERT_TRUE(store.WriteGame(g));
        }
    }
    TGameStore store(File);
    // Classic: Anna's six games, each won alone, three of them with a Zindaro.
    const TScoreTables classic = store.Tables(false);
    ASSERT_EQ(classic.Players.size(), 1u);
    const TPlayerFigures& anna = classic.Players[0];
    int sum = 0, best = games[0].Players[0].Total;
    for (size_t g = 0; g < 6; ++g) {
        sum += games[g].Players[0].Total;
        best = std::max(best, games[g].Players[0].Total);
    }
    EXPECT_EQ(anna.Games, 6);
    EXPECT_EQ(anna.Wins, 6);
    EXPECT_DOUBLE_EQ(anna.Mean, sum / 6.0);
    EXPECT_EQ(anna.Best, best);
    EXPECT_EQ(anna.Zindaros, 3);
    EXPECT_EQ(anna.ThirdThrows, 0);
    ASSERT_EQ(classic.TopTen.size(), 6u);
    EXPECT_EQ(classic.TopTen[0].Total, best);
    for (size_t k = 1; k < classic.TopTen.size(); ++k)
        EXPECT_GE(classic.TopTen[k - 1].Total, classic.TopTen[k].Total);

    // Professional: one game, Ben's Zindaro and third throw; Anna's totals apart from Ben's.
    const TScoreTables pro = store.Tables(true);
    ASSERT_EQ(pro.Players.size(), 2u);
    const TGameRecord& shared = games.back();
    for (const TPlayerFigures& f : pro.Players) {
        const int seat = f.Name == "Anna" ? 0 : 1;
        SCOPED_TRACE(f.Name.toStdString());
        EXPECT_EQ(f.Games, 1);
        EXPECT_EQ(f.Wins, shared.Players[seat].Winner ? 1 : 0);
        EXPECT_DOUBLE_EQ(f.Mean, shared.Players[seat].Total);
        EXPECT_EQ(f.Best, shared.Players[seat].Total);
        EXPECT_EQ(f.Zindaros, seat == 1 ? 1 : 0);
        EXPECT_EQ(f.ThirdThrows, seat == 1 ? 1 : 0);
    }
    EXPECT_EQ(store.Totals("Ben", TPlayerKind::Computer, true), (std::vector<int>{shared.Players[1].Total}));
    EXPECT_TRUE(store.Totals("Ben", TPlayerKind::Computer, false).empty());

    // The export carries every score with its throw: the Zindaro row of the first game as it was.
    const QString csv = Dir.filePath("history.csv");
    QString error;
    ASSERT_TRUE(store.ExportCsv(csv, &error)) << error.toStdString();
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 6 + 2);
    EXPECT_TRUE(lines[1].endsWith(",5,1")) << lines[1].toStdString();
    EXPECT_TRUE(lines[6].endsWith(",45,3")) << lines[6].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral(",Anna,person,%1,yes,no,").arg(games[0].Players[0].Total)))
        << lines[1].toStdString();
}

TEST_F(HistoryFigures, TheUpgradeRecountsTheZindarosOfStoredGames)
{
    const std::vector<TGameRecord> games = Table();
    {
        TGameStore store(File);
        for (const TGameRecord& g : games)
            ASSERT_TRUE(store.WriteGame(g));
    }
    // The file as version 3 wrote it: any Zindaro row above 0 flagged.
    Sql(File, "UPDATE players SET zindaro = EXISTS(SELECT 1 FROM scores s WHERE s.game_id = players.game_id"
              " AND s.seat = players.seat AND s.row_no = 12 AND s.score > 0)");
    // Without what later versions added.
    for (const char* drop : {"TRIGGER seat_finished", "TRIGGER seat_counted", "VIEW finished_seats_of_games",
                             "TABLE finished_seats", "TABLE figures", "TABLE spread", "INDEX games_by_time"})
        Sql(File, QStringLiteral("DROP %1").arg(QLatin1String(drop)));
    for (const char* column : {"seed", "moves", "helped"})
        Sql(File, QStringLiteral("ALTER TABLE games DROP COLUMN %1").arg(QLatin1String(column)));
    Sql(File, "PRAGMA user_version=3");
    ASSERT_EQ(Sql(File, "SELECT sum(zindaro) FROM players").toInt(), 5) << "5, 55, 50, 45 and Ben's 50";

    TGameStore store(File);
    ASSERT_TRUE(store.Available());
    EXPECT_EQ(Sql(File, "PRAGMA user_version").toInt(), TGameStore::SchemaVersion);
    EXPECT_EQ(store.Tables(false).Players.at(0).Zindaros, 3);
    EXPECT_EQ(Sql(File, "SELECT sum(zindaro) FROM players").toInt(), 4);
    EXPECT_EQ(Sql(File, "SELECT group_concat(t, ' ') FROM (SELECT g.started - 1767225600 AS t FROM players p"
                        " JOIN games g ON g.id = p.game_id WHERE p.zindaro = 1 ORDER BY g.started)")
                  .toString(),
              "14400 18000 21600 25200");
    EXPECT_EQ(store.ReadGames(), games) << "the games themselves as they were";
}

} // namespace
