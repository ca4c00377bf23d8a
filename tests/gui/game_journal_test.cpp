// The game in progress kept move by move: a copy of the game killed after any kind of move
// (a throw still rolling, a hold, Roll Again, a record, End Game asked) is offered on the next
// start by Continue Game as it stood after that move; a journal torn in its newest entry gives
// the move before; a clean close leaves no journal behind; a game that ended on a full disk
// waits in the journal through the close and is written on the next start with space.
#include "history/GameHistory.h"
#include "game/GameRecord.h"
#include "game/Moves.h"
#include "game/SavedGame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

bool Frame(TGame& Game) { return Game.Tick(Game.LastTick() + 10); }

void Settle(TGame& Game)
{
    for (int k = 0; k < 100000 && !(Game.DiceAtRest() && !Game.DiceSet().AnyMoving()); ++k)
        Frame(Game);
}

// The game as a clean close would put it away.
std::string PutAwayState(const TGame& Game)
{
    TRandom rng;
    TGame copy(rng);
    std::string error;
    EXPECT_TRUE(LoadGameState(SaveGameState(Game), copy, &error)) << error;
    ReadyToPutAway(copy);
    return SaveGameState(copy);
}

// The journals beside the history (without the lock of a running copy's).
QStringList Journals(const QDir& Dir)
{
    QStringList files = Dir.entryList({"zindaro.sqlite-game-*"}, QDir::Files);
    files.removeIf([](const QString& F) { return F.endsWith(".lock"); });
    return files;
}

struct TKillCase {
    const char* What;
    std::function<void(TGame&)> Play; // the moves up to the kill
};

void Apply(TGame& Game, TMove Move) { ASSERT_TRUE(ApplyMove(Game, Move)) << static_cast<int>(Move.Kind); }
void ThrowAndRest(TGame& Game)
{
    Apply(Game, {TMoveKind::Throw});
    Settle(Game);
}

const TKillCase KillCases[] = {
    {"a throw still rolling", [](TGame& G) { Apply(G, {TMoveKind::Throw}); }},
    {"a hold", [](TGame& G) { ThrowAndRest(G); Apply(G, {TMoveKind::Hold, 2}); }},
    {"Roll Again", [](TGame& G) { ThrowAndRest(G); Apply(G, {TMoveKind::Hold, 2}); Apply(G, {TMoveKind::RollAgain}); }},
    {"a record", [](TGame& G) { ThrowAndRest(G); Apply(G, {TMoveKind::Record, 12}); }},
    {"End Game asked", [](TGame& G) { ThrowAndRest(G); Apply(G, {TMoveKind::Record, 12}); ThrowAndRest(G); Apply(G, {TMoveKind::EndGame}); }},
    {"the second player's throw",
     [](TGame& G) { ThrowAndRest(G); Apply(G, {TMoveKind::Record, 12}); ThrowAndRest(G); Apply(G, {TMoveKind::Record, 1}); Apply(G, {TMoveKind::Throw}); }},
};

class GameJournal : public testing::TestWithParam<TKillCase> {
protected:
    QTemporaryDir Dir;
    QString File = Dir.filePath("zindaro.sqlite");
};

TEST_P(GameJournal, AKillAfterAnyMoveIsContinuedAsTheGameStood)
{
    std::string stood;
    int64_t started = 0;
    {
        TRandom rng = TRandom::FromSeed(5);
        TGame game(rng);
        auto history = std::make_unique<TGameHistory>(game, File);
        TGameSetup setup;
        setup.PlayerCount = 2;
        setup.Names[1] = "Anna";
        setup.Names[2] = "Ben";
        game.StartGame(setup);
        Frame(game);
        GetParam().Play(game);
        stood = PutAwayState(game);
        started = history->Started();
        // Killed: nothing put away, nothing written, the journal left as the last move made it.
        history.reset();
    }
    ASSERT_EQ(Journals(QDir(Dir.path())).size(), 1) << Journals(QDir(Dir.path())).join(' ').toStdString();

    {
        TRandom rng;
        TGame game(rng);
        TGameHistory history(game, File);
        EXPECT_TRUE(Journals(QDir(Dir.path())).isEmpty()) << "the journal is taken up into the history's kept games";
        ASSERT_TRUE(history.CanContinue());
        ASSERT_TRUE(history.Continue());
        EXPECT_EQ(SaveGameState(game), stood);
        EXPECT_EQ(history.Started(), started);
        EXPECT_FALSE(game.EndGameAsked());
        EXPECT_TRUE(game.Playing());
        // Played on, the game is journaled again; a clean close puts it away.
        EXPECT_EQ(Journals(QDir(Dir.path())).size(), 1);
        EXPECT_TRUE(history.PutAway());
    }
    EXPECT_TRUE(Journals(QDir(Dir.path())).isEmpty()) << "a clean close leaves no journal";
}
INSTANTIATE_TEST_SUITE_P(Moves, GameJournal, testing::ValuesIn(KillCases), [](const testing::TestParamInfo<TKillCase>& I) {
    std::string name;
    for (const char* c = I.param.What; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
});

TEST(GameJournalFile, ATornNewestEntryGivesTheOneBeforeAndAJournalWithNoneGoes)
{
    QTemporaryDir dir;
    const QString history = dir.filePath("zindaro.sqlite");
    QString file;
    {
        TGameJournal journal(history);
        QString why;
        for (const char* entry : {"first", "second", "third"})
            ASSERT_TRUE(journal.Keep(entry, &why)) << why.toStdString();
        file = journal.Path();
        // A copy still running keeps its journal to itself.
        EXPECT_TRUE(TGameJournal::Left(history).empty());
    }
    {
        const std::vector<TGameJournal::TLeft> left = TGameJournal::Left(history);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].Bytes, "third");
        EXPECT_EQ(left[0].File, file);
    }
    // A power cut inside the third entry's write: its last byte never reached the disk.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 third = 1 * static_cast<qint64>(TGameJournal::SlotBytes); // the third entry went into slot 1
    f.seek(third + 8 + 8 + 4 + 2);
    f.write("X");
    f.close();
    {
        const std::vector<TGameJournal::TLeft> left = TGameJournal::Left(history);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].Bytes, "second");
    }
    // Both torn: nothing whole is left, and the file goes.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(8 + 8 + 4 + 1);
    f.write("Y");
    f.close();
    EXPECT_TRUE(TGameJournal::Left(history).empty());
    EXPECT_FALSE(QFile::exists(file));
}

TEST(GameJournalFile, AGameEndedOnAFullDiskWaitsInTheJournalThroughTheCloseAndIsWrittenNextTime)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("zindaro.sqlite");
    const QString pending = file + "-pending";
    TGameRecord ended;
    {
        TRandom rng = TRandom::FromSeed(3);
        TGame game(rng);
        TGameHistory history(game, file);
        TGameSetup setup;
        setup.Names[1] = "Anna";
        game.StartGame(setup);
        Frame(game);
        ThrowAndRest(game);
        EXPECT_EQ(Journals(QDir(dir.path())).size(), 1);
        // The disk fills: the history cannot be written, nor the file of waiting games made
        // (a folder stands in its way here).
        ASSERT_TRUE(QDir().mkpath(pending));
        history.Store().FailStatementForTest(1);
        Apply(game, {TMoveKind::EndGame});
        Apply(game, {TMoveKind::ConfirmEnd});
        EXPECT_EQ(history.Store().PendingGames(), 1);
        EXPECT_TRUE(history.StatusLine().contains(QFileInfo(history.Store().Journal().Path()).fileName()))
            << "the player is told where the game waits: " << history.StatusLine().toStdString();
        ended = MakeGameRecord(game, false, history.Started(), history.EndsNow());
    }
    // Closed with the disk still full: the game waits in the journal, and nowhere else.
    ASSERT_EQ(Journals(QDir(dir.path())).size(), 1);
    EXPECT_FALSE(QFileInfo(pending).isFile());
    // Space again: the next start writes it, once, and has no game to continue.
    ASSERT_TRUE(QDir(pending).removeRecursively());
    {
        TRandom rng;
        TGame game(rng);
        TGameHistory history(game, file);
        EXPECT_FALSE(history.CanContinue());
        const std::vector<TGameRecord> games = history.Store().ReadGames();
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0].Players, ended.Players);
        EXPECT_FALSE(games[0].Finished);
    }
    EXPECT_TRUE(Journals(QDir(dir.path())).isEmpty());
    TRandom rng;
    TGame game(rng);
    TGameHistory history(game, file);
    EXPECT_EQ(history.Store().ReadGames().size(), 1u);
}

} // namespace
