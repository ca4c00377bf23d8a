// A played game as a small text file, to keep, send and watch again: a header a person can
// read (rules, players, totals, the dice generator's seed), the moves a turn to a line, and a
// check sum of everything above it.
//
//   Zindaro game 1
//   rules: classic
//   seed: 9e3779b97f4a7c15
//   started: 1765775400
//   ended: 1765776000
//   finished: yes
//   helped: no
//   player: person Anna
//   player: computer Robo
//   totals: 187 203
//   moves:
//   11t 11h2 11h4 11a 12t 12r7
//   21t 21r12
//   ...
//   check: 0123456789abcdef
#pragma once

#include "game/GameRecord.h"

#include <string>
#include <string_view>

inline constexpr int GameFileVersion = 1;
// Larger files are refused unread: the longest game is a few kilobytes.
inline constexpr size_t GameFileMaxBytes = 256 * 1024;

std::string GameFileText(const TGameRecord& Record);

// Reads a game file and plays its moves through to check them. False, with one line of
// reason in Error, for a file that is not a game file, of a newer version, damaged, cut
// short, or whose moves break the rules or do not give the totals it names.
bool ReadGameFile(std::string_view Text, TGameRecord* Record, std::string* Error);

// Plays the recorded game again into Game from its start (no events are raised): Game ends
// as the record's game ended. False, with the reason, when the moves break the rules or do
// not lead to the record's scores.
bool ReplayRecord(const TGameRecord& Record, TGame& Game, std::string* Error);

// ReadGameFile on the file at Path (read up to GameFileMaxBytes); the reason names the file.
bool ReadGameFileAt(const std::string& Path, TGameRecord* Record, std::string* Error);

// The seed as the file writes it: sixteen hex digits.
std::string SeedHex(uint64_t Seed);
bool ParseSeedHex(std::string_view Text, uint64_t* Seed);
