#include "dice/Random.h"

#include <chrono>

namespace {

// SplitMix64: a small, well-mixed sequence for the fixed-seed reseeds.
uint64_t SplitMix64(uint64_t& State)
{
    uint64_t z = (State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

TRandom TRandom::FromClock()
{
    TRandom r;
    r.FixedSequence = false;
    r.Randomize();
    return r;
}

TRandom TRandom::FromSeed(uint64_t Seed)
{
    TRandom r;
    r.FixedSequence = true;
    r.SeedSource = Seed;
    r.RandSeed = static_cast<uint32_t>(Seed);
    return r;
}

void TRandom::Randomize()
{
    if (FixedSequence) {
        RandSeed = static_cast<uint32_t>(SplitMix64(SeedSource));
        return;
    }
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    RandSeed = static_cast<uint32_t>(static_cast<uint64_t>(ticks));
}

int TRandom::Random(int n)
{
    RandSeed = RandSeed * 134775813u + 1u;
    if (n <= 0)
        return 0;
    return static_cast<int>((static_cast<uint64_t>(RandSeed) * static_cast<uint32_t>(n)) >> 32);
}
