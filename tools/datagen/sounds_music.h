// The three background pieces of the Data folder.
#pragma once

#include <cstdint>
#include <vector>

constexpr int TrackCount = 3;

// Interleaved 16-bit stereo at 44.1 kHz of piece Number (1 .. TrackCount).
std::vector<int16_t> MakeTrack(int Number);
