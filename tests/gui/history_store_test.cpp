// The history store: games written and read back whole, an older schema upgraded, and every
// kind of database it cannot use: damaged, newer, unwritable, locked, shared with another
// copy of the game, or killed in the middle of a write.
#include "history/GameStore.h"
#include "support/raw_sql.h"
#include "support/store_work.h"
#include "history/HistoryJournal.h"
#include "game/FakeClock.h"
#include "game/GameCheck.h"
#include "game/GameFile.h"
#include "game/ScoreCard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Drives TGameStore through its public calls against SQLite files in temporary folders, then
// checks what it left behind, partly through a second store and partly through raw SQL or the
// file's bytes. The helpers build records: MakeRecord takes what it is given, while Sheet, SumOf
// and Solo derive scores and totals that agree with each other. WriteGame returning true,
// PendingGames and TakeProblems together tell whether a game was accepted, is waiting, and was
// reported. TakeProblems hands over its messages and empties the list, so the order of calls to it
// matters. Two tests run the history tool as a separate process, to get real concurrency and real
// kills.
const QString HistoryTool = QStringLiteral(ZINDARO_DATA_DIR "../tools/zindaro-history");

// Totals and winner flags are taken as given, not worked out from Scores, so a caller who needs a
// consistent game must make them agree, as Solo does. The end is fixed at 600 seconds after the
// start. Moves and Helped keep their defaults.
TGameRecord MakeRecord(bool Professional, bool Finished, std::vector<TRecordPlayer> Players,
                       std::vector<TScoreEntry> Scores, int64_t Started = 1767225600)
{
    TGameRecord r;
    r.Started = Started;
    r.Ended = Started + 600;
    r.Professional = Professional;
    r.Finished = Finished;
    r.Players = std::move(Players);
    r.Scores = std::move(Scores);
    return r;
}

// A full classic sheet for each player: every row with the given score from the first throw.
std::vector<TScoreEntry> FullSheets(int Players, int Score)
{
    std::vector<TScoreEntry> s;
    // Rows go in the outer loop, so entries come in the order of play: every seat scores row 1
    // before anyone scores row 2. The throw number cycles through 1 to 3: row 1 of seat 1 gives 1
    // + 2 % 3 = 3, row 2 gives 1 + 3 % 3 = 1.
    for (int row = 1; row <= 12; ++row)
        for (int p = 1; p <= Players; ++p)
            s.push_back({p, row, Score, 1 + (row + p) % 3});
    return s;
}

// A file that cannot be opened gives the same empty array as an empty file. The bytes are those of
// the main database file alone; what still sits in the write-ahead log is not among them.
QByteArray Bytes(const QString& File)
{
    QFile f(File);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class HistoryStore : public testing::Test {
protected:
    // Must stay declared before File, whose initializer uses it; members are initialized in order
    // of declaration.
    QTemporaryDir Dir;
    // The two folders do not exist at first, so a store opened here has to create them. Tests that
    // touch the file before any store does must create them with mkpath, since SQLite makes no
    // folders.
    QString File = Dir.filePath("Qorv/Zindaro/zindaro.sqlite");
};

TEST_F(HistoryStore, GamesComeBackAsTheyWereWritten)
{
    // The third game's totals do not match its rows: 5 + 25 = 30 against 60, and 45 - 5 = 40
    // against 66. It therefore comes back equal only if the store keeps totals as given. The
    // others cover one to five players, an ended game without scores, a negative score, tied
    // winners, and names with quotes, a comma and a non-ASCII letter.
    const std::vector<TGameRecord> games{
        MakeRecord(false, true, {{"Anna", TPlayerKind::Person, 12 * 7, true, true}}, FullSheets(1, 7)),
        MakeRecord(false, false,
                   {{"Anna", TPlayerKind::Person, 0, false, false}, {"Ben", TPlayerKind::Person, 0, false, false},
                    {"Player 3", TPlayerKind::Computer, 0, false, false}},
                   {}),
        MakeRecord(true, true,
                   {{"Anna", TPlayerKind::Person, 60, false, false}, {"Player 2", TPlayerKind::Expert, 66, true, true}},
                   {{1, Ones, 5, 1}, {2, Zindaro, 45, 3}, {1, Bonus, 25, 2}, {2, Twos, -5, 3}}),
        MakeRecord(false, true,
                   {{"Ann, \"the\" best", TPlayerKind::Person, 5 * 12, true, false},
                    {"Player 2", TPlayerKind::Computer, 60, true, false},
                    {"Player 3", TPlayerKind::Computer, 60, true, true},
                    {"Player 4", TPlayerKind::Computer, 60, true, false},
                    {"Zoë", TPlayerKind::Computer, 60, true, true}},
                   FullSheets(5, 5)),
    };
    {
        // This store is closed at the end of the block, so the one opened next has nothing but the
        // files to read from.
        TGameStore store(File);
        ASSERT_TRUE(store.Available());
        EXPECT_TRUE(store.TakeProblems().isEmpty());
        for (const TGameRecord& g : games)
            EXPECT_TRUE(store.WriteGame(g));
        EXPECT_EQ(store.PendingGames(), 0);
    }
    TGameStore again(File);
    // All four games share one start time, so this equality also needs games that started together
    // to come back in the order they were written.
    EXPECT_EQ(again.ReadGames(), games);
    // The journal mode is stored in the database file, which is why a separate connection can see
    // what the store chose.
    EXPECT_EQ(Sql(File, "PRAGMA journal_mode").toString(), "wal");
    EXPECT_EQ(Sql(File, "PRAGMA user_version").toInt(), TGameStore::SchemaVersion);
}

// A whole sheet for Seat, every row scored from the same five dice at one throw: scores the
// rules give, as the top ten asks.
std::vector<TScoreEntry> Sheet(int Seat, const std::array<int, 5>& Faces, int ThrowNo = 1)
{
    // ScoreDice returns thirteen values, and index 0 is skipped because rows are numbered from 1.
    // The two flags follow from the throw number: throw 1 gives false and false, throw 2 true and
    // false, throw 3 true and true.
    const std::array<int, 13> s = ScoreDice(Faces, ThrowNo > 1, ThrowNo == 3);
    std::vector<TScoreEntry> sheet;
    for (int row = 1; row <= ScoringRows; ++row)
        sheet.push_back({Seat, row, s[row], ThrowNo});
    return sheet;
}

// Entries of other seats add 0, so this also works on a list that holds several players, such as
// the shared professional sheet below.
int SumOf(const std::vector<TScoreEntry>& Scores, int Seat)
{
    int sum = 0;
    for (const TScoreEntry& e : Scores)
        sum += e.Player == Seat ? e.Score : 0;
    return sum;
}

// The total is summed from the sheet, so the record passes the check that keeps impossible games
// out of the top ten. Third sets two things that have to agree: the throw number of each row and
// the player's third-throw flag.
TGameRecord Solo(const char* Name, TPlayerKind Kind, const std::array<int, 5>& Faces, bool Third = false)
{
    const std::vector<TScoreEntry> s = Sheet(1, Faces, Third ? 3 : 1);
    return MakeRecord(false, true, {{Name, Kind, SumOf(s, 1), true, Third}}, s);
}

TEST_F(HistoryStore, TablesCountFinishedGamesPerRuleSet)
{
    TGameStore store(File);
    const TGameRecord anna1 = Solo("Anna", TPlayerKind::Person, {1, 2, 3, 4, 5}, true);
    const TGameRecord anna2 = Solo("Anna", TPlayerKind::Person, {6, 6, 6, 6, 6});
    const TGameRecord ben = Solo("Ben", TPlayerKind::Person, {5, 5, 5, 2, 2});
    const TGameRecord computer = Solo("Anna", TPlayerKind::Computer, {1, 1, 1, 2, 2}, true);
    const int a1 = anna1.Players[0].Total, a2 = anna2.Players[0].Total, b = ben.Players[0].Total,
              c = computer.Players[0].Total;
    // The expectations below rest on this order, a2 > b > a1 > c, which depends on the scoring
    // rules. Should a rule change upset it, the test stops here with the four totals instead of
    // failing on a place in the table.
    ASSERT_TRUE(a2 > b && b > a1 && a1 > c) << a2 << " " << b << " " << a1 << " " << c;
    store.WriteGame(anna1);
    store.WriteGame(anna2);
    store.WriteGame(ben);
    // Ended early, professional, or a computer of the same name: not Anna's classic figures.
    store.WriteGame(MakeRecord(false, false, {{"Anna", TPlayerKind::Person, 0, false, true}}, {}));
    std::vector<TScoreEntry> shared = Sheet(1, {4, 4, 4, 1, 1});
    // A professional game shares one sheet, so the first six rows stay with seat 1 and the rest go
    // to seat 2.
    for (size_t k = 6; k < shared.size(); ++k)
        shared[k].Player = 2; // one sheet of two players
    // Winners are worked out with >= on both sides, so equal sums would make both players winners,
    // as a tie should.
    store.WriteGame(MakeRecord(true, true,
                               {{"Anna", TPlayerKind::Person, SumOf(shared, 1), SumOf(shared, 1) >= SumOf(shared, 2), false},
                                {"Ben", TPlayerKind::Person, SumOf(shared, 2), SumOf(shared, 2) >= SumOf(shared, 1), false}},
                               shared));
    store.WriteGame(computer);

    const TScoreTables t = store.Tables(false);
    // Three classic games of people and one of the computer make four entries. A fifth would mean
    // that the ended game or a professional seat had slipped in.
    ASSERT_EQ(t.TopTen.size(), 4u);
    EXPECT_EQ(t.TopTen[0].Name, "Anna");
    EXPECT_EQ(t.TopTen[0].Total, a2);
    EXPECT_EQ(t.TopTen[1].Total, b);
    EXPECT_EQ(t.TopTen[3].Kind, TPlayerKind::Computer);
    ASSERT_GE(t.Players.size(), 1u);
    // Anna the person comes first with two games; Ben and the computer called Anna have one each.
    // Name and kind together tell players apart.
    const TPlayerFigures& anna = t.Players[0];
    EXPECT_EQ(anna.Name, "Anna");
    EXPECT_EQ(anna.Kind, TPlayerKind::Person);
    EXPECT_EQ(anna.Games, 2);
    EXPECT_EQ(anna.Wins, 2);
    EXPECT_DOUBLE_EQ(anna.Mean, (a1 + a2) / 2.0);
    EXPECT_EQ(anna.Best, a2);
    // The one Zindaro comes from the sheet of five sixes; no flag in the record says so.
    EXPECT_EQ(anna.Zindaros, 1);
    // The game ended early also carries the third-throw flag, so this would be 2 if unfinished
    // games were counted.
    EXPECT_EQ(anna.ThirdThrows, 1);
    EXPECT_EQ(store.Totals("Anna", TPlayerKind::Person, false), (std::vector<int>{a1, a2}));
    // With a limit of 1 the later game remains, a2, not the first one written.
    EXPECT_EQ(store.Totals("Anna", TPlayerKind::Person, false, 1), (std::vector<int>{a2}));
    // The one professional game gives two entries, one for each of its players.
    EXPECT_EQ(store.Tables(true).TopTen.size(), 2u);

    // A new best beats every earlier finished game of the same rule set; a first game beats none.
    const TGameRecord next = MakeRecord(false, true,
                                        {{"Anna", TPlayerKind::Person, a2 + 1, true, false},
                                         {"Ben", TPlayerKind::Person, b - 1, false, false},
                                         {"Cleo", TPlayerKind::Person, 5, false, false}},
                                        {});
    // The record is compared with the history without being written to it. It holds no scores, so
    // the answer has to come from the totals: a2 + 1 beats a2, b - 1 falls short of b, and Cleo
    // has no earlier game to beat.
    EXPECT_EQ(store.NewBests(next), (std::vector<bool>{true, false, false}));
}

// Games edited into the history that the rules cannot give never reach the top ten; the
// games around them keep their places.
TEST_F(HistoryStore, TheTopTenRanksOnlyPossibleGames)
{
    TGameStore store(File);
    const TGameRecord real = Solo("Anna", TPlayerKind::Person, {6, 6, 6, 6, 6});
    store.WriteGame(real);
    struct TCase {
        const char* Name;
        std::function<void(TGameRecord&)> Forge;
    };
    // Each case breaks one rule of a sheet that is otherwise the same as Anna's. Indexes start at
    // 0 and rows at 1, so Scores[6] is row 7, and giving Scores[1] the row Ones scores row 1 twice
    // while row 2 goes missing.
    const TCase cases[] = {
        {"a 1,000-point row", [](TGameRecord& r) { r.Scores[0].Score = 1000; }},
        {"a negative row", [](TGameRecord& r) { r.Scores[6].Score = -60; }},
        {"a total that is not the sum", [](TGameRecord& r) { r.Players[0].Total = 11000; }},
        {"a row scored twice", [](TGameRecord& r) { r.Scores[1].Row = Ones; }},
        {"a finished game with rows left", [](TGameRecord& r) { r.Scores.pop_back(); }},
        {"a score from a fourth throw", [](TGameRecord& r) { r.Scores[2].Throw = 4; }},
    };
    for (const TCase& c : cases) {
        TGameRecord forged = Solo(c.Name, TPlayerKind::Person, {6, 6, 6, 6, 6});
        c.Forge(forged);
        // The total made to add up wherever the case does not break it on purpose.
        if (forged.Players[0].Total != 11000)
            forged.Players[0].Total = SumOf(forged.Scores, 1);
        // RecordBroken returns a reason as text, and an empty text for a game the rules allow.
        // Checking it here shows that the case really is an impossible game before the top ten is
        // asked about it.
        EXPECT_FALSE(RecordBroken(forged).empty()) << c.Name;
        store.WriteGame(forged);
    }
    const TScoreTables t = store.Tables(false);
    ASSERT_EQ(t.TopTen.size(), 1u) << t.TopTen[0].Name.toStdString();
    EXPECT_EQ(t.TopTen[0].Name, "Anna");
    EXPECT_TRUE(RecordBroken(real).empty()) << RecordBroken(real);
}

TEST_F(HistoryStore, AnOlderSchemaIsUpgradedKeepingItsGames)
{
    // Version 1 as it was first written, with one game in it.
    QDir().mkpath(QFileInfo(File).absolutePath());
    // The statements run in order: tables before the index and rows that need them, and the
    // version last. The score row reads game 1, turn 1, seat 1, row 3, score 14, throw 1, which is
    // the entry expected below as {1, Threes, 14, 1}.
    for (const char* sql :
         {"CREATE TABLE games(id INTEGER PRIMARY KEY, started INTEGER NOT NULL, ended INTEGER NOT NULL,"
          " professional INTEGER NOT NULL, finished INTEGER NOT NULL)",
          "CREATE TABLE players(game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE, seat INTEGER NOT NULL"
          " CHECK(seat BETWEEN 1 AND 5), name TEXT NOT NULL, kind TEXT NOT NULL, total INTEGER NOT NULL, winner"
          " INTEGER NOT NULL, third_throw INTEGER NOT NULL, zindaro INTEGER NOT NULL, PRIMARY KEY(game_id, seat))"
          " WITHOUT ROWID",
          "CREATE TABLE scores(game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE, turn INTEGER NOT NULL,"
          " seat INTEGER NOT NULL, row_no INTEGER NOT NULL CHECK(row_no BETWEEN 1 AND 12), score INTEGER NOT NULL,"
          " throw_no INTEGER NOT NULL CHECK(throw_no BETWEEN 1 AND 3), PRIMARY KEY(game_id, turn)) WITHOUT ROWID",
          "CREATE INDEX players_by_name ON players(name, kind)",
          "INSERT INTO games VALUES(1, 1000, 1600, 0, 1)",
          "INSERT INTO players VALUES(1, 1, 'Anna', 'person', 14, 1, 0, 0)",
          "INSERT INTO scores VALUES(1, 1, 1, 3, 14, 1)",
          "PRAGMA user_version=1"})
        Sql(File, sql);

    TGameStore store(File);
    ASSERT_TRUE(store.Available());
    // Nothing waits for background work before this, so a history this small has to be upgraded by
    // the time the constructor returns.
    EXPECT_EQ(Sql(File, "PRAGMA user_version").toInt(), TGameStore::SchemaVersion);
    const std::vector<TGameRecord> games = store.ReadGames();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].Players[0].Name, "Anna");
    EXPECT_EQ(games[0].Scores, (std::vector<TScoreEntry>{{1, Threes, 14, 1}}));
    EXPECT_TRUE(games[0].Moves.empty()) << "a game kept before moves were is not replayable";
    EXPECT_FALSE(games[0].Helped);
    EXPECT_TRUE(store.WriteGame(MakeRecord(false, true, {{"Ben", TPlayerKind::Person, 1, true, false}}, {})));
    EXPECT_TRUE(store.SaveGame("a game for later", 1000)) << "the upgrade adds the place for a game kept for later";
}

// A game played through the real game code by two computers.
TGameRecord PlayedGame(uint64_t Seed, int64_t Started)
{
    // A fixed seed makes the game repeatable, and the fake clock lets the computers play it out
    // without waiting in real time.
    TRandom Rng = TRandom::FromSeed(Seed);
    TGame Game(Rng);
    TFakeClock Clock(Game);
    TGameSetup Setup;
    Setup.PlayerCount = 2;
    for (int p = 1; p <= 2; ++p) {
        // Seats are numbered from 1, so index 0 of the names stays unused.
        Setup.Names[p] = p == 1 ? "Robo" : "Max";
        Setup.Computer[p] = true;
    }
    Game.StartGame(Setup);
    Clock.RunComputers();
    // Whether the game counts as finished is read from the game itself after the computers have
    // played, not assumed.
    return MakeGameRecord(Game, Game.SheetFull(), Started, Started + 600);
}

TEST_F(HistoryStore, PlayedGamesComeBackReplayableAndHelpedOnesStayOutOfTheTopTen)
{
    TGameStore store(File);
    ASSERT_TRUE(store.Available());
    const TGameRecord played = PlayedGame(5, 1767225600);
    ASSERT_FALSE(played.Moves.empty());
    // Starts 3600 seconds after the other game, so the two have a definite order when read back.
    TGameRecord helped = PlayedGame(6, 1767229200);
    helped.Helped = true;
    // The changed names make these two separate players. That lets the top ten be checked by name,
    // and gives 2 + 2 = 4 players in the figures.
    for (TRecordPlayer& p : helped.Players)
        p.Name += " helped";
    ASSERT_TRUE(store.WriteGame(played));
    ASSERT_TRUE(store.WriteGame(helped));
    const std::vector<TGameRecord> games = store.ReadGames();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0], played);
    EXPECT_EQ(games[1], helped);
    // This source is not given seed 5, so a replay that succeeds has to take the game from the
    // record and not from repeating the same dice.
    TRandom Rng;
    TGame Again(Rng);
    std::string Error;
    EXPECT_TRUE(ReplayRecord(games[0], Again, &Error)) << Error;

    const TScoreTables t = store.Tables(false);
    ASSERT_EQ(t.TopTen.size(), 2u);
    for (const TTopEntry& e : t.TopTen)
        EXPECT_FALSE(e.Name.endsWith(" helped")) << e.Name.toStdString();
    EXPECT_EQ(t.Players.size(), 4u) << "helped games still count in the players' figures";

    // A game that waits beside the history keeps its moves too.
    THistoryJournal journal(File);
    QString why;
    ASSERT_TRUE(journal.Update({}, {helped}, &why)) << why.toStdString();
    std::vector<TGameRecord> waiting;
    ASSERT_TRUE(journal.Read(&waiting, &why)) << why.toStdString();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0], helped);
}

TEST_F(HistoryStore, OneGameIsKeptForLaterAndTakenOnce)
{
    TGameStore store(File);
    ASSERT_TRUE(store.Available());
    QByteArray state;
    int64_t started = 0;
    EXPECT_FALSE(store.ReadSavedGame(&state, &started)) << "none at first";
    // The length is passed because the text holds a zero byte: 5 + 1 + 4 = 10. Without it
    // QByteArray would stop at the zero and the test would no longer cover binary data.
    ASSERT_TRUE(store.SaveGame(QByteArray("first\0game", 10), 100));
    ASSERT_TRUE(store.SaveGame(QByteArray("second\0game", 11), 200)); // replaces the first
    EXPECT_EQ(Sql(File, "SELECT count(*) FROM saved_game").toInt(), 1);
    {
        TGameStore other(File); // the next start
        ASSERT_TRUE(other.ReadSavedGame(&state, &started));
        EXPECT_EQ(state, QByteArray("second\0game", 11)) << "bytes kept whole, zeros and all";
        EXPECT_EQ(started, 200);
    }
    // Taken as it was read, once: a second taker finds it gone, as does one holding a game
    // replaced since.
    using TTaken = TGameStore::TTaken;
    // Taking compares the bytes with the game now kept. The first game was replaced, so asking for
    // it finds nothing and leaves the second in place for the next line.
    EXPECT_EQ(store.TakeSavedGame(QByteArray("first\0game", 10)), TTaken::Gone);
    EXPECT_EQ(store.TakeSavedGame(state), TTaken::Taken);
    EXPECT_EQ(store.TakeSavedGame(state), TTaken::Gone);
    EXPECT_FALSE(store.ReadSavedGame(&state, &started));
    // A game written, or another dropped, leaves alone the game another window put away.
    ASSERT_TRUE(store.SaveGame("third", 300));
    ASSERT_TRUE(store.WriteGame(MakeRecord(false, true, {{"Ann", TPlayerKind::Person, 5, true, false}}, {})));
    // Dropping compares the bytes too: "second" does not match the kept "third", so this must
    // change nothing.
    store.DropSavedGame("second");
    ASSERT_TRUE(store.ReadSavedGame(&state, &started));
    EXPECT_EQ(state, "third");
    store.DropSavedGame("third");
    EXPECT_FALSE(store.ReadSavedGame(&state, &started));
}

TEST_F(HistoryStore, EachCopyKeepsAGameOfItsOwnAndTheOldestBeyondTheLimitIsDroppedAloud)
{
    // The stores are held here so that all of them stay open together, each standing for one
    // running copy of the game.
    std::vector<std::unique_ptr<TGameStore>> copies;
    for (int k = 0; k < TGameStore::MaxKeptGames; ++k) {
        copies.push_back(std::make_unique<TGameStore>(File));
        // The loop counter doubles as the start time, which makes copy 0's game the oldest and
        // thus the one to be dropped later.
        ASSERT_TRUE(copies.back()->SaveGame(QByteArray("game ") + QByteArray::number(k), k));
        ASSERT_TRUE(copies.back()->SaveGame(QByteArray("again ") + QByteArray::number(k), k)) << "its own replaced";
        EXPECT_TRUE(copies.back()->TakeProblems().isEmpty());
    }
    EXPECT_EQ(Sql(File, "SELECT count(*) FROM saved_game").toInt(), TGameStore::MaxKeptGames);
    TGameStore one_more(File);
    // One game beyond the limit. Its start time of 99 is meant to be later than that of every game
    // kept by the loop.
    ASSERT_TRUE(one_more.SaveGame("the newest", 99));
    const QStringList said = one_more.TakeProblems();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains("The oldest game kept for later from other windows is dropped")) << said[0].toStdString();
    EXPECT_EQ(Sql(File, "SELECT count(*) FROM saved_game").toInt(), TGameStore::MaxKeptGames);
    // The cast is needed because SQLite never finds a text equal to a blob; without it the count
    // would be 0 even if the game were still there.
    EXPECT_EQ(Sql(File, "SELECT count(*) FROM saved_game WHERE state = CAST('again 0' AS BLOB)").toInt(), 0);
    QByteArray state;
    int64_t started = 0;
    ASSERT_TRUE(one_more.ReadSavedGame(&state, &started));
    EXPECT_EQ(state, "the newest");
}

TEST_F(HistoryStore, ADamagedFileIsSetAsideAndANewHistoryBegins)
{
    // A file that is no database at all, and a database whose table pages were overwritten
    // (its first page is whole, so the damage only shows when a game is written).
    struct Case {
        const char* Name;
        bool Garbage;
    };
    for (const Case& c : {Case{"not a database", true}, Case{"damaged pages", false}}) {
        SCOPED_TRACE(c.Name);
        // A folder for each case, so that the search for files set aside finds those of this case
        // alone.
        QTemporaryDir dir;
        const QString file = dir.filePath("zindaro.sqlite");
        if (c.Garbage) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(5000, 'z'));
        } else {
            {
                TGameStore store(file);
                for (int g = 0; g < 20; ++g)
                    store.WriteGame(MakeRecord(false, true, {{"Anna", TPlayerKind::Person, 84, true, true}},
                                               FullSheets(1, 7)));
            }
            // Moves the games from the write-ahead log into the main file. Pages still in the log
            // would be read from there, and the damage done below would stay hidden.
            Sql(file, "PRAGMA wal_checkpoint(TRUNCATE)");
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // Makes sure that more than 4096 bytes lie beyond the part left whole, so there really
            // is something to damage.
            ASSERT_GT(f.size(), 8192);
            f.seek(4096);
            f.write(QByteArray(static_cast<int>(f.size()) - 4096, '\xff'));
        }
        // Taken before the store opens the file, for the comparison with the copy set aside at the
        // end.
        const QByteArray damaged = Bytes(file);

        TGameStore store(file);
        const TGameRecord game = MakeRecord(false, true, {{"Ben", TPlayerKind::Person, 3, true, false}}, {{1, Ones, 3, 1}});
        // True although the history is damaged: the store has taken charge of the game and writes
        // it once the rebuild is done.
        EXPECT_TRUE(store.WriteGame(game));
        // Rebuilt beside the game; the game that found the damage is written after it.
        ASSERT_TRUE(WaitForWork(store));
        const QStringList problems = store.TakeProblems();
        ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
        EXPECT_TRUE(problems[0].contains("damaged")) << problems[0].toStdString();
        EXPECT_TRUE(store.Available());
        // Nothing readable was left in either case, so the new history holds exactly the game that
        // met the damage.
        EXPECT_EQ(store.ReadGames(), std::vector<TGameRecord>{game});
        // The damaged bytes are kept, whole, under the name the message gives.
        QStringList aside = QDir(dir.path()).entryList({"zindaro.sqlite.damaged-*"}, QDir::Files);
        // The pattern above would also match companion files with something after the time. The
        // expression keeps names that end in eight digits, a dash and six digits.
        aside = aside.filter(QRegularExpression("-[0-9]{8}-[0-9]{6}$"));
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(problems[0].contains(aside[0]));
        EXPECT_EQ(Bytes(dir.filePath(aside[0])), damaged);
    }
}

TEST_F(HistoryStore, ANewerSchemaIsLeftAloneAndGamesWait)
{
    QDir().mkpath(QFileInfo(File).absolutePath());
    Sql(File, "CREATE TABLE future(x)");
    Sql(File, QStringLiteral("PRAGMA user_version=%1").arg(TGameStore::SchemaVersion + 1));
    // The upgrade must not touch a schema it does not know, so the whole file is compared with
    // these bytes after two attempts to write.
    const QByteArray before = Bytes(File);

    TGameStore store(File);
    EXPECT_FALSE(store.Available());
    const QStringList problems = store.TakeProblems();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains("newer")) << problems[0].toStdString();
    EXPECT_FALSE(store.WriteGame(MakeRecord(false, true, {{"Anna", TPlayerKind::Person, 1, true, false}}, {})));
    // False from WriteGame does not mean the game is lost: it is counted as waiting, and the next
    // refused game brings the count in the message to 2.
    EXPECT_EQ(store.PendingGames(), 1);
    EXPECT_EQ(store.TakeProblems().size(), 1); // the waiting game is said
    EXPECT_FALSE(store.WriteGame(MakeRecord(false, true, {{"Anna", TPlayerKind::Person, 2, true, false}}, {})));
    const QStringList again = store.TakeProblems(); // and said again with the next one
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(again[0].contains("2 games wait")) << again[0].toStdString();
    EXPECT_EQ(Bytes(File), before);
    QString error;
    EXPECT_FALSE(store.ExportCsv(Dir.filePath("out.csv"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(HistoryStore, AnUnwritablePlaceMeansNoHistoryAndNoCrash)
{
    // Two places that fail for root as well: a folder that cannot be created under /proc, and a
    // path that is itself a folder and so cannot be opened as a database.
    std::vector<QString> places{"/proc/zindaro-no-such-folder/zindaro.sqlite", Dir.path()};
    // Folder permissions do not hold for root, who runs the tests in CI.
    QTemporaryDir locked;
    if (geteuid() != 0) {
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
        places.push_back(locked.filePath("zindaro.sqlite"));
    }
    for (const QString& place : places) {
        SCOPED_TRACE(place.toStdString());
        TGameStore store(place);
        EXPECT_FALSE(store.Available());
        EXPECT_EQ(store.TakeProblems().size(), 1);
        EXPECT_FALSE(store.WriteGame(MakeRecord(false, true, {{"Anna", TPlayerKind::Person, 1, true, false}}, {})));
        EXPECT_TRUE(store.Tables(false).TopTen.empty());
    }
    // Write permission comes back before QTemporaryDir removes the folder, since entries cannot be
    // deleted from a folder without it.
    QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(HistoryStore, ALockedDatabaseKeepsTheGameForTheNextWrite)
{
    TGameStore store(File);
    ASSERT_TRUE(store.Available());
    {
        // Another program holds the write lock for longer than the store waits.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "history-test-lock");
        db.setDatabaseName(File);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // BEGIN IMMEDIATE takes the write lock at once, without any change having to be made. A
        // plain BEGIN would take no lock until its first write, and the store would get through.
        ASSERT_TRUE(q.exec("BEGIN IMMEDIATE"));
        EXPECT_FALSE(store.WriteGame(MakeRecord(false, true, {{"Anna", TPlayerKind::Person, 1, true, false}}, {})));
        EXPECT_EQ(store.PendingGames(), 1);
        EXPECT_EQ(store.TakeProblems().size(), 1);
        q.exec("ROLLBACK");
    }
    // Comes after the block because Qt wants every QSqlDatabase and QSqlQuery of a connection gone
    // before the connection is removed.
    QSqlDatabase::removeDatabase("history-test-lock");
    // Writing Ben's game also brings in the one that waited, hence no pending games and two games
    // in the history.
    EXPECT_TRUE(store.WriteGame(MakeRecord(false, true, {{"Ben", TPlayerKind::Person, 2, true, false}}, {})));
    EXPECT_EQ(store.PendingGames(), 0);
    EXPECT_EQ(store.ReadGames().size(), 2u);
}

TEST_F(HistoryStore, TwoCopiesWritingAtOnceKeepEveryGame)
{
    ASSERT_TRUE(QFile::exists(HistoryTool));
    QDir().mkpath(QFileInfo(File).absolutePath());
    QProcess a, b;
    // Both processes start with no database there, so they may also meet while creating it. The
    // different seeds keep them from writing the same made-up games.
    a.start(HistoryTool, {"--games", "150", "--seed", "1", File});
    b.start(HistoryTool, {"--games", "150", "--seed", "2", File});
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    TGameStore store(File);
    EXPECT_EQ(store.ReadGames().size(), 300u);
}

TEST_F(HistoryStore, AKillWhileWritingLeavesOnlyWholeGames)
{
    ASSERT_TRUE(QFile::exists(HistoryTool));
    QDir().mkpath(QFileInfo(File).absolutePath());
    // The writer is killed at points that differ from run to run of the loop but not
    // between runs of the test.
    const int delaysMs[] = {37, 113, 71, 209, 5, 151, 89};
    // All seven writers use the same file, so each one after the first opens what a killed one
    // left behind. The delay also serves as the seed, which gives each writer games of its own.
    for (int delay : delaysMs) {
        QProcess writer;
        writer.start(HistoryTool, {"--forever", "--seed", QString::number(delay), File});
        ASSERT_TRUE(writer.waitForStarted());
        QThread::msleep(delay);
        // On Unix this sends SIGKILL, which the writer cannot catch, so it gets no chance to
        // finish or roll back its transaction. Waiting afterwards makes sure it is gone before the
        // next one starts.
        writer.kill();
        writer.waitForFinished();
    }
    EXPECT_EQ(Sql(File, "PRAGMA integrity_check").toString(), "ok");
    TGameStore store(File);
    ASSERT_TRUE(store.Available());
    for (const TGameRecord& g : store.ReadGames()) {
        // A finished game holds every row of every sheet, an ended one at least its players.
        ASSERT_FALSE(g.Players.empty());
        if (g.Finished) {
            // A professional game has one sheet for all its players, so 12 entries; a classic game
            // has one each, so three players give 36. Fewer would mean that part of a game had
            // been saved.
            EXPECT_EQ(g.Scores.size(), g.Professional ? 12u : 12u * g.Players.size());
        }
    }
    EXPECT_TRUE(store.WriteGame(MakeRecord(false, true, {{"Anna", TPlayerKind::Person, 1, true, false}}, {})));
}

TEST_F(HistoryStore, ExportWritesOneLinePerPlayerPerGame)
{
    TGameStore store(File);
    store.WriteGame(MakeRecord(false, true,
                               {{"=SUM(A1)", TPlayerKind::Person, 84, true, true},
                                {"Ann, \"the\" best", TPlayerKind::Computer, 12, false, false}},
                               FullSheets(2, 7)));
    store.WriteGame(MakeRecord(true, false, {{"Ben", TPlayerKind::Person, 5, false, false}, {"Cleo", TPlayerKind::Expert, 0, false, false}},
                               {{1, Ones, 5, 2}}));
    const QString csv = Dir.filePath("history.csv");
    QString error;
    ASSERT_TRUE(store.ExportCsv(csv, &error)) << error.toStdString();
    const QStringList lines = QString::fromUtf8(Bytes(csv)).split('\n', Qt::SkipEmptyParts);
    // One heading and two games of two players: 1 + 2 * 2 = 5. Skipping empty parts drops the
    // piece after a final line break.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith("game,started,ended,rules,finished,seat,name,kind,total,winner,third_throw,ones,"));
    // A name a spreadsheet would run as a formula stays text; commas and quotes are quoted.
    EXPECT_TRUE(lines[1].contains(",\"'=SUM(A1)\",person,84,yes,yes,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(",\"Ann, \"\"the\"\" best\",computer,12,no,no,")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("2,")) << lines[3].toStdString();
    // A scored row fills two columns, the score and its throw: 5 points at throw 2 for the ones.
    // The empty fields after it are rows not yet scored, which differ from a score of 0.
    EXPECT_TRUE(lines[3].contains(",professional,no,1,Ben,person,5,no,no,5,2,,,")) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].contains(",Cleo,expert,0,")) << lines[4].toStdString();
    // Unlike the store with its own file, the export does not create missing folders; it reports
    // failure.
    EXPECT_FALSE(store.ExportCsv(Dir.filePath("no/such/folder/x.csv"), &error));
}

} // namespace
