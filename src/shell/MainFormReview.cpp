// The window's part in looking back at games: which game a replay or a review shows, the list
// of the last games, a game saved to a file, and the way back.
#include "shell/MainForm.h"

#include "history/GameHistory.h"
#include "screens/Screen.h"
#include "game/GameFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>

// Prepares finished games for viewing and keeps track of where the player came from. WatchGame and
// AnalyseGame take a record, fill the replay or the review, and store the calling screen in
// FReviewFrom. OpenGames stores its own caller in FGamesFrom, and ReviewBack reads both to choose
// the way out. GamesNote carries the result of a failed load or a save as text until OpenGames
// clears it.
TGameRecord TMainForm::EndedGame() const
{
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    // Without a history the start and the end are both the present moment.
    return MakeGameRecord(Game, Game.SheetFull(), FHistory ? FHistory->Started() : now, FHistory ? FHistory->EndsNow() : now);
}

void TMainForm::WatchGame(const TGameRecord& Record)
{
    std::string error;
    if (!Replay.Load(Record, &error)) {
        GamesNote = QCoreApplication::translate("Review", "That game cannot be watched: %1.").arg(QString::fromStdString(error));
        Top().Invalidate();
        return;
    }
    // Switching between replay and analysis leaves FReviewFrom alone, so ReviewBack returns to the
    // screen before both instead of bouncing between them.
    if (Screen() != AnalysisScreen && Screen() != ReplayScreen)
        FReviewFrom = Screen();
    ShowScreen(ReplayScreen);
}

void TMainForm::AnalyseGame(const TGameRecord& Record)
{
    ReviewedGame = Record;
    TGameReview review;
    ReviewError.clear();
    // A failed review still opens the analysis screen, with Review empty and the reason in
    // ReviewError.
    if (ReviewGame(SharedSolver(), Record, &review, &ReviewError))
        Review = std::move(review);
    else
        Review.reset();
    // The first person's decisions first, else the first player's.
    ReviewPlayer = 1;
    for (size_t k = 0; k < Record.Players.size(); ++k)
        if (Record.Players[k].Kind == TPlayerKind::Person) {
            // Players count from 1 here: a person at index 2 gives 3.
            ReviewPlayer = static_cast<int>(k) + 1;
            break;
        }
    if (Screen() != AnalysisScreen && Screen() != ReplayScreen)
        FReviewFrom = Screen();
    ShowScreen(AnalysisScreen);
}

void TMainForm::OpenGames()
{
    RecentGames.clear();
    if (FHistory) {
        std::vector<TGameRecord> all = FHistory->Store().ReadGames();
        // Capping n at the number of games keeps end() - n inside the vector when few are stored.
        const size_t n = std::min<size_t>(all.size(), RecentGameCount);
        RecentGames.assign(std::make_move_iterator(all.end() - static_cast<std::ptrdiff_t>(n)),
                           std::make_move_iterator(all.end()));
        std::reverse(RecentGames.begin(), RecentGames.end()); // newest first
    }
    GamesPick = 0;
    GamesNote.clear();
    if (Screen() != GamesScreen)
        FGamesFrom = Screen();
    ShowScreen(GamesScreen);
}

void TMainForm::PickGame(int Index)
{
    if (RecentGames.empty())
        return;
    // The empty list has returned already, since its upper bound of -1 would break std::clamp.
    // With three games, index 7 picks 2.
    GamesPick = std::clamp(Index, 0, static_cast<int>(RecentGames.size()) - 1);
    Top().Invalidate();
}

void TMainForm::SaveGameFile(const TGameRecord& Record)
{
    if (Record.Moves.empty()) {
        GamesNote = QCoreApplication::translate("Review", "That game kept no moves: there is nothing to save.");
        Top().Invalidate();
        return;
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = QDir::homePath();
    const QString stamp = QDateTime::fromSecsSinceEpoch(Record.Ended > 0 ? Record.Ended : QDateTime::currentSecsSinceEpoch())
                              .toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = QDir(folder).filePath(QStringLiteral("zindaro-%1.zgame").arg(stamp));
    // A second save with the same stamp gets the suffix -2, a third -3.
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("zindaro-%1-%2.zgame").arg(stamp).arg(n));
    QFile file(path);
    // Encoded first so that the byte count written can be compared with the whole: a short write
    // counts as a failure.
    const QByteArray text = QByteArray::fromStdString(GameFileText(Record));
    // A new file only: nothing that is already there is ever written over.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(text) == text.size() && file.flush())
        GamesNote = QCoreApplication::translate("Review", "Saved as %1").arg(QDir::toNativeSeparators(path));
    else
        GamesNote = QCoreApplication::translate("Review", "Could not save %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    file.close();
    Top().Invalidate();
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
    // Shown without OpenGames, which would read the list again and reset GamesPick to 0.
    case GamesScreen: ShowScreen(GamesScreen); break;
    case ResultsScreen: ShowScreen(Game.ResultsShown() ? ResultsScreen : MainMenu); break;
    case ScoresScreen: OpenScores(); break;
    default: ShowScreen(MainMenu); break;
    }
}
