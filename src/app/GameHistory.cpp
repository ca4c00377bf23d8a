/*
 * Hooks into a game's start and end callbacks, turns each ended game into a record for the store,
 * and passes the store's complaints on to stderr and a short status line.
 */
#include "app/GameHistory.h"

#include "game/GameRecord.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

TGameHistory::TGameHistory(TGame& Game, const QString& Path, std::function<int64_t()> Clock)
    : FGame(Game), FStore(std::make_unique<TGameStore>(Path)), FClock(std::move(Clock))
{
    FGame.OnGameStarted = [this] {
        FStarted = Now();
        FNewBests.clear();
    };
    FGame.OnGameEnded = [this](bool Finished) { GameEnded(Finished); };
}

TGameHistory::~TGameHistory()
{
    // The callbacks capture this, while the game is only referenced here and may live on and call
    // them.
    FGame.OnGameStarted = nullptr;
    FGame.OnGameEnded = nullptr;
}

int64_t TGameHistory::Now() const { return FClock ? FClock() : QDateTime::currentSecsSinceEpoch(); }

void TGameHistory::GameEnded(bool Finished)
{
    const TGameRecord record = MakeGameRecord(FGame, Finished, FStarted, Now());
    // Asked before WriteGame: once stored, the game's own total would be among those compared and
    // could not beat itself.
    FNewBests = FStore->NewBests(record);
    FStore->WriteGame(record);
    Tell();
}

void TGameHistory::Tell()
{
    const QStringList problems = FStore->TakeProblems();
    for (const QString& p : problems)
        std::fprintf(stderr, "zindaro: %s\n", p.toLocal8Bit().constData());
    std::fflush(stderr);
    if (problems.isEmpty())
        return;
    // The status line is short: it names the file without its folder (stderr has it all).
    FStatusLine = problems.last();
    FStatusLine.replace(QDir::toNativeSeparators(QFileInfo(FStore->Path()).absolutePath() + "/"), QString());
    if (OnStatusChanged)
        OnStatusChanged();
}
