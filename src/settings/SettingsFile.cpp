#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QHash>
#include <QTemporaryDir>
#include <QVariant>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

class TSystemCalls final : public IFileCalls {
public:
    int Open(const char* Path, int Flags, mode_t Mode) override { return ::open(Path, Flags, Mode); }
    ssize_t Write(int Fd, const void* Data, size_t Size) override { return ::write(Fd, Data, Size); }
    int Fsync(int Fd) override { return ::fsync(Fd); }
    int Fstat(int Fd, struct stat* Info) override { return ::fstat(Fd, Info); }
    int Close(int Fd) override { return ::close(Fd); }
    int Rename(const char* From, const char* To) override { return ::rename(From, To); }
    int Unlink(const char* Path) override { return ::unlink(Path); }
};

QString Reason(const QString& What, const QString& Path, int Error)
{
    return QStringLiteral("cannot %1 %2 (%3)").arg(What, Path, QString::fromLocal8Bit(std::strerror(Error)));
}

} // namespace

IFileCalls& SystemFileCalls()
{
    static TSystemCalls calls;
    return calls;
}

bool ReplaceFile(const QString& Path, const QByteArray& Bytes, QString* Error, IFileCalls& Calls)
{
    const QByteArray path = QFile::encodeName(Path);
    const QByteArray fresh = path + ".new";
    const QString freshName = QFile::decodeName(fresh);
    auto fail = [&](const QString& What, const QString& Name, int Errno) {
        if (Error)
            *Error = Reason(What, Name, Errno);
        return false;
    };
    // Never through a link someone left at the name of the new file.
    const int fd = Calls.Open(fresh.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return fail("create", freshName, errno);
    auto drop = [&](const QString& What, int Errno) {
        Calls.Close(fd);
        Calls.Unlink(fresh.constData());
        return fail(What, freshName, Errno);
    };
    for (qsizetype done = 0; done < Bytes.size();) {
        const ssize_t n = Calls.Write(fd, Bytes.constData() + done, size_t(Bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return drop("write", n < 0 ? errno : ENOSPC);
        done += n;
    }
    if (Calls.Fsync(fd) != 0)
        return drop("flush", errno);
    struct stat info = {};
    if (Calls.Fstat(fd, &info) != 0)
        return drop("check", errno);
    if (info.st_size != Bytes.size())
        return drop("write all of", EIO);
    if (Calls.Close(fd) != 0) {
        const int e = errno;
        Calls.Unlink(fresh.constData());
        return fail("write", freshName, e);
    }
    if (Calls.Rename(fresh.constData(), path.constData()) != 0) {
        const int e = errno;
        Calls.Unlink(fresh.constData());
        return fail("replace", Path, e);
    }
    // The rename is in the folder: flush it too, so a power cut keeps the new file. The data
    // is in place by now; a folder that cannot be flushed (some file systems refuse) is no failure.
    const QByteArray folder = QFile::encodeName(QFileInfo(Path).absolutePath());
    const int dir = Calls.Open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dir >= 0) {
        Calls.Fsync(dir);
        Calls.Close(dir);
    }
    return true;
}

QByteArray SettingsText(const TSettings& Settings, QString* Error)
{
    auto fail = [&](const QString& Why) {
        if (Error)
            *Error = Why;
        return QByteArray();
    };
    QTemporaryDir dir;
    if (!dir.isValid())
        return fail(QStringLiteral("cannot make a temporary folder for the settings (%1)").arg(dir.errorString()));
    const QString file = dir.filePath("Zindaro.conf");
    QHash<QString, QVariant> written;
    {
        QSettings store(file, QSettings::IniFormat);
        if (!SaveSettings(store, Settings, Error))
            return {};
        for (const QString& key : store.allKeys())
            written.insert(key, store.value(key));
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read back the settings from %1").arg(file));
    const QByteArray text = f.readAll();
    // Read back: the text must give every value again, or it was cut short on the way.
    QSettings check(file, QSettings::IniFormat);
    for (auto v = written.cbegin(); v != written.cend(); ++v) {
        const QVariant again = check.value(v.key());
        const bool same = v->typeId() == QMetaType::QByteArray ? again.toByteArray() == v->toByteArray()
                                                               : again.toString() == v->toString();
        if (!same || text.isEmpty())
            return fail(QStringLiteral("the settings written to %1 do not read back").arg(file));
    }
    return text;
}

bool StoreSettings(const QString& Path, const TSettings& Loaded, const TSettings& Now, int ScreenWidth,
                   int ScreenHeight, QString* Error, IFileCalls& Calls)
{
    const QFileInfo info(Path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (Error)
            *Error = QStringLiteral("cannot make the folder %1").arg(info.absolutePath());
        return false;
    }
    // QLockFile clears a lock whose process is gone, and one of another machine once it is
    // older than the stale time. Anything else that holds the name past the wait is passed by:
    // the rename below keeps the file whole either way, the lock only keeps two copies from
    // merging at the same moment.
    QLockFile lock(Path + ".lock");
    lock.setStaleLockTime(SettingsLockStaleMs);
    const bool locked = lock.tryLock(SettingsLockWaitMs);
    TSettings onDisk;
    {
        QSettings store(Path, QSettings::IniFormat);
        onDisk = LoadSettings(store, 0, ScreenWidth, ScreenHeight);
    }
    const QByteArray text = SettingsText(MergeSettings(onDisk, Loaded, Now), Error);
    const bool saved = !text.isEmpty() && ReplaceFile(Path, text, Error, Calls);
    if (locked)
        lock.unlock();
    return saved;
}
