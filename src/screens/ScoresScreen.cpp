#include "screens/ScoresScreen.h"

#include "base/Language.h"
#include "game/Game.h"
#include "render/Sheet.h"
#include "render/TextFit.h"
#include "render/Theme.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

const QColor Maroon(128, 0, 0);
const QColor Blue(128, 128, 255);
const QColor DarkBlue(28, 28, 255);
const QColor LightBlue(228, 228, 255);

// Where things go on the 800 x 600 screen: the top ten on the left, the figures and the two
// pictures on the right.
constexpr int TabsTop = 150;
constexpr int TablesTop = 205;
constexpr int TopTenLeft = 24;
constexpr int FiguresLeft = 376;
constexpr int LinePitch = 22;
constexpr int ChartsTop = 398;
constexpr int ChartHeight = 105;
constexpr int ChartWidth = 190;

QFont Sized(const QFont& Face, int Points)
{
    QFont f = Face;
    f.setPixelSize(PointsToPixels(Points));
    return f;
}

// Text cut to Width with an ellipsis when it is longer.
QString Fit(const QPainter& Painter, const QString& Text, int Width)
{
    return Painter.fontMetrics().elidedText(Text, Qt::ElideRight, Width);
}

void RightAligned(QPainter& Painter, int Right, int Y, const QString& Text)
{
    DrawTextAt(Painter, Right - Painter.fontMetrics().horizontalAdvance(Text), Y, Text);
}

// The line of the last games: one point per game, scaled between the lowest and highest.
void DrawLine(QPainter& P, const QRect& Box, const std::vector<int>& Totals)
{
    if (Totals.empty())
        return;
    const auto [lo, hi] = std::minmax_element(Totals.begin(), Totals.end());
    const double span = std::max(1, *hi - *lo);
    const int n = static_cast<int>(Totals.size());
    QPainterPath path;
    std::vector<QPointF> points;
    for (int k = 0; k < n; ++k) {
        const double x = Box.left() + (n == 1 ? Box.width() / 2.0 : Box.width() * k / double(n - 1));
        const double y = Box.bottom() - (Totals[k] - *lo) / span * Box.height();
        points.emplace_back(x, y);
        k == 0 ? path.moveTo(x, y) : path.lineTo(x, y);
    }
    P.setRenderHint(QPainter::Antialiasing);
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(LightBlue, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.drawPath(path.translated(-1, -1));
    P.setPen(QPen(DarkBlue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.drawPath(path);
    P.setPen(Qt::NoPen);
    P.setBrush(Maroon);
    P.drawEllipse(points.back(), 3.5, 3.5); // the latest game
    P.setBrush(Qt::NoBrush);
    P.setRenderHint(QPainter::Antialiasing, false);
    P.setPen(Maroon);
    P.setFont(P.font());
    // One value (a single game, or equal totals) has one label, beside its point.
    if (*hi == *lo) {
        RightAligned(P, Box.left() - 6, int(points.back().y()) - 8, QString::number(*hi));
        return;
    }
    RightAligned(P, Box.left() - 6, Box.top() - 8, QString::number(*hi));
    RightAligned(P, Box.left() - 6, Box.bottom() - 12, QString::number(*lo));
}

// The spread of all totals: HistogramBars bars of equal width from the lowest to the highest.
void DrawHistogram(QPainter& P, const QRect& Box, const std::vector<int>& Totals, int Bars)
{
    if (Totals.empty())
        return;
    const auto [lo, hi] = std::minmax_element(Totals.begin(), Totals.end());
    const int width = std::max(1, (*hi - *lo + Bars) / Bars); // points per bar, never 0
    std::vector<int> count(Bars, 0);
    for (int t : Totals)
        ++count[std::min(Bars - 1, (t - *lo) / width)];
    const int most = *std::max_element(count.begin(), count.end());
    const double bar = Box.width() / double(Bars);
    for (int b = 0; b < Bars; ++b) {
        if (count[b] == 0)
            continue;
        const int h = std::max(1, static_cast<int>(std::lround(Box.height() * count[b] / double(most))));
        P.setPen(DarkBlue);
        P.setBrush(Blue);
        P.drawRect(QRectF(Box.left() + b * bar + 1, Box.bottom() - h, bar - 2, h));
    }
    P.setBrush(Qt::NoBrush);
    P.setPen(Maroon);
    DrawTextAt(P, Box.left(), Box.bottom() + 3, ShowNumber(*lo));
    if (*hi != *lo)
        RightAligned(P, Box.right(), Box.bottom() + 3, ShowNumber(*lo + Bars * width - 1));
}

} // namespace

QString KindSuffix(TPlayerKind Kind)
{
    switch (Kind) {
    //: After a name: the player was the computer
    case TPlayerKind::Computer: return QCoreApplication::translate("Scores", " (computer)");
    //: After a name: the player was the computer playing the best moves
    case TPlayerKind::Expert: return QCoreApplication::translate("Scores", " (expert)");
    default: return {};
    }
}

void TScoresScreen::Load(TGameStore* Store)
{
    Data = {};
    HistoryOff = !Store || (!Store->Available() && !Store->Working());
    if (HistoryOff)
        return;
    Data.Tables = Store->Tables(Professional);
    const auto& players = Data.Tables.Players;
    const bool known = std::any_of(players.begin(), players.end(),
                                   [&](const TPlayerFigures& f) { return f.Name == Player && f.Kind == Kind; });
    if (!known && !players.empty()) {
        Player = players.front().Name;
        Kind = players.front().Kind;
    }
    if (players.empty())
        return;
    Data.AllTotals = Store->Spread(Player, Kind, Professional);
    Data.LastTotals = Store->Totals(Player, Kind, Professional, LastGames);
}

void TScoresScreen::Draw(QPainter& P, const QFont& Face, int ScreenWidth, int ScreenHeight)
{
    FPicks.clear();
    (void)ScreenHeight;
    P.setRenderHint(QPainter::TextAntialiasing);

    // The two rule sets; the one shown is underlined.
    P.setFont(Sized(Face, 25));
    const int middle = ScreenWidth / 2;
    for (bool pro : {false, true}) {
        //: The rule sets: the Scores screen's tabs
        const QString text = pro ? QCoreApplication::translate("Scores", "Professional") : QCoreApplication::translate("Scores", "Classic");
        P.setFont(FittedFont(Sized(Face, 25), text, middle - 60));
        const int w = P.fontMetrics().horizontalAdvance(text);
        const int x = pro ? middle + 40 : middle - 40 - w;
        const TRect r = DrawMenuText(P, text, 0, x, TabsTop, 2, ScreenWidth, ScreenHeight);
        if (pro == Professional)
            P.fillRect(QRect(r.Left, r.Bottom - 4, r.Right - r.Left, 3), Maroon);
        FPicks.push_back({r, pro, {}, TPlayerKind::Person, false});
    }

    const TScoreTables& t = Data.Tables;
    P.setFont(Sized(Face, 16));
    P.setPen(Maroon);
    if (t.TopTen.empty()) {
        const QString none = HistoryOff          ? QCoreApplication::translate("Scores", "No history of games is kept.")
                             : !t.Working.isEmpty() ? t.Working
                             : Professional ? QCoreApplication::translate("Scores", "No professional game has been finished yet.")
                                            : QCoreApplication::translate("Scores", "No classic game has been finished yet.");
        P.setFont(FittedFont(P.font(), none, ScreenWidth - 40));
        DrawTextAt(P, (ScreenWidth - P.fontMetrics().horizontalAdvance(none)) / 2, TablesTop + 80, none);
        return;
    }

    auto pickName = [&](int X, int Y, int Width, const QString& Name, TPlayerKind Kind) {
        const QString shown = Fit(P, Name + KindSuffix(Kind), Width);
        const bool chosen = Name == Player && Kind == this->Kind;
        P.setPen(chosen ? DarkBlue : Maroon);
        DrawTextAt(P, X, Y, shown);
        const QFontMetrics m = P.fontMetrics();
        FPicks.push_back({{X, Y, X + m.horizontalAdvance(shown), Y + m.height()}, Professional, Name, Kind, true});
        P.setPen(Maroon);
    };

    // The top ten: rank, name, total, day.
    //: The ten best games
    DrawTextFitted(P, TopTenLeft, TablesTop, FiguresLeft - TopTenLeft - 10, QCoreApplication::translate("Scores", "Top Ten"));
    P.setFont(Sized(Face, 12));
    for (size_t k = 0; k < t.TopTen.size(); ++k) {
        const TTopEntry& e = t.TopTen[k];
        const int y = TablesTop + 30 + static_cast<int>(k) * LinePitch;
        RightAligned(P, TopTenLeft + 22, y, QStringLiteral("%1.").arg(k + 1));
        pickName(TopTenLeft + 32, y, 150, e.Name, e.Kind);
        RightAligned(P, TopTenLeft + 226, y, ShowNumber(e.Total));
        DrawTextFitted(P, TopTenLeft + 242, y, FiguresLeft - TopTenLeft - 242 - 6, ShowDate(e.Started));
    }

    // Each player's figures, most games first.
    static const int columns[] = {146, 186, 230, 266, 332, 400}; // right edges, from the name's left
    //: The heads of the players' figures, short: each stands over a column about 40 pixels wide
    static const char* heads[] = {QT_TRANSLATE_NOOP("Scores", "Games"), QT_TRANSLATE_NOOP("Scores", "Wins"),
                                  QT_TRANSLATE_NOOP("Scores", "Mean"),  QT_TRANSLATE_NOOP("Scores", "Best"),
                                  //: The number of five equal dice recorded in the Zindaro row
                                  QT_TRANSLATE_NOOP("Scores", "Zindaros"),
                                  //: The share of games in which the player took the third throw
                                  QT_TRANSLATE_NOOP("Scores", "3rd throw")};
    P.setFont(Sized(Face, 16));
    DrawTextFitted(P, FiguresLeft, TablesTop, ScreenWidth - 20 - FiguresLeft, QCoreApplication::translate("Scores", "Players"));
    for (int c = 0; c < 6; ++c) {
        // Each head within its column: from the column before it (the name's, 100 wide) to its right edge.
        const int room = columns[c] - (c ? columns[c - 1] : 100) - 4;
        const QString head = QCoreApplication::translate("Scores", heads[c]);
        P.setFont(FittedFont(Sized(Face, 11), head, room));
        const TTextArea area(QRect(FiguresLeft + columns[c] - room, TablesTop + 8, room, P.fontMetrics().height()));
        RightAligned(P, FiguresLeft + columns[c], TablesTop + 8, P.fontMetrics().elidedText(head, Qt::ElideRight, room));
    }
    P.setFont(Sized(Face, 12));
    ClampFirst();
    const int count = static_cast<int>(t.Players.size());
    const int listed = std::min<int>(ListedPlayers, count - FFirst);
    for (int k = 0; k < listed; ++k) {
        const TPlayerFigures& f = t.Players[FFirst + k];
        const int y = TablesTop + 30 + k * LinePitch;
        pickName(FiguresLeft, y, 100, f.Name, f.Kind);
        const QString cells[] = {ShowNumber(f.Games), ShowNumber(f.Wins), ShowNumber(f.Mean, 1),
                                 ShowNumber(f.Best), ShowNumber(f.Zindaros),
                                 ShowNumber(std::lround(100.0 * f.ThirdThrows / std::max(1, f.Games))) + QLatin1Char('%')};
        for (int c = 0; c < 6; ++c)
            RightAligned(P, FiguresLeft + columns[c], y, cells[c]);
    }
    // The players above and below the list, each a mark to click (or Page Up, Page Down, the wheel).
    P.setFont(Sized(Face, 11));
    const int marksY = TablesTop + 30 + ListedPlayers * LinePitch - 4;
    const int above = FFirst, below = count - FFirst - listed;
    int markX = FiguresLeft;
    for (const auto& [n, rows, arrow] : {std::tuple{above, -ListedPlayers, QStringLiteral("\u25B2")},
                                         std::tuple{below, ListedPlayers, QStringLiteral("\u25BC")}}) {
        if (n == 0)
            continue;
        //: A mark over or under the list of players: an arrow, then how many more players there are
        const QString text = (rows < 0 ? QCoreApplication::translate("Scores", "%1 %2 more above") : QCoreApplication::translate("Scores", "%1 %2 more below")).arg(arrow, ShowNumber(n));
        DrawTextAt(P, markX, marksY, text);
        const int w = P.fontMetrics().horizontalAdvance(text);
        FPicks.push_back({{markX, marksY, markX + w, marksY + P.fontMetrics().height()}, Professional, {}, TPlayerKind::Person,
                          false, rows});
        markX += w + 24;
    }

    // The chosen player's pictures.
    P.setFont(Sized(Face, 12));
    P.setPen(Maroon);
    const QString who = Player + KindSuffix(Kind);
    const QRect line(FiguresLeft + 32, ChartsTop + 26, ChartWidth - 40, ChartHeight - 40);
    const QRect bars(FiguresLeft + ChartWidth + 20, ChartsTop + 26, ChartWidth, ChartHeight - 40);
    // The line's title keeps clear of the histogram's at any scale of the font.
    //: The title of the line of a player's last totals: %1 the player
    const QString games = Data.LastTotals.size() == 1 ? QCoreApplication::translate("Scores", "%1: 1 game").arg(who)
                                                      //: %1 the player, %2 how many games the line shows
                                                      : QCoreApplication::translate("Scores", "%1: last %2 games").arg(who, ShowNumber(qint64(Data.LastTotals.size())));
    DrawTextAt(P, FiguresLeft, ChartsTop, Fit(P, games, bars.left() - FiguresLeft - 24));
    //: The title of the histogram of all of a player's totals
    DrawTextFitted(P, bars.left(), ChartsTop, ScreenWidth - 20 - bars.left(), QCoreApplication::translate("Scores", "Totals"));
    P.setPen(QPen(Maroon, 1));
    P.drawLine(line.bottomLeft() + QPoint(0, 4), line.bottomRight() + QPoint(0, 4));
    P.drawLine(bars.bottomLeft() + QPoint(0, 1), bars.bottomRight() + QPoint(0, 1));
    P.setFont(Sized(Face, 10));
    DrawLine(P, line, Data.LastTotals);
    DrawHistogram(P, bars, Data.AllTotals, HistogramBars);
}

bool TScoresScreen::Click(int X, int Y)
{
    for (const TPick& p : FPicks)
        if (p.Rect.Contains(X, Y)) {
            if (p.Scroll != 0)
                return Scroll(p.Scroll);
            const bool changed = p.PicksPlayer ? p.Player != Player || p.Kind != Kind : p.Professional != Professional;
            if (p.PicksPlayer) {
                Player = p.Player;
                Kind = p.Kind;
            } else {
                Professional = p.Professional;
            }
            return changed;
        }
    return false;
}

TRect TScoresScreen::NameRect(const QString& Name, bool InFigures) const
{
    for (const TPick& p : FPicks)
        if (p.PicksPlayer && p.Player == Name && (!InFigures || p.Rect.Left >= FiguresLeft))
            return p.Rect;
    return {};
}

TRect TScoresScreen::RuleSetRect(bool Pro) const
{
    for (const TPick& p : FPicks)
        if (!p.PicksPlayer && p.Professional == Pro)
            return p.Rect;
    return {};
}

TRect TScoresScreen::ScrollMarkRect(bool Down) const
{
    for (const TPick& p : FPicks)
        if (p.Scroll != 0 && (p.Scroll > 0) == Down)
            return p.Rect;
    return {};
}

bool TScoresScreen::Hot(int X, int Y) const
{
    return std::any_of(FPicks.begin(), FPicks.end(), [&](const TPick& p) { return p.Rect.Contains(X, Y); });
}

void MarkNewBests(QImage& Results, double Scale, const TGame& Game, const std::vector<bool>& NewBests, const TTheme& Theme,
                  const QFont& Face)
{
    QStringList names;
    for (size_t s = 0; s < NewBests.size() && static_cast<int>(s) < Game.PlayerCount(); ++s)
        if (NewBests[s])
            names << QStringLiteral("%1 %2").arg(QString::fromStdString(Game.PlayerName()[s + 1]),
                                                 ShowNumber(Game.ScoreCard().Cell[Total][s + 1]));
    if (names.isEmpty() || Results.isNull())
        return;
    QPainter p(&Results);
    p.scale(Scale, Scale);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(Sized(Face, 12));
    p.setPen(Theme.ScoreTextColor);
    // The bottom border of the table, 29 pixels high, is free of numbers.
    const int width = static_cast<int>(std::lround(Results.width() / Scale));
    const int height = static_cast<int>(std::lround(Results.height() / Scale));
    const QRect border(36, height - 29, width - 72, 25);
    //: In the results table's bottom border: the players who beat their best, with their totals
    const QString text = Fit(p, QCoreApplication::translate("Scores", "New best: %1").arg(names.join(QStringLiteral(", "))), border.width());
    DrawTextBox(p, border, Qt::AlignCenter, text);
}

bool TScoresScreen::ToggleRuleSet()
{
    Professional = !Professional;
    return true;
}

bool TScoresScreen::StepPlayer(int Step)
{
    const std::vector<TPlayerFigures>& players = Data.Tables.Players;
    const int count = static_cast<int>(players.size());
    if (count == 0)
        return false;
    int at = -1;
    for (int k = 0; k < count; ++k)
        if (players[k].Name == Player && players[k].Kind == Kind)
            at = k;
    const int next = at < 0 ? (Step > 0 ? 0 : count - 1) : ((at + Step) % count + count) % count;
    // The list follows the choice.
    if (next < FFirst)
        FFirst = next;
    else if (next >= FFirst + ListedPlayers)
        FFirst = next - ListedPlayers + 1;
    if (next == at)
        return false;
    Player = players[next].Name;
    Kind = players[next].Kind;
    return true;
}

void TScoresScreen::ClampFirst()
{
    const int count = static_cast<int>(Data.Tables.Players.size());
    FFirst = std::clamp(FFirst, 0, std::max(0, count - ListedPlayers));
}

bool TScoresScreen::Scroll(int Rows)
{
    const int was = FFirst;
    FFirst += Rows;
    ClampFirst();
    return FFirst != was;
}
