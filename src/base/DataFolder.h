// Where the game finds its Data folder (pictures, music, font) and, beside it, the help page.
// The first candidate folder that exists wins: the Data folder beside the executable (the
// build tree), then the installed one under share/zindaro, then the XDG data folders.
#pragma once

#include <QString>
#include <QStringList>

struct TDataFolder {
    // The folder found, with a trailing '/'; empty when no candidate exists.
    QString Path;
    // Every folder looked at, in order (without trailing separators).
    QStringList Searched;
    // Empty when a folder was found; otherwise the message naming the folders searched.
    QString Error() const;
};

// The candidates in order, without duplicates. ExeDir: the executable's folder. BinToData: the
// installed Data folder relative to the installed executable's folder ("../share/zindaro/Data"),
// so an installation moved elsewhere (DESTDIR, an unpacked package) still finds its data.
// InstalledData: the same folder under the prefix the build was configured for. DataHomes: the
// XDG data folders (each gets "/zindaro/Data").
QStringList DataFolderCandidates(const QString& ExeDir, const QString& BinToData, const QString& InstalledData,
                                 const QStringList& DataHomes);

TDataFolder FindDataFolder(const QStringList& Candidates);

// The candidates of the running program (needs a QCoreApplication).
QStringList DefaultDataFolderCandidates();

// The help page that goes with a Data folder: it lies in the folder's parent.
QString HelpPageFile(const QString& DataPath);
