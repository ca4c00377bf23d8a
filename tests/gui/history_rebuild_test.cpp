// A damaged history rebuilt beside the game, killed (SIGKILL) at twenty moments spread over
// the rebuild: the next start takes it up again and ends with every game the damaged file
// held readable, the game whose write found the damage, the damaged file kept aside, and
// nothing of the rebuild left over. The writer is the history tool, which writes as the game
// does (its games once the check of every page is done) and waits for the store's work.
#include "support/raw_sql.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString HistoryTool = QStringLiteral(ZINDARO_DATA_DIR "../tools/zindaro-history");
// A thousand made-up games copied over and over; fewer under the sanitizers, whose tool is
// many times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Copies = 2, Kills = 6;
#else
constexpr int Copies = 20, Kills = 20;
#endif
constexpr qint64 FirstStart = 1767225600; // the first made-up game's, and the new game's

// Overwrites the last page of the games table, as a disk might.
void DamageLastGames(const QString& File)
{
    const int root = Sql(File, "SELECT rootpage FROM sqlite_master WHERE name = 'games'").toInt();
    const int pageSize = Sql(File, "PRAGMA page_size").toInt();
    QFile f(File);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(static_cast<qint64>(root - 1) * pageSize);
    const QByteArray head = f.read(12);
    ASSERT_TRUE(head[0] == 0x05) << "the games table spans many pages";
    const int leaf = (static_cast<uchar>(head[8]) << 24) | (static_cast<uchar>(head[9]) << 16) | (static_cast<uchar>(head[10]) << 8)
                   | static_cast<uchar>(head[11]);
    f.seek(static_cast<qint64>(leaf - 1) * pageSize);
    f.write(QByteArray(pageSize, '\xa5'));
}

class HistoryRebuild : public testing::Test {
protected:
    QTemporaryDir Dir;
    QString Damaged = Dir.filePath("damaged.sqlite");

    // A fresh copy of the damaged history in a folder of its own.
    QString Copy(const QString& Name)
    {
        QDir().mkpath(Dir.filePath(Name));
        const QString file = Dir.filePath(Name + "/zindaro.sqlite");
        EXPECT_TRUE(QFile::copy(Damaged, file));
        return file;
    }
    // The game as it writes one game (the one that finds the damage) and waits.
    static void StartWriter(QProcess& P, const QString& File)
    {
        P.start(HistoryTool, {"--games", "1", "--seed", "99", "--wait", File});
        ASSERT_TRUE(P.waitForStarted());
    }
    // The next start: nothing to write, the store's work waited for.
    static void NextStart(const QString& File)
    {
        QProcess p;
        p.start(HistoryTool, {"--games", "0", "--wait", File});
        ASSERT_TRUE(p.waitForFinished(600000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    static bool Exists(const QString& File) { return QFileInfo::exists(File); }
    static bool WaitFor(const std::function<bool()>& Condition, QProcess& P)
    {
        const QDeadlineTimer deadline(300000);
        while (!Condition() && P.state() == QProcess::Running && !deadline.hasExpired())
            QThread::msleep(1);
        return Condition();
    }
};

TEST_F(HistoryRebuild, AKillAtAnyMomentOfARebuildKeepsEveryReadableGameAndTheOneThatFoundTheDamage)
{
    ASSERT_EQ(QProcess::execute(HistoryTool, {"--games", "1000", "--copies", QString::number(Copies), Damaged}), 0);
    const int games = Sql(Damaged, "SELECT count(*) FROM games").toInt();
    ASSERT_EQ(games, 1000 * Copies);
    DamageLastGames(Damaged);

    // Left alone, the rebuild takes this long from its note to its end, and keeps this many.
    const QString reference = Copy("reference");
    QProcess writer;
    StartWriter(writer, reference);
    ASSERT_TRUE(WaitFor([&] { return Exists(reference + "-rebuild"); }, writer)) << "the write never found the damage";
    QElapsedTimer rebuild;
    rebuild.start();
    ASSERT_TRUE(writer.waitForFinished(600000));
    const qint64 took = rebuild.elapsed();
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    const int kept = Sql(reference, "SELECT count(*) FROM games").toInt();
    ASSERT_GT(kept, games * 9 / 10);
    ASSERT_LT(kept, games + 1);
    ASSERT_EQ(Sql(reference, "SELECT count(*) FROM games WHERE started = 1767225600").toInt(), 2) << "the new game is in";

    for (int k = 1; k <= Kills; ++k) {
        const qint64 at = took * k / (Kills + 1);
        SCOPED_TRACE(QStringLiteral("killed %1 ms into the rebuild").arg(at).toStdString());
        const QString file = Copy(QStringLiteral("kill-%1").arg(k));
        QProcess p;
        StartWriter(p, file);
        ASSERT_TRUE(WaitFor([&] { return Exists(file + "-rebuild"); }, p));
        QElapsedTimer since;
        since.start();
        // The moment of the kill: no condition to wait for, a point in the rebuild's time.
        while (since.elapsed() < at && p.state() == QProcess::Running)
            QThread::msleep(1);
        p.kill();
        p.waitForFinished();
        NextStart(file);
        EXPECT_EQ(Sql(file, "SELECT count(*) FROM games").toInt(), kept);
        EXPECT_EQ(Sql(file, QStringLiteral("SELECT count(*) FROM games WHERE started = %1").arg(FirstStart)).toInt(), 2);
        EXPECT_EQ(Sql(file, "PRAGMA integrity_check").toString(), "ok");
        const QDir dir = QFileInfo(file).absoluteDir();
        EXPECT_EQ(dir.entryList({"zindaro.sqlite.damaged-*"}, QDir::Files).filter(QRegularExpression("-[0-9]{6}$")).size(), 1);
        EXPECT_FALSE(Exists(file + "-rebuild"));
        EXPECT_FALSE(Exists(file + ".rebuilding"));
    }
}

} // namespace
