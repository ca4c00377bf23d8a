// What the history store's source files share: SQLite's result codes as Qt SQL passes them
// on, a failed statement, and how names of kinds and files are shown.
#pragma once

#include "game/GameFile.h"
#include "game/GameRecord.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

class TBesideJob;

namespace StoreSql {

// SQLite's primary result codes, as Qt SQL passes them on in QSqlError::nativeErrorCode().
constexpr int Busy = 5, Locked = 6, ReadOnly = 8, IoError = 10, Corrupt = 11, Full = 13, CantOpen = 14,
              NotADatabase = 26;

inline int NativeCode(const QSqlError& Error) { return Error.nativeErrorCode().toInt(); }
inline bool IsDamage(int Code) { return Code == Corrupt || Code == NotADatabase; }

inline QString KindText(TPlayerKind Kind)
{
    const std::string_view name = PlayerKindName(Kind);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

inline QString Shown(const QString& Path) { return QDir::toNativeSeparators(Path); }

// A failed statement: its SQLite code and text; empty text while all went well.
struct TFault {
    int Code = 0;
    QString Text;
    bool Failed() const { return !Text.isEmpty(); }
};

// The columns that make a stored game replayable (seed, moves) and mark it helped, read by
// name from the current row of Q; a row without them (an older database) leaves R as it is.
inline void ReadMovesColumns(const QSqlQuery& Q, TGameRecord* R)
{
    const QSqlRecord Columns = Q.record();
    if (const int helped = Columns.indexOf("helped"); helped >= 0)
        R->Helped = Q.value(helped).toInt() != 0;
    const int seed = Columns.indexOf("seed"), moves = Columns.indexOf("moves");
    if (seed < 0 || moves < 0 || Q.value(moves).isNull())
        return;
    uint64_t Seed = 0;
    std::vector<TPlayedMove> Moves;
    if (ParseSeedHex(Q.value(seed).toString().toStdString(), &Seed)
        && ParseMoves(Q.value(moves).toString().toStdString(), &Moves, nullptr)) {
        R->Seed = Seed;
        R->Moves = std::move(Moves);
    }
}

// Leads the open database Db up from its version, in one write transaction, reading the
// version again under the lock (another copy may have upgraded it meanwhile). Inline: the
// steps long on a large history are left for a job beside the game (Job, when this is it).
TFault Upgrade(const QSqlDatabase& Db, bool Inline, TBesideJob* Job);
// A connection named Name to File with Qt's SQLite options, not yet open.
QSqlDatabase Connect(const QString& Name, const QString& File, const QString& Options);
// Reads games of Db whole, its statements prepared once for all the games it reads.
class TRecordReader {
public:
    explicit TRecordReader(const QSqlDatabase& Db);
    // False when any part of the game cannot be read.
    bool Read(qint64 Id, TGameRecord* R);

private:
    QSqlQuery FGame, FPlayers, FScores;
};

// Writes games into Db inside the transaction already open, its statements prepared once.
class TRecordWriter {
public:
    explicit TRecordWriter(const QSqlDatabase& Db);
    // Writes R unless a game equal to it is there (written once); false with the failed
    // statement in Fault. FailAt: the test's count of statements to the one that fails as on
    // a full disk (0: none).
    bool Write(const TGameRecord& R, TFault* Fault, int* FailAt);

private:
    QSqlQuery FSame, FGame, FPlayer, FScore;
    TRecordReader FReader;
};

} // namespace StoreSql
