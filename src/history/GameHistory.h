// Connects a game to the history store: it hears the game start, and when the game ends it
// writes the whole game. Troubles are told once, on stderr and on the menus' status line.
#pragma once

#include "history/GameStore.h"
#include "game/Game.h"

#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TGameHistory {
public:
    // Clock: seconds since 1970; empty: the wall clock.
    TGameHistory(TGame& Game, const QString& Path, std::function<int64_t()> Clock = {});
    ~TGameHistory();

    TGameStore& Store() { return *FStore; }
    // The last trouble told, for the status line; empty while all is well.
    const QString& StatusLine() const { return FStatusLine; }
    // For each seat of the game that just ended: a new best total.
    const std::vector<bool>& NewBests() const { return FNewBests; }
    // When the game now running began (a resumed game keeps its first start).
    int64_t Started() const { return FStarted; }
    void SetStarted(int64_t Seconds) { FStarted = Seconds; }
    // A game was put away when the window last closed and can be taken up: the menu offers it.
    bool CanContinue() const { return !FSavedState.empty(); }
    // Puts the running game away for the next start, its flying dice settled first; false
    // when no game runs or it could not be kept (told on stderr).
    bool PutAway();
    // Takes up the game put away: the game runs on as it was left, as the same game of the
    // history. False when there is none, or another window has taken it up (told on the
    // status line; it is offered no more).
    bool Continue();

    // Called after a trouble was told, so the screen can show the status line.
    std::function<void()> OnStatusChanged;

    // Tells what the store has to say, if anything.
    void Tell();

private:
    void GameEnded(bool Finished);
    void ReadSavedGame();
    void GameStarted();
    // Tells a trouble on stderr and, unless told otherwise, on the status line.
    void Say(const QString& Sentence, bool OnStatusLine = true);
    int64_t Now() const;

    TGame& FGame;
    int FListener = 0;
    std::unique_ptr<TGameStore> FStore;
    std::function<int64_t()> FClock;
    int64_t FStarted = 0;
    std::vector<bool> FNewBests;
    std::string FSavedState; // checked, not yet taken up
    int64_t FSavedStarted = 0;
    QString FStatusLine;
    bool FPassing = false; // the status line tells a passing word, not a trouble of the store
    QTimer FPoll;          // takes up what the store's work beside the game has done
};
