// Who leads and who won: the players ordered by their totals, and a name as it stands in a line.
#pragma once

#include <string>
#include <vector>

class TGame;

// Players 1..PlayerCount, highest total first; equal totals keep their playing order.
std::vector<int> RankedPlayers(const TGame& Game);
// The players who share the highest total (one, unless there is a tie).
std::vector<int> Leaders(const TGame& Game);
// Name as it stands inside a sentence: at most MaxLength characters (longer ones end in an
// ellipsis, their start kept), between the marks that isolate it from the sentence's direction,
// so a right-to-left name neither turns round nor moves the words around it.
std::string ShownName(const std::string& Name, int MaxLength = 1 << 20);

// A record as the log beside the standings tells it: who, which row, how many points.
struct TRecordNote {
    int Player = 0;
    int Row = 0;
    int Score = 0;
    bool operator==(const TRecordNote&) const = default;
};
// The game's last Count records, the newest first, as its move list and sheet hold them now
// (a record taken back is gone from both).
std::vector<TRecordNote> LastRecords(const TGame& Game, int Count);
