// The window's part in looking back at games: the screens that show a replay, a review or the
// last games, and the way back to where they were opened from.
#include "shell/MainForm.h"

#include "history/GameHistory.h"
#include "screens/ReviewScreens.h"

#include <QCoreApplication>
#include <QDateTime>

TGameRecord TMainForm::EndedGame() const
{
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    return MakeGameRecord(Game, Game.SheetFull(), FHistory ? FHistory->Started() : now, now);
}

void TMainForm::WatchGame(const TGameRecord& Record)
{
    std::string error;
    if (!ScreenAs<TReplayScreen>(ReplayScreen).Replay().Load(Record, &error)) {
        ScreenAs<TGamesScreen>(GamesScreen)
            .SetNote(QCoreApplication::translate("Review", "That game cannot be watched: %1.").arg(QString::fromStdString(error)));
        Top().Invalidate();
        return;
    }
    if (Screen() != AnalysisScreen && Screen() != ReplayScreen)
        FReviewFrom = Screen();
    ShowScreen(ReplayScreen);
}

void TMainForm::AnalyseGame(const TGameRecord& Record)
{
    ScreenAs<TAnalysisScreen>(AnalysisScreen).Analyse(Record);
    if (Screen() != AnalysisScreen && Screen() != ReplayScreen)
        FReviewFrom = Screen();
    ShowScreen(AnalysisScreen);
}

void TMainForm::OpenGames()
{
    ScreenAs<TGamesScreen>(GamesScreen).Load(FHistory.get());
    if (Screen() != GamesScreen)
        FGamesFrom = Screen();
    ShowScreen(GamesScreen);
}

void TMainForm::ReviewBack()
{
    if (Screen() == GamesScreen) {
        if (FGamesFrom == ScoresScreen)
            OpenScores();
        else
            ShowScreen(MainMenu);
        return;
    }
    switch (FReviewFrom) {
    case GamesScreen: ShowScreen(GamesScreen); break;
    case ResultsScreen: ShowScreen(Game.ResultsShown() ? ResultsScreen : MainMenu); break;
    case ScoresScreen: OpenScores(); break;
    default: ShowScreen(MainMenu); break;
    }
}
