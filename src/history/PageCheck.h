// SQLite's check of every page of a history too large to check while the game starts: run on
// a thread of its own with a read-only connection of its own (the write-ahead log lets it
// read beside the game's writes), its finding picked up by the store at its next write.
#pragma once

#include <QString>

#include <atomic>
#include <thread>

class TPageCheck {
public:
    explicit TPageCheck(const QString& File);
    // Waits for the check to end.
    ~TPageCheck();
    TPageCheck(const TPageCheck&) = delete;
    TPageCheck& operator=(const TPageCheck&) = delete;

    bool Done() const { return FDone.load(std::memory_order_acquire); }
    // Once Done: what the check found wrong, empty when every page is sound (or the file
    // could not be read at all, which the store finds out for itself).
    const QString& Damage() const { return FDamage; }

private:
    void Run(QString File);

    QString FDamage;
    std::atomic<bool> FDone{false};
    std::thread FThread;
};
