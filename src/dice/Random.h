// The pseudo-random generators of the program. Each user of chance has one of its own:
// the dice theirs, the music its own, so that drawing for one never shifts the other.
//
// The generator is SplitMix64: a 64-bit state advanced by a fixed odd constant and mixed
// on the way out, so a seed gives the same numbers on every machine and with every
// standard library. TRandom::FromSeed(S) starts from S (tests, tools and seeded games
// replay exactly); TRandom::FromClock() starts from a high-resolution clock.
#pragma once

#include <cstdint>

class TRandom {
public:
    static TRandom FromClock();
    static TRandom FromSeed(uint64_t Seed);

    // The next 64 random bits.
    uint64_t Next();
    // Uniform on [0, 1), from the top 53 bits of one draw.
    double Uniform();
    // Uniform on 0 .. n-1 (one draw); 0 when n <= 0.
    int Random(int n);

    uint64_t State = 0;
};
