// The history at any size: what the Scores screen reads and each write's look for a game
// written already go through indexes (their query plans say so), and the upgrade that adds
// the tables behind them runs beside the game on a large history, stops when asked, and
// starts again on the next start with nothing lost.
#include "history/GameStore.h"
#include "support/raw_sql.h"
#include "support/store_work.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

const QString HistoryTool = QStringLiteral(ZINDARO_DATA_DIR "../tools/zindaro-history");

class HistoryScale : public testing::Test {
protected:
    QTemporaryDir Dir;
    QString File = Dir.filePath("zindaro.sqlite");

    void MakeGames(int Games)
    {
        ASSERT_EQ(QProcess::execute(HistoryTool, {"--games", QString::number(Games), File}), 0);
    }
    // The file as version 5 left it: without the tables behind the Scores screen.
    void AsVersion5()
    {
        for (const char* drop : {"TRIGGER seat_finished", "TRIGGER seat_counted", "VIEW finished_seats_of_games",
                                 "TABLE finished_seats", "TABLE figures", "TABLE spread", "INDEX games_by_time"})
            Sql(File, QStringLiteral("DROP %1").arg(QLatin1String(drop)));
        Sql(File, "PRAGMA user_version=5");
    }
    // Every player's figures as the stored games give them, counted over every row.
    QString FiguresByHand(bool Professional)
    {
        return Sql(File, QStringLiteral("SELECT group_concat(f, ';') FROM (SELECT p.name || ',' || p.kind || ',' || count(*) || ',' "
                                        "|| sum(p.winner) || ',' || max(p.total) || ',' || sum(p.total) || ',' || sum(p.third_throw) "
                                        "|| ',' || sum(p.zindaro) AS f FROM players p JOIN games g ON g.id = p.game_id "
                                        "WHERE g.finished = 1 AND g.professional = %1 GROUP BY p.name, p.kind "
                                        "ORDER BY count(*) DESC, p.name, p.kind)")
                             .arg(Professional ? 1 : 0))
            .toString();
    }
    static QString Shown(const TScoreTables& T)
    {
        QStringList rows;
        for (const TPlayerFigures& f : T.Players)
            rows << QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8")
                        .arg(f.Name, QString::fromUtf8(PlayerKindName(f.Kind).data()))
                        .arg(f.Games)
                        .arg(f.Wins)
                        .arg(f.Best)
                        .arg(qRound64(f.Mean * f.Games))
                        .arg(f.ThirdThrows)
                        .arg(f.Zindaros);
        return rows.join(';');
    }
};

TEST_F(HistoryScale, TheScoresScreenAndEachWriteReadThroughIndexes)
{
    MakeGames(50);
    struct TCase {
        const char* Sql;
        int Values;
    };
    for (const TCase& c : {TCase{TGameStore::TopTenSql, 1}, TCase{TGameStore::FiguresSql, 1}, TCase{TGameStore::TotalsSql, 4},
                           TCase{TGameStore::SpreadSql, 3}, TCase{TGameStore::SameGameSql, 4}}) {
        SCOPED_TRACE(c.Sql);
        QStringList plan;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "plan");
            db.setDatabaseName(File);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.prepare(QStringLiteral("EXPLAIN QUERY PLAN %1").arg(QLatin1String(c.Sql))));
            for (int k = 0; k < c.Values; ++k)
                q.addBindValue(1);
            ASSERT_TRUE(q.exec());
            while (q.next())
                plan << q.value(3).toString();
        }
        QSqlDatabase::removeDatabase("plan");
        ASSERT_FALSE(plan.isEmpty());
        for (const QString& step : plan) {
            // A search by an index, never a walk over a whole table nor a sort of its rows.
            EXPECT_TRUE(step.startsWith("SEARCH") && step.contains(QRegularExpression("USING (COVERING )?INDEX|USING PRIMARY KEY")))
                << step.toStdString();
            EXPECT_FALSE(step.contains("TEMP B-TREE")) << step.toStdString();
        }
    }
}

TEST_F(HistoryScale, TheUpgradeRunsBesideTheGameAndTheGameEndedMeanwhileGoesInAfter)
{
    MakeGames(2000);
    const QString classic = FiguresByHand(false), professional = FiguresByHand(true);
    ASSERT_FALSE(classic.isEmpty());
    AsVersion5();
    const qint64 inline_ = TGameStore::InlineCheckBytes;
    TGameStore::InlineCheckBytes = 0; // every history is a large one
    {
        TGameStore store(File);
        ASSERT_TRUE(store.Available());
        TGameRecord r;
        r.Started = 4000000000;
        r.Ended = r.Started + 60;
        r.Players = {{"Zoë", TPlayerKind::Person, 0, false, false}};
        EXPECT_TRUE(store.WriteGame(r)) << "an ended game waits for the upgrade, told nothing";
        EXPECT_TRUE(store.TakeProblems().isEmpty());
        ASSERT_TRUE(WaitForWork(store));
        EXPECT_EQ(Sql(File, "PRAGMA user_version").toInt(), TGameStore::SchemaVersion);
        EXPECT_EQ(store.PendingGames(), 0);
        EXPECT_EQ(Sql(File, "SELECT count(*) FROM games WHERE started = 4000000000").toInt(), 1);
        EXPECT_EQ(Shown(store.Tables(false)), classic);
        EXPECT_EQ(Shown(store.Tables(true)), professional);
        EXPECT_TRUE(store.TakeProblems().isEmpty());
    }
    TGameStore::InlineCheckBytes = inline_;
}

TEST_F(HistoryScale, AnUpgradeStoppedAsTheGameClosesIsDoneAgainOnTheNextStart)
{
    MakeGames(2000);
    const QString classic = FiguresByHand(false);
    AsVersion5();
    const qint64 inline_ = TGameStore::InlineCheckBytes;
    TGameStore::InlineCheckBytes = 0;
    for (int afterMs : {0, 20, 60}) {
        TGameStore store(File);
        QThread::msleep(afterMs);
        // Closed with the upgrade half done: it stops and leaves the file at one whole version.
    }
    EXPECT_EQ(Sql(File, "PRAGMA integrity_check").toString(), "ok");
    const int version = Sql(File, "PRAGMA user_version").toInt();
    EXPECT_TRUE(version == 5 || version == TGameStore::SchemaVersion) << version;
    TGameStore store(File);
    ASSERT_TRUE(WaitForWork(store));
    EXPECT_EQ(Sql(File, "PRAGMA user_version").toInt(), TGameStore::SchemaVersion);
    EXPECT_EQ(Shown(store.Tables(false)), classic);
    TGameStore::InlineCheckBytes = inline_;
}

} // namespace
