// Where the Data folder is found: beside the program (the build tree), in the installation's
// share folder (relative to the program, then under the configured prefix), then in the XDG
// data folders; and the message when there is none.
#include "base/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The folders of one layout, under a temporary root.
struct TLayoutCase {
    const char* Name;
    QStringList Folders; // made before the lookup; "Data=file" makes a plain file named Data
    QString Expected;    // the folder found, relative to the root; empty: none
};

TEST(DataFolderLookup, FindsTheFirstCandidateOfEachLayout)
{
    const QString beside = "game/bin/Data", installed = "game/share/zindaro/Data", prefix = "prefix/share/zindaro/Data",
                  home = "home/zindaro/Data", system = "system/zindaro/Data";
    const TLayoutCase cases[] = {
        {"build tree", {beside}, beside},
        {"installed", {installed}, installed},
        {"build tree and installed", {beside, installed}, beside},
        {"moved installation and configured prefix", {installed, prefix}, installed},
        {"configured prefix", {prefix}, prefix},
        {"XDG data folders, home first", {home, system}, home},
        {"XDG system data folder", {system}, system},
        {"installed before XDG", {installed, home}, installed},
        {"a plain file is no Data folder", {"game/bin/Data=file", installed}, installed},
        {"neither", {}, {}},
    };
    for (const TLayoutCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath("game/bin");
        for (QString folder : c.Folders) {
            if (folder.endsWith("=file")) {
                folder.chop(5);
                QFile file(root.filePath(folder));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            } else {
                ASSERT_TRUE(QDir(root.path()).mkpath(folder));
            }
        }
        const QStringList candidates =
            DataFolderCandidates(root.filePath("game/bin"), "../share/zindaro/Data", root.filePath(prefix),
                                 {root.filePath("home"), root.filePath("system")});
        EXPECT_EQ(candidates, (QStringList{root.filePath(beside), root.filePath(installed), root.filePath(prefix),
                                           root.filePath(home), root.filePath(system)}));
        const TDataFolder found = FindDataFolder(candidates);
        if (c.Expected.isEmpty()) {
            EXPECT_EQ(found.Path, "");
            EXPECT_EQ(found.Searched, candidates);
            // The message names every folder looked in.
            EXPECT_TRUE(found.Error().startsWith("Cannot find the Data folder of the game; looked in \""));
            for (const QString& folder : candidates)
                EXPECT_TRUE(found.Error().contains('"' + folder + '"')) << found.Error().toStdString();
        } else {
            EXPECT_EQ(found.Path, root.filePath(c.Expected) + '/');
            EXPECT_EQ(found.Searched.last(), root.filePath(c.Expected));
            EXPECT_EQ(found.Error(), "");
        }
    }
}

TEST(DataFolderLookup, CandidatesAreCleanAndListedOnce)
{
    // Installed under /usr: the relative and the configured folder are the same one.
    EXPECT_EQ(DataFolderCandidates("/usr/bin", "../share/zindaro/Data", "/usr/share/zindaro/Data/",
                                   {"/home/p/.local/share/", "/usr/share"}),
              (QStringList{"/usr/bin/Data", "/usr/share/zindaro/Data", "/home/p/.local/share/zindaro/Data"}));
    // Nothing relative or configured: beside the program, then the XDG folders.
    EXPECT_EQ(DataFolderCandidates("/opt/z", "", "", {"/d"}), (QStringList{"/opt/z/Data", "/d/zindaro/Data"}));
}

TEST(DataFolderLookup, HelpPageLiesBesideTheDataFolder)
{
    EXPECT_EQ(HelpPageFile("/usr/share/zindaro/Data/"), "/usr/share/zindaro/zindarohelp.html");
    EXPECT_EQ(HelpPageFile("/work/build/Data/"), "/work/build/zindarohelp.html");
}

} // namespace
