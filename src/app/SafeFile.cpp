/*
 * Replaces a file as a whole or leaves the old one in place, and refuses targets that are not
 * regular files. WriteWholeFile asks MayReplace first, then writes through QSaveFile, which puts
 * the new content in place only on commit. On failure both return false with the reason in Why.
 */
#include "app/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <sys/stat.h>

bool MayReplace(const QString& File, QString* Why)
{
    struct stat st = {};
    // lstat looks at a symbolic link itself, so even a link to a regular file is refused.
    if (lstat(QFile::encodeName(File).constData(), &st) != 0)
        return true; // nothing there (or nothing that can be looked at): the write will tell
    const char* what = S_ISREG(st.st_mode)    ? nullptr
                       : S_ISLNK(st.st_mode)  ? "a symbolic link"
                       : S_ISDIR(st.st_mode)  ? "a folder"
                       : S_ISFIFO(st.st_mode) ? "a FIFO"
                       : S_ISSOCK(st.st_mode) ? "a socket"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                    : "not a regular file";
    if (!what)
        return true;
    *Why = QStringLiteral("%1 is %2, not a regular file; it is left as it is").arg(QDir::toNativeSeparators(File), what);
    return false;
}

bool WriteWholeFile(const QString& File, const QByteArray& Bytes, QString* Why)
{
    if (!MayReplace(File, Why))
        return false;
    QSaveFile out(File);
    if (!out.open(QIODevice::WriteOnly) || out.write(Bytes) != Bytes.size() || !out.commit()) {
        *Why = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(File), out.errorString());
        out.cancelWriting();
        return false;
    }
    return true;
}
