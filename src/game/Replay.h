// A recorded game watched again, the replay's driver: its own game and dice, played move by
// move as it was played, at a chosen pace, paused, or taken straight to any decision.
#pragma once

#include "game/Game.h"
#include "game/GameRecord.h"
#include "game/MoveDriver.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TReplay : public TMoveDriver {
public:
    // The pace: 1x, 2x, 4x, or instant (each move at once, the dice landing where they land).
    enum TSpeed { Normal = 1, Double = 2, Quadruple = 4, Instant = 0 };

    // Refused (false, with the reason) when the record has no moves or they do not replay.
    bool Load(const TGameRecord& Record, std::string* Error);
    bool Loaded() const { return FGame != nullptr; }
    const TGameRecord& Record() const { return FRecord; }
    const TGame& Game() const { return *FGame; }

    // The moves played so far (0 .. Moves().size()).
    size_t Played() const { return FPlayed; }
    size_t MoveCount() const { return FRecord.Moves.size(); }
    bool AtEnd() const { return FPlayed >= FRecord.Moves.size(); }

    bool Paused = false;
    TSpeed Speed = Normal;

    // The replay's half of the frame tick at the millisecond count Now: the dice fly, and
    // once they rest and the move's moment has come, the next move is played. Returns
    // whether anything changed.
    bool Tick(uint32_t Now) override;
    // No one's move is taken: the record's are played.
    bool Play(const TMove&) override { return false; }
    // Plays the next move now (its dice settled first).
    bool StepMove();
    // To the moment of the next (or previous) decision: dice at rest after a throw. Pauses.
    void NextDecision();
    void PreviousDecision();
    // To the state after the first Count moves, rebuilt from the start.
    void SeekTo(size_t Count);

    // How long the game waits before a move of this kind at 1x, in milliseconds.
    static int MoveDelay(TMoveKind Kind);

private:
    TGameRecord FRecord;
    std::unique_ptr<TRandom> FRng;
    std::unique_ptr<TGame> FGame;
    size_t FPlayed = 0;
    uint32_t FLastMove = 0; // when the last move was played, or the dice came to rest
    bool FWasMoving = false;
    // The counts of moves after which the dice rest after a throw: the decisions.
    std::vector<size_t> FStops;
};
