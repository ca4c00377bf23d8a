// Every player's column on one sheet: the rows' names down the left, a column a player with
// the start of their name at its head, the totals at the foot. It stands where the single
// sheet stands, of the same size and with the same rows, so pointing at a row, recording, the
// record mark and the hint all work on it as on the sheet.
#include "render/Sheet.h"

#include "game/Game.h"
#include "game/Preview.h"
#include "game/ScoreCard.h"
#include "render/Contrast.h"
#include "render/StatusText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

constexpr int Inset = 12;      // the table keeps this far from the sheet's sides
constexpr int LabelLeft = 16;  // the rows' names start here
constexpr int ColumnGap = 3;   // numbers end this far left of their column's right edge
constexpr int HeadTop = 9;     // the names at the head of the columns
const QColor ClassicRuling(126, 109, 26);

QFont Sized(const QFont& Font, int Pixels)
{
    QFont F = Font;
    F.setPixelSize(Pixels);
    return F;
}

QColor RulingColor(const TTheme& Theme) { return Theme.Theme1 ? ClassicRuling : QColor(20, 20, 20, 110); }

// Where the columns lie, for the sheet picture's width, the label font and the players.
struct TTableLayout {
    int Width = 0;
    int FirstColumn = 0; // x of player 1's column, from the sheet's left edge
    int ColumnWidth = 0;
    int Left(int Player) const { return FirstColumn + (Player - 1) * ColumnWidth; }
};

TTableLayout Layout(const TTheme& Theme, const QFont& LabelFont, int Players)
{
    const QFontMetrics M(LabelFont);
    int Labels = 0;
    for (int Row = 1; Row <= Total; ++Row)
        Labels = std::max(Labels, M.horizontalAdvance(QString::fromStdString(RowName(Row))));
    TTableLayout L;
    L.Width = Theme.ScoreSheetBitmap.deviceIndependentSize().toSize().width();
    L.FirstColumn = LabelLeft + Labels + 4;
    L.ColumnWidth = std::max(1, (L.Width - Inset - L.FirstColumn) / std::max(1, Players));
    return L;
}

// The start of Text that fits in Room pixels, whole characters only and no ellipsis: a head
// too narrow for the name keeps its first letters, as a pad's column does.
QString StartThatFits(const QFontMetrics& M, const QString& Text, int Room)
{
    if (M.horizontalAdvance(Text) <= Room)
        return Text;
    QTextBoundaryFinder Graphemes(QTextBoundaryFinder::Grapheme, Text);
    int Fits = 0;
    for (int End = Graphemes.toNextBoundary(); End > 0; End = Graphemes.toNextBoundary()) {
        if (M.horizontalAdvance(Text.left(End)) > Room)
            break;
        Fits = End;
    }
    return Text.left(Fits);
}

void WriteRight(QPainter& Painter, int Right, int Y, const QString& Text, QColor Color)
{
    DrawInkText(Painter, Right - QFontMetrics(Painter.font()).horizontalAdvance(Text), Y, Text, Color);
}

QRect CellRect(const TTableLayout& L, const TSheetPlacement& Place, int Player, int Row)
{
    return QRect(Place.ScoreX + L.Left(Player), Place.ScoreY + SheetLayout::FrameTop(Row), L.ColumnWidth,
                 RowHeight - 1);
}

QFont LabelFont(const QFont& Font) { return Sized(Font, 13); }
QFont NumberFont(const QFont& Font) { return Sized(Font, 14); }

} // namespace

bool SheetTableShown(const TGame& Game, const TSheetPlacement& Place)
{
    return Place.SheetTable && !Game.ProfessionalGame() && Game.PlayerCount() > 1;
}

void DrawSheetTable(QPainter& Painter, const TGame& Game, const TSheetView& View, const TSheetPlacement& Place,
                    const TTheme& Theme)
{
    const QFont Font = Painter.font();
    const TTableLayout L = Layout(Theme, LabelFont(Font), Game.PlayerCount());
    const int X = Place.ScoreX, Y = Place.ScoreY;
    const int Height = Theme.ScoreSheetBitmap.deviceIndependentSize().toSize().height();
    DrawSheetPanel(Painter, Theme, QRect(X, Y, L.Width, Height));
    Painter.save();
    // The ruling: a line under every row, a double one above the totals, and the columns.
    Painter.setPen(QPen(RulingColor(Theme), 1));
    for (int Row = 0; Row <= Total; ++Row)
        Painter.drawLine(X + Inset, Y + SheetLayout::RuleUnder(Row), X + L.Width - Inset, Y + SheetLayout::RuleUnder(Row));
    Painter.drawLine(X + Inset, Y + SheetLayout::RuleUnder(Total - 1) - 2, X + L.Width - Inset,
                     Y + SheetLayout::RuleUnder(Total - 1) - 2);
    for (int p = 1; p <= Game.PlayerCount(); ++p)
        Painter.drawLine(X + L.Left(p), Y + HeadTop - 2, X + L.Left(p), Y + SheetLayout::RuleUnder(Total));
    const QColor Ink = Theme.ScoreTextColor;
    // The rows' names.
    Painter.setFont(LabelFont(Font));
    for (int Row = 1; Row <= Total; ++Row)
        DrawInkText(Painter, X + LabelLeft, Y + SheetLayout::TextTop(Row) + 2, QString::fromStdString(RowName(Row)), Ink);
    // The heads: each name's start, the current player's underlined.
    const QFont Head = Sized(Font, 11);
    Painter.setFont(Head);
    const QFontMetrics HeadMetrics(Head);
    for (int p = 1; p <= Game.PlayerCount(); ++p) {
        const QString Name = StartThatFits(HeadMetrics, QString::fromStdString(Game.PlayerName()[p]), L.ColumnWidth - 4);
        const int Left = X + L.Left(p) + (L.ColumnWidth - HeadMetrics.horizontalAdvance(Name)) / 2;
        DrawInkText(Painter, Left, Y + HeadTop, Name, Ink);
        if (p == Game.CurrentPlayer())
            Painter.fillRect(QRect(X + L.Left(p) + 2, Y + HeadTop + HeadMetrics.height(), L.ColumnWidth - 3, 2), Ink);
    }
    // The numbers, each ending at its column's right edge.
    Painter.setFont(NumberFont(Font));
    const auto& Card = Game.ScoreCard().Cell;
    for (int p = 1; p <= Game.PlayerCount(); ++p) {
        const int Right = X + L.Left(p) + L.ColumnWidth - ColumnGap;
        for (int Row = 1; Row <= Total; ++Row)
            if (Card[Row][p] != EmptyScore)
                WriteRight(Painter, Right, Y + SheetLayout::TextTop(Row) + 1, QString::number(Card[Row][p]), Ink);
    }
    // A record just made, framed in its player's cell for its moment.
    if (const TSheetView::TRecordMark Mark = View.RecordMark(); Mark.Player != 0) {
        const QRect Cell = CellRect(L, Place, Mark.Player, Mark.Row);
        Painter.setBrush(Qt::NoBrush);
        if (RelativeLuminance(Theme.CandidateColor) > 0.5) {
            Painter.setPen(QPen(QColor(40, 30, 10), 4));
            Painter.drawRect(Cell);
        }
        Painter.setPen(QPen(Theme.CandidateColor, 2));
        Painter.drawRect(Cell);
    }
    if (HoverShowsCandidate(Game, View.HoverRow())) {
        DrawSheetTableCandidate(Painter, Game, Place, Theme, View.HoverRow());
    } else if (HoverOnTakenRow(Game, View.HoverRow())) {
        QColor Edge = Ink;
        Edge.setAlpha(150);
        Painter.setPen(QPen(Edge, 1, Qt::DashLine));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(CellRect(L, Place, Game.CurrentPlayer(), View.HoverRow()));
    }
    Painter.restore();
    Painter.setFont(Font);
}

void DrawSheetTableCandidate(QPainter& Painter, const TGame& Game, const TSheetPlacement& Place, const TTheme& Theme, int Row)
{
    const QFont Font = Painter.font();
    const TTableLayout L = Layout(Theme, LabelFont(Font), Game.PlayerCount());
    Painter.setFont(NumberFont(Font));
    WriteRight(Painter, Place.ScoreX + L.Left(Game.CurrentPlayer()) + L.ColumnWidth - ColumnGap,
               Place.ScoreY + SheetLayout::TextTop(Row) + 1, QString::number(Game.CandidateScores()[Row]),
               Theme.CandidateColor);
    Painter.setFont(Font);
}

QRect SheetTableCell(const TGame& Game, const TSheetPlacement& Place, const TTheme& Theme, const QFont& Font, int Player,
                     int Row)
{
    return CellRect(Layout(Theme, LabelFont(Font), Game.PlayerCount()), Place, Player, Row);
}
