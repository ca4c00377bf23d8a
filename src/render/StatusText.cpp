#include "render/StatusText.h"

#include "render/SheetLabels.h"

#include "game/Game.h"
#include "game/SheetView.h"
#include "game/Preview.h"
#include "game/Standings.h"

#include <QCoreApplication>
#include <QString>

namespace {

QString FromUtf8(const std::string& Text) { return QString::fromStdString(Text); }

// "Ada recorded Bonus: 24." while another player's record is marked; empty otherwise.
std::string RecordJustMade(const TGame& Game, const TSheetView& View)
{
    const TSheetView::TRecordMark Mark = View.RecordMark();
    if (Mark.Player == 0 || Mark.Player == Game.CurrentPlayer() || Mark.Row < 1 || Mark.Row > ScoringRows)
        return {};
    //: Another player's record: %1 the player, %2 the row, %3 the score
    return QCoreApplication::translate("Status", "%1 recorded %2: %3.")
        .arg(FromUtf8(ShownName(Game.PlayerName()[Mark.Player], StatusNameLength)), FromUtf8(RowName(Mark.Row)),
             QString::number(Game.ScoreCard().Cell[Mark.Row][Mark.Player]))
        .toStdString();
}


} // namespace

std::string StatusWords(const char* Text) { return QCoreApplication::translate("Status", Text).toStdString(); }

std::string RowName(int Row)
{
    if (Row < 1 || Row > Total)
        return {};
    return QCoreApplication::translate("Rows", SheetRowLabels[Row - 1]).toStdString();
}

std::string TurnOf(const std::string& Name)
{
    //: Starts the status line; %1 is the player's name, the rest of the line follows
    return QCoreApplication::translate("Status", "%1's turn: ").arg(FromUtf8(ShownName(Name, StatusNameLength))).toStdString();
}

TStatusLines StatusLines(const TGame& Game, const TSheetView& View, bool BonusRefused)
{
    if (!Game.DiceSet().Filled() || Game.Phase() == TGamePhase::Idle)
        return {};
    if (BonusRefused && !Game.AwaitingThrow())
        return {StatusWords(TextBonusRefused), {}};
    const std::string Turn = TurnOf(Game.PlayerName()[Game.CurrentPlayer()]);
    const std::string Record = RecordJustMade(Game, View);
    const std::string Tip = StatusWords(TextDragToRotate);
    // A computer plays by itself; the view can be turned meanwhile.
    if (Game.IsComputer()[Game.CurrentPlayer()])
        return {Tip, (Record.empty() ? "" : Record + " ") + Turn + StatusWords(TextComputerPlays)};
    const std::string Throw = Turn + StatusWords(TextClickToThrow);
    if (Game.AwaitingThrow())
        return Record.empty() ? TStatusLines{Throw, {}} : TStatusLines{Record, Throw};
    // Thrown dice: the view can be turned while they roll and rest; the person is told what
    // the throw allows.
    if (!Game.Rerolled())
        return {Tip, Turn + StatusWords(TextPromptFirst)};
    return {Tip, Turn + StatusWords(Game.ThirdThrowLeft()[Game.CurrentPlayer()] ? TextPromptSecond : TextPromptLast)};
}

bool IsViewTip(const TStatusLines& Lines) { return Lines.Message == StatusWords(TextDragToRotate); }

std::string HoverBreakdown(const TGame& Game, const TSheetView& View)
{
    if (!HoverShowsCandidate(Game, View.HoverRow()))
        return {};
    const int Score = Game.CandidateScores()[View.HoverRow()];
    switch (Game.ThrowNumber()) {
    case 1:
        //: Pointing at a row after the first throw: %1 the row's score, %2 the 5 points more
        return QCoreApplication::translate("Status", "%1 + %2 for the first throw")
            .arg(Score - ThrowAdjustment)
            .arg(ThrowAdjustment)
            .toStdString();
    case 3:
        //: Pointing at a row after the third throw: %1 the row's score, %2 the 5 points less
        return QCoreApplication::translate("Status", "%1 - %2 for the third throw")
            .arg(Score + ThrowAdjustment)
            .arg(ThrowAdjustment)
            .toStdString();
    default:
        return {};
    }
}

std::string WinnerLine(const std::vector<std::string>& Names, int Points, int PlayerCount)
{
    if (Names.empty())
        return {};
    const bool One = Points == 1 || Points == -1;
    if (PlayerCount <= 1)
        //: The results of a game of one: %1 the player, %2 the total
        return (One ? QCoreApplication::translate("Results", "%1 scores %2 point")
                    : QCoreApplication::translate("Results", "%1 scores %2 points"))
            .arg(FromUtf8(ShownName(Names.front())), QString::number(Points))
            .toStdString();
    if (Names.size() == 1)
        //: %1 the winner, %2 the total
        return (One ? QCoreApplication::translate("Results", "%1 wins with %2 point")
                    : QCoreApplication::translate("Results", "%1 wins with %2 points"))
            .arg(FromUtf8(ShownName(Names.front())), QString::number(Points))
            .toStdString();
    QString Line = FromUtf8(ShownName(Names.front()));
    for (std::size_t i = 1; i < Names.size(); ++i)
        //: The names of a tie: %1 the names so far, %2 the next one
        Line = (i + 1 == Names.size() ? QCoreApplication::translate("Results", "%1 and %2")
                                      : QCoreApplication::translate("Results", "%1, %2"))
                   .arg(Line, FromUtf8(ShownName(Names[i])));
    //: %1 the names of the players who tie, %2 their total
    return (One ? QCoreApplication::translate("Results", "%1 tie with %2 point")
                : QCoreApplication::translate("Results", "%1 tie with %2 points"))
        .arg(Line, QString::number(Points))
        .toStdString();
}
