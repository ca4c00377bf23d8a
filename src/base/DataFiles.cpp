/*
 * Checks the Data folder and opens its files through the system calls, turning each failure into a
 * translated message for the player. Opening goes first and judging second: the descriptor is
 * opened without blocking, its kind is read from the descriptor itself, and only then does a QFile
 * take it over. Both the folder check and the file check follow links.
 */
#include "base/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Needs the trailing slash: "/opt/z/Data/" gives "/opt/z/Data", while "/opt/z/Data" would give its
// parent, "/opt/z".
QString FolderName(const QString& DataPath)
{
    return QDir::toNativeSeparators(QFileInfo(DataPath).absolutePath());
}

QString SystemReason(int Error) { return QString::fromLocal8Bit(std::strerror(Error)); }

} // namespace

QString DataFolderProblem(const QString& Folder)
{
    const QString name = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(Folder).absoluteFilePath()));
    const QByteArray path = QFile::encodeName(Folder);
    struct stat info = {};
    if (stat(path.constData(), &info) != 0)
        return QCoreApplication::translate("Data", "Cannot use the Data folder \"%1\": %2.").arg(name, SystemReason(errno));
    if (!S_ISDIR(info.st_mode))
        return QCoreApplication::translate("Data", "Cannot use the Data folder \"%1\": it is not a folder.").arg(name);
    // Reading lists the folder and the execute right reaches the files in it; the game needs both.
    if (access(path.constData(), R_OK | X_OK) != 0)
        return QCoreApplication::translate("Data", "Cannot use the Data folder \"%1\": %2.").arg(name, SystemReason(errno));
    return {};
}

bool IsPlainFile(const QString& Path)
{
    struct stat info = {};
    return stat(QFile::encodeName(Path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

std::unique_ptr<QFile> OpenDataFile(const QString& DataPath, const QString& FileName, const QString& What,
                                    QString* Error)
{
    // Error may be null; the caller then learns of the failure from the null pointer alone.
    auto fail = [&](const QString& Why) {
        if (Error)
            *Error = QCoreApplication::translate("Data", "Cannot read the %1 \"%2\" in the folder \"%3\": %4.")
                         .arg(What, FileName, FolderName(DataPath), Why);
        return nullptr;
    };
    // O_NONBLOCK: opening a FIFO returns at once instead of waiting for a writer.
    const int fd = open(QFile::encodeName(DataPath + FileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // ENXIO is what opening a socket gives, and its system text would tell a player little.
    if (fd < 0)
        return fail(errno == ENXIO ? QCoreApplication::translate("Data", "it is not a plain file") : SystemReason(errno));
    struct stat info = {};
    // Asking the descriptor rather than the path judges the very file that was opened, even if the
    // path has changed since.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return fail(QCoreApplication::translate("Data", "it is not a plain file"));
    }
    // The flag was needed only for opening; reads through the QFile get an ordinary blocking
    // descriptor.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    auto file = std::make_unique<QFile>();
    // Once this succeeds the QFile owns the descriptor and closes it with itself.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        return fail(file->errorString());
    }
    return file;
}
