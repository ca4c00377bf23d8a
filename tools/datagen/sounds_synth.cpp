/*
 * Turns float mix buses into finished 16-bit sound and stores it as WAV. A TMix starts silent and
 * is filled from outside; FinishMix then adds the echo to it and feeds a reverb from the result,
 * MasterTo16 levels, fades and rounds the interleaved signal, and WriteWav puts the samples into a
 * file. FinishMix changes the mix it is given, so a second call on the same mix would add the echo
 * again.
 */
#include "sounds_synth.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

// The state moves by an odd constant with 64-bit wraparound, so it visits all 2^64 values before
// repeating; the shifts and multiplications only scramble a copy of it.
uint64_t TSynthRng::Next()
{
    uint64_t z = (State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Built once, on the first call. The extra last entry lets SineCycles interpolate from entry 8191
// to 8192 without a wrap test.
const std::array<float, SineTableSize + 1>& SineTable()
{
    static const auto table = [] {
        std::array<float, SineTableSize + 1> t{};
        for (int i = 0; i <= SineTableSize; ++i)
            t[i] = static_cast<float>(std::sin(TwoPi * i / SineTableSize));
        return t;
    }();
    return table;
}

// Equal temperament around note 69 = 440 Hz: 81 gives 880 Hz, and fractional notes are detuned
// pitches.
double MidiToHz(double Note)
{
    return 440.0 * std::pow(2.0, (Note - 69.0) / 12.0);
}

TMix::TMix(double Seconds)
{
    // All four buses get the same length, since Frames() looks at DryL alone. The extra frame
    // keeps even a mix of 0 seconds from being empty; 0.5 s gives 22051 frames.
    const size_t n = static_cast<size_t>(Seconds * SampleRate) + 1;
    DryL.assign(n, 0.0f);
    DryR.assign(n, 0.0f);
    EchoIn.assign(n, 0.0f);
    ReverbIn.assign(n, 0.0f);
}

namespace {

// Lowpass-feedback comb and allpass of the classic Schroeder/Moorer reverb.
struct TComb {
    std::vector<float> Buffer;
    size_t Index = 0;
    float Store = 0.0f;

    float Process(float In, float Feedback, float Damp)
    {
        // The slot is read before it is overwritten, so the delay equals the buffer length, which
        // must not be zero. Store darkens what goes round again, and Feedback must stay below 1
        // for the tail to die away.
        const float out = Buffer[Index];
        Store = out * (1.0f - Damp) + Store * Damp;
        Buffer[Index] = In + Store * Feedback;
        if (++Index == Buffer.size())
            Index = 0;
        return out;
    }
};

struct TAllpass {
    std::vector<float> Buffer;
    size_t Index = 0;

    float Process(float In)
    {
        // A single 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on, one buffer length
        // apart.
        const float delayed = Buffer[Index];
        Buffer[Index] = In + delayed * 0.5f;
        if (++Index == Buffer.size())
            Index = 0;
        return delayed - In;
    }
};

struct TReverbChannel {
    std::vector<TComb> Combs;
    std::vector<TAllpass> Allpasses;

    explicit TReverbChannel(int Spread)
    {
        // Delay lengths in samples, 1116 being about 25 ms. Spread lengthens each line, so two
        // channels with different spreads ring differently from the same input.
        for (int length : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617})
            Combs.push_back({std::vector<float>(length + Spread, 0.0f)});
        for (int length : {556, 441, 341, 225})
            Allpasses.push_back({std::vector<float>(length + Spread, 0.0f)});
    }

    float Process(float In, float Feedback, float Damp)
    {
        float sum = 0.0f;
        for (TComb& comb : Combs)
            sum += comb.Process(In, Feedback, Damp);
        for (TAllpass& allpass : Allpasses)
            sum = allpass.Process(sum);
        return sum;
    }
};

// Ping-pong echo: the left repeat feeds the right one and back, each darker.
void RunEcho(TMix& Mix, const TEffects& Effects)
{
    const size_t length = static_cast<size_t>(Effects.EchoSeconds * SampleRate);
    // An empty delay line could not be indexed below, so a zero delay means no echo.
    if (length == 0)
        return;
    std::vector<float> left(length, 0.0f), right(length, 0.0f);
    float toneL = 0.0f, toneR = 0.0f;
    size_t index = 0;
    const float feedback = static_cast<float>(Effects.EchoFeedback);
    for (long i = 0; i < Mix.Frames(); ++i) {
        // Both lines are read before either is written. With 0.5 s and feedback 0.35 a sound
        // repeats left at 0.5 s, right at 1 s at 0.35 and left at 1.5 s at about 0.12, before the
        // darkening.
        const float outL = left[index], outR = right[index];
        toneL += 0.35f * (outL - toneL);
        toneR += 0.35f * (outR - toneR);
        left[index] = Mix.EchoIn[i] + feedback * toneR;
        right[index] = feedback * toneL;
        if (++index == length)
            index = 0;
        Mix.DryL[i] += outL;
        Mix.DryR[i] += outR;
        // Repeats also enter the reverb send, which is why the echo must run before the reverb.
        Mix.ReverbIn[i] += 0.5f * (outL + outR);
    }
}

} // namespace

std::vector<float> FinishMix(TMix& Mix, const TEffects& Effects)
{
    RunEcho(Mix, Effects);
    TReverbChannel left(0), right(23);
    const float feedback = static_cast<float>(Effects.ReverbRoom);
    const float damp = static_cast<float>(Effects.ReverbDamp);
    const float wet = static_cast<float>(Effects.ReverbWet);
    const size_t preDelay = SampleRate / 50; // 20 ms before the room answers
    float tone = 0.0f;
    std::vector<float> out(2 * static_cast<size_t>(Mix.Frames()));
    for (long i = 0; i < Mix.Frames(); ++i) {
        // The test also keeps the index from going below zero during the first 882 frames.
        const float in = i >= static_cast<long>(preDelay) ? Mix.ReverbIn[i - preDelay] : 0.0f;
        tone += 0.5f * (in - tone); // a darker room: no bright splashes
        const float gain = 0.015f; // the combs sum eight loud feedback paths
        const float wetL = left.Process(tone * gain, feedback, damp);
        const float wetR = right.Process(tone * gain, feedback, damp);
        out[2 * i] = Mix.DryL[i] + wet * wetL;
        out[2 * i + 1] = Mix.DryR[i] + wet * wetR;
    }
    return out;
}

std::vector<int16_t> MasterTo16(std::vector<float> Stereo, double TargetRms, double PeakLimit, double FadeIn,
                                double FadeOut, uint64_t DitherSeed)
{
    // Remove any DC offset first (one-pole high-pass at about 10 Hz).
    for (int c = 0; c < 2; ++c) {
        float previousIn = 0.0f, previousOut = 0.0f;
        // Starting at c and stepping by 2 keeps to one channel, so the filter state never mixes
        // left and right.
        for (size_t i = c; i < Stereo.size(); i += 2) {
            const float y = Stereo[i] - previousIn + 0.9986f * previousOut;
            previousIn = Stereo[i];
            previousOut = y;
            Stereo[i] = y;
        }
    }
    double peak = 0.0, power = 0.0;
    for (float v : Stereo) {
        peak = std::max(peak, std::abs(static_cast<double>(v)));
        power += static_cast<double>(v) * v;
    }
    const double rms = std::sqrt(power / std::max<size_t>(1, Stereo.size()));
    // The smaller gain wins: RMS 0.1 and peak 0.5 with targets 0.2 and 0.9 allow 2 and 1.8, so 1.8
    // is used and the loudness stays under its target. Silence gets gain 0 instead of a division
    // by zero.
    const double gain = peak > 0.0 ? std::min(TargetRms / rms, PeakLimit / peak) : 0.0;

    const size_t frames = Stereo.size() / 2;
    const double fadeInFrames = FadeIn * SampleRate, fadeOutFrames = FadeOut * SampleRate;
    TSynthRng dither(DitherSeed);
    std::vector<int16_t> out(Stereo.size());
    for (size_t f = 0; f < frames; ++f) {
        // Raised-cosine fades, exactly zero at the first and the last frame.
        double fade = 1.0;
        // A fade of zero length never enters its branch, so nothing is divided by zero.
        if (f < fadeInFrames)
            fade = 0.5 - 0.5 * std::cos(TwoPi / 2.0 * f / fadeInFrames);
        const double fromEnd = static_cast<double>(frames - 1 - f);
        // Where the fades overlap in a short sound, the lower one counts.
        if (fromEnd < fadeOutFrames)
            fade = std::min(fade, 0.5 - 0.5 * std::cos(TwoPi / 2.0 * fromEnd / fadeOutFrames));
        for (int c = 0; c < 2; ++c) {
            // Triangular dither of one step, faded with the signal.
            const double noise = (dither.Uniform() - dither.Uniform()) * fade;
            const double v = Stereo[2 * f + c] * gain * fade * 32767.0 + noise;
            // Clamping comes before the narrowing, so a peak lifted by dither cannot wrap round to
            // the other sign.
            out[2 * f + c] = static_cast<int16_t>(std::clamp(std::lround(v), -32767L, 32767L));
        }
    }
    return out;
}

namespace {

// Text must hold at least four characters; the terminating zero is not written.
void PutText(QByteArray& Bytes, const char* Text)
{
    Bytes.append(Text, 4);
}

// Lowest byte first, as RIFF demands, whatever the machine's own order: 44100 becomes 44 AC 00 00
// in hex.
void PutU32(QByteArray& Bytes, uint32_t Value)
{
    for (int i = 0; i < 4; ++i)
        Bytes.append(static_cast<char>((Value >> (8 * i)) & 0xFF));
}

void PutU16(QByteArray& Bytes, uint16_t Value)
{
    Bytes.append(static_cast<char>(Value & 0xFF));
    Bytes.append(static_cast<char>(Value >> 8));
}

} // namespace

bool WriteWav(const QString& FileName, const std::vector<int16_t>& Samples, int Channels, bool WithFact)
{
    const uint32_t dataBytes = static_cast<uint32_t>(Samples.size() * 2);
    const uint32_t frames = static_cast<uint32_t>(Samples.size() / Channels);
    // Counts everything after the first 8 bytes: 100 samples without "fact" give 4 + 24 + 8 + 200
    // = 236, in a file of 244 bytes.
    const uint32_t riffBytes = 4 + (8 + 16) + (WithFact ? 8 + 4 : 0) + 8 + dataBytes;
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(riffBytes + 8));
    PutText(bytes, "RIFF");
    PutU32(bytes, riffBytes);
    PutText(bytes, "WAVE");
    PutText(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, 1); // PCM
    PutU16(bytes, static_cast<uint16_t>(Channels));
    PutU32(bytes, SampleRate);
    PutU32(bytes, SampleRate * 2 * Channels); // bytes per second
    PutU16(bytes, static_cast<uint16_t>(2 * Channels)); // block align
    PutU16(bytes, 16);
    if (WithFact) {
        PutText(bytes, "fact");
        PutU32(bytes, 4);
        PutU32(bytes, frames);
    }
    PutText(bytes, "data");
    PutU32(bytes, dataBytes);
    for (int16_t s : Samples)
        PutU16(bytes, static_cast<uint16_t>(s));

    QFile file(FileName);
    // An existing file is replaced, and a partial write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "datagen: cannot write %s\n", qPrintable(FileName));
        return false;
    }
    return true;
}
