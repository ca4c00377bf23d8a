// A damaged history rebuilt beside the game, on a thread of its own from the first step to
// the last (the window only closes the file before and opens the new one after). The steps,
// each one safe to be killed after:
//   1. a note "<history>-rebuild" is written, naming where the damaged file goes;
//   2. the damaged file and its log are renamed there (kept aside for good);
//   3. every game the damaged file still holds readable, and its games kept for later, are
//      copied into "<history>.rebuilding", in batches, with the lookups of the damaged file
//      by its keys and those of the new one by its index;
//   4. the new file is checked (every page, and its count of games), flushed to the disk and
//      renamed over "<history>" in one rename; the note goes.
// A start that finds the note takes the rebuild up again from the damaged file (the copy
// begins anew); one that finds another copy of the game rebuilding waits for it. Meanwhile
// the games that end wait in this copy's journal and are written after the swap.
#include "history/GameStore.h"

#include "base/SafeFile.h"
#include "game/GameCheck.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <unordered_set>

using namespace StoreSql;

namespace {

constexpr int BatchGames = 500;
const char* const LogSuffixes[] = {"-wal", "-shm"};

// Flushes File (a file or a folder) to the disk.
void FlushToDisk(const QString& File)
{
    const int fd = ::open(QFile::encodeName(File).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void RemoveDatabase(const QString& File)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(File + suffix);
}

// Every id of a game the damaged file lets be read: from the first up until damage stops
// the reading, then from the last down until the two readings meet.
std::vector<qint64> ReadableIds(const QSqlDatabase& Damaged, TBesideJob& Job)
{
    std::vector<qint64> ids;
    std::unordered_set<qint64> seen;
    QSqlQuery q(Damaged);
    for (const char* order : {"SELECT id FROM games ORDER BY id", "SELECT id FROM games ORDER BY id DESC"}) {
        q.setForwardOnly(true);
        if (!q.exec(order))
            continue;
        while (q.next() && !Job.Stopping()) {
            const qint64 id = q.value(0).toLongLong();
            if (!seen.insert(id).second)
                break;
            ids.push_back(id);
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Steps 1 and 2: the note (unless it is there already) and the damaged file set aside.
QString SetAside(const QString& File, const QString& Note, const QString& Aside)
{
    QString why;
    if (!QFileInfo::exists(Note) && !WriteWholeFile(Note, QFile::encodeName(Aside), &why))
        return why;
    // The log first, the file last (a start after a kill reads the step from the file).
    if (QFileInfo::exists(File)) {
        for (const char* suffix : LogSuffixes)
            if (QFileInfo::exists(File + suffix))
                QFile::rename(File + suffix, Aside + suffix);
        if (!QFile::rename(File, Aside))
            return QCoreApplication::translate("History", "cannot rename %1").arg(Shown(File));
        FlushToDisk(QFileInfo(File).absolutePath());
    }
    return {};
}

// Step 3: copies Aside into Into; empty when Into is complete and checked.
QString CopyReadable(const QString& Aside, const QString& Into, TBesideJob& Job, std::atomic<int>* Kept)
{
    static std::atomic<int> Count{0};
    const int n = ++Count;
    const QString from = QStringLiteral("zindaro-rebuild-from-%1").arg(n), to = QStringLiteral("zindaro-rebuild-to-%1").arg(n);
    QString finding;
    RemoveDatabase(Into);
    {
        QSqlDatabase damaged = Connect(from, Aside, "QSQLITE_OPEN_READONLY");
        QSqlDatabase fresh = Connect(to, Into, {});
        if (!fresh.open())
            finding = fresh.lastError().text();
        else {
            QSqlQuery w(fresh);
            // A file of its own until it is complete and checked, begun anew after any kill:
            // no log, no flush until it is done, its pages kept in memory meanwhile.
            for (const char* pragma : {"PRAGMA journal_mode=OFF", "PRAGMA synchronous=OFF", "PRAGMA cache_size=-65536"})
                w.exec(pragma);
            TFault fault = Upgrade(fresh, false, nullptr);
            std::vector<qint64> ids;
            if (!fault.Failed() && damaged.open())
                ids = ReadableIds(damaged, Job);
            int failAt = 0;
            int copied = 0;
            TRecordReader reader(damaged);
            TRecordWriter writer(fresh);
            for (size_t k = 0; k < ids.size() && !fault.Failed(); ++k) {
                if (Job.Stopping()) {
                    fault = {0, QStringLiteral("stopped")};
                    break;
                }
                if (k % BatchGames == 0 && !w.exec("BEGIN"))
                    fault = {NativeCode(w.lastError()), w.lastError().text()};
                TGameRecord r;
                if (!fault.Failed() && reader.Read(ids[k], &r) && RecordBroken(r).empty() && writer.Write(r, &fault, &failAt))
                    ++copied;
                if ((k % BatchGames == BatchGames - 1 || k + 1 == ids.size()) && !fault.Failed() && !w.exec("COMMIT"))
                    fault = {NativeCode(w.lastError()), w.lastError().text()};
                Job.SetProgress(static_cast<int64_t>(k + 1), static_cast<int64_t>(ids.size()));
            }
            // The games kept for later, each as it was.
            QSqlQuery kept(damaged);
            if (!fault.Failed() && damaged.isOpen() && kept.exec("SELECT saved, started, state FROM saved_game ORDER BY id"))
                while (kept.next() && !fault.Failed()) {
                    w.prepare("INSERT INTO saved_game(saved, started, state) VALUES(?, ?, ?)");
                    w.addBindValue(kept.value(0));
                    w.addBindValue(kept.value(1));
                    w.addBindValue(kept.value(2).toByteArray());
                    if (!w.exec())
                        fault = {NativeCode(w.lastError()), w.lastError().text()};
                }
            // Checked whole before it may replace anything.
            if (!fault.Failed()) {
                if (!w.exec("PRAGMA quick_check") || !w.next() || w.value(0).toString() != "ok")
                    fault = {Corrupt, QStringLiteral("the new file fails its check")};
                else if (!w.exec("SELECT count(*) FROM games") || !w.next() || w.value(0).toInt() != copied)
                    fault = {Corrupt, QStringLiteral("the new file lacks games")};
            }
            finding = fault.Text;
            Kept->store(copied);
            w.finish();
        }
        damaged.close();
        fresh.close();
    }
    QSqlDatabase::removeDatabase(from);
    QSqlDatabase::removeDatabase(to);
    if (finding.isEmpty())
        FlushToDisk(Into);
    return finding;
}

// Every step; empty when the new history is in place.
QString Rebuild(const QString& File, const QString& Note, const QString& Aside, TBesideJob& Job, std::atomic<int>* Kept)
{
    QString finding = SetAside(File, Note, Aside);
    const QString into = File + ".rebuilding";
    if (finding.isEmpty())
        finding = CopyReadable(Aside, into, Job, Kept);
    // Step 4, in one rename: the new file, whole, in the place of the damaged one.
    if (finding.isEmpty() && !QFile::rename(into, File))
        finding = QCoreApplication::translate("History", "cannot rename %1").arg(Shown(into));
    if (finding.isEmpty()) {
        FlushToDisk(QFileInfo(File).absolutePath());
        QFile::remove(Note);
    }
    return finding;
}

} // namespace

void TGameStore::StartRebuild()
{
    Close();
    auto lock = std::make_unique<QLockFile>(RebuildNote() + ".lock");
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        // Another copy of the game set this file aside a moment ago and rebuilds it.
        FWaitingForRebuild = true;
        return;
    }
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString aside = FPath + ".damaged-" + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = FPath + ".damaged-" + stamp + "-" + QString::number(n);
    FRebuildLock = std::move(lock);
    RebuildFrom(aside);
}

bool TGameStore::ResumeRebuild()
{
    QFile note(RebuildNote());
    if (!note.exists())
        return false;
    auto lock = std::make_unique<QLockFile>(RebuildNote() + ".lock");
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        FWaitingForRebuild = true;
        return true;
    }
    const QString aside = note.open(QIODevice::ReadOnly) ? QFile::decodeName(note.readAll()) : QString();
    note.close();
    if (aside.isEmpty() || !aside.startsWith(FPath + ".damaged-")) {
        QFile::remove(RebuildNote());
        return false;
    }
    // The damaged file went aside last: with it there, a history in its place is the new one
    // (killed before the note went).
    if (QFileInfo::exists(aside) && QFileInfo::exists(FPath)) {
        QFile::remove(RebuildNote());
        return false;
    }
    FRebuildLock = std::move(lock);
    RebuildFrom(aside);
    return true;
}

void TGameStore::RebuildFrom(const QString& Aside)
{
    FRebuildAside = Aside;
    FRebuildKept = std::make_shared<std::atomic<int>>(0);
    FRebuild = std::make_unique<TBesideJob>([File = FPath, Note = RebuildNote(), Aside, Kept = FRebuildKept](TBesideJob& Job) {
        return Rebuild(File, Note, Aside, Job, Kept.get());
    });
}

void TGameStore::FinishRebuild()
{
    const QString finding = FRebuild->Finding();
    FRebuild.reset();
    FRebuildLock.reset();
    if (!finding.isEmpty()) {
        // The note stays: the next start tries again from the damaged file.
        Problem(QCoreApplication::translate("History", "History is off: the damaged history could not be rebuilt (%1); it is tried "
                                            "again on the next start.")
                    .arg(finding));
        return;
    }
    Open(false);
    Problem(QCoreApplication::translate("History", "The history file %1 was damaged: it is kept as %2, and a new history begins "
                                        "with the %3 games it still held readable.")
                .arg(Shown(FPath), Shown(FRebuildAside))
                .arg(FRebuildKept->load()));
    if (!FPending.empty())
        WritePending();
}
