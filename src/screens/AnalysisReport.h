// A reviewed game in words: the lines `zindaro --analyse` prints, its JSON, and the short
// texts the analysis screen shows.
#pragma once

#include "game/Analysis.h"

#include <cstdio>
#include <string>

// A choice for people: "Full house" for a record, "keep 5 5 5" for a hold. Spoken: in the
// language the game speaks (the screens); else in English, as the reports print it.
std::string ChoiceText(const TAdvice& Choice, const std::array<int, 5>& Dice, bool Spoken = false);

// Every decision with the best choice, the choice made and the points lost, then each
// player's total, points lost and accuracy.
std::string AnalysisText(const TGameReview& Review);

// One JSON object: {"players": [{"name", "total", "points_lost", "accuracy", "luck",
// "decisions": [{"player", "turn", "throw", "dice", "best", "chosen", "loss"}]}]}.
std::string AnalysisJson(const TGameReview& Review);

// Reads the game file at Path and reviews it: the text (or JSON) on Out and 0, or one line
// of reason on Err and 1.
int AnalyseGameFile(const std::string& Path, bool Json, std::FILE* Out, std::FILE* Err);
