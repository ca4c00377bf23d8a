// The history as a CSV file: a line for every player of every game, its scores and the throws
// they came from; names kept as text whatever a spreadsheet would make of them.
#include "history/GameStore.h"

#include "base/SafeFile.h"
#include "game/GameCheck.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <array>

using namespace StoreSql;

namespace {

QString CsvField(const QString& Field)
{
    // Names are text: control characters (a NUL among them) never reach the file.
    QString f = QString::fromStdString(CleanName(Field.toStdString()));
    // A cell beginning with one of these, after any spaces, is taken for a formula by
    // spreadsheets: keep it text.
    const qsizetype first = std::find_if(f.begin(), f.end(), [](QChar c) { return c != ' '; }) - f.begin();
    if (first < f.size() && QStringLiteral("=+-@").contains(f[first]))
        f.prepend('\'');
    if (f.contains(',') || f.contains('"') || f.contains('\n') || f.contains('\r') || f.contains('\''))
        f = '"' + f.replace('"', "\"\"") + '"';
    return f;
}

QString IsoTime(int64_t Seconds)
{
    const QDateTime t = QDateTime::fromSecsSinceEpoch(Seconds);
    return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODate);
}

} // namespace

bool TGameStore::ExportCsv(const QString& File, QString* Error)
{
    // Refused before the history is read: a special file stays as it is.
    if (!MayReplace(File, Error))
        return false;
    if (!FAvailable) {
        *Error = FTold.isEmpty() ? QStringLiteral("the history cannot be read") : FTold.last();
        return false;
    }
    static const std::array<const char*, 12> RowNames{"ones", "twos", "threes", "fours", "fives", "sixes", "straight",
                                                      "three_of_a_kind", "four_of_a_kind", "full_house", "bonus", "zindaro"};
    QStringList lines;
    QStringList head{"game", "started", "ended", "rules", "finished", "seat", "name", "kind", "total", "winner",
                     "third_throw"};
    for (const char* r : RowNames)
        head << r << QStringLiteral("%1_throw").arg(r);
    lines << head.join(',');
    const std::vector<TGameRecord> games = ReadGames();
    for (size_t g = 0; g < games.size(); ++g) {
        const TGameRecord& r = games[g];
        for (size_t s = 0; s < r.Players.size(); ++s) {
            const TRecordPlayer& p = r.Players[s];
            QStringList f{QString::number(g + 1), IsoTime(r.Started), IsoTime(r.Ended),
                          r.Professional ? "professional" : "classic", r.Finished ? "yes" : "no", QString::number(s + 1),
                          CsvField(QString::fromStdString(p.Name)),
                          KindText(p.Kind),
                          QString::number(p.Total), p.Winner ? "yes" : "no", p.ThirdThrowUsed ? "yes" : "no"};
            std::array<QString, 13> score, thrown;
            for (const TScoreEntry& e : r.Scores)
                if (e.Player == static_cast<int>(s + 1) && e.Row >= 1 && e.Row <= 12) {
                    score[e.Row] = QString::number(e.Score);
                    thrown[e.Row] = QString::number(e.Throw);
                }
            for (int row = 1; row <= 12; ++row)
                f << score[row] << thrown[row];
            lines << f.join(',');
        }
    }
    return WriteWholeFile(File, (lines.join('\n') + '\n').toUtf8(), Error);
}
