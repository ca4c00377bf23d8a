#include "sounds_instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Attack on a half cosine, then an exponential fall towards Sustain while the note
// is held, then a release that starts with the slope of an exponential of time
// constant Release and lands softly on zero after ReleaseSpan * Release:
// (1 - x)^3 with x = t / (3 Release) has slope -1/Release at t = 0.
struct TEnvelope {
    double Attack = 0.01;
    double DecayTau = 1.0;
    double Sustain = 0.0;
    double Release = 0.3;
};

constexpr double ReleaseSpan = 3.0;

// How long a note of Length sounds with envelope E.
double Sounding(const TEnvelope& E, double Length)
{
    return Length + ReleaseSpan * E.Release;
}

class TEnvGen {
public:
    TEnvGen(const TEnvelope& E, double Length)
        : AttackFrames(std::max(1.0, E.Attack * SampleRate)), OffFrame(static_cast<long>(Length * SampleRate)),
          ReleaseFrames(std::max(1.0, ReleaseSpan * E.Release * SampleRate)), Sustain(E.Sustain),
          DecayStep(std::exp(-1.0 / (E.DecayTau * SampleRate)))
    {
    }

    double Next()
    {
        const double attack = Frame < AttackFrames ? 0.5 - 0.5 * SineCycles(0.25 + 0.5 * Frame / AttackFrames) : 1.0;
        if (Frame >= AttackFrames)
            Decay *= DecayStep;
        double release = 1.0;
        if (Frame >= OffFrame) {
            const double x = std::min(1.0, (Frame - OffFrame) / ReleaseFrames);
            release = (1.0 - x) * (1.0 - x) * (1.0 - x);
        }
        ++Frame;
        return attack * (Sustain + (1.0 - Sustain) * Decay) * release;
    }

private:
    double AttackFrames;
    long OffFrame;
    double ReleaseFrames;
    double Sustain;
    double DecayStep;
    double Decay = 1.0;
    long Frame = 0;
};

// One period of a waveform made of a few harmonics, read with linear interpolation.
class TWaveTable {
public:
    static constexpr int Size = 4096;

    explicit TWaveTable(std::initializer_list<double> Amplitudes)
    {
        for (int i = 0; i <= Size; ++i) {
            double v = 0.0;
            int harmonic = 1;
            for (double a : Amplitudes)
                v += a * std::sin(TwoPi * harmonic++ * i / Size);
            Table[i] = static_cast<float>(v);
        }
    }

    double At(double Phase) const
    {
        const double x = Wrap(Phase) * Size;
        const int i = static_cast<int>(x);
        return Table[i] + (Table[i + 1] - Table[i]) * (x - i);
    }

private:
    std::array<float, Size + 1> Table{};
};

const TWaveTable& PadWave()
{
    static const TWaveTable wave{1.0, 0.32, 0.16, 0.07, 0.035, 0.015};
    return wave;
}

const TWaveTable& BassWave()
{
    static const TWaveTable wave{1.0, 0.28, 0.07};
    return wave;
}

// Equal-power pan gains.
struct TPan {
    explicit TPan(double Pan)
    {
        const double angle = (std::clamp(Pan, -1.0, 1.0) + 1.0) * (TwoPi / 8.0);
        Left = std::cos(angle);
        Right = std::sin(angle);
    }
    double Left, Right;
};

// Writes Frames samples of Voice from Sample(frame) into the mix at Start.
template <class TSample>
void Render(TMix& Mix, const TVoicing& Voice, double Start, double Seconds, double Pan, TSample Sample)
{
    const long first = static_cast<long>(Start * SampleRate);
    const long frames = std::min(static_cast<long>(Seconds * SampleRate), Mix.Frames() - first);
    const TPan pan(Pan);
    const double left = pan.Left * Voice.Gain, right = pan.Right * Voice.Gain;
    const double echo = Voice.Echo * Voice.Gain, reverb = Voice.Reverb * Voice.Gain;
    for (long n = std::max(0L, -first); n < frames; ++n) {
        const long i = first + n;
        const double v = Sample(n);
        Mix.DryL[i] += static_cast<float>(v * left);
        Mix.DryR[i] += static_cast<float>(v * right);
        if (echo != 0.0)
            Mix.EchoIn[i] += static_cast<float>(v * echo);
        Mix.ReverbIn[i] += static_cast<float>(v * reverb);
    }
}

// Breathy sine lead: a touch of 2nd and 3rd harmonic and a vibrato that comes in late.
void RenderFlute(TMix& Mix, const TVoicing& Voice, const TNote& Note)
{
    const TEnvelope shape{0.09, 2.5, 0.7, 0.22};
    TEnvGen env(shape, Note.Length);
    const double hz = MidiToHz(Note.Pitch);
    TSynthRng noise(static_cast<uint64_t>(Note.Start * 1000.0) + 17);
    double phase = 0.0, breath = 0.0;
    Render(Mix, Voice, Note.Start, Sounding(shape, Note.Length), Voice.Pan, [&](long n) {
        const double t = static_cast<double>(n) / SampleRate;
        const double vibrato = 1.0 + 0.0028 * std::min(1.0, t / 0.7) * SineCycles(5.1 * t);
        phase += hz * vibrato / SampleRate;
        breath += 0.08 * (noise.Range(-1.0, 1.0) - breath);
        const double tone = SineCycles(phase) + 0.12 * SineCycles(2 * phase) + 0.035 * SineCycles(3 * phase);
        return Note.Velocity * env.Next() * (tone + 0.18 * breath);
    });
}

// Two-operator FM electric piano: the modulation index falls fast, so the attack
// has a soft bell and the sustain is nearly a pure tone.
void RenderEPiano(TMix& Mix, const TVoicing& Voice, const TNote& Note)
{
    const double hz = MidiToHz(Note.Pitch);
    const TEnvelope shape{0.004, 2.2 * std::sqrt(261.6 / hz), 0.0, 0.35};
    TEnvGen env(shape, Note.Length);
    double index = 0.6 + 1.1 * Note.Velocity;
    const double indexStep = std::exp(-1.0 / (0.35 * SampleRate));
    double tine = 0.07;
    const double tineStep = std::exp(-1.0 / (0.06 * SampleRate));
    double phase = 0.0;
    Render(Mix, Voice, Note.Start, Sounding(shape, Note.Length), Voice.Pan, [&](long) {
        phase += hz / SampleRate;
        index = 0.12 + (index - 0.12) * indexStep;
        tine *= tineStep;
        const double v = SineCycles(phase + index / TwoPi * SineCycles(phase)) + tine * SineCycles(7.0 * phase);
        return Note.Velocity * env.Next() * v;
    });
}

} // namespace

// Warm pad: each note on two slightly detuned oscillators, one leaning left and
// one right, under one slow swell. The whole chord is rendered in one pass over
// the mix: a pad chord is many seconds long and this keeps it to one trip
// through memory.
void RenderPadChord(TMix& Mix, const TVoicing& Voice, double Start, double Length, const std::vector<int>& Pitches,
                    double Velocity)
{
    constexpr double Detune = 0.0026; // about 4.5 cents
    const TEnvelope shape{1.6, 5.0, 0.75, 1.0};
    TEnvGen env(shape, Length);
    std::vector<double> step, phaseLeft, phaseRight;
    for (int pitch : Pitches) {
        step.push_back(MidiToHz(pitch) / SampleRate);
        phaseLeft.push_back(0.0);
        phaseRight.push_back(0.5);
    }
    const TPan left(Voice.Pan - 0.45), right(Voice.Pan + 0.45);
    const double gain = Voice.Gain * Velocity;
    const long first = static_cast<long>(Start * SampleRate);
    const long frames = std::min(static_cast<long>(Sounding(shape, Length) * SampleRate), Mix.Frames() - first);
    const TWaveTable& wave = PadWave();
    for (long n = std::max(0L, -first); n < frames; ++n) {
        double sumLeft = 0.0, sumRight = 0.0;
        for (size_t k = 0; k < step.size(); ++k) {
            phaseLeft[k] += step[k] * (1.0 - Detune);
            phaseRight[k] += step[k] * (1.0 + Detune);
            sumLeft += wave.At(phaseLeft[k]);
            sumRight += wave.At(phaseRight[k]);
        }
        const double t = static_cast<double>(n) / SampleRate;
        const double level = gain * env.Next();
        const double swayLeft = level * (1.0 + 0.1 * SineCycles(0.09 * t));
        const double swayRight = level * (1.0 + 0.1 * SineCycles(0.13 * t + 0.5));
        const double l = sumLeft * swayLeft, r = sumRight * swayRight;
        const long i = first + n;
        Mix.DryL[i] += static_cast<float>(l * left.Left + r * right.Left);
        Mix.DryR[i] += static_cast<float>(l * left.Right + r * right.Right);
        Mix.ReverbIn[i] += static_cast<float>((l + r) * Voice.Reverb);
    }
}

namespace {

void RenderBass(TMix& Mix, const TVoicing& Voice, const TNote& Note)
{
    const TEnvelope shape{0.025, 2.0, 0.5, 0.25};
    TEnvGen env(shape, Note.Length);
    const double hz = MidiToHz(Note.Pitch);
    double phase = 0.0;
    Render(Mix, Voice, Note.Start, Sounding(shape, Note.Length), Voice.Pan, [&](long) {
        phase += hz / SampleRate;
        return Note.Velocity * env.Next() * BassWave().At(phase);
    });
}

// Plucked string: harmonics shaped by the plucking point, higher ones dying sooner.
void RenderHarp(TMix& Mix, const TVoicing& Voice, const TNote& Note)
{
    constexpr int Partials = 6;
    const double hz = MidiToHz(Note.Pitch);
    const double tau = std::clamp(2.4 * std::sqrt(196.0 / hz), 0.6, 3.5);
    std::array<double, Partials> amp{}, step{};
    for (int k = 0; k < Partials; ++k) {
        const int n = k + 1;
        amp[k] = std::abs(std::sin(n * TwoPi / 2.0 * 0.19)) / std::pow(n, 1.3);
        step[k] = std::exp(-1.0 / (tau / (1.0 + 0.8 * k) * SampleRate));
    }
    const TEnvelope shape{0.003, 1000.0, 1.0, 0.4}; // the partials decay on their own
    TEnvGen env(shape, Note.Length);
    double phase = 0.0;
    Render(Mix, Voice, Note.Start, Sounding(shape, Note.Length), Voice.Pan, [&](long) {
        phase += hz / SampleRate;
        double v = 0.0;
        for (int k = 0; k < Partials; ++k) {
            v += amp[k] * SineCycles((k + 1) * phase);
            amp[k] *= step[k];
        }
        return Note.Velocity * env.Next() * v;
    });
}

// Vibraphone: a bar's fundamental with its 4th and 10th partials, and the slow
// tremolo of the turning discs.
void RenderVibes(TMix& Mix, const TVoicing& Voice, const TNote& Note)
{
    const double hz = MidiToHz(Note.Pitch);
    const double tau = 3.0 * std::pow(440.0 / hz, 0.3);
    const std::array<double, 3> ratio{1.0, 3.98, 9.9};
    std::array<double, 3> amp{1.0, 0.2 * Note.Velocity, 0.05 * Note.Velocity};
    const std::array<double, 3> step{std::exp(-1.0 / (tau * SampleRate)), std::exp(-1.0 / (tau / 6 * SampleRate)),
                                     std::exp(-1.0 / (tau / 20 * SampleRate))};
    const TEnvelope shape{0.004, 1000.0, 1.0, 0.5};
    TEnvGen env(shape, Note.Length);
    double phase = 0.0;
    Render(Mix, Voice, Note.Start, Sounding(shape, Note.Length), Voice.Pan, [&](long n) {
        phase += hz / SampleRate;
        double v = 0.0;
        for (int k = 0; k < 3; ++k) {
            v += amp[k] * SineCycles(ratio[k] * phase);
            amp[k] *= step[k];
        }
        const double tremolo = 1.0 - 0.22 * (0.5 + 0.5 * SineCycles(4.3 * n / SampleRate));
        return Note.Velocity * env.Next() * tremolo * v;
    });
}

} // namespace

void RenderNote(TMix& Mix, const TVoicing& Voice, const TNote& Note)
{
    switch (Voice.Kind) {
    case TInstrument::Flute: RenderFlute(Mix, Voice, Note); break;
    case TInstrument::EPiano: RenderEPiano(Mix, Voice, Note); break;
    case TInstrument::Pad: RenderPadChord(Mix, Voice, Note.Start, Note.Length, {static_cast<int>(Note.Pitch)}, Note.Velocity); break;
    case TInstrument::Bass: RenderBass(Mix, Voice, Note); break;
    case TInstrument::Harp: RenderHarp(Mix, Voice, Note); break;
    case TInstrument::Vibes: RenderVibes(Mix, Voice, Note); break;
    }
}
