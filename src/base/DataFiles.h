// Opening the files of the Data folder without ever hanging on them. Only regular files are
// opened: a FIFO in place of a picture would block open() for good, a folder or a device has
// nothing the game could use. A Data folder that is missing or unusable is named as such.
#pragma once

#include <QFile>
#include <QString>

#include <memory>

// Empty when Folder can be used as the Data folder; otherwise a message naming it.
QString DataFolderProblem(const QString& Folder);

// True when Path (through any links) is a regular file.
bool IsPlainFile(const QString& Path);

// The file FileName of the folder DataPath opened for reading, or nullptr with a message naming
// the file (as What, "picture" or "font") and the folder in Error. Never blocks.
std::unique_ptr<QFile> OpenDataFile(const QString& DataPath, const QString& FileName, const QString& What,
                                    QString* Error);
