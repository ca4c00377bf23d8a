#include "settings/SettingsNote.h"

#include "base/DataFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A note is two lines: the settings file it is about, and why it could not be written.
constexpr qint64 MaxNoteBytes = 16 * 1024;

QString AbsolutePath(const QString& Path) { return QDir::cleanPath(QFileInfo(Path).absoluteFilePath()); }

QString NoteName(const QString& Folder, const QString& SettingsPath)
{
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(AbsolutePath(SettingsPath)), QCryptographicHash::Sha256).toHex();
    return Folder + "/Zindaro-unsaved-" + QString::fromLatin1(hash.left(16)) + ".txt";
}

} // namespace

QStringList SettingsNoteFolders()
{
    QStringList folders;
    // Read here rather than through QStandardPaths: without the variable Qt would make a folder
    // under /tmp, on the same disk as everything else.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        folders << runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty())
        folders << cache + "/Qorv";
    return folders;
}

bool LeaveSettingsNote(const QStringList& Folders, const QString& SettingsPath, const QString& Reason)
{
    const QByteArray text = (AbsolutePath(SettingsPath) + '\n' + Reason + '\n').toUtf8();
    bool left = false;
    for (const QString& folder : Folders) {
        if (!QDir().mkpath(folder))
            continue;
        // Written beside and renamed into place: a note is whole or not there.
        QSaveFile note(NoteName(folder, SettingsPath));
        if (note.open(QIODevice::WriteOnly) && note.write(text) == text.size() && note.commit())
            left = true;
    }
    return left;
}

QString TakeSettingsNote(const QStringList& Folders, const QString& SettingsPath)
{
    QString reason;
    const QString path = AbsolutePath(SettingsPath);
    for (const QString& folder : Folders) {
        const QString name = NoteName(folder, SettingsPath);
        if (!QFileInfo::exists(name))
            continue;
        // Only a plain file is read (a FIFO would block the start).
        QFile note(name);
        if (reason.isEmpty() && IsPlainFile(name) && note.open(QIODevice::ReadOnly)) {
            const QStringList lines = QString::fromUtf8(note.read(MaxNoteBytes)).split('\n');
            if (lines.size() >= 2 && lines[0] == path && !lines[1].isEmpty())
                reason = lines[1];
            note.close();
        }
        QFile::remove(name);
    }
    if (reason.isEmpty())
        return {};
    return QCoreApplication::translate("Settings", "The settings of the last session could not be saved: %1.\n\n"
                          "The settings file \"%2\" was left as it was, so the game starts with the settings "
                          "saved before.")
        .arg(reason, QDir::toNativeSeparators(path));
}

void ClearSettingsNote(const QStringList& Folders, const QString& SettingsPath)
{
    for (const QString& folder : Folders)
        QFile::remove(NoteName(folder, SettingsPath));
}
