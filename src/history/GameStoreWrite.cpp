// The history store's writes: a game whole or not at all, games that wait in the journal
// beside the database until they can be written, and a damaged database set aside with the
// games it still holds readable copied into a new one.
#include "history/GameStore.h"

#include "history/HistoryJournal.h"
#include "game/GameCheck.h"
#include "game/GameFile.h"
#include "game/SavedGame.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <algorithm>

using namespace StoreSql;

void TGameStore::Say(const QString& Sentence)
{
    FTold << Sentence;
    FProblems << Sentence;
}

TRecordReader::TRecordReader(const QSqlDatabase& Db) : FGame(Db), FPlayers(Db), FScores(Db)
{
    for (QSqlQuery* q : {&FGame, &FPlayers, &FScores})
        q->setForwardOnly(true);
    // The columns of a replayable game are read by name: an older database being rebuilt has none.
    FGame.prepare("SELECT * FROM games WHERE id = ?");
    FPlayers.prepare("SELECT name, kind, total, winner, third_throw FROM players WHERE game_id = ? ORDER BY seat");
    FScores.prepare("SELECT seat, row_no, score, throw_no FROM scores WHERE game_id = ? ORDER BY turn");
}

bool TRecordReader::Read(qint64 Id, TGameRecord* R)
{
    FGame.bindValue(0, Id);
    if (!FGame.exec() || !FGame.next())
        return false;
    R->Started = FGame.value("started").toLongLong();
    R->Ended = FGame.value("ended").toLongLong();
    R->Professional = FGame.value("professional").toInt() != 0;
    R->Finished = FGame.value("finished").toInt() != 0;
    ReadMovesColumns(FGame, R);
    FGame.finish();
    FPlayers.bindValue(0, Id);
    if (!FPlayers.exec())
        return false;
    while (FPlayers.next()) {
        TRecordPlayer p;
        p.Name = FPlayers.value(0).toString().toStdString();
        ParsePlayerKind(FPlayers.value(1).toString().toStdString(), &p.Kind);
        p.Total = FPlayers.value(2).toInt();
        p.Winner = FPlayers.value(3).toInt() != 0;
        p.ThirdThrowUsed = FPlayers.value(4).toInt() != 0;
        R->Players.push_back(std::move(p));
    }
    if (FPlayers.lastError().isValid())
        return false;
    FScores.bindValue(0, Id);
    if (!FScores.exec())
        return false;
    while (FScores.next())
        R->Scores.push_back({FScores.value(0).toInt(), FScores.value(1).toInt(), FScores.value(2).toInt(), FScores.value(3).toInt()});
    return !FScores.lastError().isValid();
}

TGameRecord TGameStore::ReadGame(qint64 Id)
{
    TGameRecord r;
    if (!TRecordReader(QSqlDatabase::database(FConnection, false)).Read(Id, &r))
        r = {};
    return r;
}

TRecordWriter::TRecordWriter(const QSqlDatabase& Db) : FSame(Db), FGame(Db), FPlayer(Db), FScore(Db), FReader(Db)
{
    FSame.setForwardOnly(true);
    FSame.prepare(TGameStore::SameGameSql);
    FGame.prepare("INSERT INTO games(started, ended, professional, finished, seed, moves, helped) VALUES(?, ?, ?, ?, ?, ?, ?)");
    FPlayer.prepare("INSERT INTO players(game_id, seat, name, kind, total, winner, third_throw, zindaro) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    FScore.prepare("INSERT INTO scores(game_id, turn, seat, row_no, score, throw_no) VALUES(?, ?, ?, ?, ?, ?)");
}

bool TRecordWriter::Write(const TGameRecord& r, TFault* Fault, int* FailAt)
{
    auto run = [&](QSqlQuery& Q, std::initializer_list<QVariant> Values) {
        if (Fault->Failed())
            return false;
        if (*FailAt > 0 && --*FailAt == 0) {
            *Fault = {Full, QCoreApplication::translate("History", "database or disk is full")};
            return false;
        }
        int k = 0;
        for (const QVariant& v : Values)
            Q.bindValue(k++, v);
        if (Q.exec())
            return true;
        *Fault = {NativeCode(Q.lastError()), Q.lastError().text()};
        return false;
    };
    // A game that waited may have been written since by another copy of the game, or by
    // this one before a kill: written once, it is not written again.
    bool there = false;
    if (run(FSame, {QVariant::fromValue<qint64>(r.Started), QVariant::fromValue<qint64>(r.Ended), r.Professional ? 1 : 0,
                    r.Finished ? 1 : 0})) {
        std::vector<qint64> ids;
        while (FSame.next())
            ids.push_back(FSame.value(0).toLongLong());
        FSame.finish();
        for (qint64 id : ids) {
            TGameRecord stored;
            there = there || (FReader.Read(id, &stored) && stored == r);
        }
    }
    if (there)
        return !Fault->Failed();
    // A game without moves keeps none: NULL, not an empty list.
    run(FGame, {QVariant::fromValue<qint64>(r.Started), QVariant::fromValue<qint64>(r.Ended), r.Professional ? 1 : 0, r.Finished ? 1 : 0,
                r.Moves.empty() ? QVariant() : QVariant(QString::fromStdString(SeedHex(r.Seed))),
                r.Moves.empty() ? QVariant() : QVariant(QString::fromStdString(MovesText(r.Moves))), r.Helped ? 1 : 0});
    const qint64 id = FGame.lastInsertId().toLongLong();
    for (size_t s = 0; s < r.Players.size(); ++s) {
        const TRecordPlayer& p = r.Players[s];
        run(FPlayer, {id, static_cast<int>(s + 1), QString::fromStdString(p.Name), KindText(p.Kind), p.Total, p.Winner ? 1 : 0,
                      p.ThirdThrowUsed ? 1 : 0, ScoredZindaro(r.Scores, static_cast<int>(s + 1)) ? 1 : 0});
    }
    for (size_t t = 0; t < r.Scores.size(); ++t) {
        const TScoreEntry& e = r.Scores[t];
        run(FScore, {id, static_cast<int>(t + 1), e.Player, e.Row, e.Score, e.Throw});
    }
    return !Fault->Failed();
}

bool TGameStore::WriteOne(const TGameRecord& r, TFault* Fault)
{
    const QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    QSqlQuery q(db);
    auto run = [&](const char* Sql) {
        if (FFailAt > 0 && --FFailAt == 0) {
            *Fault = {Full, QCoreApplication::translate("History", "database or disk is full")};
            return false;
        }
        if (q.exec(Sql))
            return true;
        *Fault = {NativeCode(q.lastError()), q.lastError().text()};
        return false;
    };
    // Any failed statement takes the whole game back out: never a game without its players.
    if (run("BEGIN IMMEDIATE") && TRecordWriter(db).Write(r, Fault, &FFailAt) && run("COMMIT"))
        return true;
    q.exec("ROLLBACK");
    return false;
}

bool TGameStore::WriteGame(const TGameRecord& Record)
{
    Poll();
    // The game is over: it waits, if it must, as a game to write, no more as one to continue.
    FPlaying.clear();
    FPending.push_back(Record);
    return WritePending();
}

bool TGameStore::WritePending()
{
    TFault fault;
    std::vector<TGameRecord> written;
    if (Working()) {
        // Written when the work beside the game is done; kept in this copy's journal
        // meanwhile (flushed to the disk on a thread of its own, never here).
        QString why;
        if (!UpdateGameJournal(&why))
            THistoryJournal(FPath).Update({}, FPending, &why);
        return true;
    } else if (!FAvailable) {
        fault = {CantOpen, QCoreApplication::translate("History", "the history cannot be used")};
    } else if (FPageCheck && FPageCheck->Done()) {
        // The check beside the game has its finding.
        if (!FPageCheck->Finding().isEmpty())
            fault = {Corrupt, QCoreApplication::translate("History", "the check of its pages found: %1").arg(FPageCheck->Finding())};
        FPageCheck.reset();
    }
    while (!fault.Failed() && !FPending.empty() && WriteOne(FPending.front(), &fault)) {
        written.push_back(std::move(FPending.front()));
        FPending.erase(FPending.begin());
    }
    if (IsDamage(fault.Code)) {
        // Damage found while writing: the history is rebuilt beside the game, and the games
        // waiting are written into the new one.
        StartRebuild();
        return WritePending();
    }
    // Games that waited and are written now are told; whatever waits still is kept beside
    // the history, so that a quit loses none.
    const size_t waited = std::min(written.size(), FWaiting);
    FWaiting = FPending.size();
    const THistoryJournal journal(FPath);
    QString journalWhy, gameJournalWhy;
    bool journalKept = true;
    if (!FPending.empty() || waited > 0 || QFile::exists(journal.Path()))
        journalKept = journal.Update(written, FPending, &journalWhy);
    // This copy's journal keeps them too, in room it was given as the game began: a disk
    // full until the window closes loses none.
    const bool gameJournalKept = UpdateGameJournal(&gameJournalWhy);
    if (waited > 0)
        Say((waited == 1 ? QCoreApplication::translate("History", "1 game that could not be written before is now in the history.")
                         : QCoreApplication::translate("History", "%1 games that could not be written before are now in the history."))
                .arg(waited));
    if (FPending.empty())
        return true;
    const bool one = FPending.size() == 1;
    const QString count = QString::number(FPending.size());
    if (journalKept || gameJournalKept) {
        const QString where = Shown(journalKept ? journal.Path() : FGameJournal.Path());
        //: %1 the trouble, %2 the file the games wait in (the other: %2 how many games, %3 the file)
        Say((one ? QCoreApplication::translate("History", "Could not write the history (%1): the game waits in %2 and will be written when the "
                                               "history can be.")
                       .arg(fault.Text, where)
                 : QCoreApplication::translate("History", "Could not write the history (%1): %2 games wait in %3 and will be written when "
                                               "the history can be.")
                       .arg(fault.Text, count, where)));
    }
    else
        Say((one ? QCoreApplication::translate("History", "Could not write the history (%1), nor keep the games beside it (%2): the game "
                                               "waits only until Zindaro closes.")
                       .arg(fault.Text, journalWhy)
                 : QCoreApplication::translate("History", "Could not write the history (%1), nor keep the games beside it (%2): %3 games "
                                               "wait only until Zindaro closes.")
                       .arg(fault.Text, journalWhy, count)));
    return false;
}

bool TGameStore::Poll()
{
    if (FRebuild && FRebuild->Done()) {
        FinishRebuild();
        return true;
    }
    // Another copy's rebuild is over once its note has gone.
    if (FWaitingForRebuild && !QFile::exists(RebuildNote())) {
        FWaitingForRebuild = false;
        Open(true);
        if (!FPending.empty())
            WritePending();
        return true;
    }
    if (!FUpgrade || !FUpgrade->Done())
        return false;
    const QString finding = FUpgrade->Finding();
    FUpgrade.reset();
    if (!finding.isEmpty())
        Problem(QCoreApplication::translate("History", "The history could not be brought up to date (%1); it is tried again on the next "
                                            "start.").arg(finding));
    if (!FPending.empty())
        WritePending();
    return false;
}

namespace {

// An entry of a copy's journal: the games waiting to be written (their length, 32 bits
// little-endian, then their bytes as the file of waiting games keeps them), then the game in
// progress if there is one (when it began, 64 bits, then the bytes of SavedGame).
std::string JournalEntry(const std::vector<TGameRecord>& Waiting, const std::string& Playing)
{
    const QByteArray waiting = Waiting.empty() ? QByteArray() : WaitingGamesBytes(Waiting);
    std::string e;
    for (int k = 0; k < 4; ++k)
        e.push_back(static_cast<char>((static_cast<uint32_t>(waiting.size()) >> (8 * k)) & 0xFF));
    return e + waiting.toStdString() + Playing;
}

uint64_t Little(const std::string& Bytes, size_t At, int Count)
{
    uint64_t v = 0;
    for (int k = Count - 1; k >= 0; --k)
        v = v << 8 | static_cast<unsigned char>(Bytes[At + static_cast<size_t>(k)]);
    return v;
}

bool ReadJournalEntry(const std::string& Entry, std::vector<TGameRecord>* Waiting, int64_t* Started, std::string* State)
{
    if (Entry.size() < 4)
        return false;
    const size_t length = Little(Entry, 0, 4);
    if (Entry.size() < 4 + length)
        return false;
    if (length > 0 && !ReadWaitingGames(QByteArray::fromStdString(Entry.substr(4, length)), Waiting))
        return false;
    const std::string playing = Entry.substr(4 + length);
    if (!playing.empty() && playing.size() < 8)
        return false;
    *Started = playing.empty() ? 0 : static_cast<int64_t>(Little(playing, 0, 8));
    *State = playing.empty() ? std::string() : playing.substr(8);
    return true;
}

} // namespace

bool TGameStore::UpdateGameJournal(QString* Why)
{
    return FGameJournal.Keep(FPending.empty() && FPlaying.empty() ? std::string() : JournalEntry(FPending, FPlaying), Why);
}

bool TGameStore::KeepPlaying(int64_t Started, const std::string& State)
{
    FPlaying.clear();
    if (!State.empty()) {
        for (int k = 0; k < 8; ++k)
            FPlaying.push_back(static_cast<char>((static_cast<uint64_t>(Started) >> (8 * k)) & 0xFF));
        FPlaying += State;
    }
    QString why;
    if (UpdateGameJournal(&why))
        return true;
    Problem(QCoreApplication::translate("History", "The game in progress cannot be kept move by move in %1 (%2).")
                .arg(Shown(FGameJournal.Path()), why));
    return false;
}

void TGameStore::TakeLeftJournals()
{
    for (const TGameJournal::TLeft& left : TGameJournal::Left(FPath)) {
        std::vector<TGameRecord> waiting;
        int64_t started = 0;
        std::string state, error;
        if (!ReadJournalEntry(left.Bytes, &waiting, &started, &state)) {
            Problem(QCoreApplication::translate("History", "History: %1 cannot be read; it is dropped.").arg(Shown(left.File)));
            left.Forget();
            continue;
        }
        for (const TGameRecord& r : waiting)
            if (std::find(FPending.begin(), FPending.end(), r) == FPending.end())
                FPending.push_back(r);
        // The game in progress as a clean close would have put it away: its dice settled, no
        // question open.
        bool kept = true;
        if (!state.empty()) {
            TRandom rng;
            TGame game(rng);
            if (LoadGameState(state, game, &error)) {
                ReadyToPutAway(game);
                kept = SaveGame(QByteArray::fromStdString(SaveGameState(game)), started, TKeptBy::AnotherCopy);
            } else {
                Problem(QCoreApplication::translate("History", "The game left in %1 cannot be continued (%2); it is dropped.")
                            .arg(Shown(left.File), QString::fromStdString(error)));
            }
        }
        // Its waiting games are this copy's now, kept in this copy's journal.
        QString why;
        if (kept && UpdateGameJournal(&why))
            left.Forget();
    }
}

void TGameStore::TakeJournal()
{
    std::vector<TGameRecord> games;
    QString why;
    TakeLeftJournals();
    if (!THistoryJournal(FPath).Read(&games, &why))
        Problem(QCoreApplication::translate("History", "History: %1.").arg(why));
    std::vector<TGameRecord> dropped;
    for (const TGameRecord& r : games) {
        const std::string broken = RecordBroken(r);
        if (!broken.empty()) {
            Say(QCoreApplication::translate("History", "A game waiting to be written is dropped: %1.").arg(QString::fromStdString(broken)));
            dropped.push_back(r);
            continue;
        }
        if (std::find(FPending.begin(), FPending.end(), r) == FPending.end())
            FPending.push_back(r);
    }
    // Out of the file for good, so that it is not told again at every start.
    if (!dropped.empty() && !THistoryJournal(FPath).Update(dropped, {}, &why))
        Problem(QCoreApplication::translate("History", "History: %1.").arg(why));
    FWaiting = FPending.size();
    if (!FPending.empty() && FAvailable)
        WritePending();
}
