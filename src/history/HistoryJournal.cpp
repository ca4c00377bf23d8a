/*
 * Keeps games in a JSON file until the history has taken them. Update does the writing: under a
 * lock file it lets Read load what already waits, merges that with the caller's two lists, and
 * then replaces the file or removes it. Loading runs through ReadWaitingGames and FromJson, saving
 * through WaitingGamesBytes and ToJson, so the two converters must agree on every key. Records
 * carry no number of their own and are matched by TGameRecord's equality, so a field that did not
 * survive the trip through JSON would make one game look like two.
 */
#include "history/HistoryJournal.h"

#include "base/SafeFile.h"
#include "game/GameFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <algorithm>

namespace {

// Each score goes out as an array of player, row, score and throw, which FromJson reads back by
// position. Seed and moves become text through SeedHex and MovesText, the forms that ParseSeedHex
// and ParseMoves take in.
QJsonObject ToJson(const TGameRecord& R)
{
    QJsonArray players, scores;
    for (const TRecordPlayer& p : R.Players)
        players.append(QJsonObject{{"name", QString::fromStdString(p.Name)},
                                   {"kind", QString::fromUtf8(PlayerKindName(p.Kind).data())},
                                   {"total", p.Total},
                                   {"winner", p.Winner},
                                   {"third_throw", p.ThirdThrowUsed}});
    for (const TScoreEntry& e : R.Scores)
        scores.append(QJsonArray{e.Player, e.Row, e.Score, e.Throw});
    return QJsonObject{{"started", static_cast<qint64>(R.Started)},
                       {"ended", static_cast<qint64>(R.Ended)},
                       {"professional", R.Professional},
                       {"finished", R.Finished},
                       {"players", players},
                       {"scores", scores},
                       {"seed", QString::fromStdString(SeedHex(R.Seed))},
                       {"moves", QString::fromStdString(MovesText(R.Moves))},
                       {"helped", R.Helped}};
}

// Never fails: a key that is missing or of another type gives Qt's default (0, false, empty text),
// so an element that is no object still yields a record.
TGameRecord FromJson(const QJsonObject& O)
{
    TGameRecord R;
    R.Started = O["started"].toInteger();
    R.Ended = O["ended"].toInteger();
    R.Professional = O["professional"].toBool();
    R.Finished = O["finished"].toBool();
    for (const QJsonValue& v : O["players"].toArray()) {
        const QJsonObject p = v.toObject();
        TRecordPlayer P;
        P.Name = p["name"].toString().toStdString();
        ParsePlayerKind(p["kind"].toString().toStdString(), &P.Kind);
        P.Total = p["total"].toInt();
        P.Winner = p["winner"].toBool();
        P.ThirdThrowUsed = p["third_throw"].toBool();
        R.Players.push_back(P);
    }
    for (const QJsonValue& v : O["scores"].toArray()) {
        const QJsonArray s = v.toArray();
        // An index past the end of a const QJsonArray gives an undefined value, and toInt turns
        // that into 0: [1,5] is read as 1, 5, 0, 0.
        R.Scores.push_back({s[0].toInt(), s[1].toInt(), s[2].toInt(), s[3].toInt()});
    }
    // Moves that cannot be read are dropped: the game keeps its scores.
    R.Helped = O["helped"].toBool();
    // Seed and moves stand or fall together. If either text fails to parse, both are reset, so
    // nothing a parser stored before it failed stays behind.
    if (!ParseSeedHex(O["seed"].toString().toStdString(), &R.Seed)
        || !ParseMoves(O["moves"].toString().toStdString(), &R.Moves, nullptr)) {
        R.Seed = 0;
        R.Moves.clear();
    }
    return R;
}

bool Contains(const std::vector<TGameRecord>& Games, const TGameRecord& R)
{
    return std::find(Games.begin(), Games.end(), R) != Games.end();
}

} // namespace

QByteArray WaitingGamesBytes(const std::vector<TGameRecord>& Games)
{
    QJsonArray games;
    for (const TGameRecord& r : Games)
        games.append(ToJson(r));
    return QJsonDocument(games).toJson(QJsonDocument::Compact);
}

// Appends to Games without clearing it; Read does that beforehand. Empty bytes are no array and
// give false, while "[]" gives true and adds nothing.
bool ReadWaitingGames(const QByteArray& Bytes, std::vector<TGameRecord>* Games)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(Bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return false;
    for (const QJsonValue& v : doc.array())
        Games->push_back(FromJson(v.toObject()));
    return true;
}

THistoryJournal::THistoryJournal(const QString& HistoryPath) : FPath(HistoryPath + "-pending") {}

bool THistoryJournal::Read(std::vector<TGameRecord>* Games, QString* Why) const
{
    Games->clear();
    QFile f(FPath);
    if (!f.exists())
        return true;
    if (!MayReplace(FPath, Why))
        return false;
    if (!f.open(QIODevice::ReadOnly)) {
        *Why = QCoreApplication::translate("History", "cannot read %1: %2").arg(QDir::toNativeSeparators(FPath), f.errorString());
        return false;
    }
    // Takes at most 16777216 bytes (1 << 24). A longer file is cut there, no longer parses, and
    // goes the way of a damaged one.
    const QByteArray bytes = f.read(1 << 24);
    f.close();
    if (!ReadWaitingGames(bytes, Games)) {
        // Damaged: kept under a name of its own, out of the way of the next games.
        const QString aside = FPath + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
        QFile::rename(FPath, aside);
        *Why = QCoreApplication::translate("History", "the games waiting in %1 cannot be read; the file is kept as %2")
                   .arg(QDir::toNativeSeparators(FPath), QDir::toNativeSeparators(aside));
        Games->clear();
        return false;
    }
    return true;
}

bool THistoryJournal::Update(const std::vector<TGameRecord>& Written, const std::vector<TGameRecord>& Waiting,
                             QString* Why) const
{
    QLockFile lock(FPath + ".lock");
    // A lock older than 10 seconds may be taken over, so a copy that died holding it does not
    // block the others for good. A live holder is waited for up to 3 seconds. The lock is let go
    // when this object leaves scope, after the file has been written.
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(3000)) {
        *Why = QCoreApplication::translate("History", "cannot lock %1").arg(QDir::toNativeSeparators(FPath));
        return false;
    }
    std::vector<TGameRecord> before, after;
    QString readWhy;
    Read(&before, &readWhy); // a damaged file was set aside: what waits here is kept anew
    // The games from the file come first, so older ones keep their place. With A and B in the
    // file, A in Written and B and C in Waiting, the result is B, C.
    for (const std::vector<TGameRecord>* list : {static_cast<const std::vector<TGameRecord>*>(&before), &Waiting})
        for (const TGameRecord& r : *list)
            if (!Contains(Written, r) && !Contains(after, r))
                after.push_back(r);
    if (after.empty()) {
        if (QFile::exists(FPath) && !QFile::remove(FPath)) {
            *Why = QCoreApplication::translate("History", "cannot remove %1").arg(QDir::toNativeSeparators(FPath));
            return false;
        }
        return true;
    }
    return WriteWholeFile(FPath, WaitingGamesBytes(after), Why);
}
