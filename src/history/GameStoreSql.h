// What the history store's source files share: SQLite's result codes as Qt SQL passes them
// on, a failed statement, and how names of kinds and files are shown.
#pragma once

#include "game/GameFile.h"
#include "game/GameRecord.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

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

} // namespace StoreSql
