/*
 * Both factories only set the 64-bit State; Next advances and mixes it, and Uniform and Random
 * each spend exactly one Next.
 */
#include "dice/Random.h"

#include <chrono>

TRandom TRandom::FromClock()
{
    const auto Ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return FromSeed(static_cast<uint64_t>(Ticks));
}

TRandom TRandom::FromSeed(uint64_t Seed)
{
    TRandom r;
    r.State = Seed;
    return r;
}

uint64_t TRandom::Next()
{
    uint64_t z = (State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double TRandom::Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

int TRandom::Random(int n)
{
    // Drawn before n is tested, so a call with n <= 0 still advances State and the draws after it
    // keep their places.
    const uint64_t Bits = Next();
    if (n <= 0)
        return 0;
    // The high half of the 128-bit product: uniform on 0 .. n-1 up to a bias below 2^-32.
    return static_cast<int>((static_cast<unsigned __int128>(Bits) * static_cast<uint64_t>(n)) >> 64);
}
