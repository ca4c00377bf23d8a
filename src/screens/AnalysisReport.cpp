/*
 * Turns a reviewed game into report text or JSON, and runs a whole analysis from a game file to an
 * output stream. AnalyseGameFile reads the record, has the shared solver review it and hands the
 * review to one of the two formatters. Both formatters word a decision through ChoiceText, which
 * needs the dice of that same decision because a hold is only five flags. They leave Spoken off,
 * so a report does not change with the language of the screens.
 */
#include "screens/AnalysisReport.h"

#include "game/GameFile.h"
#include "game/ScoreCard.h"
#include "render/StatusText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

std::string Fixed(double v, int Digits = 2)
{
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.*f", Digits, v);
    return Buffer;
}

// A figure of the JSON report, to the four decimals the text report's precision allows.
double Rounded(double v) { return std::round(v * 1e4) / 1e4; }

QString Text(const std::string& S) { return QString::fromStdString(S); }

std::string DiceText(const std::array<int, 5>& Dice)
{
    std::string Text;
    for (int d : Dice)
        Text += (Text.empty() ? "" : " ") + std::to_string(d);
    return Text;
}

} // namespace

std::string ChoiceText(const TAdvice& Choice, const std::array<int, 5>& Dice, bool Spoken)
{
    if (Choice.Record) {
        // Rows count from 1 and RowRules from 0, so this check must come before the lookup at Row
        // - 1.
        if (Choice.Row < 1 || Choice.Row > ScoringRows)
            return Spoken ? QCoreApplication::translate("Analysis", "no row").toStdString() : "no row";
        return Spoken ? RowName(Choice.Row) : std::string(RowRules[Choice.Row - 1].Label);
    }
    std::array<int, 5> Kept{};
    int n = 0;
    for (size_t i = 0; i < 5; ++i)
        if (Choice.Hold[i])
            Kept[static_cast<size_t>(n++)] = Dice[i];
    // Sorts only the n dice kept: the unused places hold 0 and would otherwise move to the front.
    // Dice 6 3 1 3 5 with the first, second and fourth held give 6 3 3, then "keep 3 3 6". With
    // nothing held the text is just "keep".
    std::sort(Kept.begin(), Kept.begin() + n);
    //: A decision of the analysis: the dice kept follow, "keep 3 3 6"
    std::string Text = Spoken ? QCoreApplication::translate("Analysis", "keep").toStdString() : "keep";
    for (int i = 0; i < n; ++i)
        Text += " " + std::to_string(Kept[static_cast<size_t>(i)]);
    return Text;
}

std::string AnalysisText(const TGameReview& R)
{
    std::ostringstream S;
    for (const TReviewedDecision& D : R.Decisions) {
        const std::string& Name = R.Players[static_cast<size_t>(D.Player - 1)].Name;
        S << Name << ", turn " << D.Turn << ", throw " << D.Throw << ", dice " << DiceText(D.Dice) << ": chose "
          << ChoiceText(D.Chosen, D.Dice) << ", best " << ChoiceText(D.Best, D.Dice) << ", lost " << Fixed(D.Loss)
          << "\n";
    }
    // Accuracy is a fraction, made a percentage here: 0.9876 prints as 98.8%. The plus sign is
    // added by hand, since Fixed writes a sign only for negative numbers.
    for (const TPlayerReview& P : R.Players)
        S << P.Name << ": total " << P.Total << ", points lost " << Fixed(P.PointsLost) << ", accuracy "
          << Fixed(100 * P.Accuracy(), 1) << "% (" << P.Accurate << " of " << P.Decisions << "), luck "
          << (P.Luck >= 0 ? "+" : "") << Fixed(P.Luck) << "\n";
    return S.str();
}

std::string AnalysisJson(const TGameReview& R)
{
    QJsonArray Players;
    for (size_t k = 0; k < R.Players.size(); ++k) {
        const TPlayerReview& P = R.Players[k];
        QJsonArray Decisions;
        for (const TReviewedDecision& D : R.Decisions) {
            // Decisions of all players share one list, so each player's pass picks out their own,
            // in the list's order; D.Player counts from 1, k from 0.
            if (D.Player != static_cast<int>(k) + 1)
                continue;
            QJsonArray Dice;
            for (int d : D.Dice)
                Dice.append(d);
            Decisions.append(QJsonObject{{"player", D.Player},
                                         {"turn", D.Turn},
                                         {"throw", D.Throw},
                                         {"dice", Dice},
                                         {"best", Text(ChoiceText(D.Best, D.Dice))},
                                         {"chosen", Text(ChoiceText(D.Chosen, D.Dice))},
                                         {"loss", Rounded(D.Loss)}});
        }
        // Accuracy stays a fraction here, unlike in the text report.
        Players.append(QJsonObject{{"name", Text(P.Name)},
                                   {"total", P.Total},
                                   {"points_lost", Rounded(P.PointsLost)},
                                   {"accuracy", Rounded(P.Accuracy())},
                                   {"luck", Rounded(P.Luck)},
                                   {"decisions", Decisions}});
    }
    const QJsonObject Report{{"professional", R.Professional}, {"players", Players}};
    return QJsonDocument(Report).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

int AnalyseGameFile(const std::string& Path, bool AsJson, std::FILE* Out, std::FILE* Err)
{
    TGameRecord Record;
    std::string Error;
    TGameReview Review;
    // The review runs only if the file was read; whichever step fails first leaves its reason in
    // Error.
    if (!ReadGameFileAt(Path, &Record, &Error) || !ReviewGame(SharedSolver(), Record, &Review, &Error)) {
        std::fprintf(Err, "zindaro: %s\n", Error.c_str());
        return 1;
    }
    const std::string Text = AsJson ? AnalysisJson(Review) : AnalysisText(Review);
    // Written as plain text, not as a format, because the report contains percent signs.
    std::fputs(Text.c_str(), Out);
    std::fflush(Out);
    return 0;
}
