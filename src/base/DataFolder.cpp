/*
 * Builds an ordered list of places for the Data folder and takes the first that is a folder. The
 * result keeps the places tried, so that a failed search can name them in its message. Paths are
 * cleaned as text, without asking the disk, until FindDataFolder looks.
 */
#include "base/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef ZINDARO_BIN_TO_DATA
#define ZINDARO_BIN_TO_DATA "../share/zindaro/Data"
#endif
#ifndef ZINDARO_INSTALLED_DATA
#define ZINDARO_INSTALLED_DATA "/usr/local/share/zindaro/Data"
#endif

QString TDataFolder::Error() const
{
    if (!Path.isEmpty())
        return {};
    QStringList quoted;
    for (const QString& folder : Searched)
        quoted << QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(folder));
    return QCoreApplication::translate("Data", "Cannot find the Data folder of the game; looked in %1.").arg(quoted.join(QStringLiteral(", ")));
}

QStringList DataFolderCandidates(const QString& ExeDir, const QString& BinToData, const QString& InstalledData,
                                 const QStringList& DataHomes)
{
    QStringList candidates{QDir::cleanPath(ExeDir + QStringLiteral("/Data"))};
    // Resolved against the executable's folder: "/usr/bin" with "../share/zindaro/Data" gives
    // "/usr/share/zindaro/Data".
    if (!BinToData.isEmpty())
        candidates << QDir::cleanPath(QDir(ExeDir).absoluteFilePath(BinToData));
    if (!InstalledData.isEmpty())
        candidates << QDir::cleanPath(InstalledData);
    for (const QString& home : DataHomes)
        candidates << QDir::cleanPath(home + QStringLiteral("/zindaro/Data"));
    // Keeps the first of equal paths, so the order stands. It compares text, which is why each
    // candidate was cleaned before: an installation in its configured prefix reaches the same
    // folder by two of these ways.
    candidates.removeDuplicates();
    return candidates;
}

TDataFolder FindDataFolder(const QStringList& Candidates)
{
    TDataFolder result;
    for (const QString& folder : Candidates) {
        result.Searched << folder;
        // A plain file of that name is passed over. Whether the folder can be read is not asked
        // here; DataFolderProblem tells that.
        if (QFileInfo(folder).isDir()) {
            // The slash lets callers append a file name directly, as OpenDataFile does.
            result.Path = folder + QLatin1Char('/');
            break;
        }
    }
    return result;
}

QStringList DefaultDataFolderCandidates()
{
    return DataFolderCandidates(QCoreApplication::applicationDirPath(), QStringLiteral(ZINDARO_BIN_TO_DATA),
                                QStringLiteral(ZINDARO_INSTALLED_DATA),
                                QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
}

QString HelpPageFile(const QString& DataPath)
{
    // The doubled slash of a path ending in '/' is cleaned away too: "/opt/z/Data/" gives
    // "/opt/z/zindarohelp.html".
    return QDir::cleanPath(DataPath + QStringLiteral("/../zindarohelp.html"));
}
