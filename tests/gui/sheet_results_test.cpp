// The live score sheet, the status lines and the results table.
#include "support/render_support.h"
#include "../unit/game_edit.h"

#include "render/Sheet.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>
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
        Edit(Rig.Game).PlayerCount = int(Names.size());
        for (int p = 1; p <= Rig.Game.PlayerCount(); ++p) {
            Edit(Rig.Game).PlayerName[p] = Names[p - 1];
            Edit(Rig.Game).ScoreCard.Cell[13][p] = 0;
        }
    }
    TStatusLines Status; // the lines LiveSheet draws
    QImage Results() { return ComposeResults(Rig.Game, Rig.Theme, Rig.Font, 800); }
    // The live sheet and status lines alone, over a plain background.
    QImage LiveSheet()
    {
        QImage Frame(800, 600, QImage::Format_RGB32);
        Frame.fill(SolidBackground);
        QPainter Painter(&Frame);
        Painter.setRenderHint(QPainter::TextAntialiasing);
        Painter.setFont(Rig.Font);
        DrawScoreSheet(Painter, Rig.Game, Rig.View, Rig.Sheet, Rig.Theme);
        DrawStatusLines(Painter, Rig.Game, Rig.View, Status, Rig.Camera, Rig.Theme);
        return Frame;
    }
    int ColumnWidth(const std::string& Name) { return ResultsColumnWidth(Rig.Font, QString::fromStdString(Name)); }
    // Row n's text band on the live sheet, from the number column on.
    QRect LiveRow(int n) const
    {
        return QRect(Rig.Sheet.ScoreX + 140, Rig.Sheet.ScoreY + 27 + (n - 1) * RowHeight, 60, RowHeight);
    }
};

TEST_P(SheetFixture, OnePlayerWithAShortNameGivesTheSmallestTable)
{
    SetPlayers({"Al"});
    ASSERT_LT(QFontMetrics(Rig.Font).horizontalAdvance("Al"), 35);
    const QImage Table = Results();
    EXPECT_EQ(Table.size(), QSize(225, 355)); // 170 + 35 + 20 wide, 332 + 21 + 2 high
}

// Five players of long names, wide letters and accents, with totals in every order and ties:
// the table and its headline fit the window, names are shortened at whole characters, and
// the columns run from the winner down.
TEST_P(SheetFixture, ResultsFitTheWindowAndRankThePlayers)
{
    const std::string Wide(30, 'W');
    const std::string Accents = "Éloïse Maïté Núñez-Skårgård Ås"; // 30 letters, precomposed
    const std::string Combining = "Zoe\u0308 Ame\u0301lie Ren\u0303ee Lo\u0308wenmu\u0308ller"; // accents as marks
    const struct {
        std::vector<std::string> Names;
        std::vector<int> Totals;
        std::vector<int> Order; // players of the columns, left to right
    } Cases[] = {
        {{"A"}, {12}, {1}},
        {{Wide}, {150}, {1}},
        {{"Maximilian Weber", "Elisabeth Turner"}, {90, 140}, {2, 1}},
        {{Accents, Wide, "Ann"}, {100, 100, 80}, {1, 2, 3}},
        {{"Al", Combining, Wide, Accents}, {10, 40, 30, 40}, {2, 4, 3, 1}},
        {{Wide, Accents, Combining, "Maximilian Weber", Wide}, {200, 230, 190, 230, 240}, {5, 2, 4, 1, 3}},
        {{Wide, Wide, Wide, Wide, Wide}, {0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}},
    };
    for (const auto& C : Cases) {
        SetPlayers(C.Names);
        const int n = int(C.Names.size());
        for (int p = 1; p <= n; ++p)
            Edit(Rig.Game).ScoreCard.Cell[13][p] = C.Totals[p - 1];
        const QImage Table = Results();
        const QString Trace = QString::fromStdString(C.Names.back()) + " of " + QString::number(n);
        EXPECT_LE(Table.width(), 800 - 20) << Trace.toStdString();
        EXPECT_LE(Table.height(), 600 - 100) << Trace.toStdString();
        const int Limit = ResultsNameLimit(n, 800);
        int x = 140;
        for (int c = 0; c < n; ++c) {
            const int p = C.Order[c];
            const QString Full = QString::fromStdString(C.Names[p - 1]);
            const QString Shown = ResultsName(Rig.Font, C.Names[p - 1], Limit);
            EXPECT_LE(QFontMetrics(Rig.Font).horizontalAdvance(Shown), Limit) << Shown.toStdString();
            if (Shown != Full) {
                // An ellipsis after a prefix that ends between two whole characters.
                ASSERT_TRUE(Shown.endsWith(QChar(0x2026))) << Shown.toStdString();
                const QString Kept = Shown.chopped(1);
                EXPECT_TRUE(Full.startsWith(Kept));
                QTextBoundaryFinder Graphemes(QTextBoundaryFinder::Grapheme, Full);
                Graphemes.setPosition(int(Kept.size()));
                EXPECT_TRUE(Graphemes.isAtBoundary()) << Shown.toStdString();
            }
            // A number of this player lands in this column, right-aligned to its edge.
            const int Width = ResultsColumnWidth(Rig.Font, Shown);
            const QImage Without = Results();
            Edit(Rig.Game).ScoreCard.Cell[1][p] = 8;
            const TInkFound Eight = Difference(Without, Results(), QRect(0, 21 + 29, Table.width(), RowHeight));
            Edit(Rig.Game).ScoreCard.Cell[1][p] = EmptyScore;
            EXPECT_GT(Eight.Count, 0) << Trace.toStdString() << " column " << c;
            EXPECT_GE(Eight.Box.left(), x) << Trace.toStdString() << " column " << c;
            EXPECT_LE(Eight.Box.right(), x + Width - 20 + 3) << Trace.toStdString() << " column " << c;
            EXPECT_GE(Eight.Box.right(), x + Width - 20 - 4) << "right-aligned, column " << c;
            x += Width;
        }
        // The headline names the leaders and fits the window.
        QImage Frame(800, 600, QImage::Format_RGB32);
        Frame.fill(SolidBackground);
        {
            QPainter Painter(&Frame);
            Painter.setFont(Rig.Font);
            DrawResultsScreen(Painter, Table, ResultsHeadline(Rig.Game, Rig.Font, 800), Rig.Theme, 800, 600);
        }
        const int Top = (600 - Table.height()) / 2, Left = (800 - Table.width()) / 2;
        const TInkFound Headline = FindInk(Frame, QRect(0, 0, 800, Top), [](QColor C) { return C != SolidBackground; });
        EXPECT_GT(Headline.Count, 50) << Trace.toStdString();
        EXPECT_GE(Headline.Box.left(), 1);
        EXPECT_LE(Headline.Box.right(), 798);
        EXPECT_GE(Left, 10);
    }
}

TEST_P(SheetFixture, NegativeNumbersKeepTheirSign)
{
    SetPlayers({"Ann"});
    Edit(Rig.Game).ScoreCard.Cell[1][1] = 5;
    const QImage PositiveLive = LiveSheet(), PositiveTable = Results();
    Edit(Rig.Game).ScoreCard.Cell[1][1] = -5;
    const QImage NegativeLive = LiveSheet(), NegativeTable = Results();
    Edit(Rig.Game).ScoreCard.Cell[1][1] = EmptyScore;
    const QImage BlankLive = LiveSheet(), BlankTable = Results();
    const QRect TableRow(140, 21 + 29, 60, RowHeight);
    // The minus sign widens the written number in both places.
    EXPECT_GT(Difference(BlankLive, NegativeLive, LiveRow(1)).Box.width(),
              Difference(BlankLive, PositiveLive, LiveRow(1)).Box.width() + 3);
    EXPECT_GT(Difference(BlankTable, NegativeTable, TableRow).Box.width(),
              Difference(BlankTable, PositiveTable, TableRow).Box.width() + 3);
}

// Pointing at rows of the sheet with the dice at rest: a free row shows its candidate, a
// filled or closed row shows a frame and no number over what it holds.
TEST_P(SheetFixture, HoverShowsTheCandidateOnlyOverFreeRows)
{
    const auto Candidate = [&](QColor C) {
        const QColor Want = Rig.Theme.CandidateColor;
        return std::abs(C.red() - Want.red()) + std::abs(C.green() - Want.green()) +
                   std::abs(C.blue() - Want.blue()) < 12;
    };
    const struct {
        bool Professional;
        int Row;            // hovered row
        int RecordedBy;     // 0: nobody; else the player whose column holds the row
        bool ShowsCandidate;
    } Cases[] = {
        {false, 3, 0, true},  {false, 3, 1, false}, {false, 3, 2, true}, // another player's column
        {false, 12, 0, true}, {false, 12, 1, false},
        {true, 5, 0, true},   {true, 5, 1, false},  {true, 5, 2, false}, // closed by the other player
    };
    for (const auto& C : Cases) {
        SetPlayers({"Ann", "Bob"});
        Edit(Rig.Game).ProfessionalGame = C.Professional;
        Edit(Rig.Game).CurrentPlayer = 1;
        Edit(Rig.Game).DiceAtRest = Edit(Rig.Game).Evaluated = true;
        Edit(Rig.Game).AwaitingThrow = false;
        for (int n = 1; n <= 12; ++n)
            for (int p = 1; p <= 2; ++p)
                Edit(Rig.Game).ScoreCard.Cell[n][p] = EmptyScore;
        if (C.RecordedBy)
            Edit(Rig.Game).ScoreCard.Cell[C.Row][C.RecordedBy] = 39;
        Edit(Rig.Game).CandidateScores[C.Row] = 5;
        Rig.View.SetHoverRow(0);
        const QImage Unhovered = LiveSheet();
        Rig.View.SetHoverRow(C.Row);
        const QImage Hovered = LiveSheet();
        const std::string Trace = (C.Professional ? "professional row " : "classic row ") + std::to_string(C.Row) +
                                  " recorded by " + std::to_string(C.RecordedBy);
        EXPECT_EQ(FindInk(Hovered, LiveRow(C.Row), Candidate).Count > 5, C.ShowsCandidate) << Trace;
        // The taken frame runs down the row's left side, clear of any number.
        const QRect LeftSide(Rig.Sheet.ScoreX + 30, LiveRow(C.Row).top() - 2, 10, RowHeight + 2);
        EXPECT_EQ(Difference(Unhovered, Hovered, LeftSide).Count > 3, !C.ShowsCandidate) << Trace;
        if (!C.ShowsCandidate) {
            // What the row holds is left as it was: the number column is unchanged inside the frame.
            const QRect Inside(LiveRow(C.Row).left(), Rig.Sheet.ScoreY + SheetLayout::FrameTop(C.Row) + 1, 29,
                               RowHeight - 2);
            EXPECT_EQ(Difference(Unhovered, Hovered, Inside).Count, 0) << Trace;
        }
        // Nothing shows while the dice fly.
        Edit(Rig.Game).DiceAtRest = false;
        EXPECT_EQ(Difference(Unhovered, LiveSheet(), QRect(0, 0, 800, 600)).Count, 0) << Trace;
    }
}

// The breakdown of a first or third throw's score takes the message line; a refusal keeps it.
TEST_P(SheetFixture, HoverExplainsTheThrowAdjustmentOnTheStatusLine)
{
    SetPlayers({"Ann"});
    Edit(Rig.Game).DiceAtRest = Edit(Rig.Game).Evaluated = true;
    Edit(Rig.Game).AwaitingThrow = false;
    Edit(Rig.Game).CandidateScores[11] = 29;
    Status = {TextDragToRotate, TextPromptFirst};
    const QRect MessageLine(21, 537, 700, RowHeight);
    const struct {
        bool Rerolled, Third;
        const char* Message;
        bool Changed;
    } Cases[] = {
        {false, false, TextDragToRotate, true},  // "24 + 5 for the first throw"
        {true, false, TextDragToRotate, false},  // the second throw has nothing to explain
        {true, true, TextDragToRotate, true},    // "34 - 5 for the third throw"
        {false, false, TextBonusRefused, false}, // the refusal stays readable
    };
    for (const auto& C : Cases) {
        Edit(Rig.Game).Rerolled = C.Rerolled;
        Edit(Rig.Game).ThirdThrowTaken = C.Third;
        Status.Message = C.Message;
        Rig.View.SetHoverRow(0);
        const QImage Before = LiveSheet();
        Rig.View.SetHoverRow(11);
        EXPECT_EQ(Difference(Before, LiveSheet(), MessageLine).Count > 0, C.Changed) << C.Rerolled << C.Third;
    }
}

TEST_P(SheetFixture, ProfessionalGameShowsBothPlayersInTheirColours)
{
    SetPlayers({"Ann", "Bob"});
    Edit(Rig.Game).ProfessionalGame = true;
    const QImage Blank = LiveSheet();
    Edit(Rig.Game).ScoreCard.Cell[1][1] = 3;
    Edit(Rig.Game).ScoreCard.Cell[2][2] = 8;
    Edit(Rig.Game).ScoreCard.Cell[13][1] = 3;
    Edit(Rig.Game).ScoreCard.Cell[13][2] = 8;
    const QImage Sheet = LiveSheet();
    EXPECT_GT(Difference(Blank, Sheet, LiveRow(1)).Count, 0);
    EXPECT_GT(Difference(Blank, Sheet, LiveRow(2)).Count, 0);
    // Player 2's total sits 40 pixels further left on the total row.
    const QRect TotalRow(Rig.Sheet.ScoreX + 100, Rig.Sheet.ScoreY + 27 + 12 * RowHeight, 100, RowHeight);
    const TInkFound Totals = Difference(Blank, Sheet, TotalRow);
    EXPECT_LT(Totals.Box.left(), Rig.Sheet.ScoreX + 115);
    EXPECT_GT(Totals.Box.right(), Rig.Sheet.ScoreX + 140);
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
    Status.Message = "Click on the screen to throw.";
    const QImage OnlyMessage = LiveSheet();
    EXPECT_GT(Difference(Blank, OnlyMessage, Bottom).Count, 0);
    EXPECT_EQ(Difference(Blank, OnlyMessage, Above.adjusted(0, 0, 0, -4)).Count, 0);
    Status.Prompt = "Record your score.";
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
        DrawResultsScreen(Painter, Table, QString(), Rig.Theme, 800, 600);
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

// The standings, the throw counter and End Game's question over the game screen.
QImage TurnPanels(TRenderRig& Rig)
{
    QImage Frame(800, 600, QImage::Format_RGB32);
    Frame.fill(SolidBackground);
    QPainter Painter(&Frame);
    Painter.setFont(Rig.Font);
    DrawTurnPanels(Painter, Rig.Game, Rig.Camera, Rig.Theme);
    return Frame;
}

TEST_P(SheetFixture, StandingsShowTurnLeaderThirdThrowAndKind)
{
    SetPlayers({"Ann", "Bob", "Cy"});
    const QRect Area = StandingsArea(3);
    // At the default view they hide neither the sheet, nor Roll Again, nor the box (whose
    // frame begins at x 224).
    EXPECT_LT(Area.bottom(), Rig.Sheet.ScoreY);
    EXPECT_LT(StandingsArea(5).bottom(), 112);
    EXPECT_LT(Area.right(), 224);
    // Each row's marks, by columns of the panel; rows are 17 pixels from the panel's frame.
    const int RowTop = Area.top() + 9;
    const auto Band = [&](int p, int Left, int Width) { return QRect(Left, RowTop + (p - 1) * 17, Width, 17); };
    const int Arrow = Area.left() + 9, Screen = Area.left() + 19, Third = Area.right() - 77, Star = Area.right() - 21;
    Edit(Rig.Game).ThirdThrowLeft.fill(true);
    Edit(Rig.Game).CurrentPlayer = 1;
    const QImage Base = TurnPanels(Rig);
    // Everything is drawn inside the standings or beside End Game.
    const QPoint Counter = ThrowCounterPlace(600);
    const TInkFound Drawn = FindInk(Base, QRect(0, 0, 800, Counter.y() - 5), [](QColor C) { return C != SolidBackground; });
    EXPECT_TRUE(Area.contains(Drawn.Box)) << "drawn outside the standings";
    EXPECT_GT(FindInk(Base, QRect(Counter, QSize(90, 21)), [](QColor C) { return C != SolidBackground; }).Count, 50)
        << "no throw counter";
    // The arrow moves with the turn.
    Edit(Rig.Game).CurrentPlayer = 2;
    const QImage Second = TurnPanels(Rig);
    EXPECT_GT(Difference(Base, Second, Band(1, Arrow, 10)).Count, 5);
    EXPECT_GT(Difference(Base, Second, Band(2, Arrow, 10)).Count, 5);
    EXPECT_EQ(Difference(Base, Second, Band(3, Arrow, 10)).Count, 0);
    Edit(Rig.Game).CurrentPlayer = 1;
    // A computer's row shows its screen.
    Edit(Rig.Game).IsComputer[3] = true;
    const QImage Computer = TurnPanels(Rig);
    EXPECT_GT(Difference(Base, Computer, Band(3, Screen, 13)).Count, 5);
    EXPECT_EQ(Difference(Base, Computer, Band(1, Screen, 13)).Count, 0);
    Edit(Rig.Game).IsComputer[3] = false;
    // The ringed 3 goes once a player's third throw is used.
    Edit(Rig.Game).ThirdThrowLeft[2] = false;
    const QImage Used = TurnPanels(Rig);
    EXPECT_GT(Difference(Base, Used, Band(2, Third, 15)).Count, 5);
    EXPECT_EQ(Difference(Base, Used, Band(1, Third, 15)).Count, 0);
    Edit(Rig.Game).ThirdThrowLeft[2] = true;
    // Nobody leads while all are level; the leaders get a star, and their totals show.
    Edit(Rig.Game).ScoreCard.Cell[13][2] = 40;
    Edit(Rig.Game).ScoreCard.Cell[13][3] = 40;
    const QImage Leaders = TurnPanels(Rig);
    EXPECT_EQ(Difference(Base, Leaders, Band(1, Star, 15)).Count, 0);
    EXPECT_GT(Difference(Base, Leaders, Band(2, Star, 15)).Count, 5);
    EXPECT_GT(Difference(Base, Leaders, Band(3, Star, 15)).Count, 5);
    EXPECT_GT(Difference(Base, Leaders, Band(2, Third + 16, Star - Third - 16)).Count, 20) << "the total did not change";
}

// The longest names are cut with an ellipsis before the marks and the totals.
TEST_P(SheetFixture, LongNamesStayInTheirColumnOfTheStandings)
{
    SetPlayers({"Ann", "Bob", "Cy", "Di", "Ed"});
    Edit(Rig.Game).ThirdThrowLeft.fill(false);
    const QImage Short = TurnPanels(Rig);
    SetPlayers({std::string(30, 'W'), "Elisabeth Turner", "Zoë Ångström-Müller", "Maximilian Weber", std::string(30, 'm')});
    const QImage Long = TurnPanels(Rig);
    const QRect Area = StandingsArea(5);
    const QRect Totals(Area.right() - 60, Area.top(), 61, Area.height());
    EXPECT_EQ(Difference(Short, Long, Totals).Count, 0) << "a name ran into the totals";
    EXPECT_GT(Difference(Short, Long, QRect(Area.left() + 60, Area.top(), 60, Area.height())).Count, 100);
}

// A record's mark frames its row on the sheet of the player who made it, while the next
// player is on; End Game's question stands over the box.
TEST_P(SheetFixture, RecordMarkAndEndGameQuestion)
{
    SetPlayers({"Ann", "Bob"});
    Edit(Rig.Game).CurrentPlayer = 2;
    Edit(Rig.Game).ScoreCard.Cell[10][1] = 42;
    const QImage Plain = LiveSheet();
    // The record's moment on: its mark is the record's.
    Edit(Rig.Game).Recorded.push_back({1, 10, 42, 1});
    Edit(Rig.Game).MarkStep = {true, RecordMarkDelay, 1, 0};
    const QImage Marked = LiveSheet();
    // Player 1's 42 shows although player 2 is on, and its row is framed at both ends.
    EXPECT_GT(Difference(Plain, Marked, LiveRow(10)).Count, 20);
    const QRect LeftEnd(Rig.Sheet.ScoreX + 30, LiveRow(10).top() - 3, 10, RowHeight + 4);
    EXPECT_GT(Difference(Plain, Marked, LeftEnd).Count, 10);
    EXPECT_EQ(Difference(Plain, Marked, LiveRow(8)).Count, 0);
    Rig.Game.EndRecordMark();

    const QImage Quiet = TurnPanels(Rig);
    Edit(Rig.Game).EndGameAsked = true;
    const TInkFound Question = Difference(Quiet, TurnPanels(Rig), QRect(0, 0, 800, 600));
    EXPECT_GT(Question.Count, 1000);
    EXPECT_GE(Question.Box.left(), 240) << "over the box, clear of the sheet";
    EXPECT_LE(Question.Box.right(), 760);
}

INSTANTIATE_TEST_SUITE_P(Themes, SheetFixture, testing::Values(true, false),
                         [](const auto& Info) { return std::string(Info.param ? "Classic" : "Stone"); });

} // namespace
