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

// The two clocks a game's times come from: the wall clock gives its date only, and a clock
// that never goes back (whatever is done to the wall clock) its length, so that a game never
// ends before it starts. Empty: the system's own.
struct THistoryClocks {
    std::function<int64_t()> WallSeconds;      // seconds since 1970
    std::function<int64_t()> SteadyMilliseconds; // any start, never backwards
};

class TGameHistory {
public:
    TGameHistory(TGame& Game, const QString& Path, THistoryClocks Clocks = {});
    ~TGameHistory();

    TGameStore& Store() { return *FStore; }
    // The last trouble told, for the status line; empty while all is well.
    const QString& StatusLine() const { return FStatusLine; }
    // For each seat of the game that just ended: a new best total.
    const std::vector<bool>& NewBests() const { return FNewBests; }
    // When the game now running began (a resumed game keeps its first start).
    int64_t Started() const { return FStarted; }
    // When the game now running ends if it ends now: never before it started.
    int64_t EndsNow() const;
    // A game was put away when the window last closed and can be taken up: the menu offers it.
    bool CanContinue() const { return !FSavedState.empty(); }
    // Puts the running game away for the next start, its flying dice settled first; false
    // when no game runs or it could not be kept (told on stderr; the game's journal keeps it
    // then).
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
    // The game as it stands now into the store's journal; a game not in progress leaves it
    // as it is.
    void KeepInJournal();
    void GameStarted();
    // Tells a trouble on stderr and, unless told otherwise, on the status line.
    void Say(const QString& Sentence, bool OnStatusLine = true);
    int64_t WallNow() const;
    int64_t SteadyNow() const;
    // From this moment on, the game's length runs from FEndBase.
    void StartLength(int64_t EndBase);

    TGame& FGame;
    int FListener = 0;
    std::unique_ptr<TGameStore> FStore;
    THistoryClocks FClocks;
    int64_t FStarted = 0;
    int64_t FEndBase = 0;     // what the game's end counts from: its start, or when it was continued
    int64_t FSteadyBase = 0;  // the steady clock at that moment
    std::vector<bool> FNewBests;
    std::string FSavedState; // checked, not yet taken up
    int64_t FSavedStarted = 0;
    QString FStatusLine;
    bool FPassing = false; // the status line tells a passing word, not a trouble of the store
    QTimer FPoll;          // takes up what the store's work beside the game has done
};
