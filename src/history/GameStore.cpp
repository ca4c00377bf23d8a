#include "history/GameStore.h"

#include "history/BesideJob.h"
#include "base/SafeFile.h"
#include "game/GameCheck.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>
#include <array>
#include <atomic>
#include <functional>
#include <map>

using namespace StoreSql;

namespace {

// How long a copy of the game waits for another one that is writing.
constexpr int BusyTimeoutMs = 3000;
// Runs one statement on the open history; false once anything has failed.
using TRun = std::function<bool(const QString& Sql)>;

// Version 3 to 4: the zindaro flag of every player of every stored game recomputed from the
// scores (earlier versions counted any Zindaro row above 0, an empty one on a first throw too).
bool RecountZindaros(const TRun& Run, QSqlQuery& Q, TBesideJob*)
{
    std::vector<std::pair<qint64, int>> scored;
    if (Run("SELECT game_id, seat, score, throw_no FROM scores WHERE row_no = 12"))
        while (Q.next())
            if (IsZindaro({Q.value(1).toInt(), Zindaro, Q.value(2).toInt(), Q.value(3).toInt()}))
                scored.emplace_back(Q.value(0).toLongLong(), Q.value(1).toInt());
    Run("UPDATE players SET zindaro = 0");
    for (const auto& [game, seat] : scored)
        Run(QStringLiteral("UPDATE players SET zindaro = 1 WHERE game_id = %1 AND seat = %2").arg(game).arg(seat));
    return true;
}

// Version 5 to 6: the tables the Scores screen reads filled from the stored games, a few
// thousand games at a time so that a stop asked for is heard (the whole is one transaction:
// stopped, it is rolled back and done again on the next start). False when stopped.
bool FillSummaries(const TRun& Run, QSqlQuery& Q, TBesideJob* Job)
{
    constexpr qint64 Chunk = 500;
    qint64 last = 0;
    if (Run("SELECT coalesce(max(id), 0) FROM games") && Q.next())
        last = Q.value(0).toLongLong();
    for (qint64 from = 0; from < last; from += Chunk) {
        if (Job && Job->Stopping())
            return false;
        Run(QStringLiteral("INSERT INTO finished_seats SELECT * FROM finished_seats_of_games WHERE game_id > %1 AND game_id <= %2")
                .arg(from)
                .arg(from + Chunk));
        if (Job)
            Job->SetProgress(std::min(last, from + Chunk), last);
    }
    return true;
}

// Each step leads from schema version k to k + 1: its statements, then its step function if
// it has one, all in one transaction with the new user_version, so a database is always at
// one whole version.
struct TMigration {
    std::vector<const char*> Sql;
    // False: asked to stop before it was done (Job: the thread it runs on, if any).
    bool (*Step)(const TRun& Run, QSqlQuery& Q, TBesideJob* Job) = nullptr;
    // Long on a large history: run on a thread beside the game (TBesideJob).
    bool Beside = false;
};
const std::vector<TMigration> Migrations = {
    {{
        "CREATE TABLE games("
        " id INTEGER PRIMARY KEY,"
        " started INTEGER NOT NULL," // seconds since 1970, UTC
        " ended INTEGER NOT NULL,"
        " professional INTEGER NOT NULL,"
        " finished INTEGER NOT NULL)", // 0: ended early with End Game
        "CREATE TABLE players("
        " game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
        " seat INTEGER NOT NULL CHECK(seat BETWEEN 1 AND 5),"
        " name TEXT NOT NULL,"
        " kind TEXT NOT NULL,"
        " total INTEGER NOT NULL,"
        " winner INTEGER NOT NULL,"
        " third_throw INTEGER NOT NULL,"
        " zindaro INTEGER NOT NULL," // the Zindaro row scored with five equal dice
        " PRIMARY KEY(game_id, seat)) WITHOUT ROWID",
        "CREATE TABLE scores("
        " game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
        " turn INTEGER NOT NULL," // the order in which the scores went onto the sheet
        " seat INTEGER NOT NULL,"
        " row_no INTEGER NOT NULL CHECK(row_no BETWEEN 1 AND 12),"
        " score INTEGER NOT NULL,"
        " throw_no INTEGER NOT NULL CHECK(throw_no BETWEEN 1 AND 3),"
        " PRIMARY KEY(game_id, turn)) WITHOUT ROWID",
        "CREATE INDEX players_by_name ON players(name, kind)",
    }},
    {{
        // The game left running when the window closed, to be continued on the next start.
        "CREATE TABLE saved_game("
        " id INTEGER PRIMARY KEY CHECK(id = 1),"
        " saved INTEGER NOT NULL," // seconds since 1970, UTC
        " started INTEGER NOT NULL,"
        " state BLOB NOT NULL)",
    }},
    {{
        // One game kept for later per copy of the game closed mid-game, not one in all.
        "CREATE TABLE saved_game_new("
        " id INTEGER PRIMARY KEY,"
        " saved INTEGER NOT NULL,"
        " started INTEGER NOT NULL,"
        " state BLOB NOT NULL)",
        "INSERT INTO saved_game_new SELECT id, saved, started, state FROM saved_game",
        "DROP TABLE saved_game",
        "ALTER TABLE saved_game_new RENAME TO saved_game",
    }},
    {{}, RecountZindaros},
    {{
        // Version 4 to 5: every game as it can be played again: the dice generator's seed
        // (hex) and its moves (NULL for games kept before), and whether undo or the hint was used.
        "ALTER TABLE games ADD COLUMN seed TEXT",
        "ALTER TABLE games ADD COLUMN moves TEXT",
        "ALTER TABLE games ADD COLUMN helped INTEGER NOT NULL DEFAULT 0",
    }},
    {{
        // Version 5 to 6: what the Scores screen shows kept with every write, so that it
        // costs the same at any size of history. The database keeps it itself (triggers):
        // every player of a finished game is also a row of finished_seats, indexed for the
        // top ten and for a player's last games, and each of those rows adds to the player's
        // figures and to the spread of their totals. A file set back to an older version
        // (by hand) has them made anew.
        "DROP TRIGGER IF EXISTS seat_finished",
        "DROP TRIGGER IF EXISTS seat_counted",
        "DROP VIEW IF EXISTS finished_seats_of_games",
        "DROP TABLE IF EXISTS finished_seats",
        "DROP TABLE IF EXISTS figures",
        "DROP TABLE IF EXISTS spread",
        // A game waiting to be written is looked up by its times (written once only).
        "CREATE INDEX IF NOT EXISTS games_by_time ON games(started, ended)",
        "CREATE VIEW finished_seats_of_games AS"
        " SELECT p.game_id AS game_id, p.seat AS seat, g.professional AS professional, g.helped AS helped,"
        " g.started AS started, g.ended AS ended, p.name AS name, p.kind AS kind, p.total AS total,"
        " p.winner AS winner, p.third_throw AS third_throw, p.zindaro AS zindaro"
        " FROM players p JOIN games g ON g.id = p.game_id WHERE g.finished = 1",
        "CREATE TABLE finished_seats("
        " game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
        " seat INTEGER NOT NULL,"
        " professional INTEGER NOT NULL,"
        " helped INTEGER NOT NULL,"
        " started INTEGER NOT NULL,"
        " ended INTEGER NOT NULL,"
        " name TEXT NOT NULL,"
        " kind TEXT NOT NULL,"
        " total INTEGER NOT NULL,"
        " winner INTEGER NOT NULL,"
        " third_throw INTEGER NOT NULL,"
        " zindaro INTEGER NOT NULL,"
        " PRIMARY KEY(game_id, seat)) WITHOUT ROWID",
        "CREATE INDEX finished_by_total ON finished_seats(professional, total DESC, ended, seat) WHERE helped = 0",
        "CREATE INDEX finished_by_player ON finished_seats(name, kind, professional, ended, game_id, total)",
        "CREATE TABLE figures("
        " professional INTEGER NOT NULL,"
        " name TEXT NOT NULL,"
        " kind TEXT NOT NULL,"
        " games INTEGER NOT NULL,"
        " wins INTEGER NOT NULL,"
        " total_sum INTEGER NOT NULL,"
        " best INTEGER NOT NULL,"
        " third_throws INTEGER NOT NULL,"
        " zindaros INTEGER NOT NULL,"
        " PRIMARY KEY(professional, name, kind)) WITHOUT ROWID",
        "CREATE INDEX figures_by_games ON figures(professional, games DESC, name, kind)",
        "CREATE TABLE spread("
        " professional INTEGER NOT NULL,"
        " name TEXT NOT NULL,"
        " kind TEXT NOT NULL,"
        " total INTEGER NOT NULL,"
        " games INTEGER NOT NULL,"
        " PRIMARY KEY(professional, name, kind, total)) WITHOUT ROWID",
        "CREATE TRIGGER seat_finished AFTER INSERT ON players BEGIN"
        " INSERT INTO finished_seats SELECT * FROM finished_seats_of_games WHERE game_id = NEW.game_id AND seat = NEW.seat;"
        " END",
        "CREATE TRIGGER seat_counted AFTER INSERT ON finished_seats BEGIN"
        " INSERT INTO figures VALUES(NEW.professional, NEW.name, NEW.kind, 1, NEW.winner, NEW.total, NEW.total,"
        " NEW.third_throw, NEW.zindaro) ON CONFLICT(professional, name, kind) DO UPDATE SET games = games + 1,"
        " wins = wins + excluded.wins, total_sum = total_sum + excluded.total_sum, best = max(best, excluded.best),"
        " third_throws = third_throws + excluded.third_throws, zindaros = zindaros + excluded.zindaros;"
        " INSERT INTO spread VALUES(NEW.professional, NEW.name, NEW.kind, NEW.total, 1)"
        " ON CONFLICT(professional, name, kind, total) DO UPDATE SET games = games + 1;"
        " END",
    }, FillSummaries, true},
};

} // namespace

namespace StoreSql {

TFault Upgrade(const QSqlDatabase& Db, bool Inline, TBesideJob* Job)
{
    TFault fault;
    QSqlQuery q(Db);
    auto run = [&](const QString& Sql) {
        if (!fault.Failed() && !q.exec(Sql))
            fault = {NativeCode(q.lastError()), q.lastError().text()};
        return !fault.Failed();
    };
    if (!run("BEGIN IMMEDIATE") || !run("PRAGMA user_version") || !q.next())
        return fault;
    for (int v = q.value(0).toInt(); v < TGameStore::SchemaVersion && !fault.Failed() && !(Inline && Migrations[v].Beside); ++v) {
        for (const char* sql : Migrations[v].Sql)
            run(sql);
        if (!fault.Failed() && Migrations[v].Step && !Migrations[v].Step(run, q, Job))
            fault = {0, QStringLiteral("stopped")};
        run(QStringLiteral("PRAGMA user_version=%1").arg(v + 1));
    }
    if (!fault.Failed())
        run("COMMIT");
    else
        q.exec("ROLLBACK");
    return fault;
}

QSqlDatabase Connect(const QString& Name, const QString& File, const QString& Options)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", Name);
    db.setDatabaseName(File);
    db.setConnectOptions(Options);
    return db;
}

} // namespace StoreSql

namespace {

// The work of a job beside the game: Db's upgrade from its version to the last.
QString UpgradeBeside(const QString& File, TBesideJob& Job)
{
    static std::atomic<int> Count{0};
    const QString name = QStringLiteral("zindaro-upgrade-%1").arg(++Count);
    QString finding;
    {
        QSqlDatabase db = Connect(name, File, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        if (!db.open())
            finding = db.lastError().text();
        else {
            QSqlQuery(db).exec("PRAGMA foreign_keys=ON");
            // Another copy upgrading the same file holds the lock: asked again until it is done.
            TFault fault = Upgrade(db, false, &Job);
            while ((fault.Code == Busy || fault.Code == Locked) && !Job.Stopping())
                fault = Upgrade(db, false, &Job);
            finding = fault.Text;
        }
    }
    QSqlDatabase::removeDatabase(name);
    return finding;
}

// The work of the check of every page of a history too large to check as the game starts:
// read-only, beside the game's writes (the write-ahead log lets it); what it found wrong.
QString CheckPages(const QString& File)
{
    static std::atomic<int> Count{0};
    const QString name = QStringLiteral("zindaro-page-check-%1").arg(++Count);
    QString damage;
    {
        QSqlDatabase db = Connect(name, File, QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("PRAGMA quick_check") && q.next() && q.value(0).toString() != "ok")
                damage = q.value(0).toString();
            else if (IsDamage(NativeCode(q.lastError())))
                damage = q.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return damage;
}

} // namespace

// What the Scores screen reads, and the look for a game written already, each from an index of the tables kept with every write
// (the tests look at their query plans).
const char* const TGameStore::TopTenSql = "SELECT name, kind, total, started, game_id FROM finished_seats "
                                          "WHERE professional = ? AND helped = 0 ORDER BY total DESC, ended, seat";
const char* const TGameStore::FiguresSql = "SELECT name, kind, games, wins, CAST(total_sum AS REAL) / games, best, third_throws, "
                                           "zindaros FROM figures WHERE professional = ? ORDER BY games DESC, name, kind";
const char* const TGameStore::TotalsSql = "SELECT total FROM finished_seats WHERE name = ? AND kind = ? AND professional = ? "
                                          "ORDER BY ended DESC, game_id DESC LIMIT ?";
const char* const TGameStore::SameGameSql = "SELECT id FROM games WHERE started = ? AND ended = ? AND professional = ? "
                                            "AND finished = ?";
const char* const TGameStore::SpreadSql = "SELECT total, games FROM spread WHERE name = ? AND kind = ? AND professional = ? "
                                          "ORDER BY total";

QString TGameStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/zindaro.sqlite";
}

TGameStore::TGameStore(const QString& Path, bool MakeFolder) : FPath(Path), FMakeFolder(MakeFolder), FGameJournal(Path)
{
    static std::atomic<int> Count{0};
    FConnection = QStringLiteral("zindaro-history-%1").arg(++Count);
    Open(true);
    TakeJournal();
}

TGameStore::~TGameStore()
{
    // A rebuild done a moment ago still has its new file swapped in.
    if (FRebuild && FRebuild->Done())
        FinishRebuild();
    Close();
    // Nothing waits and no game runs: this copy's journal is done with.
    if (FPending.empty() && FPlaying.empty())
        FGameJournal.Remove();
}

void TGameStore::Close()
{
    FRebuild.reset();
    FUpgrade.reset();
    FPageCheck.reset();
    if (QSqlDatabase::contains(FConnection)) {
        {
            QSqlDatabase db = QSqlDatabase::database(FConnection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(FConnection);
    }
    FAvailable = false;
}

void TGameStore::Problem(const QString& Sentence)
{
    // Each trouble is told once, however often it comes back.
    if (FTold.contains(Sentence))
        return;
    FTold << Sentence;
    FProblems << Sentence;
}

void TGameStore::Fail(const QString& Sentence)
{
    Close();
    Problem(Sentence);
}

QStringList TGameStore::TakeProblems()
{
    QStringList p;
    p.swap(FProblems);
    return p;
}

bool TGameStore::Open(bool MayRecover)
{
    Close();
    if (!QSqlDatabase::isDriverAvailable("QSQLITE")) {
        Problem(QCoreApplication::translate("History", "History is off: Qt's SQLite driver is not installed."));
        return false;
    }
    const QFileInfo info(FPath);
    if (FMakeFolder ? !QDir().mkpath(info.absolutePath()) : !info.absoluteDir().exists()) {
        Problem((FMakeFolder ? QCoreApplication::translate("History", "History is off: cannot create the folder %1.")
                             : QCoreApplication::translate("History", "History is off: there is no folder %1."))
                    .arg(Shown(info.absolutePath())));
        return false;
    }
    QString why;
    if (!MayReplace(FPath, &why)) {
        Problem(QCoreApplication::translate("History", "History is off: %1.").arg(why));
        return false;
    }
    if (info.exists() && !info.isReadable()) {
        Problem(QCoreApplication::translate("History", "History is off: cannot read %1; it is left as it is.").arg(Shown(FPath)));
        return false;
    }
    if (MayRecover && ResumeRebuild())
        return false;

    TFault fault;
    int version = 0;
    bool newer = false;
    const bool large = info.exists() && info.size() > InlineCheckBytes;
    {
        QSqlDatabase db = Connect(FConnection, FPath, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        if (!db.open()) {
            fault = {NativeCode(db.lastError()), db.lastError().text()};
        } else {
            QSqlQuery q(db);
            auto run = [&](const QString& Sql) {
                if (fault.Code == 0 && fault.Text.isEmpty() && !q.exec(Sql))
                    fault = {NativeCode(q.lastError()), q.lastError().text()};
                return fault.Text.isEmpty();
            };
            if (run("PRAGMA user_version") && q.next())
                version = q.value(0).toInt();
            // Reading the schema touches the first pages: a file that is no database says so here.
            run("SELECT count(*) FROM sqlite_master");
            // Damage elsewhere shows in a check of every page, cheap enough on a small history
            // to run as the game starts; a larger one is checked beside the game (CheckPages).
            if (fault.Text.isEmpty() && !large && run("PRAGMA quick_check")
                && q.next() && q.value(0).toString() != "ok")
                fault = {Corrupt, QCoreApplication::translate("History", "the check of its pages found: %1").arg(q.value(0).toString())};
            newer = fault.Text.isEmpty() && version > SchemaVersion;
            // Turning a file to write-ahead logging takes an exclusive lock without waiting
            // for it: two copies opening a new history at once would find it busy. Asked
            // again until the busy time is over (a file already in WAL mode answers at once).
            if (!newer) {
                const QDeadlineTimer busyUntil(BusyTimeoutMs);
                while (!run("PRAGMA journal_mode=WAL") && fault.Code == Busy && !busyUntil.hasExpired()) {
                    fault = {};
                    QThread::msleep(5);
                }
            }
            run("PRAGMA foreign_keys=ON");
            // With a write-ahead log a commit survives a killed program at this level too;
            // only a power cut may lose the last few games.
            run("PRAGMA synchronous=NORMAL");
            // Upgraded in one write transaction; on a large history the long steps are left
            // for a job beside the game.
            if (!newer && !fault.Failed()) {
                fault = Upgrade(db, large, nullptr);
                if (run("PRAGMA user_version") && q.next())
                    version = q.value(0).toInt();
            }
        }
    }
    if (newer) {
        Fail(QCoreApplication::translate("History", "History is off: %1 was written by a newer Zindaro (schema %2, this one knows %3); "
                            "it is left as it is.")
                 .arg(Shown(FPath))
                 .arg(version)
                 .arg(SchemaVersion));
        return false;
    }
    if (fault.Text.isEmpty()) {
        FAvailable = true;
        if (large)
            FPageCheck = std::make_unique<TBesideJob>([File = FPath](TBesideJob&) { return CheckPages(File); });
        if (version < SchemaVersion)
            FUpgrade = std::make_unique<TBesideJob>([File = FPath](TBesideJob& Job) { return UpgradeBeside(File, Job); });
        return true;
    }
    Close();
    if (IsDamage(fault.Code) && MayRecover) {
        StartRebuild();
        return false;
    }
    if (IsDamage(fault.Code))
        Problem(QCoreApplication::translate("History", "History is off: %1 is damaged and could not be set aside (%2).")
                    .arg(Shown(FPath), fault.Text));
    else if (fault.Code == Busy || fault.Code == Locked)
        Problem(QCoreApplication::translate("History", "History is off: %1 is locked by another program; it is left as it is.").arg(Shown(FPath)));
    else if (fault.Code == ReadOnly || fault.Code == CantOpen)
        Problem(QCoreApplication::translate("History", "History is off: cannot write %1 (%2); it is left as it is.").arg(Shown(FPath), fault.Text));
    else
        Problem(QCoreApplication::translate("History", "History is off: %1 cannot be used (%2); it is left as it is.").arg(Shown(FPath), fault.Text));
    return false;
}

bool TGameStore::SaveGame(const QByteArray& State, int64_t Started, TKeptBy By)
{
    if (!FAvailable) {
        Problem(QCoreApplication::translate("History", "The game cannot be kept for later: %1 cannot be used.").arg(Shown(FPath)));
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    QSqlQuery q(db);
    // This copy's own game replaces the one it kept before; another copy's stays.
    bool ok = q.exec("BEGIN IMMEDIATE");
    if (ok && FSavedId != 0 && By == TKeptBy::ThisCopy) {
        q.prepare("DELETE FROM saved_game WHERE id = ?");
        q.addBindValue(FSavedId);
        ok = q.exec();
    }
    if (ok) {
        q.prepare("INSERT INTO saved_game(saved, started, state) VALUES(?, ?, ?)");
        q.addBindValue(QVariant::fromValue<qint64>(QDateTime::currentSecsSinceEpoch()));
        q.addBindValue(QVariant::fromValue<qint64>(Started));
        q.addBindValue(State);
        ok = q.exec();
    }
    const qint64 id = ok ? q.lastInsertId().toLongLong() : 0;
    // Beyond the most kept, the oldest goes, and that is said.
    int dropped = 0;
    if (ok && q.exec(QStringLiteral("SELECT count(*) FROM saved_game")) && q.next())
        dropped = std::max(0, q.value(0).toInt() - MaxKeptGames);
    if (ok && dropped > 0)
        ok = q.exec(QStringLiteral("DELETE FROM saved_game WHERE id IN (SELECT id FROM saved_game ORDER BY id LIMIT %1)")
                        .arg(dropped));
    ok = ok && q.exec("COMMIT");
    if (ok) {
        if (By == TKeptBy::ThisCopy) {
            FSavedId = id;
            // Put away: the journal keeps the game no more.
            KeepPlaying(0, {});
        }
        if (dropped > 0)
            Say(dropped == 1
                    ? QCoreApplication::translate(
                          "History", "The oldest game kept for later from other windows is dropped: %1 are kept at most.")
                          .arg(MaxKeptGames)
                    : QCoreApplication::translate(
                          "History", "The %1 oldest games kept for later from other windows are dropped: %2 are kept at most.")
                          .arg(dropped)
                          .arg(MaxKeptGames));
        return true;
    }
    Problem(QCoreApplication::translate("History", "The game cannot be kept for later (%1).").arg(q.lastError().text()));
    q.exec("ROLLBACK");
    return false;
}

bool TGameStore::ReadSavedGame(QByteArray* State, int64_t* Started)
{
    if (!FAvailable)
        return false;
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The newest first; the others are offered in turn as each is taken up.
    if (!q.exec("SELECT state, started FROM saved_game ORDER BY id DESC LIMIT 1") || !q.next())
        return false;
    *State = q.value(0).toByteArray();
    *Started = q.value(1).toLongLong();
    return true;
}

TGameStore::TTaken TGameStore::TakeSavedGame(const QByteArray& State)
{
    if (!FAvailable)
        return TTaken::Unknown;
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    QSqlQuery q(db);
    // One statement: of two windows taking it at once, one deletes the row and the other
    // finds nothing. An empty entry is matched by its length: an empty array binds as NULL,
    // equal to nothing.
    if (State.isEmpty()) {
        q.prepare("DELETE FROM saved_game WHERE id = (SELECT id FROM saved_game WHERE length(state) = 0 LIMIT 1)");
    } else {
        q.prepare("DELETE FROM saved_game WHERE id = (SELECT id FROM saved_game WHERE state = ? LIMIT 1)");
        q.addBindValue(State);
    }
    if (!q.exec())
        return TTaken::Unknown;
    return q.numRowsAffected() == 1 ? TTaken::Taken : TTaken::Gone;
}

void TGameStore::DropSavedGame(const QByteArray& State)
{
    // Left in place by a store that cannot be asked: it is offered again, which harms nothing.
    TakeSavedGame(State);
}

std::vector<TGameRecord> TGameStore::ReadGames()
{
    std::vector<TGameRecord> games;
    if (!FAvailable)
        return games;
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    std::map<qint64, size_t> index;
    q.exec("SELECT id, started, ended, professional, finished, seed, moves, helped FROM games ORDER BY id");
    while (q.next()) {
        TGameRecord r;
        r.Started = q.value(1).toLongLong();
        r.Ended = q.value(2).toLongLong();
        r.Professional = q.value(3).toInt() != 0;
        r.Finished = q.value(4).toInt() != 0;
        ReadMovesColumns(q, &r);
        index[q.value(0).toLongLong()] = games.size();
        games.push_back(std::move(r));
    }
    q.exec("SELECT game_id, name, kind, total, winner, third_throw FROM players ORDER BY game_id, seat");
    while (q.next()) {
        const auto it = index.find(q.value(0).toLongLong());
        if (it == index.end())
            continue;
        TRecordPlayer p;
        p.Name = q.value(1).toString().toStdString();
        ParsePlayerKind(q.value(2).toString().toStdString(), &p.Kind);
        p.Total = q.value(3).toInt();
        p.Winner = q.value(4).toInt() != 0;
        p.ThirdThrowUsed = q.value(5).toInt() != 0;
        games[it->second].Players.push_back(std::move(p));
    }
    q.exec("SELECT game_id, seat, row_no, score, throw_no FROM scores ORDER BY game_id, turn");
    while (q.next()) {
        const auto it = index.find(q.value(0).toLongLong());
        if (it != index.end())
            games[it->second].Scores.push_back({q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()});
    }
    return games;
}

std::vector<bool> TGameStore::NewBests(const TGameRecord& Record)
{
    std::vector<bool> best(Record.Players.size(), false);
    if (!FAvailable || !Record.Finished || Working())
        return best;
    QSqlQuery q(QSqlDatabase::database(FConnection, false));
    q.setForwardOnly(true);
    for (size_t s = 0; s < Record.Players.size(); ++s) {
        const TRecordPlayer& p = Record.Players[s];
        q.prepare("SELECT best FROM figures WHERE professional = ? AND name = ? AND kind = ?");
        q.addBindValue(Record.Professional ? 1 : 0);
        q.addBindValue(QString::fromStdString(p.Name));
        q.addBindValue(KindText(p.Kind));
        // A first game beats nothing.
        best[s] = q.exec() && q.next() && p.Total > q.value(0).toInt();
    }
    return best;
}

TScoreTables TGameStore::Tables(bool Professional)
{
    TScoreTables t;
    Poll();
    if (FRebuild || FWaitingForRebuild) {
        //: While a damaged history is rebuilt beside the game: %1 games of %2 done
        t.Working = QCoreApplication::translate("History", "Rebuilding the history (%1 of %2 games)…")
                        .arg(FRebuild ? FRebuild->DoneCount() : 0)
                        .arg(FRebuild ? FRebuild->OfCount() : 0);
        return t;
    }
    if (Working()) {
        //: While the history is upgraded beside the game: %1 games of %2 done
        t.Working = QCoreApplication::translate("History", "Bringing the history up to date (%1 of %2 games)…")
                        .arg(FUpgrade->DoneCount())
                        .arg(FUpgrade->OfCount());
        return t;
    }
    if (!FAvailable)
        return t;
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(TopTenSql);
    q.addBindValue(Professional ? 1 : 0);
    q.exec();
    // Down the ranking until ten places are filled by games the rules can give.
    std::map<qint64, bool> possible;
    while (t.TopTen.size() < 10 && q.next()) {
        const qint64 id = q.value(4).toLongLong();
        if (!possible.contains(id))
            possible[id] = RecordBroken(ReadGame(id)).empty();
        if (!possible[id])
            continue;
        TTopEntry e;
        e.Name = q.value(0).toString();
        ParsePlayerKind(q.value(1).toString().toStdString(), &e.Kind);
        e.Total = q.value(2).toInt();
        e.Started = q.value(3).toLongLong();
        t.TopTen.push_back(e);
    }
    q.prepare(FiguresSql);
    q.addBindValue(Professional ? 1 : 0);
    q.exec();
    while (q.next()) {
        TPlayerFigures f;
        f.Name = q.value(0).toString();
        ParsePlayerKind(q.value(1).toString().toStdString(), &f.Kind);
        f.Games = q.value(2).toInt();
        f.Wins = q.value(3).toInt();
        f.Mean = q.value(4).toDouble();
        f.Best = q.value(5).toInt();
        f.ThirdThrows = q.value(6).toInt();
        f.Zindaros = q.value(7).toInt();
        t.Players.push_back(f);
    }
    return t;
}

std::vector<int> TGameStore::Totals(const QString& Name, TPlayerKind Kind, bool Professional, int Count)
{
    std::vector<int> totals;
    if (!FAvailable || Working())
        return totals;
    QSqlQuery q(QSqlDatabase::database(FConnection, false));
    q.setForwardOnly(true);
    q.prepare(TotalsSql);
    q.addBindValue(Name);
    q.addBindValue(KindText(Kind));
    q.addBindValue(Professional ? 1 : 0);
    q.addBindValue(Count > 0 ? Count : -1);
    q.exec();
    while (q.next())
        totals.push_back(q.value(0).toInt());
    std::reverse(totals.begin(), totals.end());
    return totals;
}

std::vector<int> TGameStore::Spread(const QString& Name, TPlayerKind Kind, bool Professional)
{
    std::vector<int> totals;
    if (!FAvailable || Working())
        return totals;
    QSqlQuery q(QSqlDatabase::database(FConnection, false));
    q.setForwardOnly(true);
    q.prepare(SpreadSql);
    q.addBindValue(Name);
    q.addBindValue(KindText(Kind));
    q.addBindValue(Professional ? 1 : 0);
    q.exec();
    while (q.next())
        totals.insert(totals.end(), static_cast<size_t>(q.value(1).toLongLong()), q.value(0).toInt());
    return totals;
}
