// The live score sheet, the status lines and the results table.
#include "support/render_support.h"

#include "render/Sheet.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TInk = std::function<bool(QColor)>;

// The pixels of Rect that Ink accepts: their count and bounding box.
struct TInkFound {
    int Count = 0;
    QRect Box;
};

TInkFound FindInk(const QImage& Image, QRect Rect, const TInk& Ink)
{
    TInkFound Found;
    Rect &= Image.rect();
    for (int y = Rect.top(); y <= Rect.bottom(); ++y)
        for (int x = Rect.left(); x <= Rect.right(); ++x)
            if (Ink(Image.pixelColor(x, y))) {
                ++Found.Count;
                Found.Box |= QRect(x, y, 1, 1);
            }
    return Found;
}

// The pixels of Rect that differ between a picture and the same picture without some text.
TInkFound Difference(const QImage& Base, const QImage& Image, QRect Rect)
{
    TInkFound Found;
    Rect &= Image.rect();
    for (int y = Rect.top(); y <= Rect.bottom(); ++y)
        for (int x = Rect.left(); x <= Rect.right(); ++x)
            if (Base.pixel(x, y) != Image.pixel(x, y)) {
                ++Found.Count;
                Found.Box |= QRect(x, y, 1, 1);
            }
    return Found;
}

class SheetFixture : public testing::TestWithParam<bool> {
protected:
    TRenderRig Rig{GetParam(), ZINDARO_DATA_DIR};

    void SetPlayers(const std::vector<std::string>& Names)
    {
        Rig.Game.PlayerCount = int(Names.size());
        for (int p = 1; p <= Rig.Game.PlayerCount; ++p) {
            Rig.Game.PlayerName[p] = Names[p - 1];
            Rig.Game.ScoreCard.Cell[13][p] = 0;
        }
    }
    QImage Results() { return ComposeResults(Rig.Game, Rig.Theme, Rig.Font); }
    // The live sheet and status lines alone, over a plain background.
    QImage LiveSheet()
    {
        QImage Frame(800, 600, QImage::Format_RGB32);
        Frame.fill(SolidBackground);
        QPainter Painter(&Frame);
        Painter.setRenderHint(QPainter::TextAntialiasing);
        Painter.setFont(Rig.Font);
        DrawScoreSheet(Painter, Rig.Game, Rig.Camera, Rig.Theme);
        DrawStatusLines(Painter, Rig.Game, Rig.Camera, Rig.Theme);
        return Frame;
    }
    int ColumnWidth(const std::string& Name) { return ResultsColumnWidth(Rig.Font, QString::fromStdString(Name)); }
    // Row n's text band on the live sheet, from the number column on.
    QRect LiveRow(int n) const
    {
        return QRect(Rig.Camera.ScoreX + 140, Rig.Camera.ScoreY + 27 + (n - 1) * RowHeight, 60, RowHeight);
    }
};

TEST_P(SheetFixture, OnePlayerWithAShortNameGivesTheSmallestTable)
{
    SetPlayers({"Al"});
    ASSERT_LT(QFontMetrics(Rig.Font).horizontalAdvance("Al"), 35);
    const QImage Table = Results();
    EXPECT_EQ(Table.size(), QSize(225, 355)); // 170 + 35 + 20 wide, 332 + 21 + 2 high
}

TEST_P(SheetFixture, FivePlayersGiveFiveColumns)
{
    const std::vector<std::string> Names{"Ann", "Bo", "Maximilian Longname", "Dee", "Eve"};
    SetPlayers(Names);
    Rig.Game.ScoreCard.Cell[1][3] = 4;
    const QImage Table = Results();
    int W = 170, x = 140;
    for (const auto& Name : Names)
        W += ColumnWidth(Name);
    ASSERT_EQ(Table.width(), W);
    // The same table without any numbers shows where each column's Total is written.
    for (int p = 1; p <= 5; ++p)
        Rig.Game.ScoreCard.Cell[13][p] = EmptyScore;
    Rig.Game.ScoreCard.Cell[1][3] = EmptyScore;
    const QImage Blank = Results();
    for (int p = 1; p <= 5; ++p) {
        const int Width = ColumnWidth(Names[p - 1]);
        EXPECT_GE(Width, 55);
        const TInkFound Total = Difference(Blank, Table, QRect(x, 21 * 13 + 29, Width, RowHeight));
        EXPECT_GT(Total.Count, 0) << "player " << p;
        EXPECT_LT(Total.Box.right(), x + Width) << "player " << p;
        const TInkFound One = Difference(Blank, Table, QRect(x, 21 * 1 + 29, Width, RowHeight));
        EXPECT_EQ(One.Count > 0, p == 3) << "player " << p;
        x += Width;
    }
}

TEST_P(SheetFixture, NegativeNumbersKeepTheirSign)
{
    SetPlayers({"Ann"});
    Rig.Game.ScoreCard.Cell[1][1] = 5;
    const QImage PositiveLive = LiveSheet(), PositiveTable = Results();
    Rig.Game.ScoreCard.Cell[1][1] = -5;
    const QImage NegativeLive = LiveSheet(), NegativeTable = Results();
    Rig.Game.ScoreCard.Cell[1][1] = EmptyScore;
    const QImage BlankLive = LiveSheet(), BlankTable = Results();
    const QRect TableRow(140, 21 + 29, 60, RowHeight);
    // The minus sign widens the written number in both places.
    EXPECT_GT(Difference(BlankLive, NegativeLive, LiveRow(1)).Box.width(),
              Difference(BlankLive, PositiveLive, LiveRow(1)).Box.width() + 3);
    EXPECT_GT(Difference(BlankTable, NegativeTable, TableRow).Box.width(),
              Difference(BlankTable, PositiveTable, TableRow).Box.width() + 3);
}

TEST_P(SheetFixture, CandidateIsDrawnInLimeOverARecordedRow)
{
    SetPlayers({"Ann"});
    Rig.Game.ScoreCard.Cell[3][1] = 9;
    Rig.Game.CandidateScores[3] = 12;
    Rig.Game.HoverRow = 3;
    const auto Lime = [](QColor C) { return C == CandidateColor; };
    Rig.Game.DiceAtRest = true;
    EXPECT_GT(FindInk(LiveSheet(), LiveRow(3), Lime).Count, 5);
    Rig.Game.DiceAtRest = false; // dice in flight: no candidate
    EXPECT_EQ(FindInk(LiveSheet(), LiveRow(3), Lime).Count, 0);
    Rig.Game.DiceAtRest = true;
    Rig.Game.HoverRow = 0;
    EXPECT_EQ(FindInk(LiveSheet(), QRect(0, 0, 800, 600), Lime).Count, 0);
}

TEST_P(SheetFixture, ProfessionalGameShowsBothPlayersInTheirColours)
{
    SetPlayers({"Ann", "Bob"});
    Rig.Game.ProfessionalGame = true;
    const QImage Blank = LiveSheet();
    Rig.Game.ScoreCard.Cell[1][1] = 3;
    Rig.Game.ScoreCard.Cell[2][2] = 8;
    Rig.Game.ScoreCard.Cell[13][1] = 3;
    Rig.Game.ScoreCard.Cell[13][2] = 8;
    const QImage Sheet = LiveSheet();
    EXPECT_GT(Difference(Blank, Sheet, LiveRow(1)).Count, 0);
    EXPECT_GT(Difference(Blank, Sheet, LiveRow(2)).Count, 0);
    // Player 2's total sits 40 pixels further left on the total row.
    const QRect TotalRow(Rig.Camera.ScoreX + 100, Rig.Camera.ScoreY + 27 + 12 * RowHeight, 100, RowHeight);
    const TInkFound Totals = Difference(Blank, Sheet, TotalRow);
    EXPECT_LT(Totals.Box.left(), Rig.Camera.ScoreX + 115);
    EXPECT_GT(Totals.Box.right(), Rig.Camera.ScoreX + 140);
    const auto Near = [](QColor Want) {
        return [Want](QColor C) {
            return std::abs(C.red() - Want.red()) + std::abs(C.green() - Want.green()) +
                       std::abs(C.blue() - Want.blue()) < 12;
        };
    };
    EXPECT_GT(FindInk(Sheet, LiveRow(2), Near(Rig.Theme.ScoreTextColor2)).Count, 3);
    EXPECT_GT(FindInk(Sheet, LiveRow(1), Near(Rig.Theme.ScoreTextColor)).Count, 3);
}

TEST_P(SheetFixture, MessageTakesTheBottomLineWhenThereIsNoPrompt)
{
    SetPlayers({"Ann"});
    const QRect Bottom(21, 558, 500, RowHeight), Above(21, 537, 500, RowHeight);
    const QImage Blank = LiveSheet();
    Rig.Game.MessageLine = "Click on the screen to throw.";
    const QImage OnlyMessage = LiveSheet();
    EXPECT_GT(Difference(Blank, OnlyMessage, Bottom).Count, 0);
    EXPECT_EQ(Difference(Blank, OnlyMessage, Above.adjusted(0, 0, 0, -4)).Count, 0);
    Rig.Game.PromptLine = "Record your score.";
    const QImage Both = LiveSheet();
    EXPECT_GT(Difference(Blank, Both, Above).Count, 0);
    EXPECT_GT(Difference(Blank, Both, Bottom).Count, 0);
}

TEST_P(SheetFixture, ResultsScreenCentresTheTable)
{
    SetPlayers({"Al"});
    const QImage Table = Results();
    QImage Frame(800, 600, QImage::Format_RGB32);
    Frame.fill(SolidBackground);
    {
        QPainter Painter(&Frame);
        Painter.setFont(Rig.Font);
        DrawResultsScreen(Painter, Table, Rig.Theme, 800, 600);
    }
    const QPoint Origin((800 - 225) / 2, (600 - 355) / 2); // (287, 122)
    EXPECT_EQ(Frame.pixel(Origin), Table.pixel(0, 0));
    EXPECT_EQ(Frame.pixel(Origin + QPoint(224, 354)), Table.pixel(224, 354));
    EXPECT_EQ(Frame.pixelColor(Origin - QPoint(1, 1)), SolidBackground);
    const auto Status = [&](QColor C) { return C == Rig.Theme.StatusTextColor; };
    EXPECT_GT(FindInk(Frame, QRect(21, 558, 300, RowHeight), Status).Count, 10);
}

// Classic tables are golden paper like the sheet; Stone tables are slab through and through.
TEST_P(SheetFixture, TableBodyMatchesTheTheme)
{
    SetPlayers({"Ann", "Bob", "Cy"});
    const QImage Table = Results();
    int paper = 0, probes = 0;
    for (int y = 60; y < Table.height() - 40; y += 7)
        for (int x = 140; x < Table.width() - 40; x += 5, ++probes)
            paper += QColor(Table.pixel(x, y)) == QColor(220, 195, 74);
    if (GetParam())
        EXPECT_GT(paper, probes / 2);
    else
        EXPECT_EQ(paper, 0) << "no gold paper inside the stone table";
}

INSTANTIATE_TEST_SUITE_P(Themes, SheetFixture, testing::Values(true, false),
                         [](const auto& Info) { return std::string(Info.param ? "Classic" : "Stone"); });

} // namespace
