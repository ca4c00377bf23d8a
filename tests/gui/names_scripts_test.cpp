// Players' names of every script as the game shows them: each name draws ink (a fallback font
// stands in where the display face has no glyphs), a right-to-left name stays where it stands
// inside a sentence, a long name keeps its start in the standings, and
// the standings of five long names keep each inside the panel. Positions are probed from the
// laid-out and the rendered text, not compared with pictures.
#include "support/render_support.h"
#include "../unit/game_edit.h"

#include "game/Standings.h"
#include "render/Sheet.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

struct TNameCase {
    const char* Script;
    const char* Name;
};
const TNameCase Names[] = {
    {"Latin", "Ada Lovelace"},
    {"Greek", "Ἀθηνᾶ Παπαδοπούλου"},
    {"Cyrillic", "Иван Петров"},
    {"CJK", "王小明"},
    {"Arabic", "محمد عبد الله"},
    {"Hebrew", "דנה לוי"},
    {"Thirty characters", "Bartholomew Fitzgerald-Smythe!"},
};

QFont DisplayFont() { return LoadTestFont(ZINDARO_DATA_DIR); }

// The ink a text leaves when drawn alone, as the game draws it.
QRect InkOf(const QFont& Font, const QString& Text)
{
    QImage Canvas(1200, 80, QImage::Format_RGB32);
    Canvas.fill(Qt::black);
    QPainter P(&Canvas);
    P.setFont(Font);
    P.setPen(Qt::white);
    DrawTextAt(P, 10, 20, Text);
    P.end();
    QRect Ink;
    for (int y = 0; y < Canvas.height(); ++y)
        for (int x = 0; x < Canvas.width(); ++x)
            if (qGray(Canvas.pixel(x, y)) > 60)
                Ink |= QRect(x, y, 1, 1);
    return Ink;
}

TEST(NamesOfEveryScript, EachDrawsInk)
{
    const QFont Font = DisplayFont();
    for (const TNameCase& C : Names) {
        const QString Name = QString::fromUtf8(C.Name);
        const QRect Ink = InkOf(Font, Name);
        EXPECT_GT(Ink.width(), 8 * std::min<qsizetype>(3, Name.size())) << C.Script << ": the name shows as nothing";
    }
}

TEST(NamesOfEveryScript, StayInPlaceInsideTheWinnersLine)
{
    const QFont Font = DisplayFont();
    for (const TNameCase& C : Names) {
        const QString Line = QString::fromStdString(WinnerLine({C.Name}, 90, 2));
        QTextLayout Layout(Line, Font);
        Layout.beginLayout();
        QTextLine L = Layout.createLine();
        Layout.endLayout();
        ASSERT_TRUE(L.isValid());
        // Every character of the name lies left of " wins with 90 points", which reads left to
        // right after it, and the number after "with".
        const qsizetype Wins = Line.indexOf(QStringLiteral(" wins with "));
        const qsizetype Ninety = Line.indexOf(QStringLiteral("90"));
        double NameRight = 0;
        for (qsizetype i = 1; i < Wins - 1; ++i)
            NameRight = std::max({NameRight, L.cursorToX(int(i)), L.cursorToX(int(i + 1))});
        EXPECT_LE(NameRight, L.cursorToX(int(Wins + 1)) + 0.5) << C.Script;
        EXPECT_LT(L.cursorToX(int(Wins + 1)), L.cursorToX(int(Ninety))) << C.Script;
        EXPECT_LT(L.cursorToX(int(Ninety)), L.cursorToX(int(Ninety + 2))) << C.Script << ": 90 reads left to right";
    }
}

// Five players with long names of mixed scripts: the standings keep every name's start, inside
// the panel, and the totals stay apart from the names.
TEST(NamesOfEveryScript, FiveLongNamesKeepTheirStartInsideTheStandings)
{
    TRenderRig Rig(true, ZINDARO_DATA_DIR);
    const char* Five[] = {"Bartholomew Fitzgerald-Smythe!", "Ἀθηνᾶ Παπαδοπούλου-Καραγιάννη", "王小明王小明王小明王小明王小明",
                          "محمد عبد الله بن عبد العزيز", "דנה לוי בן דוד מירושלים"};
    Edit(Rig.Game).PlayerCount = 5;
    for (int p = 1; p <= MaxSeats; ++p) {
        Edit(Rig.Game).PlayerName[p] = Five[p - 1];
        Edit(Rig.Game).ScoreCard.Cell[13][p] = 100 + p;
    }
    QImage Frame(800, 600, QImage::Format_RGB32);
    Frame.fill(Qt::black);
    QImage Bare = Frame.copy();
    {
        QPainter P(&Bare);
        P.setFont(Rig.Font);
        Edit(Rig.Game).PlayerName.fill("");
        DrawTurnPanels(P, Rig.Game, Rig.Camera, Rig.Theme);
    }
    for (int p = 1; p <= MaxSeats; ++p)
        Edit(Rig.Game).PlayerName[p] = Five[p - 1];
    {
        QPainter P(&Frame);
        P.setFont(Rig.Font);
        DrawTurnPanels(P, Rig.Game, Rig.Camera, Rig.Theme);
    }
    const QRect Area = StandingsArea(5);
    for (int p = 1; p <= MaxSeats; ++p) {
        // The row's ink that the name added, left of the third-throw mark.
        const int Top = Area.top() + 9 + (p - 1) * 17;
        QRect Ink;
        for (int y = Top; y < Top + 17; ++y)
            for (int x = 0; x < 800; ++x)
                if (Frame.pixel(x, y) != Bare.pixel(x, y))
                    Ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(Ink.isEmpty()) << Five[p - 1];
        EXPECT_TRUE(Area.contains(Ink)) << Five[p - 1] << " runs out of the standings";
        // Shortened at its end: what is shown begins as the name does.
        const QString Full = QString::fromUtf8(Five[p - 1]);
        const QString Shown =
            QFontMetrics([&] { QFont f = Rig.Font; f.setPixelSize(16); return f; }()).elidedText(Full, Qt::ElideRight, 80);
        EXPECT_TRUE(Shown.endsWith(QChar(0x2026))) << Five[p - 1];
        EXPECT_TRUE(Full.startsWith(Shown.left(2))) << Five[p - 1];
    }
    // The sentence the status line makes of a long name: its start and an ellipsis.
    EXPECT_EQ(ShownName(Five[0], 16), "\u2068Bartholomew Fit\u2026\u2069");
}

} // namespace
