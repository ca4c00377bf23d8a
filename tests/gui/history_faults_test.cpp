// The history under faults: a write that fails at any of its statements leaves the game
// whole or absent, the game waits beside the history and a later start writes it, every
// wait and every late write is told; a damaged database is noticed at start, set aside, and
// the games it still holds readable are kept; a torn log loses no whole game.
#include "history/GameStore.h"
#include "support/raw_sql.h"
#include "support/store_work.h"
#include "history/HistoryJournal.h"
#include "game/GameCheck.h"
#include "game/ScoreCard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>
#include <gtest/gtest.h>
#include <utility>

namespace {

const QString HistoryTool = QStringLiteral(ZINDARO_DATA_DIR "../tools/zindaro-history");

// A finished game of Seats players, each sheet scored from its own dice at the first throw.
TGameRecord Game(int64_t Started, int Seats = 2)
{
    TGameRecord r;
    r.Started = Started;
    r.Ended = Started + 700;
    r.Finished = true;
    int best = 0;
    for (int p = 1; p <= Seats; ++p) {
        const std::array<int, 13> s = ScoreDice({p, p, 3, 4, 6}, false, false);
        int total = 0;
        for (int row = 1; row <= ScoringRows; ++row) {
            r.Scores.push_back({p, row, s[row], 1});
            total += s[row];
        }
        r.Players.push_back({"Seat " + std::to_string(p), TPlayerKind::Person, total, false, p == 1});
        best = std::max(best, total);
    }
    for (TRecordPlayer& p : r.Players)
        p.Winner = p.Total == best;
    return r;
}

class HistoryFaults : public testing::Test {
protected:
    QTemporaryDir Dir;
    QString File = Dir.filePath("zindaro.sqlite");
    QString Journal = File + "-pending";

    // Every game row has its players and its scores: nothing half written.
    void ExpectOnlyWholeGames()
    {
        EXPECT_EQ(Sql(File, "SELECT count(*) FROM games g WHERE NOT EXISTS "
                            "(SELECT 1 FROM players p WHERE p.game_id = g.id)")
                      .toInt(),
                  0);
        TGameStore store(File);
        for (const TGameRecord& g : store.ReadGames())
            EXPECT_EQ(RecordBroken(g), "");
    }
};

TEST_F(HistoryFaults, AWriteFailingAtAnyStatementIsWholeOrAbsentAndWrittenOnTheNextStart)
{
    const TGameRecord first = Game(1000), late = Game(2000);
    // BEGIN, the look for the game written before, the game, two players, 24 scores, COMMIT.
    const int statements = 1 + 1 + 1 + 2 + 24 + 1;
    for (int n = 1; n <= statements; ++n) {
        SCOPED_TRACE(n);
        QFile::remove(File);
        {
            TGameStore store(File);
            ASSERT_TRUE(store.WriteGame(first));
            store.TakeProblems();
            store.FailStatementForTest(n);
            EXPECT_FALSE(store.WriteGame(late));
            EXPECT_EQ(store.PendingGames(), 1);
            const QStringList said = store.TakeProblems();
            ASSERT_EQ(said.size(), 1);
            EXPECT_TRUE(said[0].contains("disk is full") && said[0].contains("the game waits"))
                << said[0].toStdString();
            EXPECT_EQ(store.ReadGames(), std::vector<TGameRecord>{first}) << "rolled back whole";
            EXPECT_TRUE(QFile::exists(Journal));
        } // the player quits
        TGameStore next(File);
        const QStringList said = next.TakeProblems();
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].contains("1 game that could not be written before is now in the history"))
            << said[0].toStdString();
        EXPECT_EQ(next.ReadGames(), (std::vector<TGameRecord>{first, late}));
        EXPECT_FALSE(QFile::exists(Journal));
    }
    ExpectOnlyWholeGames();
}

TEST_F(HistoryFaults, EveryWaitIsToldAndTheWaitingGamesGoInWithTheNextWrite)
{
    TGameStore store(File);
    for (int k = 1; k <= 3; ++k) {
        store.FailStatementForTest(1);
        EXPECT_FALSE(store.WriteGame(Game(k * 1000)));
        const QStringList said = store.TakeProblems();
        ASSERT_EQ(said.size(), 1) << "told again at failure " << k;
        EXPECT_EQ(store.PendingGames(), k);
    }
    EXPECT_TRUE(store.WriteGame(Game(4000)));
    const QStringList said = store.TakeProblems();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains("3 games that could not be written before are now")) << said[0].toStdString();
    EXPECT_EQ(store.ReadGames().size(), 4u);
    EXPECT_FALSE(QFile::exists(Journal));
}

TEST_F(HistoryFaults, AWaitingGameIsWrittenOnceWhateverCopyOrKillCameBetween)
{
    // Written, then killed before the journal lost it; and waiting in two copies at once.
    const TGameRecord a = Game(1000), b = Game(2000), c = Game(3000);
    {
        TGameStore store(File);
        ASSERT_TRUE(store.WriteGame(a));
    }
    QString why;
    ASSERT_TRUE(THistoryJournal(File).Update({}, {a, b}, &why)) << why.toStdString();
    {
        TGameStore one(File), two(File);
        two.FailStatementForTest(1);
        EXPECT_FALSE(two.WriteGame(c));
        EXPECT_TRUE(one.WriteGame(Game(4000)));
    }
    TGameStore next(File);
    std::vector<TGameRecord> games = next.ReadGames();
    EXPECT_EQ(games.size(), 4u);
    for (const TGameRecord& g : {a, b, c})
        EXPECT_EQ(std::count(games.begin(), games.end(), g), 1);
    EXPECT_FALSE(QFile::exists(Journal));
}

TEST_F(HistoryFaults, AGameInTheJournalTheRulesCannotGiveIsDroppedOnceAndSaidSo)
{
    TGameRecord forged = Game(1000);
    forged.Scores[0].Score = 1000;
    forged.Players[0].Total += 1000;
    QString why;
    ASSERT_TRUE(THistoryJournal(File).Update({}, {forged, Game(2000)}, &why));
    {
        TGameStore store(File);
        const QStringList said = store.TakeProblems().filter("dropped");
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].contains("no dice can give")) << said[0].toStdString();
        EXPECT_EQ(store.ReadGames(), std::vector<TGameRecord>{Game(2000)});
    }
    TGameStore again(File);
    EXPECT_TRUE(again.TakeProblems().isEmpty()) << "not told at every start";
}

// An empty entry for the game kept for later (the probe's) is refused and removed, so it is
// not reported again at every start.
TEST_F(HistoryFaults, AnEmptyKeptGameIsRemovedWhenDropped)
{
    {
        TGameStore store(File);
    }
    Sql(File, "INSERT INTO saved_game(id, saved, started, state) VALUES(1, 0, 0, x'')");
    TGameStore store(File);
    QByteArray state;
    int64_t started = 0;
    ASSERT_TRUE(store.ReadSavedGame(&state, &started));
    EXPECT_TRUE(state.isEmpty());
    store.DropSavedGame(state);
    EXPECT_FALSE(store.ReadSavedGame(&state, &started));
}

// The page numbers of a table's leaves in File: its root's rightmost child when the root is
// an interior page, else the root itself.
int RightmostLeaf(const QString& File, const QString& Table)
{
    const int root = Sql(File, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(Table)).toInt();
    QFile f(File);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(100);
    const int pageSize = (static_cast<uchar>(head[16]) << 8) | static_cast<uchar>(head[17]);
    f.seek(static_cast<qint64>(root - 1) * pageSize);
    const QByteArray page = f.read(12);
    if (page[0] != 0x05 && page[0] != 0x02)
        return root; // a leaf: the table is one page
    return (static_cast<uchar>(page[8]) << 24) | (static_cast<uchar>(page[9]) << 16) | (static_cast<uchar>(page[10]) << 8)
        | static_cast<uchar>(page[11]);
}

TEST_F(HistoryFaults, APageDamagedInAnyTableIsNoticedAtStartAndTheReadableGamesAreKept)
{
    // A small history is checked as it opens; a large one beside the game, its finding
    // dealt with at the next write (the limit lowered here to make this one large).
    struct TCase {
        const char* Table;
        bool Beside;
    };
    for (const TCase c : {TCase{"games", false}, TCase{"players", false}, TCase{"scores", false}, TCase{"scores", true}}) {
        const char* table = c.Table;
        SCOPED_TRACE(QStringLiteral("%1%2").arg(table, c.Beside ? ", checked beside the game" : "").toStdString());
        QTemporaryDir dir;
        const QString file = dir.filePath("zindaro.sqlite");
        std::vector<TGameRecord> written;
        {
            TGameStore store(file);
            for (int g = 0; g < 300; ++g) {
                written.push_back(Game(1000 + g * 1000, 1 + g % 5));
                ASSERT_TRUE(store.WriteGame(written.back()));
            }
        }
        Sql(file, "PRAGMA wal_checkpoint(TRUNCATE)");
        const int leaf = RightmostLeaf(file, table);
        const int pageSize = Sql(file, "PRAGMA page_size").toInt();
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.seek(static_cast<qint64>(leaf - 1) * pageSize);
            f.write(QByteArray(pageSize, '\xa5'));
        }
        ASSERT_NE(Sql(file, "PRAGMA quick_check").toString(), "ok");

        const qint64 limit = std::exchange(TGameStore::InlineCheckBytes, c.Beside ? 0 : TGameStore::InlineCheckBytes);
        TGameStore store(file);
        TGameStore::InlineCheckBytes = limit;
        if (!c.Beside)
            ASSERT_TRUE(WaitForWork(store)) << "a small history is rebuilt beside the game as it opens";
        ASSERT_TRUE(store.Available());
        if (c.Beside) {
            EXPECT_TRUE(store.TakeProblems().isEmpty()) << "nothing known yet as it opens";
            QDeadlineTimer deadline(30000);
            while (store.PageCheckRunning() && !deadline.hasExpired())
                QThread::msleep(5);
            ASSERT_FALSE(store.PageCheckRunning());
            const TGameRecord next = Game(999999000, 1);
            EXPECT_TRUE(store.WriteGame(next));
            ASSERT_TRUE(WaitForWork(store));
            written.push_back(next);
        }
        const QStringList said = store.TakeProblems();
        ASSERT_EQ(said.size(), 1) << said.join('\n').toStdString();
        const std::vector<TGameRecord> kept = store.ReadGames();
        // The recovered games, and after them the game that found the damage.
        const size_t recovered = kept.size() - (c.Beside ? 1 : 0);
        EXPECT_TRUE(said[0].contains(QStringLiteral("with the %1 games").arg(recovered))) << said[0].toStdString();
        if (c.Beside) {
            EXPECT_EQ(kept.back(), written.back());
        }
        // Most games are on other pages; none comes back changed.
        EXPECT_GT(kept.size(), 200u);
        EXPECT_LT(kept.size(), written.size());
        for (const TGameRecord& g : kept)
            EXPECT_NE(std::find(written.begin(), written.end(), g), written.end());
        QStringList aside = QDir(dir.path()).entryList({"zindaro.sqlite.damaged-*"}, QDir::Files);
        aside = aside.filter(QRegularExpression("-[0-9]{8}-[0-9]{6}$"));
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(said[0].contains(aside[0]));
        EXPECT_EQ(Sql(file, "PRAGMA quick_check").toString(), "ok");
    }
}

TEST_F(HistoryFaults, ATornLogLosesNoWholeGame)
{
    // A writer killed mid-run leaves its log; the log cut in the middle of a frame.
    ASSERT_TRUE(QFile::exists(HistoryTool));
    QProcess writer;
    writer.start(HistoryTool, {"--forever", File});
    ASSERT_TRUE(writer.waitForStarted());
    QDeadlineTimer deadline(30000);
    while (QFileInfo(File + "-wal").size() < 200000 && !deadline.hasExpired())
        QThread::msleep(10);
    writer.kill();
    writer.waitForFinished();
    const qint64 log = QFileInfo(File + "-wal").size();
    ASSERT_GT(log, 100000);
    QFile::remove(File + "-shm");
    ASSERT_TRUE(QFile::resize(File + "-wal", log / 2 + 123));

    TGameStore store(File);
    EXPECT_TRUE(store.Available());
    EXPECT_TRUE(store.TakeProblems().isEmpty()) << "a torn log is no damage: its whole commits stay";
    EXPECT_GT(store.ReadGames().size(), 0u);
    for (const TGameRecord& g : store.ReadGames())
        EXPECT_EQ(RecordBroken(g), "");
    EXPECT_EQ(Sql(File, "PRAGMA integrity_check").toString(), "ok");
}

} // namespace
