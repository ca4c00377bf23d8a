/*
 * Keeps ended games and one suspended game in an SQLite file, and answers score tables, player
 * totals, new bests and a CSV export from it. The constructor opens the file and brings its schema
 * up to date; only then is FAvailable set, and it guards the reads and writes that follow. Records
 * pass through the queue FPending, so a game that could not be written is tried again with the
 * next one. A damaged file, noticed on opening or on writing, is renamed and a new one begun.
 * Troubles are gathered as sentences until the caller takes them.
 */
#include "app/GameStore.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>
#include <array>
#include <atomic>
#include <map>

namespace {

// SQLite's primary result codes, as Qt SQL passes them on in QSqlError::nativeErrorCode().
constexpr int SqliteBusy = 5, SqliteLocked = 6, SqliteReadOnly = 8, SqliteCorrupt = 11, SqliteCantOpen = 14,
              SqliteNotADatabase = 26;

// How long a copy of the game waits for another one that is writing.
constexpr int BusyTimeoutMs = 3000;

// Each step leads from schema version k to k + 1 and runs in one transaction with the new
// user_version, so a database is always at one whole version.
const std::vector<std::vector<const char*>> Migrations = {
    {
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
    },
    {
        // The game left running when the window closed, to be continued on the next start.
        "CREATE TABLE saved_game("
        " id INTEGER PRIMARY KEY CHECK(id = 1),"
        " saved INTEGER NOT NULL," // seconds since 1970, UTC
        " started INTEGER NOT NULL,"
        " state BLOB NOT NULL)",
    },
};

// Qt hands the code over as text; an empty or non-numeric one becomes 0, so 0 does not prove that
// a statement succeeded.
int NativeCode(const QSqlError& Error) { return Error.nativeErrorCode().toInt(); }

// Only these two codes lead to the file being moved aside. A busy, locked or read-only file may be
// perfectly good and stays where it is.
bool IsDamage(int Code) { return Code == SqliteCorrupt || Code == SqliteNotADatabase; }

// This spelling is stored in the players table and compared in Totals, so renaming a kind would
// cut its older games off from the newer ones.
QString KindText(TPlayerKind Kind)
{
    const std::string_view name = PlayerKindName(Kind);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString Shown(const QString& Path) { return QDir::toNativeSeparators(Path); }

// A failed statement: its SQLite code and text.
struct TSqlFault {
    int Code = 0;
    // Empty as long as nothing has failed. The success tests look at this text, since the code may
    // be 0 for a failure too.
    QString Text;
};

QString CsvField(const QString& Field)
{
    QString f = Field;
    // A cell beginning with one of these is taken for a formula by spreadsheets: keep it text.
    if (!f.isEmpty() && QStringLiteral("=+-@\t\r").contains(f[0]))
        f.prepend('\'');
    // The apostrophe is in this list so that a cell guarded above is quoted as well: =1+1 is
    // written as "'=1+1". Inner quotes are doubled, so Al "Ace" becomes "Al ""Ace""". An empty
    // field stays empty.
    if (f.contains(',') || f.contains('"') || f.contains('\n') || f.contains('\r') || f.contains('\''))
        f = '"' + f.replace('"', "\"\"") + '"';
    return f;
}

// Local time with its offset spelled out: second 0 in a zone one hour ahead gives
// 1970-01-01T01:00:00+01:00. Without the conversion to a fixed offset, Qt would print the local
// time alone and the reader could not tell the zone.
QString IsoTime(int64_t Seconds)
{
    const QDateTime t = QDateTime::fromSecsSinceEpoch(Seconds);
    return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODate);
}

} // namespace

QString TGameStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/zindaro.sqlite";
}

TGameStore::TGameStore(const QString& Path) : FPath(Path)
{
    // Qt keeps connections in one register for the whole process, by name. The counter gives each
    // store a name of its own, so a second store does not replace the first one's connection.
    static std::atomic<int> Count{0};
    FConnection = QStringLiteral("zindaro-history-%1").arg(++Count);
    Open(true);
}

TGameStore::~TGameStore() { Close(); }

// May be called with nothing open, as Open does on its first run.
void TGameStore::Close()
{
    if (QSqlDatabase::contains(FConnection)) {
        {
            // The handle lives in a block of its own because removeDatabase needs every
            // QSqlDatabase copy gone first. The false keeps database() from opening a closed
            // connection just to close it.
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
    // FTold is kept for the store's lifetime while TakeProblems empties FProblems. The whole
    // sentence is the key: a message that changes from "this game is" to "2 games are" counts as
    // new and is told again.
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

// On success the connection is open and FAvailable is true; on failure the connection is closed
// and a problem is noted. MayRecover allows one renaming of a damaged file; the second call passes
// false, so the recursion ends there.
bool TGameStore::Open(bool MayRecover)
{
    Close();
    if (!QSqlDatabase::isDriverAvailable("QSQLITE")) {
        Problem("History is off: Qt's SQLite driver is not installed.");
        return false;
    }
    const QFileInfo info(FPath);
    // SQLite creates a missing file but not a missing folder. mkpath also succeeds when the folder
    // is already there.
    if (!QDir().mkpath(info.absolutePath())) {
        Problem(QStringLiteral("History is off: cannot create the folder %1.").arg(Shown(info.absolutePath())));
        return false;
    }
    // A missing file passes, since opening will create it. A folder or an unreadable file under
    // this name is turned away before SQLite sees it.
    if (info.exists() && (!info.isFile() || !info.isReadable())) {
        Problem(QStringLiteral("History is off: cannot read %1; it is left as it is.").arg(Shown(FPath)));
        return false;
    }

    TSqlFault fault;
    int version = 0;
    bool newer = false;
    {
        // db and the query below must go out of scope before Close removes the connection, which
        // is why the results are carried out in fault, version and newer.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", FConnection);
        db.setDatabaseName(FPath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        if (!db.open()) {
            fault = {NativeCode(db.lastError()), db.lastError().text()};
        } else {
            QSqlQuery q(db);
            // Does nothing once a statement has failed, so the steps below can follow one another
            // without checks and the first error is the one reported.
            auto run = [&](const QString& Sql) {
                if (fault.Code == 0 && fault.Text.isEmpty() && !q.exec(Sql))
                    fault = {NativeCode(q.lastError()), q.lastError().text()};
                return fault.Text.isEmpty();
            };
            // A file just created reports version 0 and so goes through the migrations from the
            // first.
            if (run("PRAGMA user_version") && q.next())
                version = q.value(0).toInt();
            // Reading the schema touches the first pages: a file that is no database says so here.
            run("SELECT count(*) FROM sqlite_master");
            // Settled before the journal mode and the migrations, which would write to the file.
            // The foreign_keys and synchronous settings further down affect only this connection.
            newer = fault.Text.isEmpty() && version > SchemaVersion;
            // Turning a file to write-ahead logging takes an exclusive lock without waiting
            // for it: two copies opening a new history at once would find it busy. Asked
            // again until the busy time is over (a file already in WAL mode answers at once).
            if (!newer) {
                const QDeadlineTimer busyUntil(BusyTimeoutMs);
                while (!run("PRAGMA journal_mode=WAL") && fault.Code == SqliteBusy && !busyUntil.hasExpired()) {
                    // The fault has to be cleared, or run would skip the next try. When the time
                    // is up the busy fault stays and ends as the "locked by another program"
                    // sentence.
                    fault = {};
                    QThread::msleep(5);
                }
            }
            // SQLite keeps this setting per connection, not in the file, and ignores the statement
            // inside a transaction, so it has to come before BEGIN.
            run("PRAGMA foreign_keys=ON");
            // With a write-ahead log a commit survives a killed program at this level too;
            // only a power cut may lose the last few games.
            run("PRAGMA synchronous=NORMAL");
            // Upgrade inside one write transaction, reading the version again under the lock:
            // another copy of the game may have upgraded the file in the meantime.
            if (!newer && run("BEGIN IMMEDIATE") && run("PRAGMA user_version") && q.next()) {
                version = q.value(0).toInt();
                // Migrations[v] leads from v to v + 1: a file at version 1 skips the first list
                // and gets only the saved_game table. SchemaVersion must not exceed the number of
                // lists, or the index runs past the end.
                for (int v = version; v < SchemaVersion && fault.Text.isEmpty(); ++v) {
                    for (const char* sql : Migrations[v])
                        run(sql);
                    run(QStringLiteral("PRAGMA user_version=%1").arg(v + 1));
                }
                // The rollback goes straight to q because run does nothing while a fault is set.
                if (fault.Text.isEmpty())
                    run("COMMIT");
                else
                    q.exec("ROLLBACK");
            }
        }
    }
    if (newer) {
        Fail(QStringLiteral("History is off: %1 was written by a newer Zindaro (schema %2, this one knows %3); "
                            "it is left as it is.")
                 .arg(Shown(FPath))
                 .arg(version)
                 .arg(SchemaVersion));
        return false;
    }
    if (fault.Text.isEmpty()) {
        FAvailable = true;
        return true;
    }
    // Closed before SetAside, as some systems refuse to rename an open file.
    Close();
    if (IsDamage(fault.Code) && MayRecover && SetAside())
        return Open(false);
    // Damage gets this far only when recovery was not allowed or the renaming failed.
    if (IsDamage(fault.Code))
        Problem(QStringLiteral("History is off: %1 is damaged and could not be set aside (%2).")
                    .arg(Shown(FPath), fault.Text));
    else if (fault.Code == SqliteBusy || fault.Code == SqliteLocked)
        Problem(QStringLiteral("History is off: %1 is locked by another program; it is left as it is.").arg(Shown(FPath)));
    else if (fault.Code == SqliteReadOnly || fault.Code == SqliteCantOpen)
        Problem(QStringLiteral("History is off: cannot write %1 (%2); it is left as it is.").arg(Shown(FPath), fault.Text));
    else
        Problem(QStringLiteral("History is off: %1 cannot be used (%2); it is left as it is.").arg(Shown(FPath), fault.Text));
    return false;
}

// Expects the connection to be closed. False means the main file could not be renamed and nothing
// was moved.
bool TGameStore::SetAside()
{
    // The damaged file keeps its bytes under a name of its own; its journal files go with it.
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString aside = FPath + ".damaged-" + stamp;
    // Two files set aside within the same second would share a stamp: the second gets "-2" at the
    // end, the third "-3".
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = FPath + ".damaged-" + stamp + "-" + QString::number(n);
    if (!QFile::rename(FPath, aside))
        return false;
    // SQLite finds a log by the database's name, so one left behind would lie beside the new file.
    // They move only after the main file has, so a failed first rename keeps the set together.
    for (const char* suffix : {"-wal", "-shm"})
        if (QFileInfo::exists(FPath + suffix))
            QFile::rename(FPath + suffix, aside + suffix);
    Problem(QStringLiteral("The history file %1 was damaged: it is kept as %2 and a new history begins.")
                .arg(Shown(FPath), Shown(aside)));
    return true;
}

bool TGameStore::WriteGame(const TGameRecord& Record)
{
    // Queued before anything is tried, so the record outlives a failure in memory. The result is
    // true only when this game and those waiting before it are all stored.
    FPending.push_back(Record);
    if (!FAvailable)
        Problem(QStringLiteral("This game is not kept in the history: %1 cannot be used.").arg(Shown(FPath)));
    return FAvailable && WritePending();
}

// Writes the waiting games oldest first and stops at the first that fails. The caller must have
// checked FAvailable.
bool TGameStore::WritePending()
{
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    QSqlQuery q(db);
    TSqlFault fault;
    // Keeps the first error, because q.lastError() is replaced by the next statement.
    auto check = [&](bool Ok) {
        if (!Ok && fault.Text.isEmpty())
            fault = {NativeCode(q.lastError()), q.lastError().text()};
        return fault.Text.isEmpty();
    };
    size_t written = 0;
    for (const TGameRecord& r : FPending) {
        if (!check(q.exec("BEGIN IMMEDIATE")))
            break;
        q.prepare("INSERT INTO games(started, ended, professional, finished) VALUES(?, ?, ?, ?)");
        q.addBindValue(QVariant::fromValue<qint64>(r.Started));
        q.addBindValue(QVariant::fromValue<qint64>(r.Ended));
        q.addBindValue(r.Professional ? 1 : 0);
        q.addBindValue(r.Finished ? 1 : 0);
        check(q.exec());
        // Ties the player and score rows to their game. After a failed insert it goes unused: both
        // loops below test the fault first.
        const qint64 id = q.lastInsertId().toLongLong();
        for (size_t s = 0; s < r.Players.size() && fault.Text.isEmpty(); ++s) {
            const TRecordPlayer& p = r.Players[s];
            // Needs a score above 0 in the row: a Zindaro row filled with 0 does not count. Tables
            // adds these flags up for each player.
            bool zindaro = false;
            for (const TScoreEntry& e : r.Scores)
                zindaro = zindaro || (e.Player == static_cast<int>(s + 1) && e.Row == Zindaro && e.Score > 0);
            q.prepare("INSERT INTO players(game_id, seat, name, kind, total, winner, third_throw, zindaro) "
                      "VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
            q.addBindValue(id);
            // Seats count from 1 while the vector counts from 0: Players[0] is seat 1, the same
            // numbering as TScoreEntry::Player.
            q.addBindValue(static_cast<int>(s + 1));
            q.addBindValue(QString::fromStdString(p.Name));
            q.addBindValue(KindText(p.Kind));
            q.addBindValue(p.Total);
            q.addBindValue(p.Winner ? 1 : 0);
            q.addBindValue(p.ThirdThrowUsed ? 1 : 0);
            q.addBindValue(zindaro ? 1 : 0);
            check(q.exec());
        }
        for (size_t t = 0; t < r.Scores.size() && fault.Text.isEmpty(); ++t) {
            const TScoreEntry& e = r.Scores[t];
            q.prepare("INSERT INTO scores(game_id, turn, seat, row_no, score, throw_no) VALUES(?, ?, ?, ?, ?, ?)");
            q.addBindValue(id);
            // Numbering from 1 in list order lets ReadGames restore the same order by sorting on
            // turn.
            q.addBindValue(static_cast<int>(t + 1));
            q.addBindValue(e.Player);
            q.addBindValue(e.Row);
            q.addBindValue(e.Score);
            q.addBindValue(e.Throw);
            check(q.exec());
        }
        if (!check(q.exec("COMMIT"))) {
            q.exec("ROLLBACK");
            break;
        }
        ++written;
    }
    // With three games waiting and a failure at the third, written is 2: the first two leave the
    // queue and the third stays.
    FPending.erase(FPending.begin(), FPending.begin() + static_cast<long>(written));
    if (FPending.empty())
        return true;
    const QString games = FPending.size() == 1 ? QStringLiteral("this game is") : QStringLiteral("%1 games are").arg(FPending.size());
    if (IsDamage(fault.Code)) {
        // Damage found while writing: set the file aside and write into a new one.
        Close();
        if (SetAside() && Open(false))
            return WritePending();
        Problem(QStringLiteral("History is off: %1 is damaged; %2 not kept.").arg(Shown(FPath), games));
        return false;
    }
    // The store stays open here, so the next WriteGame sends the waiting games again ahead of its
    // own.
    Problem(QStringLiteral("Could not write the history (%1); %2 kept until the next try.").arg(fault.Text, games));
    return false;
}

bool TGameStore::SaveGame(const QByteArray& State, int64_t Started)
{
    if (!FAvailable) {
        Problem(QStringLiteral("The game cannot be kept for later: %1 cannot be used.").arg(Shown(FPath)));
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    QSqlQuery q(db);
    bool ok = q.exec("BEGIN IMMEDIATE");
    if (ok) {
        // The fixed id 1 allows one saved game at a time; a later save replaces the earlier one.
        q.prepare("INSERT OR REPLACE INTO saved_game(id, saved, started, state) VALUES(1, ?, ?, ?)");
        q.addBindValue(QVariant::fromValue<qint64>(QDateTime::currentSecsSinceEpoch()));
        q.addBindValue(QVariant::fromValue<qint64>(Started));
        q.addBindValue(State);
        // COMMIT is reached only if the insert succeeded; otherwise the rollback below ends the
        // transaction.
        ok = q.exec() && q.exec("COMMIT");
    }
    if (ok)
        return true;
    // The error text is read before ROLLBACK, which would overwrite it. If BEGIN itself failed,
    // the rollback has nothing to undo and its result is ignored.
    Problem(QStringLiteral("The game cannot be kept for later (%1).").arg(q.lastError().text()));
    q.exec("ROLLBACK");
    return false;
}

// Only reads: the row stays until TakeSavedGame deletes it, which needs the same State bytes to
// find it. On false neither output is touched.
bool TGameStore::ReadSavedGame(QByteArray* State, int64_t* Started)
{
    if (!FAvailable)
        return false;
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec("SELECT state, started FROM saved_game WHERE id = 1") || !q.next())
        return false;
    *State = q.value(0).toByteArray();
    *Started = q.value(1).toLongLong();
    return true;
}

// Matching on the bytes as well as the id means that a game saved over the one that was read is
// not deleted by mistake; the answer is then Gone. Unknown means that the store could not be
// asked.
TGameStore::TTaken TGameStore::TakeSavedGame(const QByteArray& State)
{
    if (!FAvailable)
        return TTaken::Unknown;
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    QSqlQuery q(db);
    // One statement: of two windows taking it at once, one deletes the row and the other
    // finds nothing.
    q.prepare("DELETE FROM saved_game WHERE id = 1 AND state = ?");
    q.addBindValue(State);
    if (!q.exec())
        return TTaken::Unknown;
    return q.numRowsAffected() == 1 ? TTaken::Taken : TTaken::Gone;
}

void TGameStore::DropSavedGame(const QByteArray& State)
{
    // Left in place by a store that cannot be asked: it is offered again, which harms nothing.
    TakeSavedGame(State);
}

// Three queries, joined in memory instead of one query for each game. Games come in id order,
// players by seat and scores by turn, so appending them rebuilds the vectors as they were
// recorded.
std::vector<TGameRecord> TGameStore::ReadGames()
{
    std::vector<TGameRecord> games;
    if (!FAvailable)
        return games;
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Leads from a database id to the game's place in the vector, as ids need not be consecutive:
    // ids 3 and 7 become places 0 and 1.
    std::map<qint64, size_t> index;
    q.exec("SELECT id, started, ended, professional, finished FROM games ORDER BY id");
    while (q.next()) {
        TGameRecord r;
        r.Started = q.value(1).toLongLong();
        r.Ended = q.value(2).toLongLong();
        r.Professional = q.value(3).toInt() != 0;
        r.Finished = q.value(4).toInt() != 0;
        index[q.value(0).toLongLong()] = games.size();
        games.push_back(std::move(r));
    }
    q.exec("SELECT game_id, name, kind, total, winner, third_throw FROM players ORDER BY game_id, seat");
    while (q.next()) {
        // The queries do not share a transaction, so another copy of the game may add one in
        // between; rows of a game not in the first result are passed over.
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

// Writes one line for each player of each game. The game column is the position in this export,
// counted from 1, not the database id.
bool TGameStore::ExportCsv(const QString& File, QString* Error)
{
    if (!FAvailable) {
        *Error = FTold.isEmpty() ? QStringLiteral("the history cannot be read") : FTold.last();
        return false;
    }
    // The order must follow the row numbers: entry 0 names row 1, entry 11 names row 12.
    static const std::array<const char*, 12> RowNames{"ones", "twos", "threes", "fours", "fives", "sixes", "straight",
                                                      "three_of_a_kind", "four_of_a_kind", "full_house", "bonus", "zindaro"};
    QStringList lines;
    QStringList head{"game", "started", "ended", "rules", "finished", "seat", "name", "kind", "total", "winner",
                     "third_throw"};
    // Two columns for each row, the score and then its throw, in the order in which the values are
    // added below: 11 + 2 * 12 = 35 columns.
    for (const char* r : RowNames)
        head << r << QStringLiteral("%1_throw").arg(r);
    lines << head.join(',');
    const std::vector<TGameRecord> games = ReadGames();
    for (size_t g = 0; g < games.size(); ++g) {
        const TGameRecord& r = games[g];
        for (size_t s = 0; s < r.Players.size(); ++s) {
            const TRecordPlayer& p = r.Players[s];
            QStringList f{QString::number(g + 1), IsoTime(r.Started), IsoTime(r.Ended),
                          r.Professional ? "professional" : "classic", r.Finished ? "yes" : "no", QString::number(s + 1),
                          CsvField(QString::fromStdString(p.Name)),
                          KindText(p.Kind),
                          QString::number(p.Total), p.Winner ? "yes" : "no", p.ThirdThrowUsed ? "yes" : "no"};
            // Size 13 lets rows 1 to 12 be used as indexes directly. A row never filled stays an
            // empty cell, which sets it apart from a row scored with 0.
            std::array<QString, 13> score, thrown;
            for (const TScoreEntry& e : r.Scores)
                if (e.Player == static_cast<int>(s + 1) && e.Row >= 1 && e.Row <= 12) {
                    score[e.Row] = QString::number(e.Score);
                    thrown[e.Row] = QString::number(e.Throw);
                }
            for (int row = 1; row <= 12; ++row)
                f << score[row] << thrown[row];
            lines << f.join(',');
        }
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed export
    // leaves an earlier file of that name whole.
    QSaveFile out(File);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        *Error = QStringLiteral("cannot write %1: %2").arg(Shown(File), out.errorString());
        return false;
    }
    out.write((lines.join('\n') + '\n').toUtf8());
    // A failed write is remembered and makes commit fail too, so this one check covers both.
    if (!out.commit()) {
        *Error = QStringLiteral("cannot write %1: %2").arg(Shown(File), out.errorString());
        return false;
    }
    return true;
}

// One flag for each player, in seat order. It compares with stored games only, so it has to be
// asked before the record is written. A game ended early earns no best.
std::vector<bool> TGameStore::NewBests(const TGameRecord& Record)
{
    std::vector<bool> best(Record.Players.size(), false);
    if (!FAvailable || !Record.Finished)
        return best;
    for (size_t s = 0; s < Record.Players.size(); ++s) {
        const TRecordPlayer& p = Record.Players[s];
        const std::vector<int> totals = Totals(QString::fromStdString(p.Name), p.Kind, Record.Professional);
        if (totals.empty())
            continue; // a first game beats nothing
        int top = totals.front();
        for (int t : totals)
            top = std::max(top, t);
        // A tie is not a new best: against stored totals of 210 and 250, a 250 gives false and a
        // 251 gives true.
        best[s] = p.Total > top;
    }
    return best;
}

TScoreTables TGameStore::Tables(bool Professional)
{
    TScoreTables t;
    if (!FAvailable)
        return t;
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Equal totals are ranked by the game that ended first, then by seat. One player can hold
    // several of the ten places.
    q.prepare("SELECT p.name, p.kind, p.total, g.started FROM players p JOIN games g ON g.id = p.game_id "
              "WHERE g.professional = ? AND g.finished = 1 ORDER BY p.total DESC, g.ended, p.seat LIMIT 10");
    q.addBindValue(Professional ? 1 : 0);
    q.exec();
    while (q.next()) {
        TTopEntry e;
        e.Name = q.value(0).toString();
        ParsePlayerKind(q.value(1).toString().toStdString(), &e.Kind);
        e.Total = q.value(2).toInt();
        e.Started = q.value(3).toLongLong();
        t.TopTen.push_back(e);
    }
    // Grouped by name and kind, so a person and a computer player of the same name get separate
    // lines. The flags are 0 or 1, so their sum is a count: winner values 1, 0, 1 make 2 wins.
    q.prepare("SELECT p.name, p.kind, count(*), sum(p.winner), avg(p.total), max(p.total), sum(p.third_throw), "
              " sum(p.zindaro) FROM players p JOIN games g ON g.id = p.game_id "
              "WHERE g.professional = ? AND g.finished = 1 "
              "GROUP BY p.name, p.kind ORDER BY count(*) DESC, p.name, p.kind");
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

// Totals of finished games under one rule set, oldest first. A Count above 0 keeps only that many
// of the latest.
std::vector<int> TGameStore::Totals(const QString& Name, TPlayerKind Kind, bool Professional, int Count)
{
    std::vector<int> totals;
    if (!FAvailable)
        return totals;
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare("SELECT p.total FROM players p JOIN games g ON g.id = p.game_id "
              "WHERE p.name = ? AND p.kind = ? AND g.professional = ? AND g.finished = 1 "
              "ORDER BY g.ended DESC, g.id DESC LIMIT ?");
    q.addBindValue(Name);
    q.addBindValue(KindText(Kind));
    q.addBindValue(Professional ? 1 : 0);
    // SQLite takes a negative LIMIT as no limit.
    q.addBindValue(Count > 0 ? Count : -1);
    q.exec();
    while (q.next())
        totals.push_back(q.value(0).toInt());
    // The query runs newest first so that LIMIT keeps the latest games. For 200, 180, 220 in the
    // order played and a Count of 2 it yields 220, 180, turned round here to 180, 220.
    std::reverse(totals.begin(), totals.end());
    return totals;
}
