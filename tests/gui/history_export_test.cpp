// Names in the CSV export are text: a spreadsheet runs none as a formula, however many
// spaces come first, and no control character (a NUL among them) reaches the file.
#include "history/GameStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(HistoryExport, HostileNamesArriveAsText)
{
    struct TCase {
        std::string Name;
        const char* Cell; // the name's cell as written
    };
    const TCase cases[] = {
        {"=1+1", "\"'=1+1\""},
        {" =1+1", "\"' =1+1\""},
        {"   @SUM(A1)", "\"'   @SUM(A1)\""},
        {"-2", "\"'-2\""},
        {"+cmd", "\"'+cmd\""},
        {std::string("\0=1+1", 5), "\"'=1+1\""},
        {"\t=1+1", "\"'=1+1\""},
        {std::string("An\0n\r\na", 7), "Anna"},
        {"Chloé", "Chloé"},
        {"a, b", "\"a, b\""},
    };
    QTemporaryDir dir;
    TGameStore store(dir.filePath("zindaro.sqlite"));
    for (const TCase& c : cases) {
        TGameRecord r;
        r.Players = {{c.Name, TPlayerKind::Person, 0, false, false}};
        ASSERT_TRUE(store.WriteGame(r));
    }
    QString error;
    ASSERT_TRUE(store.ExportCsv(dir.filePath("out.csv"), &error)) << error.toStdString();
    QFile f(dir.filePath("out.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.contains('\0'));
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_GE(lines.size(), std::size(cases) + 1);
    for (size_t k = 0; k < std::size(cases); ++k) {
        // game, started, ended, rules, finished, seat, then the name
        const QByteArray& line = lines[static_cast<qsizetype>(k + 1)];
        const qsizetype at = line.indexOf(",no,1,") + 6;
        EXPECT_TRUE(line.mid(at).startsWith(QByteArray(cases[k].Cell) + ",person,")) << k << ": " << line.toStdString();
    }
}

} // namespace
