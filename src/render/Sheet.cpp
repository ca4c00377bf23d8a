#include "render/Sheet.h"

#include "game/Game.h"
#include "render/ScreenLayer.h"
#include "game/Preview.h"
#include "game/Standings.h"
#include "render/Contrast.h"
#include "render/Shading.h"
#include "render/TextFit.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int NumberColumn = 140; // x of the numbers on the sheet picture
constexpr int ResultsMargin = 10; // the results table keeps this far from the window's sides
constexpr int TakenRowInset = 36; // the taken-row frame keeps this far from the sheet's sides
const QColor Ruling(126, 109, 26);
const QColor StatusBand(0, 0, 0, 170); // under the status lines
constexpr int StatusBandMargin = 4;

QString FromUtf8(const std::string& Text) { return QString::fromStdString(Text); }

TScreenPoint RowPosition(const TSheetPlacement& Place, int Row)
{
    return {Place.ScoreX + NumberColumn, Place.ScoreY + SheetLayout::TextTop(Row)};
}

void WriteNumber(QPainter& Painter, TScreenPoint At, int Value)
{
    DrawTextAt(Painter, At.X, At.Y, QString::number(Value));
}

void WriteNumberIn(QPainter& Painter, TScreenPoint At, int Value, QColor Color)
{
    DrawInkText(Painter, At.X, At.Y, QString::number(Value), Color);
}

// The sheet picture the results table takes its pieces from: the double-size one when the
// table is drawn large (Factor 2: its rectangles are twice the logical ones).
struct TSheetSource {
    const QImage& Picture;
    int Factor;
};

TSheetSource SheetSource(const TTheme& Theme, double Scale)
{
    if (Scale > DoubleSizeFrom && !Theme.ScoreSheet2x.isNull())
        return {Theme.ScoreSheet2x, 2};
    return {Theme.ScoreSheetBitmap, 1};
}

// A frame around a whole row of the live sheet, clear of the sheet's borders.
void FrameRow(QPainter& Painter, const TSheetPlacement& Place, const TTheme& Theme, int Row, const QPen& Pen)
{
    const QImage& Sheet = Theme.ScoreSheetBitmap;
    Painter.save();
    Painter.setPen(Pen);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Place.ScoreX + TakenRowInset, Place.ScoreY + SheetLayout::FrameTop(Row),
                     Sheet.width() - 2 * TakenRowInset - 1, RowHeight - 1);
    Painter.restore();
}

// A row that cannot take the dice: a dashed frame around it and nothing written over what it
// holds.
void MarkTakenRow(QPainter& Painter, const TSheetPlacement& Place, const TTheme& Theme, int Row)
{
    QColor Edge = Theme.ScoreTextColor;
    Edge.setAlpha(150);
    FrameRow(Painter, Place, Theme, Row, QPen(Edge, 1, Qt::DashLine));
}

// Copies a piece of the sheet picture; rectangles are left, top, right, bottom (exclusive).
void CopyPiece(QPainter& Painter, const TSheetSource& Sheet, QRect From, QRect To)
{
    if (Sheet.Factor == 1)
        Painter.drawImage(To, Sheet.Picture, From);
    else
        Painter.drawImage(QRectF(To), Sheet.Picture,
                          QRectF(From.x() * Sheet.Factor, From.y() * Sheet.Factor, From.width() * Sheet.Factor,
                                 From.height() * Sheet.Factor));
}

QRect Edges(int Left, int Top, int Right, int Bottom) { return QRect(Left, Top, Right - Left, Bottom - Top); }

void CopySheetPieces(QPainter& Painter, const TTheme& Theme, const TSheetSource& S, int W, int H)
{
    CopyPiece(Painter, S, Edges(0, 0, 135, 30), Edges(0, 0, 135, 30));            // header, top-left
    CopyPiece(Painter, S, Edges(0, 30, 135, H), Edges(0, 53, 135, H + 23));       // labels, 23 lower
    CopyPiece(Painter, S, Edges(0, 40, 31, 63), Edges(0, 30, 31, 53));            // left border gap
    CopyPiece(Painter, S, Edges(170, 0, 208, 30), Edges(W - 38, 0, W, 30));       // top-right corner
    CopyPiece(Painter, S, Edges(178, 40, 208, 63), Edges(W - 30, 30, W, 53));     // right border gap
    CopyPiece(Painter, S, Edges(173, 30, 208, H), Edges(W - 35, 53, W, H + 23));  // right border
    if (Theme.Theme1) {
        CopyPiece(Painter, S, Edges(100, 0, 101, 27), Edges(135, 0, W - 38, 27));       // top edge
        CopyPiece(Painter, S, Edges(100, 303, 101, 332), Edges(135, 326, W - 35, 355)); // bottom edge
    } else {
        for (int x = 135; x < W - 38; x += 19)
            CopyPiece(Painter, S, Edges(100, 0, 119, 28), Edges(x, 0, x + 19, 28));
        for (int x = 135; x < W - 38; x += 19)
            CopyPiece(Painter, S, Edges(100, 303, 119, 332), Edges(x, 326, x + 19, 355));
    }
}

// The professional sheet's head: player 2's name from the left, player 1's ending at the
// right, in the order of their totals on the total row, each in its own ink.
void DrawSharedSheetHead(QPainter& Painter, const TGame& Game, const TSheetPlacement& Place, const TTheme& Theme)
{
    const QFont Font = Painter.font();
    QFont Small = Font;
    Small.setPixelSize(std::max(8, Font.pixelSize() - 5));
    Painter.setFont(Small);
    const QFontMetrics M(Small);
    constexpr int Left = 34, Right = 174, Top = 9, Room = (Right - Left - 10) / 2;
    const QString Second = M.elidedText(QString::fromStdString(Game.PlayerName()[2]), Qt::ElideRight, Room);
    const QString First = M.elidedText(QString::fromStdString(Game.PlayerName()[1]), Qt::ElideRight, Room);
    DrawInkText(Painter, Place.ScoreX + Left, Place.ScoreY + Top, Second, PlayerInk(Game, Theme, 2));
    DrawInkText(Painter, Place.ScoreX + Right - M.horizontalAdvance(First), Place.ScoreY + Top, First,
                PlayerInk(Game, Theme, 1));
    Painter.setFont(Font);
}

} // namespace

QFont MakeDisplayFont(const QString& FontFile, int Points)
{
    static QString Family;
    if (Family.isEmpty()) {
        const int Id = QFontDatabase::addApplicationFont(FontFile);
        const QStringList Families = Id >= 0 ? QFontDatabase::applicationFontFamilies(Id) : QStringList();
        if (!Families.isEmpty())
            Family = Families.first();
    }
    QFont Font;
    if (!Family.isEmpty())
        Font = QFont(Family);
    Font.setBold(true);
    Font.setItalic(true);
    Font.setPixelSize(int(std::lround(Points * 96.0 / 72.0)));
    return Font;
}

namespace {

// A text's anti-aliased coverage, rendered once, and where it sits relative to the
// text's top-left point.
struct TTextMask {
    QImage Coverage; // Format_Alpha8
    QPoint Offset;
};

TTextMask RenderMask(const QFont& Font, const QString& Text)
{
    const QFontMetrics Metrics(Font);
    // The ink may reach past the advance (italic overhangs): take both, with a margin.
    const QRect Ink = Metrics.boundingRect(Text)
                          .united(QRect(0, -Metrics.ascent(), Metrics.horizontalAdvance(Text), Metrics.height()))
                          .adjusted(-4, -2, 4, 2);
    QImage Canvas(Ink.size(), QImage::Format_ARGB32_Premultiplied);
    Canvas.fill(Qt::transparent);
    {
        QPainter Painter(&Canvas);
        Painter.setRenderHint(QPainter::TextAntialiasing);
        Painter.setFont(Font);
        Painter.setPen(Qt::white);
        Painter.drawText(-Ink.left(), -Ink.top(), Text);
    }
    return {Canvas.convertToFormat(QImage::Format_Alpha8), QPoint(Ink.left(), Ink.top() + Metrics.ascent())};
}

const TTextMask& MaskFor(const QFont& Font, const QString& Text)
{
    static QHash<QString, TTextMask> Masks;
    if (Masks.size() > 1024)
        Masks.clear();
    const QString Key = Font.key() + QChar(0) + Text;
    auto Found = Masks.find(Key);
    if (Found == Masks.end())
        Found = Masks.insert(Key, RenderMask(Font, Text));
    return *Found;
}

// Colour mixed into the frame by the mask's coverage: what drawing the text there gives.
void BlendMask(QImage& Target, const TTextMask& Mask, int X, int Y, QColor Color)
{
    const uint32_t r = Color.red(), g = Color.green(), b = Color.blue();
    const int Left = X + Mask.Offset.x(), Top = Y + Mask.Offset.y();
    for (int my = 0; my < Mask.Coverage.height(); ++my) {
        const int ty = Top + my;
        if (ty < 0 || ty >= Target.height())
            continue;
        const uchar* A = Mask.Coverage.constScanLine(my);
        auto* Line = reinterpret_cast<uint32_t*>(Target.scanLine(ty));
        const int From = std::max(0, -Left), To = std::min(Mask.Coverage.width(), Target.width() - Left);
        if (From >= To)
            continue;
        // Only inside the part of the frame drawn, when it is drawn in part.
        ForClippedSpans(ty, Left + From, Left + To - 1, [&](int X0, int X1) {
            for (int mx = X0 - Left; mx <= X1 - Left; ++mx) {
                const uint32_t a = A[mx];
                if (a == 0)
                    continue;
                uint32_t& p = Line[Left + mx];
                if (a == 255) {
                    p = 0xFF000000u | (r << 16) | (g << 8) | b;
                    continue;
                }
                const uint32_t pr = (p >> 16) & 0xFF, pg = (p >> 8) & 0xFF, pb = p & 0xFF;
                p = 0xFF000000u | ((r * a + pr * (255 - a)) / 255) << 16 | ((g * a + pg * (255 - a)) / 255) << 8 |
                    ((b * a + pb * (255 - a)) / 255);
            }
        });
    }
}

} // namespace

void DrawTextAt(QPainter& Painter, int X, int Y, const QString& Text)
{
    if (Text.isEmpty())
        return;
    if (TextProbeSet())
        ProbeText(Text, QRect(X, Y, QFontMetrics(Painter.font()).horizontalAdvance(Text), QFontMetrics(Painter.font()).height()));
    // The same few texts are drawn every frame: their coverage is rendered once and then
    // mixed into the frame in the pen's colour. On a scaled frame the text is set with the
    // font at the scaled size, at the device pixel its top-left corner maps to.
    auto* Image = dynamic_cast<QImage*>(Painter.device());
    const QTransform T = Painter.deviceTransform();
    if (CanRasterInto(Image) && !HasOwnClip(Painter) && T.type() <= QTransform::TxScale && T.m11() > 0 &&
        T.m11() == T.m22()) {
        QFont Font = Painter.font();
        if (T.m11() != 1) {
            const double Pixels = Font.pixelSize() > 0 ? Font.pixelSize() : Font.pointSizeF() * 96 / 72;
            Font.setPixelSize(std::max(1, int(std::lround(Pixels * T.m11()))));
        }
        const QPointF At = T.map(QPointF(X, Y));
        BlendMask(*Image, MaskFor(Font, Text), int(std::lround(At.x())), int(std::lround(At.y())),
                  Painter.pen().color());
        return;
    }
    Painter.drawText(X, Y + QFontMetrics(Painter.font()).ascent(), Text);
}

void DrawInkText(QPainter& Painter, int X, int Y, const QString& Text, QColor Color)
{
    if (RelativeLuminance(Color) > 0.5) {
        Painter.setPen(QColor(40, 30, 10));
        DrawTextAt(Painter, X + 1, Y + 1, Text);
    }
    Painter.setPen(Color);
    DrawTextAt(Painter, X, Y, Text);
}

QColor PlayerInk(const TGame& Game, const TTheme& Theme, int Player)
{
    return Game.ProfessionalGame() && Player == 2 ? Theme.ScoreTextColor2 : Theme.ScoreTextColor;
}

void DrawScoreSheet(QPainter& Painter, const TGame& Game, const TSheetView& View, const TSheetPlacement& Place,
                    const TTheme& Theme)
{
    if (SheetTableShown(Game, Place)) {
        DrawSheetTable(Painter, Game, View, Place, Theme);
        return;
    }
    DrawPictureAt(Painter, Place.ScoreX, Place.ScoreY, Theme.ScoreSheetBitmap, Theme.ScoreSheet2x);
    WriteSheetNames(Painter, Theme, Painter.font(), Place.ScoreX, Place.ScoreY);
    const auto& Card = Game.ScoreCard().Cell;
    Painter.setPen(Theme.ScoreTextColor);
    if (Game.ProfessionalGame()) {
        for (int n = 1; n <= 13; ++n)
            if (Card[n][1] != EmptyScore)
                WriteNumber(Painter, RowPosition(Place, n), Card[n][1]);
        for (int n = 1; n <= 12; ++n)
            if (Card[n][2] != EmptyScore)
                WriteNumberIn(Painter, RowPosition(Place, n), Card[n][2], Theme.ScoreTextColor2);
        // Player 2's total sits 40 pixels left of player 1's on the total row; the sheet's
        // head names whose is whose, each name in its player's ink over its total.
        WriteNumberIn(Painter, {Place.ScoreX + 100, Place.ScoreY + SheetLayout::TextTop(13)}, Card[13][2],
                      Theme.ScoreTextColor2);
        DrawSharedSheetHead(Painter, Game, Place, Theme);
    } else {
        // A record just made stays on its player's column for its moment.
        const int p = View.SheetPlayer();
        for (int n = 1; n <= 13; ++n)
            if (Card[n][p] != EmptyScore)
                WriteNumber(Painter, RowPosition(Place, n), Card[n][p]);
    }
    if (const TSheetView::TRecordMark Mark = View.RecordMark(); Mark.Player != 0) {
        // In the candidate's colour; a light one gets a dark edge, as its numbers get a dark copy.
        if (RelativeLuminance(Theme.CandidateColor) > 0.5)
            FrameRow(Painter, Place, Theme, Mark.Row, QPen(QColor(40, 30, 10), 4));
        FrameRow(Painter, Place, Theme, Mark.Row, QPen(Theme.CandidateColor, 2));
    }
    if (HoverShowsCandidate(Game, View.HoverRow()))
        DrawCandidate(Painter, Game, Place, Theme, View.HoverRow());
    else if (HoverOnTakenRow(Game, View.HoverRow()))
        MarkTakenRow(Painter, Place, Theme, View.HoverRow());
}

void DrawCandidate(QPainter& Painter, const TGame& Game, const TSheetPlacement& Place, const TTheme& Theme, int Row)
{
    if (SheetTableShown(Game, Place)) {
        DrawSheetTableCandidate(Painter, Game, Place, Theme, Row);
        return;
    }
    WriteNumberIn(Painter, RowPosition(Place, Row), Game.CandidateScores()[Row], Theme.CandidateColor);
}

void DrawStatusLines(QPainter& Painter, const TGame& Game, const TSheetView& View, const TStatusLines& Lines,
                     const TCamera& Camera, const TTheme& Theme, const QString& HintLine)
{
    const int r = RowHeight, Bottom = Camera.ScreenHeight - 2 * r;
    // The lines stand on a band of their own across the bottom, so the box's frame (wherever
    // the view puts it) never runs through them.
    if (!Lines.Prompt.empty() || !Lines.Message.empty()) {
        const int Top = (Lines.Prompt.empty() ? Bottom : Bottom - r) - StatusBandMargin;
        Painter.fillRect(QRect(0, Top, Camera.ScreenWidth, Camera.ScreenHeight - Top), StatusBand);
    }
    Painter.setPen(Theme.StatusTextColor);
    DrawTextFitted(Painter, r, Bottom, Camera.ScreenWidth - 2 * r, FromUtf8(Lines.Prompt));
    // Pointing at a free row explains its throw adjustment in place of the message, unless the
    // message is a refusal the player has to read.
    const std::string Breakdown = HoverBreakdown(Game, View);
    const std::string& Message = Breakdown.empty() || Lines.Message == StatusWords(TextBonusRefused) ? Lines.Message : Breakdown;
    const bool Tip = Breakdown.empty() && IsViewTip(Lines);
    DrawTextFitted(Painter, r, Lines.Prompt.empty() ? Bottom : Bottom - r, Camera.ScreenWidth - 2 * r,
                   Tip && !HintLine.isEmpty() ? HintLine : FromUtf8(Message));
}

int ResultsColumnWidth(const QFont& Font, const QString& Name)
{
    return std::max(QFontMetrics(Font).horizontalAdvance(Name), 35) + 20;
}

int ResultsNameLimit(int PlayerCount, int ScreenWidth)
{
    const int Room = ScreenWidth - 2 * ResultsMargin - 170;
    return std::max(35, Room / std::max(1, PlayerCount) - 20);
}

QString ResultsName(const QFont& Font, const std::string& Name, int Limit)
{
    // Eliding keeps whole characters: an accent stays with its letter, a pair of UTF-16
    // units with its partner.
    return QFontMetrics(Font).elidedText(FromUtf8(Name), Qt::ElideRight, Limit);
}

// The Stone sheet is a slab, not paper: the players' columns are paved with the slab of the
// sheet's own number column (rows 30 and below, so its engraved rules line up with the table's
// rows), instead of leaving a block of gold paper inside a stone frame.
static void PaveStoneColumns(QPainter& Painter, const QImage& Sheet, int W, int H)
{
    constexpr int PieceLeft = 140, PieceWidth = 30, PieceTop = 30;
    if (Sheet.width() < PieceLeft + PieceWidth || Sheet.height() <= PieceTop)
        return;
    const QImage piece = Sheet.copy(PieceLeft, PieceTop, PieceWidth, H - PieceTop);
    for (int x = 135; x < W - 35; x += PieceWidth)
        Painter.drawImage(x, PieceTop + RowHeight + 2, piece);
}

namespace {

// Text whose right edge (its advance) ends at Right.
void DrawTextRightAligned(QPainter& Painter, int Right, int Y, const QString& Text)
{
    DrawTextAt(Painter, Right - QFontMetrics(Painter.font()).horizontalAdvance(Text), Y, Text);
}

// The totals stand out: a larger size of the same face.
QFont TotalFont(const QFont& Font)
{
    QFont Bigger = Font;
    Bigger.setPixelSize(Font.pixelSize() + 5);
    return Bigger;
}

QFont HeadlineFont(const QFont& Font, int Size)
{
    QFont Headline = Font;
    Headline.setPixelSize(Size);
    return Headline;
}

} // namespace

QImage ComposeResults(const TGame& Game, const TTheme& Theme, const QFont& Font, int ScreenWidth, double Scale)
{
    const int H = Theme.ScoreSheetBitmap.height();
    const int Limit = ResultsNameLimit(Game.PlayerCount(), ScreenWidth);
    const std::vector<int> Ranked = RankedPlayers(Game);
    std::vector<QString> Names;
    int W = 170;
    for (int p : Ranked) {
        Names.push_back(ResultsName(Font, Game.PlayerName()[p], Limit));
        W += ResultsColumnWidth(Font, Names.back());
    }
    // Laid out in logical pixels, drawn at Scale device pixels to one.
    QImage Results(int(std::lround(W * Scale)), int(std::lround((H + RowHeight + 2) * Scale)), QImage::Format_RGB32);
    Results.fill(SheetPaper);
    QPainter Painter(&Results);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Painter.scale(double(Results.width()) / W, double(Results.height()) / (H + RowHeight + 2));
    if (!Theme.Theme1 && !Theme.StoneBitmap.isNull())
        for (int x = 0; x < W; x += Theme.StoneBitmap.width())
            Painter.drawImage(x, 0, Theme.StoneBitmap);
    if (!Theme.Theme1)
        PaveStoneColumns(Painter, Theme.ScoreSheetBitmap, W, H);
    CopySheetPieces(Painter, Theme, SheetSource(Theme, Scale), W, H);
    WriteSheetNames(Painter, Theme, Font, 0, 23);
    if (Theme.Theme1) {
        Painter.setPen(QPen(Ruling, 1));
        for (int i = 1; i <= 13; ++i)
            Painter.drawLine(34, 21 * i + 29, W - 35, 21 * i + 29);
    }
    Painter.setPen(Theme.ScoreTextColor);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    // Columns from the winner on; names and numbers end at the column's right edge.
    int x = NumberColumn;
    for (std::size_t c = 0; c < Ranked.size(); ++c) {
        const int p = Ranked[c];
        const int Right = x + ResultsColumnWidth(Font, Names[c]) - 20;
        Painter.setFont(Font);
        DrawTextRightAligned(Painter, Right, 24, Names[c]);
        for (int i = 1; i <= 12; ++i)
            if (Game.ScoreCard().Cell[i][p] != EmptyScore)
                DrawTextRightAligned(Painter, Right, 21 * i + 29, QString::number(Game.ScoreCard().Cell[i][p]));
        Painter.setFont(TotalFont(Font));
        // The larger total keeps the row's baseline.
        DrawTextRightAligned(Painter, Right, 21 * 13 + 29 - 5, QString::number(Game.ScoreCard().Cell[Total][p]));
        x = Right + 20;
    }
    Painter.end();
    Results.setDevicePixelRatio(double(Results.width()) / W);
    return Results;
}

QString ResultsHeadline(const TGame& Game, const QFont& Font, int ScreenWidth)
{
    const int Limit = ResultsNameLimit(Game.PlayerCount(), ScreenWidth);
    const std::vector<int> Leading = Leaders(Game);
    std::vector<std::string> Names;
    for (int p : Leading)
        Names.push_back(ResultsName(Font, Game.PlayerName()[p], Limit).toStdString());
    const int Points = Leading.empty() ? 0 : Game.ScoreCard().Cell[Total][Leading.front()];
    return FromUtf8(WinnerLine(Names, Points, Game.PlayerCount()));
}

void DrawResultsScreen(QPainter& Painter, const QImage& Results, const QString& Headline, const TTheme& Theme,
                       int ScreenWidth, int ScreenHeight)
{
    // The table's size in logical pixels (it may be drawn at a finer scale).
    const int W = int(std::lround(Results.deviceIndependentSize().width()));
    const int H = int(std::lround(Results.deviceIndependentSize().height()));
    const int Top = (ScreenHeight - H) / 2;
    DrawPictureAt(Painter, (ScreenWidth - W) / 2, Top, Results);
    Painter.setPen(Theme.StatusTextColor);
    // The winner's line above the table, as large as fits across the window.
    const QFont Font = Painter.font();
    int Size = 2 * Font.pixelSize();
    while (Size > Font.pixelSize() / 2 &&
           QFontMetrics(HeadlineFont(Font, Size)).horizontalAdvance(Headline) > ScreenWidth - 2 * ResultsMargin)
        --Size;
    Painter.setFont(HeadlineFont(Font, Size));
    const int Width = Painter.fontMetrics().horizontalAdvance(Headline);
    DrawTextAt(Painter, (ScreenWidth - Width) / 2, std::max(0, Top - Painter.fontMetrics().height() - 8), Headline);
    Painter.setFont(Font);
    //: Under the results table
    DrawTextAt(Painter, RowHeight, ScreenHeight - 2 * RowHeight, QCoreApplication::translate("Results", "Click to quit game."));
}
