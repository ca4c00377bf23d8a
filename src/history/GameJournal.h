// What a copy of the game must not lose to a kill, a crash, a power cut or a full disk, kept
// beside the history: after every move the game in progress (the bytes of SavedGame, which
// hold its seed and moves, its dice and, for a game shared across machines, the throws the
// copies agreed on), and with it the finished games that wait to go into the history, become
// the journal's newest entry (TGameStore says what an entry holds). Each copy of the game keeps
// a journal of its own, "<history>-game-<pid>-<n>", locked while the copy runs; the next start
// takes up the journals of copies that are gone.
//
// Written by hand, since no library keeps a record this small whole through a power cut
// without a write of its own per move: the file holds two slots, allocated as it is made (a
// full disk later finds them there), and each entry goes into the slot the newest is not in,
// with its number and a check sum. The window's own cost is one positioned write into the
// page cache, which a killed program keeps; the flush to the disk (fdatasync) follows on a
// thread of its own. A slot torn by a power cut fails its check sum: the other one, the move
// before, is read.
#pragma once

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class QLockFile;

class TGameJournal {
public:
    // The most one entry may hold.
    static constexpr size_t SlotBytes = 64 * 1024;

    explicit TGameJournal(const QString& HistoryPath);
    // The file stays (the next start takes it up) unless Remove was called.
    ~TGameJournal();
    TGameJournal(const TGameJournal&) = delete;
    TGameJournal& operator=(const TGameJournal&) = delete;

    // The journal's file (made with the first entry).
    const QString& Path() const { return FPath; }
    // Makes Bytes the newest entry (empty: nothing to keep, the file and its room stay for
    // the next game); false when it could not be kept (the reason in Why).
    bool Keep(const std::string& Bytes, QString* Why);
    // Nothing to keep and no game to come: the file goes.
    void Remove();

    // A journal another copy of the game left, locked for this one while it is looked at.
    struct TLeft {
        QString File;
        std::string Bytes;
        std::shared_ptr<QLockFile> Lock;
        // Done with: the file goes.
        void Forget() const;
    };
    // The newest whole entry of every journal beside History whose copy is gone; a journal
    // with none, or an empty one, is removed.
    static std::vector<TLeft> Left(const QString& HistoryPath);

private:
    void Sync();
    QString FPath;
    std::unique_ptr<QLockFile> FLock;
    int FFd = -1;
    uint64_t FNumber = 0; // of the newest entry
    // The thread that flushes what was written to the disk.
    std::mutex FMutex;
    std::condition_variable FWake;
    bool FDirty = false, FStop = false;
    std::thread FSyncer;
};
