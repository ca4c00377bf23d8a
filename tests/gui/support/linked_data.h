// A Data folder of links to the built files, in a temporary folder: a test replaces one file
// and every other one is the real thing.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// Makes Folder/Data/ and links every built data file into it; DataPath gets its path with a
// trailing '/'.
inline void LinkBuiltData(const QString& Folder, QString* DataPath)
{
    *DataPath = Folder + "/Data/";
    ASSERT_TRUE(QDir().mkpath(*DataPath));
    const QDir built(ZINDARO_DATA_DIR);
    for (const QString& name : built.entryList(QDir::Files))
        ASSERT_TRUE(QFile::link(built.filePath(name), *DataPath + name)) << name.toStdString();
}
