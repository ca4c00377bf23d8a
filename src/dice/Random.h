// The program's one pseudo-random generator. It is the classic 32-bit linear
// congruential generator (seed := seed * 134775813 + 1, Random(n) from the high
// bits of seed * n), so a seed gives the same numbers on every machine and with
// every standard library.
//
// Randomize() reseeds. A generator made with TRandom::FromClock() takes each new
// seed from a high-resolution clock, as the game does before every die it sets
// out. A generator made with TRandom::FromSeed(S) draws each new seed from a fixed
// sequence that starts at S, so tests and tools replay the same throws exactly.
#pragma once

#include <cstdint>

class TRandom {
public:
    static TRandom FromClock();
    static TRandom FromSeed(uint64_t Seed);

    void Randomize();
    // Uniform on 0 .. n-1; 0 when n <= 0.
    int Random(int n);

    uint32_t RandSeed = 0;

private:
    bool FixedSequence = false;
    uint64_t SeedSource = 0;
};
