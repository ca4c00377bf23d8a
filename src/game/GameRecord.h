// What the history keeps of one ended game, as plain data: who played in which seat, every
// score with the throw it came from, the totals, who won and who used the third throw.
#pragma once

#include "game/Game.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TPlayerKind { Person, Computer, Expert };
std::string_view PlayerKindName(TPlayerKind Kind); // "person", "computer", "expert"
// The kind named by Text; false when Text names none.
bool ParsePlayerKind(std::string_view Text, TPlayerKind* Kind);

struct TRecordPlayer {
    std::string Name;
    TPlayerKind Kind = TPlayerKind::Person;
    int Total = 0;
    bool Winner = false;
    bool ThirdThrowUsed = false;
    bool operator==(const TRecordPlayer&) const = default;
};

struct TGameRecord {
    int64_t Started = 0; // seconds since 1970 (UTC)
    int64_t Ended = 0;
    bool Professional = false;
    bool Finished = false; // false: ended early with End Game
    std::vector<TRecordPlayer> Players; // in seat order
    std::vector<TScoreEntry> Scores;    // in the order they were recorded
    // The game as it can be played again: the dice generator's state at its start and every
    // move. No moves: a game that cannot be replayed (kept before moves were).
    uint64_t Seed = 0;
    std::vector<TPlayedMove> Moves;
    bool Helped = false; // an undo or the hint was used: the game stays out of the top ten
    bool operator==(const TGameRecord&) const = default;
};

// A Zindaro: five equal dice recorded in the Zindaro row (50, with the throw's adjustment:
// 55, 50 or 45). An empty Zindaro row scores the adjustment alone and is none.
bool IsZindaro(const TScoreEntry& Entry);
// Whether the player in Seat recorded a Zindaro among Scores.
bool ScoredZindaro(const std::vector<TScoreEntry>& Scores, int Seat);

// The record of a game as it stands now. Winners are the players with the highest total of
// a finished game; a game ended early has none.
TGameRecord MakeGameRecord(const TGame& Game, bool Finished, int64_t Started, int64_t Ended);
// The setup a recorded game started with: its rules, names and kinds of player.
TGameSetup SetupOf(const TGameRecord& Record);
