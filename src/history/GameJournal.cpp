/*
 * Keeps the newest state of a running game in a file of two slots and reads back the files that
 * ended copies left. Keep builds an entry in memory, writes it with one pwrite and marks it dirty;
 * Sync, on its own thread, flushes it, so the caller does not wait for the flush. Changes to FFd,
 * FDirty and FStop are made under FMutex, since both threads use them. Left takes a file's lock
 * before ReadSlot judges its slots, and hands the lock on with the bytes.
 */
#include "history/GameJournal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr char Magic[8] = {'Z', 'N', 'D', 'R', 'J', 'R', 'N', 'L'};
// A slot: the magic, the entry's number (64 bits), its length (32), its bytes, and a check sum
// of all before it (64); numbers little-endian.
constexpr size_t HeadBytes = sizeof Magic + 8 + 4;
// 65536 - 20 - 8 = 65508 bytes.
constexpr size_t Payload = TGameJournal::SlotBytes - HeadBytes - 8;

uint64_t CheckSum(const char* Bytes, size_t Count)
{
    uint64_t h = 0xCBF29CE484222325ull; // FNV-1a
    for (size_t k = 0; k < Count; ++k)
        h = (h ^ static_cast<unsigned char>(Bytes[k])) * 0x100000001B3ull;
    return h;
}

// Lowest byte first: 300 in 4 bytes becomes 2C 01 00 00, which Get reads back from the top byte
// down.
void Put(std::string& Out, uint64_t V, int Count)
{
    for (int k = 0; k < Count; ++k, V >>= 8)
        Out.push_back(static_cast<char>(V & 0xFF));
}

uint64_t Get(const char* In, int Count)
{
    uint64_t v = 0;
    for (int k = Count - 1; k >= 0; --k)
        v = v << 8 | static_cast<unsigned char>(In[k]);
    return v;
}

struct TEntry {
    uint64_t Number = 0;
    std::string Bytes;
};

// The whole entry in Slot, if it is one.
bool ReadSlot(const QByteArray& File, int Slot, TEntry* E)
{
    const qsizetype at = Slot * static_cast<qsizetype>(TGameJournal::SlotBytes);
    if (File.size() < at + static_cast<qsizetype>(HeadBytes + 8))
        return false;
    const char* s = File.constData() + at;
    if (std::memcmp(s, Magic, sizeof Magic) != 0)
        return false;
    // The length is read before the check sum has vouched for it, so it is held against Payload
    // and the file's size before it serves as an offset.
    const uint64_t length = Get(s + sizeof Magic + 8, 4);
    if (length > Payload || File.size() < at + static_cast<qsizetype>(HeadBytes + length + 8))
        return false;
    if (CheckSum(s, HeadBytes + length) != Get(s + HeadBytes + length, 8))
        return false;
    E->Number = Get(s + sizeof Magic, 8);
    E->Bytes.assign(s + HeadBytes, length);
    return true;
}

QString Pattern(const QString& HistoryPath) { return QFileInfo(HistoryPath).fileName() + "-game-"; }

} // namespace

TGameJournal::TGameJournal(const QString& HistoryPath)
{
    // The process id alone would give two journals of one process the same file.
    static std::atomic<int> Count{0};
    FPath = QStringLiteral("%1-game-%2-%3").arg(HistoryPath).arg(QCoreApplication::applicationPid()).arg(++Count);
}

void TGameJournal::Sync()
{
    std::unique_lock<std::mutex> lock(FMutex);
    for (;;) {
        FWake.wait(lock, [this] { return FDirty || FStop; });
        if (FDirty) {
            // Cleared before the flush, not after: an entry written meanwhile sets it again and
            // gets a flush of its own. FDirty is also looked at before FStop, so a stop leaves no
            // marked entry behind.
            FDirty = false;
            const int fd = FFd;
            lock.unlock();
            if (fd >= 0)
                ::fdatasync(fd);
            lock.lock();
        } else if (FStop) {
            return;
        }
    }
}

TGameJournal::~TGameJournal()
{
    {
        std::lock_guard<std::mutex> lock(FMutex);
        FStop = true;
    }
    FWake.notify_one();
    if (FSyncer.joinable())
        FSyncer.join();
    if (FFd >= 0) {
        ::fdatasync(FFd);
        ::close(FFd);
    }
}

bool TGameJournal::Keep(const std::string& Bytes, QString* Why)
{
    if (FFd < 0 && Bytes.empty())
        return true;
    if (Bytes.size() > Payload) {
        *Why = QCoreApplication::translate("History", "the game is too long to keep");
        return false;
    }
    if (FFd < 0) {
        // Locked before the file is made, so that Left in another copy does not find it unlocked
        // and take it for an abandoned one.
        FLock = std::make_unique<QLockFile>(FPath + ".lock");
        FLock->setStaleLockTime(0); // stale only when the copy that made it is gone
        if (!FLock->tryLock(0)) {
            *Why = QCoreApplication::translate("History", "cannot lock %1").arg(QDir::toNativeSeparators(FPath));
            FLock.reset();
            return false;
        }
        const int fd = ::open(QFile::encodeName(FPath).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // Both slots are given their room on the disk now: a disk that fills later still
        // takes every entry.
        if (fd < 0 || ::posix_fallocate(fd, 0, 2 * SlotBytes) != 0) {
            *Why = QString::fromLocal8Bit(std::strerror(errno));
            if (fd >= 0)
                ::close(fd);
            QFile::remove(FPath);
            FLock.reset();
            return false;
        }
        std::lock_guard<std::mutex> lock(FMutex);
        FFd = fd;
        if (!FSyncer.joinable())
            FSyncer = std::thread(&TGameJournal::Sync, this);
    }
    // Magic has no terminating zero, so its size must be given.
    std::string slot(Magic, sizeof Magic);
    Put(slot, ++FNumber, 8);
    Put(slot, Bytes.size(), 4);
    slot += Bytes;
    Put(slot, CheckSum(slot.data(), slot.size()), 8);
    // Odd numbers go to offset 65536, even ones to 0: entry 3 overwrites entry 1 while entry 2
    // stays whole.
    const off_t at = static_cast<off_t>((FNumber % 2) * SlotBytes);
    if (::pwrite(FFd, slot.data(), slot.size(), at) != static_cast<ssize_t>(slot.size())) {
        *Why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(FMutex);
        FDirty = true;
    }
    FWake.notify_one();
    return true;
}

void TGameJournal::Remove()
{
    if (FFd < 0)
        return;
    {
        std::lock_guard<std::mutex> lock(FMutex);
        ::close(FFd);
        FFd = -1;
        FDirty = false;
    }
    // The file goes while the lock is still held; the syncer thread stays, waiting for the next
    // game's first entry.
    QFile::remove(FPath);
    FLock.reset();
    FNumber = 0;
}

void TGameJournal::TLeft::Forget() const { QFile::remove(File); }

std::vector<TGameJournal::TLeft> TGameJournal::Left(const QString& HistoryPath)
{
    std::vector<TLeft> left;
    const QDir dir = QFileInfo(HistoryPath).absoluteDir();
    for (const QString& name : dir.entryList({Pattern(HistoryPath) + "*"}, QDir::Files, QDir::Name)) {
        // The lock files match the pattern too.
        if (name.endsWith(".lock"))
            continue;
        const QString file = dir.filePath(name);
        auto lock = std::make_shared<QLockFile>(file + ".lock");
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue; // its copy is still running
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = f.read(2 * SlotBytes);
        f.close();
        TEntry a, b;
        const bool hasA = ReadSlot(bytes, 0, &a), hasB = ReadSlot(bytes, 1, &b);
        // With no whole slot this picks b, still empty; the next test covers that case.
        const TEntry& newest = hasA && (!hasB || a.Number > b.Number) ? a : b;
        if ((!hasA && !hasB) || newest.Bytes.empty()) {
            QFile::remove(file);
            continue;
        }
        // The lock travels with the entry, so another copy starting now skips this journal until
        // the last holder lets go.
        left.push_back({file, newest.Bytes, lock});
    }
    return left;
}
