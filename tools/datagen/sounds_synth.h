// Small synthesis kit for the generated sounds: a seeded random source, a sine
// table, note envelopes, a stereo mix with echo and reverb sends, and WAV output.
#pragma once

#include <QString>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

constexpr int SampleRate = 44100;
constexpr double TwoPi = 6.283185307179586;

// SplitMix64: the same numbers on every machine and every standard library.
class TSynthRng {
public:
    explicit TSynthRng(uint64_t Seed) : State(Seed) {}
    uint64_t Next();
    // Uniform on [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform on [Lo, Hi).
    double Range(double Lo, double Hi) { return Lo + (Hi - Lo) * Uniform(); }
    // Uniform on 0 .. n-1.
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Uniform() * n); }

private:
    uint64_t State;
};

constexpr int SineTableSize = 8192;
const std::array<float, SineTableSize + 1>& SineTable();

// The fraction of Phase in [0, 1); cheaper than std::floor, which is a library
// call on plain x86-64.
inline double Wrap(double Phase)
{
    const double x = Phase - static_cast<double>(static_cast<long long>(Phase));
    return x < 0.0 ? x + 1.0 : x;
}

// sin(2 pi Phase) from a table; Phase in cycles, any value. Inline: the
// instruments call it for every sample of every partial.
inline double SineCycles(double Phase)
{
    const auto& table = SineTable();
    const double x = Wrap(Phase) * SineTableSize;
    const int i = static_cast<int>(x);
    return table[i] + (table[i + 1] - table[i]) * (x - i);
}

double MidiToHz(double Note);

// Stereo mix buses in float. Instruments write into Dry and into the echo and
// reverb sends; Finish() runs the effects and returns the summed stereo signal.
struct TMix {
    explicit TMix(double Seconds);

    long Frames() const { return static_cast<long>(DryL.size()); }

    std::vector<float> DryL, DryR, EchoIn, ReverbIn;
};

struct TEffects {
    double EchoSeconds = 0.5;
    double EchoFeedback = 0.35;
    double ReverbRoom = 0.84; // comb feedback
    double ReverbDamp = 0.3;
    double ReverbWet = 1.0;
};

// Runs echo and reverb and sums everything into interleaved stereo.
std::vector<float> FinishMix(TMix& Mix, const TEffects& Effects);

// Scales to the loudness target (RMS) without letting the peak pass PeakLimit,
// fades in and out, and converts to 16-bit with a little dither.
std::vector<int16_t> MasterTo16(std::vector<float> Stereo, double TargetRms, double PeakLimit, double FadeIn,
                                double FadeOut, uint64_t DitherSeed);

// RIFF/WAVE, 16-bit PCM. WithFact adds a "fact" chunk holding the frame count.
bool WriteWav(const QString& FileName, const std::vector<int16_t>& Samples, int Channels, bool WithFact);
