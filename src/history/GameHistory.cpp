#include "history/GameHistory.h"

#include "game/GameRecord.h"
#include "game/SavedGame.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

TGameHistory::TGameHistory(TGame& Game, const QString& Path, THistoryClocks Clocks)
    : FGame(Game), FStore(std::make_unique<TGameStore>(Path)), FClocks(std::move(Clocks))
{
    FListener = FGame.Listen([this](const TGameEvent& Event) {
        if (Event.Kind == TGameEventKind::GameStarted)
            GameStarted();
        else if (Event.Kind == TGameEventKind::GameEnded)
            GameEnded(Event.Finished);
        else if (Event.Kind == TGameEventKind::MoveKept || Event.Kind == TGameEventKind::MovesUndone)
            KeepInJournal();
    });
    ReadSavedGame();
    FPoll.setInterval(250);
    QObject::connect(&FPoll, &QTimer::timeout, [this] {
        // Back from a rebuild, the history offers the games it kept for later.
        if (FStore->Poll() && FSavedState.empty())
            ReadSavedGame();
        Tell();
    });
    FPoll.start();
}

void TGameHistory::KeepInJournal()
{
    if (!GameInProgress(FGame))
        return;
    if (!FStore->KeepPlaying(FStarted, SaveGameState(FGame)))
        Tell();
}

void TGameHistory::ReadSavedGame()
{
    // The newest kept game that the rules allow; one that breaks them is dropped with its
    // reason, and the next is looked at.
    for (int k = 0; k <= TGameStore::MaxKeptGames; ++k) {
        QByteArray state;
        int64_t started = 0;
        if (!FStore->ReadSavedGame(&state, &started))
            return;
        std::string bytes = state.toStdString();
        std::string error;
        if (CheckGameState(bytes, &error)) {
            FSavedState = std::move(bytes);
            FSavedStarted = started;
            return;
        }
        // Never a reason to stop: the game is dropped and the menu offers none.
        std::fprintf(stderr, "zindaro: the game kept for later cannot be continued (%s); it is dropped.\n", error.c_str());
        std::fflush(stderr);
        FStore->DropSavedGame(state);
    }
}

bool TGameHistory::PutAway()
{
    if (!GameInProgress(FGame))
        return false;
    ReadyToPutAway(FGame);
    const std::string bytes = SaveGameState(FGame);
    const bool kept = FStore->SaveGame(QByteArray::fromStdString(bytes), FStarted);
    // Kept, it is offered at once: the menus of this window may continue it as well, and
    // its journal is done with.
    if (kept) {
        FSavedState = bytes;
        FSavedStarted = FStarted;
    }
    Tell();
    return kept;
}

bool TGameHistory::Continue()
{
    if (FSavedState.empty())
        return false;
    const std::string state = std::exchange(FSavedState, std::string());
    // Taken out of the store before it plays on: a second window offering the same game
    // cannot continue it as well, and the game ends (and is written) once.
    if (FStore->TakeSavedGame(QByteArray::fromStdString(state)) == TGameStore::TTaken::Gone) {
        Say(QCoreApplication::translate("History", "That game was continued in another window."));
        FPassing = true;
        return false;
    }
    std::string error;
    if (!LoadGameState(state, FGame, &error))
        return false;
    // The same game as before: it keeps its start, and its length runs on from now (or from
    // its start, should the wall clock now stand before it).
    FStarted = FSavedStarted;
    StartLength(std::max(FStarted, WallNow()));
    FNewBests.clear();
    KeepInJournal();
    // Another window's game kept as well is offered next.
    ReadSavedGame();
    return true;
}

TGameHistory::~TGameHistory() { FGame.Unlisten(FListener); }

void TGameHistory::GameStarted()
{
    // A passing word is said until the next game begins; a trouble of the store stays.
    if (std::exchange(FPassing, false))
        FStatusLine.clear();
    FStarted = WallNow();
    StartLength(FStarted);
    FNewBests.clear();
    // A new game: the one put away is given up.
    if (!FSavedState.empty())
        FStore->DropSavedGame(QByteArray::fromStdString(FSavedState));
    FSavedState.clear();
    KeepInJournal();
}

int64_t TGameHistory::WallNow() const { return FClocks.WallSeconds ? FClocks.WallSeconds() : QDateTime::currentSecsSinceEpoch(); }

int64_t TGameHistory::SteadyNow() const
{
    if (FClocks.SteadyMilliseconds)
        return FClocks.SteadyMilliseconds();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void TGameHistory::StartLength(int64_t EndBase)
{
    FEndBase = EndBase;
    FSteadyBase = SteadyNow();
}

int64_t TGameHistory::EndsNow() const { return FEndBase + std::max<int64_t>(0, SteadyNow() - FSteadyBase) / 1000; }

void TGameHistory::GameEnded(bool Finished)
{
    const TGameRecord record = MakeGameRecord(FGame, Finished, FStarted, EndsNow());
    FNewBests = FStore->NewBests(record);
    FStore->WriteGame(record);
    Tell();
}

void TGameHistory::Tell()
{
    const QStringList problems = FStore->TakeProblems();
    for (qsizetype i = 0; i < problems.size(); ++i)
        Say(problems[i], i + 1 == problems.size());
}

void TGameHistory::Say(const QString& Sentence, bool OnStatusLine)
{
    std::fprintf(stderr, "zindaro: %s\n", Sentence.toLocal8Bit().constData());
    std::fflush(stderr);
    if (!OnStatusLine)
        return;
    // The status line is short: it names the file without its folder (stderr has it all).
    FPassing = false;
    FStatusLine = Sentence;
    FStatusLine.replace(QDir::toNativeSeparators(QFileInfo(FStore->Path()).absolutePath() + "/"), QString());
    if (OnStatusChanged)
        OnStatusChanged();
}
