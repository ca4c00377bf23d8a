// A game played across machines as a text anyone can check: the seats, the dice generator's
// starting state, every throw with the round and every copy's revealed value that seeded it, and
// the totals and the moves. CheckSharedRecord recomputes each throw's seed from its values and
// plays the moves alone on those seeds to those totals: a value, a seed or a move changed anywhere
// is caught.
#pragma once

#include "protocol/NetGame.h"

#include <string>
#include <string_view>

std::string SharedRecordText(const TNetShared& Shared);
// Reads and checks Text, and plays it on Game; false with the reason (and the line) in Why.
// Throws a copy took over from the host when it came back carry no values: Unchecked counts them.
bool CheckSharedRecord(std::string_view Text, TGame& Game, int* Unchecked, std::string* Why);
