// The turn at a glance, drawn over the game screen: the standings at the top left, the throw
// counter beside End Game and End Game's question over the box.
#include "render/Sheet.h"
#include "game/Game.h"
#include "render/ScreenLayer.h"
#include "game/Preview.h"
#include "game/Standings.h"
#include "render/Contrast.h"
#include "render/Shading.h"
#include "render/StatusText.h"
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

QString FromUtf8(const std::string& Text) { return QString::fromStdString(Text); }

constexpr int StandingsLeft = 16, StandingsTop = 4, StandingsWidth = 205, StandingsRow = 17;
constexpr int PanelBorder = 10; // the sheet picture's outer frame, as the panels take it

QFont SizedFont(const QFont& Font, int Pixels)
{
    QFont Sized = Font;
    Sized.setPixelSize(Pixels);
    return Sized;
}

// Copies of the piece From laid side by side and row under row over To.
void TilePiece(QPainter& Painter, const QImage& Picture, QRect From, QRect To)
{
    for (int y = To.top(); y <= To.bottom(); y += From.height())
        for (int x = To.left(); x <= To.right(); x += From.width()) {
            const int w = std::min(From.width(), To.right() + 1 - x), h = std::min(From.height(), To.bottom() + 1 - y);
            Painter.drawImage(QPoint(x, y), Picture, QRect(From.topLeft(), QSize(w, h)));
        }
}

// A panel of Size made of the sheet picture: its outer frame at the corners and along the
// sides, and a blank stretch of its paper (or slab) inside.
QImage ComposeSheetPanel(const QImage& Sheet, QSize Size)
{
    QImage Panel(Size, QImage::Format_RGB32);
    Panel.fill(SheetPaper);
    if (Sheet.width() < 200 || Sheet.height() < 100)
        return Panel;
    QPainter P(&Panel);
    const int B = PanelBorder, W = Size.width(), H = Size.height(), SW = Sheet.width(), SH = Sheet.height();
    // Right of the ruled lines and inside the inner frame the sheet is bare.
    TilePiece(P, Sheet, QRect(176, 40, 14, 20), QRect(B, B, W - 2 * B, H - 2 * B));
    TilePiece(P, Sheet, QRect(100, 0, 20, B), QRect(B, 0, W - 2 * B, B));
    TilePiece(P, Sheet, QRect(100, SH - B, 20, B), QRect(B, H - B, W - 2 * B, B));
    TilePiece(P, Sheet, QRect(0, 100, B, 20), QRect(0, B, B, H - 2 * B));
    TilePiece(P, Sheet, QRect(SW - B, 100, B, 20), QRect(W - B, B, B, H - 2 * B));
    P.drawImage(QPoint(0, 0), Sheet, QRect(0, 0, B, B));
    P.drawImage(QPoint(W - B, 0), Sheet, QRect(SW - B, 0, B, B));
    P.drawImage(QPoint(0, H - B), Sheet, QRect(0, SH - B, B, B));
    P.drawImage(QPoint(W - B, H - B), Sheet, QRect(SW - B, SH - B, B, B));
    return Panel;
}

} // namespace

// Made once for each picture and size.
void DrawSheetPanel(QPainter& Painter, const TTheme& Theme, QRect Area)
{
    static QHash<QString, QImage> Made;
    const QImage& Sheet = Theme.ScoreSheetBitmap;
    const QString Key =
        QStringLiteral("%1 %2x%3").arg(Sheet.cacheKey()).arg(Area.width()).arg(Area.height());
    auto Found = Made.find(Key);
    if (Found == Made.end()) {
        if (Made.size() > 16)
            Made.clear();
        Found = Made.insert(Key, ComposeSheetPanel(Sheet, Area.size()));
    }
    Painter.drawImage(Area.topLeft(), *Found);
}

namespace {

// A small arrow pointing at the current player's name.
void DrawTurnArrow(QPainter& Painter, int X, int Y, QColor Color)
{
    const QPointF Arrow[3] = {{double(X), Y + 3.0}, {X + 8.0, Y + 8.0}, {double(X), Y + 13.0}};
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Color);
    Painter.drawPolygon(Arrow, 3);
}

// A small screen on its stand: the player is a computer.
void DrawComputerMark(QPainter& Painter, int X, int Y, QColor Color)
{
    Painter.setPen(QPen(Color, 1));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(X, Y + 3, 10, 7);
    Painter.drawLine(X + 5, Y + 11, X + 5, Y + 13);
    Painter.drawLine(X + 2, Y + 13, X + 8, Y + 13);
}

// The player's one third throw of the game is still there: a ringed 3.
void DrawThirdThrowMark(QPainter& Painter, const QFont& Font, int X, int Y, QColor Color)
{
    Painter.setPen(QPen(Color, 1));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawEllipse(QRectF(X, Y + 2, 13, 13));
    Painter.setFont(SizedFont(Font, 11));
    Painter.drawText(QRectF(X, Y + 2, 13, 13), Qt::AlignCenter, QStringLiteral("3"));
}

// A five-pointed star: the player leads.
void DrawLeaderMark(QPainter& Painter, int X, int Y, QColor Color)
{
    QPointF Star[10];
    for (int i = 0; i < 10; ++i) {
        const double Radius = i % 2 ? 2.6 : 6.5, Angle = -Pi / 2 + i * Pi / 5;
        Star[i] = QPointF(X + 6.5 + Radius * std::cos(Angle), Y + 9 + Radius * std::sin(Angle));
    }
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Color);
    Painter.drawPolygon(Star, 10);
}

// The last few records beside the standings, newest first ("Robo: Full House 27"), while
// several play: what the others did without looking at their sheets.
constexpr int LogLines = 3, LogLineHeight = 15, LogMaxWidth = 300;

void DrawRecordLog(QPainter& Painter, const TGame& Game, const TTheme& Theme, QRect Standings)
{
    constexpr int Lines = LogLines, LineHeight = LogLineHeight, MaxWidth = LogMaxWidth, MaxName = 120;
    const std::vector<TRecordNote> Notes = LastRecords(Game, Lines);
    if (Game.PlayerCount() < 2 || Notes.empty())
        return;
    const QFont Font = SizedFont(Painter.font(), 13);
    const QFontMetrics M(Font);
    QStringList Texts;
    int Width = 0;
    for (const TRecordNote& n : Notes) {
        // The name shortened at its end and isolated, so a right-to-left one keeps its place.
        const QString Name = M.elidedText(FromUtf8(Game.PlayerName()[n.Player]), Qt::ElideRight, MaxName);
        //: A line of the log of the last records: %1 the player, %2 the row, %3 its score ("Robo: Full House 27")
        Texts << QCoreApplication::translate("Game", "%1: %2 %3")
                     .arg(QChar(0x2068) + Name + QChar(0x2069), QString::fromStdString(RowName(n.Row)),
                          QString::number(n.Score));
        Width = std::max(Width, M.horizontalAdvance(Texts.back()));
    }
    const QRect Area(Standings.right() + 8, Standings.top(), std::min(MaxWidth, Width + 2 * PanelBorder + 4),
                     int(Texts.size()) * LineHeight + 2 * PanelBorder);
    DrawSheetPanel(Painter, Theme, Area);
    Painter.setFont(Font);
    for (int i = 0; i < Texts.size(); ++i)
        DrawInkText(Painter, Area.left() + PanelBorder + 2, Area.top() + PanelBorder - 2 + i * LineHeight,
                    M.elidedText(Texts[i], Qt::ElideRight, Area.width() - 2 * PanelBorder - 4),
                    PlayerInk(Game, Theme, Notes[size_t(i)].Player));
}

} // namespace

QRect StandingsArea(int PlayerCount)
{
    return QRect(StandingsLeft, StandingsTop, StandingsWidth, std::max(1, PlayerCount) * StandingsRow + 2 * PanelBorder);
}

std::vector<QRect> TurnPanelsReach(const TGame& Game, int ScreenWidth, int ScreenHeight)
{
    if (Game.EndGameAsked()) // the question over the box
        return {QRect(0, 0, ScreenWidth, ScreenHeight)};
    constexpr int Spare = 8;
    const QRect Standings = StandingsArea(Game.PlayerCount());
    const QRect Log(Standings.right() + 8, Standings.top(), LogMaxWidth, LogLines * LogLineHeight + 2 * PanelBorder);
    const QPoint Counter = ThrowCounterPlace(ScreenHeight);
    return {(Standings | Log).adjusted(-Spare, -Spare, Spare, Spare),
            QRect(Counter.x() - Spare, Counter.y() - 2 * Spare, 228 - Counter.x() + 2 * Spare, 48)};
}

int StandingsRowAt(int PlayerCount, int X, int Y)
{
    const QRect Area = StandingsArea(PlayerCount);
    const int Row = (Y - (Area.top() + PanelBorder - 1)) / StandingsRow;
    if (!Area.contains(X, Y) || Y < Area.top() + PanelBorder - 1 || Row >= PlayerCount)
        return 0;
    return Row + 1;
}

QPoint ThrowCounterPlace(int ScreenHeight) { return QPoint(131, ScreenHeight - 104); }

QString ThrowCounterText(const TGame& Game)
{
    //: Beside End Game: the throw of the turn (%1) and how many it may have (%2)
    return QCoreApplication::translate("Game", "Throw %1 of %2").arg(Game.ThrowNumber()).arg(Game.ThrowsThisTurn());
}

void DrawTurnPanels(QPainter& Painter, const TGame& Game, const TCamera& Camera, const TTheme& Theme)
{
    const QFont Font = Painter.font();
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    // The standings: every player's name and total in playing order.
    const QRect Area = StandingsArea(Game.PlayerCount());
    DrawSheetPanel(Painter, Theme, Area);
    const std::vector<int> Leading = Leaders(Game);
    // Nobody leads while everyone is level.
    const bool Lead = Game.PlayerCount() > 1 && int(Leading.size()) < Game.PlayerCount();
    const QColor Ink = Theme.ScoreTextColor;
    const QFont RowFont = SizedFont(Font, 16);
    const QFontMetrics RowMetrics(RowFont);
    const int Right = Area.right() - 26; // totals end here; the leader's star follows
    const int NameLeft = Area.left() + 34;
    for (int p = 1; p <= Game.PlayerCount(); ++p) {
        const int y = Area.top() + PanelBorder - 1 + (p - 1) * StandingsRow;
        if (p == Game.CurrentPlayer())
            DrawTurnArrow(Painter, Area.left() + 10, y, Ink);
        if (Game.ComputerPlays(p))
            DrawComputerMark(Painter, Area.left() + 20, y, Ink);
        if (Game.ThirdThrowLeft()[p])
            DrawThirdThrowMark(Painter, Font, Right - 50, y, Ink);
        if (Lead && std::find(Leading.begin(), Leading.end(), p) != Leading.end())
            DrawLeaderMark(Painter, Right + 6, y, Ink);
        Painter.setFont(RowFont);
        // Name and total in the player's ink, as their numbers stand on the sheet.
        const QColor Own = PlayerInk(Game, Theme, p);
        DrawInkText(Painter, NameLeft, y,
                    RowMetrics.elidedText(FromUtf8(Game.PlayerName()[p]), Qt::ElideRight, Right - 54 - NameLeft), Own);
        const QString Points = QString::number(Game.ScoreCard().Cell[Total][p]);
        DrawInkText(Painter, Right - RowMetrics.horizontalAdvance(Points), y, Points, Own);
    }
    DrawRecordLog(Painter, Game, Theme, Area);
    // The throw counter beside End Game.
    Painter.setFont(RowFont);
    Painter.setPen(Theme.StatusTextColor);
    const QPoint Counter = ThrowCounterPlace(Camera.ScreenHeight);
    DrawTextFitted(Painter, Counter.x(), Counter.y(), 228 - Counter.x(), ThrowCounterText(Game)); // left of the box
    // End Game's question over the middle of the box.
    if (Game.EndGameAsked()) {
        const QString Ask = QCoreApplication::translate("Game", "End this game now?");
        //: Under End Game's question; End Game is the button
        const QString How = QCoreApplication::translate("Game", "End Game or Enter: end it.   Escape: play on.");
        // Over the box, which begins at x 230, 20 pixels from the screen's right side at most.
        const int Room = Camera.ScreenWidth - 230 - 20 - 40;
        const QFont Big = FittedFont(Font, Ask, Room);
        const QFont Small = FittedFont(SizedFont(Font, 16), How, Room);
        const int Width = std::min(Room, std::max(QFontMetrics(Big).horizontalAdvance(Ask), QFontMetrics(Small).horizontalAdvance(How))) + 40;
        const QRect Panel((Camera.ScreenWidth + 230 - Width) / 2, Camera.ScreenHeight / 2 - 60, Width, 64);
        DrawSheetPanel(Painter, Theme, Panel);
        Painter.setPen(Ink);
        const TTextArea Inside(Panel);
        Painter.setFont(Big);
        DrawTextAt(Painter, Panel.left() + (Width - QFontMetrics(Big).horizontalAdvance(Ask)) / 2, Panel.top() + 8, Ask);
        Painter.setFont(Small);
        DrawTextAt(Painter, Panel.left() + (Width - QFontMetrics(Small).horizontalAdvance(How)) / 2, Panel.top() + 36,
                   How);
    }
    Painter.restore();
    Painter.setFont(Font);
}
