// Games that ended but could not be written into the history yet (a full disk, a read-only
// or locked file) wait in a small file beside the database, "<history>-pending", so that a
// quit before the next try loses none: the next start of any copy writes them. The file is
// JSON, replaced whole on every change, and changed only under a lock file, since two copies
// of the game may share it.
#pragma once

#include "game/GameRecord.h"

#include <QByteArray>
#include <QString>
#include <vector>

// Games waiting to be written, as the file keeps them (a JSON array); false when Bytes are not that.
QByteArray WaitingGamesBytes(const std::vector<TGameRecord>& Games);
bool ReadWaitingGames(const QByteArray& Bytes, std::vector<TGameRecord>* Games);

class THistoryJournal {
public:
    explicit THistoryJournal(const QString& HistoryPath);

    const QString& Path() const { return FPath; }
    // The games waiting in the file (none when there is no file). False with the reason in
    // Why when the file cannot be read; a damaged file is set aside and said so in Why.
    bool Read(std::vector<TGameRecord>* Games, QString* Why) const;
    // Under the lock: the games in the file, minus Written, plus Waiting (each once). The file
    // is removed when none is left. False with the reason in Why.
    bool Update(const std::vector<TGameRecord>& Written, const std::vector<TGameRecord>& Waiting, QString* Why) const;

private:
    QString FPath;
};
