/*
 * Refuses places that hold anything but a regular file, then writes through a temporary file that
 * takes the target's place only on commit.
 */
#include "base/SafeFile.h"

#include "base/FileKind.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

bool MayReplace(const QString& File, QString* Why)
{
    const char* what = NotRegularFile(QFile::encodeName(File).constData());
    if (*what == '\0')
        return true; // nothing there, or a regular file: the write itself tells what fails
    *Why = QStringLiteral("%1 is %2, not a regular file; it is left as it is").arg(QDir::toNativeSeparators(File), what);
    return false;
}

bool WriteWholeFile(const QString& File, const QByteArray& Bytes, QString* Why)
{
    // Comes first because QSaveFile would follow a link and replace the file it points to.
    if (!MayReplace(File, Why))
        return false;
    QSaveFile out(File);
    // The chain stops at the first failure; a short write counts as one, so commit never puts a
    // partial file in place.
    if (!out.open(QIODevice::WriteOnly) || out.write(Bytes) != Bytes.size() || !out.commit()) {
        *Why = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(File), out.errorString());
        out.cancelWriting();
        return false;
    }
    return true;
}
